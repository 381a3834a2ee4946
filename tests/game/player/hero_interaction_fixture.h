#pragma once
// The items fixture with a real main camera on the player's eyes, so the
// player's look-at ray runs every frame. The view starts at heading 90 (along
// +x); things are placed by heading and distance from the eyes, and the view
// is turned through the "Mouse X" axis as a mouse would.

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/application.h"
#include "engine/audio/audio_clip.h"
#include "engine/game_object.h"
#include "engine/key_code.h"
#include "engine/physics/box_collider.h"
#include "engine/ray.h"
#include "engine/ref.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/enums.h"
#include "game/player/hero_player_script.h"
#include "game/player/item_script.h"
#include "game/player/item_to_maintain_script.h"
#include "game/player/outline_effect.h"
#include "tests/game/player/items_fixture.h"

namespace Corvane::testing {

inline constexpr float kStartHeading = 90;
inline constexpr float kTurnPerMouseUnit = 250; // the look's horizontal speed at sensitivity 1
inline constexpr float kFillStep = 0.25f;

class HeroInteractionFixture : public ItemsFixture {
protected:
    HeroInteractionFixture() {
        auto buildItems = beforeAwake_;
        beforeAwake_ = [this, buildItems](GameplayScene& s) {
            buildItems(s);
            s.cameraMain->AddComponent<engine::Camera>();
            AddToolWork();
        };
    }

    // Each tool's work clip and sound, which every fill step asks for.
    void AddToolWork() {
        for (const auto& [tool, clip] : {std::pair{world_.hands->Wrench, "WrenchWork"},
                                         std::pair{world_.hands->Hammer, "HammerWork"},
                                         std::pair{world_.hands->Broom, "BroomWork"}})
            tool->AddComponent<engine::Animation>().clip = engine::MakeAnimationClip(clip, 0.5f);
        world_.sounds->audioClip_Cleaning = engine::MakeAudioClip("audioClip_Cleaning", 1);
        world_.sounds->audioClip_Reparing = engine::MakeAudioClip("audioClip_Reparing", 1);
        world_.sounds->audioClip_Building = engine::MakeAudioClip("audioClip_Building", 1);
    }

    static engine::Camera& MainCamera() { return *engine::Camera::main(); }
    // The ray the player casts: through the middle of the screen.
    static engine::Ray CentreRay() {
        return MainCamera().ScreenPointToRay(
            {static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2, 0});
    }
    glm::vec3 Eyes() const { return scene_.cameraMain->transform().position(); }
    // Level with the eyes, `distance` away at `heading` degrees (0 along +z, 90 along +x).
    glm::vec3 AtHeading(float heading, float distance) const {
        const float radians = glm::radians(heading);
        return Eyes() + distance * glm::vec3(std::sin(radians), 0, std::cos(radians));
    }

    // One frame of mouse movement, then a second for the view to settle.
    void TurnTo(float heading) {
        input().SetAxis("Mouse X", (heading - scene_.look->h) / kTurnPerMouseUnit);
        Frames(1);
        input().SetAxis("Mouse X", 0);
        RunFor(1);
    }

    void Press(engine::KeyCode key) { input().Press(key); }
    void Release(engine::KeyCode key) { input().Release(key); }
    // Down for one frame, up in the next.
    void Tap(engine::KeyCode key) {
        Press(key);
        Frames(1);
        Release(key);
        Frames(1);
    }

    // An outlined item with a one-unit box collider.
    ItemScript& Thing(const std::string& name, ItemType type, InteractionType interaction, glm::vec3 position,
                      const std::function<void(engine::GameObject&)>& extra = {}) {
        return MakeItem(
            name, type, interaction,
            [&](engine::GameObject& object) {
                object.AddComponent<engine::BoxCollider>();
                object.AddComponent<engine::MeshRenderer>().sharedMaterials = {engine::MakeMaterial(name)};
                object.AddComponent<OutlineEffect>();
                if (extra) extra(object);
            },
            position);
    }

    // An item cleaned or built by holding the interact key, with its fill bar.
    ItemScript& HoldItem(const std::string& name, InteractionType interaction, Hand_Type tool, float steps,
                         glm::vec3 position) {
        auto addBar = [&](engine::GameObject& object) {
            object.AddComponent<ItemToMaintainScript>().durationForMaintain = steps;
            engine::GameObject& bar = engine_.CreateObject(name + " Fill", &object.transform());
            bar.SetActive(false);
            object.GetComponent<ItemScript>()->imageToFill = &bar.AddComponent<engine::Image>();
        };
        ItemScript& item = Thing(name, ItemType::ItemToMaintain, interaction, position, addBar);
        item.NeededHandType = tool;
        return item;
    }

    HeroPlayerScript& Player() { return hero(); }
    std::string Prompt() { return canvas().Text_Info->text; }
    std::string Notice() { return WarningPanelText(canvas()); }
    void Hold(Hand_Type tool) { world_.hands->Switch_Hand(tool); }
    static float Fill(const ItemScript& item) { return item.imageToFill->fillAmount(); }
    static bool FillShown(const ItemScript& item) { return item.imageToFill->gameObject().activeSelf(); }
};

} // namespace Corvane::testing
