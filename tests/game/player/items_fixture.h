#pragma once
// The gameplay fixture with what items use: the effect-sound hub with a clip
// per sound (each named like its field), the hands with their tools, the
// stage registry with ten stage roots (only stage 0 active) of three points each, the HUD's blink
// clips, and the player standing with its eyes 1.6 units up. Items are built
// with their whole object tree before they wake up, as a scene would.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/ref.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "game/core/enums.h"
#include "game/hud/audio_manager.h"
#include "game/player/fps_hand_rotator.h"
#include "game/player/game_manager.h"
#include "game/player/item_script.h"
#include "tests/game/gameplay_fixture.h"

namespace Corvane::testing {

inline constexpr glm::vec3 kPlayerPosition = {0, 1, 0};
inline constexpr glm::vec3 kEyeOffset = {0, 0.6f, 0};
inline constexpr const char* kObjectivePrefix = "Objective: ";
inline constexpr int kStageCount = 10;

struct ItemWorld {
    engine::Ref<AudioManager> sounds;
    engine::Ref<FPSHandRotator> hands;
    engine::Ref<GameManager> stages;
    std::vector<engine::Ref<engine::GameObject>> stageRoots;
    engine::Ref<engine::CapsuleCollider> playerCapsule;
};

class ItemsFixture : public GameplayFixture {
protected:
    ItemsFixture() {
        beforeAwake_ = [this](GameplayScene& s) { BuildItemWorld(s); };
    }

    // Loads the scene, lets a second pass (doors and drawers refuse tries
    // within a second of the clock's start) and lets the player use something.
    void LoadItemsScene() {
        LoadGameplay();
        RunFor(1);
        ReadyToInteract();
    }

    // A wide floor for thrown and dropped things to land on.
    void AddFloor() {
        engine::GameObject& floor = engine_.CreateObject("Floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().size = {50, 1, 50};
    }

    // As if the last accepted use was half a second ago.
    void ReadyToInteract() { hero().LastInteractedTime = Now() - 0.5f; }
    static float Now() { return static_cast<float>(engine::Time::time()); }

    // An item tagged "Item" whose object tree `extra` completes before anything wakes up.
    ItemScript& MakeItem(const std::string& name, ItemType type, InteractionType interaction,
                         const std::function<void(engine::GameObject&)>& extra = {}, glm::vec3 position = {}) {
        ItemScript* made = nullptr;
        engine_.Build([&] {
            engine::GameObject& object = engine_.CreateObject(name);
            object.tag = "Item";
            object.transform().SetPosition(position);
            auto& item = object.AddComponent<ItemScript>();
            item.Name = name;
            item.itemType = type;
            item.interactionType = interaction;
            if (extra) extra(object);
            made = &item;
        });
        return *made;
    }

    // The objectives reported so far, in order.
    std::vector<std::string> Objectives() const {
        std::vector<std::string> names;
        const std::string prefix = kObjectivePrefix;
        for (const engine::LogLine& line : log_.Lines())
            if (line.text.rfind(prefix, 0) == 0) names.push_back(line.text.substr(prefix.size()));
        return names;
    }
    using Names = std::vector<std::string>;

    static std::size_t Heard(std::string_view clip) { return engine::AudioJournal::CountOf(clip); }
    // The error lines logged so far, so a failure shows them.
    std::vector<std::string> Errors() const { return log_.TextsAtLevel(engine::LogLevel::Error); }

    ItemWorld world_;

private:
    static engine::AudioClipRef Clip(const char* name) { return engine::MakeAudioClip(name, 0.5f); }

    void BuildItemWorld(GameplayScene& s) {
        engine::Scene& scene = engine_.activeScene();
        world_ = {};

        engine::GameObject& player = s.hero->gameObject();
        player.transform().SetPosition(kPlayerPosition);
        s.cameraMain->transform().localPosition = kEyeOffset;
        s.cameraMain->tag = "MainCamera";
        auto& capsule = player.AddComponent<engine::CapsuleCollider>();
        s.hero->CapsuleCollider = &capsule;
        world_.playerCapsule = &capsule;


        engine::GameObject& soundObject = scene.CreateObject("AudioManager");
        soundObject.AddComponent<engine::AudioSource>();
        auto& sounds = soundObject.AddComponent<AudioManager>();
        sounds.audioClip_PaperCrease = {Clip("PaperCrease")};
        sounds.Audio_PressAndHoldMaintainDone = Clip("Audio_PressAndHoldMaintainDone");
        sounds.Audio_Cabinet_Open = Clip("Audio_Cabinet_Open");
        sounds.Audio_Drawer_Open = Clip("Audio_Drawer_Open");
        sounds.Door_Wooden_Open = Clip("Door_Wooden_Open");
        sounds.Door_Close = Clip("Door_Close");
        sounds.Note_Reading = Clip("Note_Reading");
        sounds.Item_Close = Clip("Item_Close");
        sounds.Door_UnLock = Clip("Door_UnLock");
        sounds.Item_Grab = Clip("Item_Grab");
        sounds.Door_TryOpen = Clip("Door_TryOpen");
        world_.sounds = &sounds;

        auto& hands = s.hands->AddComponent<FPSHandRotator>();
        hands.Wrench = &scene.CreateObject("Wrench", &s.hands->transform());
        hands.Hammer = &scene.CreateObject("Hammer", &s.hands->transform());
        hands.Broom = &scene.CreateObject("Broom", &s.hands->transform());
        for (const auto& tool : {hands.Wrench, hands.Hammer, hands.Broom}) tool->SetActive(false);
        world_.hands = &hands;

        auto& stages = scene.CreateObject("GameManager").AddComponent<GameManager>();
        for (int index = 0; index < kStageCount; ++index) {
            engine::GameObject& root = scene.CreateObject("Stage" + std::to_string(index));
            auto& level = root.AddComponent<::Levels>();
            for (int point = 0; point < 3; ++point)
                scene.CreateObject(root.name + "Point" + std::to_string(point), &root.transform());
            root.SetActive(index == 0);
            stages.Levels.push_back(&level);
            world_.stageRoots.push_back(&root);
        }
        world_.stages = &stages;
    }
};

} // namespace Corvane::testing
