#pragma once
// A minimal gameplay scene built in code: the hero (created before the economy
// manager) standing on the ground, the economy manager, the HUD canvas with
// its bars, texts and panels and the on-screen stick, and the sound service.
// Tests tweak the scene before it wakes up and step frames with a fixed dt.

#include <cmath>
#include <filesystem>
#include <memory>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/key_code.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/layer_mask.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/store.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/reference_rect.h"
#include "engine/ui/text.h"
#include "game/core/enums.h"
#include "game/hud/game_canvas.h"
#include "game/hud/sound_manager.h"
#include "game/inventory/speech_manager.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/camera_script.h"
#include "game/player/first_person_controller.h"
#include "game/player/hero_player_script.h"
#include "game/player/simple_joystick.h"
#include "scenes/gameplay_hud.h"
#include "tests/app/temp_dir.h"

namespace Corvane::testing {

// Counts how often an object was shown, to tell a panel that was switched off and on again.
class EnableCounter final : public engine::Behaviour {
public:
    int enables = 0;
    void OnEnable() override { ++enables; }
};

// The HUD's speech panel, hidden, with its manager beside it under `canvas`;
// called while a scene is being built.
inline SpeechManager& AddSpeechPanel(engine::Transform& canvas) {
    engine::Scene& scene = canvas.gameObject().scene();
    engine::GameObject& panel = scene.CreateObject("Panel_Speech", &canvas);
    auto& speech = scene.CreateObject("SpeechManager", &canvas).AddComponent<SpeechManager>();
    speech.Panel_Speech = &panel;
    speech.Text_Speaker = &scene.CreateObject("Text_Speaker", &panel.transform()).AddComponent<engine::Text>();
    speech.Text_SpeechText = &scene.CreateObject("Text_SpeechText", &panel.transform()).AddComponent<engine::Text>();
    panel.SetActive(false);
    return speech;
}

inline constexpr float kDt = 0.02f;
inline constexpr const char* kGameplayScene = "GamePlay";
inline constexpr const char* kEmptyScene = "Empty";
// The player's capsule is 2 high around its origin, its feet on the ground's top at 0.
inline constexpr glm::vec3 kPlayerStart = {0, 1, 0};
inline constexpr glm::vec2 kStickRest = {250, 250}; // screen pixels

struct GameplayOptions {
    ControllerType controllerType = ControllerType::PC;
    bool hungrinessActive = false;
    bool thirstActive = false;
    engine::KeyCode interactingKey = engine::KeyCode::E;
    engine::KeyCode repairingKey = engine::KeyCode::R;
    engine::KeyCode grabbingKey = engine::KeyCode::G;
    // A scene in the wrong order, to show what the manager does about it.
    bool managerBeforeHero = false;
};

// What the builder made; refreshed by every load of the scene.
struct GameplayScene {
    engine::Ref<HeroPlayerScript> hero;
    engine::Ref<FirstPersonController> controller;
    engine::Ref<engine::CharacterController> mover;
    engine::Ref<engine::GameObject> hands;
    engine::Ref<engine::GameObject> cameraMain;
    engine::Ref<CameraScript> look;
    engine::Ref<AdvancedGameManager> manager;
    engine::Ref<GameCanvas> canvas;
    engine::Ref<EnableCounter> warningPanelEnables;
    engine::Ref<SoundManager> sound;
    engine::Ref<SimpleJoystick> stick;
};

class GameplayFixture : public ::testing::Test {
public:
    // The next fixture built runs its engine on a store opened from this file
    // (StoreFileFirst sets it); every other runs on a store in memory.
    static void SetNextStoreFile(std::filesystem::path path) { nextStoreFile_ = std::move(path); }

protected:
    GameplayFixture() {
        engine::AudioJournal::Clear();
        engine_.scenes().Add(kGameplayScene, [this](engine::Scene& scene) { Build(scene); });
        engine_.scenes().Add(kEmptyScene, [](engine::Scene& scene) { scene.CreateObject("Nothing"); });
    }

    // Loads the gameplay scene and runs its first frame, so every Start has run.
    void LoadGameplay() {
        engine_.LoadSceneNow(kGameplayScene);
        engine_.Step(kDt);
    }

    void Frames(int count) {
        for (int n = 0; n < count; ++n) engine_.Step(kDt);
    }
    // Whole frames covering `seconds` of real time.
    void RunFor(double seconds) { Frames(static_cast<int>(std::lround(seconds / kDt))); }
    // Steps until `condition` holds, at most `limit` seconds; returns whether it did.
    bool RunUntil(const std::function<bool()>& condition, double limit) {
        for (int n = 0; n < static_cast<int>(std::lround(limit / kDt)); ++n) {
            if (condition()) return true;
            engine_.Step(kDt);
        }
        return condition();
    }

    HeroPlayerScript& hero() { return *scene_.hero; }
    AdvancedGameManager& manager() { return *scene_.manager; }
    GameCanvas& canvas() { return *scene_.canvas; }
    engine::Store& store() { return engine_.store(); }
    engine::InputState& input() { return engine_.input(); }

    static engine::Animation& AnimationOn(engine::GameObject& object) {
        return *object.GetComponent<engine::Animation>();
    }
    static std::string WarningPanelText(const GameCanvas& hud) {
        return hud.Panel_WarningPanel->GetComponentInChildren<engine::Text>(true)->text;
    }

    engine::CapturingLogSink log_; // before the engine, so it hears everything
    engine::Engine engine_{FixtureStore()};
    GameplayOptions options_;
    // Runs at the end of the build, before anything wakes up.
    std::function<void(GameplayScene&)> beforeAwake_;
    GameplayScene scene_;

private:
    static inline std::filesystem::path nextStoreFile_;
    static std::unique_ptr<engine::Store> FixtureStore() {
        if (nextStoreFile_.empty()) return nullptr;
        std::unique_ptr<engine::Store> store = engine::Store::Open(std::exchange(nextStoreFile_, {}));
        EXPECT_NE(store, nullptr);
        return store;
    }

    void Build(engine::Scene& scene) {
        scene_ = {};
        if (options_.managerBeforeHero) BuildManager(scene);
        BuildHero(scene);
        if (!options_.managerBeforeHero) BuildManager(scene);
        scene_.manager->CameraMain = scene_.cameraMain;
        BuildCanvas(scene);
        BuildSound(scene);
        if (beforeAwake_) beforeAwake_(scene_);
    }

    void BuildHero(engine::Scene& scene) {
        engine::GameObject& ground = scene.CreateObject("Ground");
        ground.transform().localPosition = {0, -0.5f, 0};
        ground.AddComponent<engine::BoxCollider>().size = {100, 1, 100};

        engine::GameObject& player = scene.CreateObject("Player");
        player.tag = "Player";
        // Out of the ground check, which would otherwise find the player's own capsule.
        player.layer = engine::LayerMask::NameToLayer("Player");
        player.transform().localPosition = kPlayerStart;
        auto& hero = player.AddComponent<HeroPlayerScript>();
        auto& controller = player.AddComponent<FirstPersonController>();
        // The origin is the capsule's centre, so the ground sphere sits 0.14 above the feet.
        controller.GroundedOffset = 0.86f;
        auto& mover = player.AddComponent<engine::CharacterController>();
        engine::GameObject& hands = scene.CreateObject("FPSHands", &player.transform());
        // The look wakes up when the economy manager switches the camera on.
        engine::GameObject& camera = scene.CreateObject("MainCamera", &player.transform());
        camera.SetActive(false);
        auto& look = camera.AddComponent<CameraScript>();
        look.SetEnabled(false);
        controller.SetEnabled(false);
        controller.Camera = &camera;

        hero.firstPersonController = &controller;
        hero.characterController = &mover;
        hero.FPSHands = &hands;
        hero.MainCamera = &camera;
        scene_.hero = &hero;
        scene_.controller = &controller;
        scene_.mover = &mover;
        scene_.hands = &hands;
        scene_.cameraMain = &camera;
        scene_.look = &look;
    }

    void BuildManager(engine::Scene& scene) {
        auto& manager = scene.CreateObject("AdvancedGameManager").AddComponent<AdvancedGameManager>();
        manager.controllerType = options_.controllerType;
        manager.HungrinessActive = options_.hungrinessActive;
        manager.ThirstActive = options_.thirstActive;
        manager.InteractingKey = options_.interactingKey;
        manager.RepairingKey = options_.repairingKey;
        manager.GrabbingKey = options_.grabbingKey;
        scene_.manager = &manager;
    }

    void BuildCanvas(engine::Scene& scene) {
        engine::GameObject& root = scene.CreateObject("Canvas");
        auto& hud = root.AddComponent<GameCanvas>();
        engine::Transform* parent = &root.transform();
        auto child = [&](const char* name, engine::Transform* under = nullptr) -> engine::GameObject& {
            return scene.CreateObject(name, under ? under : parent);
        };
        auto panel = [&](const char* name, bool shown) -> engine::GameObject& {
            engine::GameObject& object = child(name);
            object.SetActive(shown);
            return object;
        };
        auto text = [&](const char* name, engine::Transform* under = nullptr) -> engine::Text& {
            return child(name, under).AddComponent<engine::Text>();
        };
        auto image = [&](const char* name, engine::Transform* under = nullptr) -> engine::Image& {
            return child(name, under).AddComponent<engine::Image>();
        };

        engine::Image& blink = image("image_Blinking");
        AddBlinkClips(blink.gameObject()); // the scene's own clips
        blink.gameObject().SetActive(false);
        hud.image_Blinking = &blink;

        engine::GameObject& warning = panel("Panel_WarningPanel", false);
        warning.AddComponent<engine::Image>();
        scene_.warningPanelEnables = &warning.AddComponent<EnableCounter>();
        text("Text_Warning", &warning.transform());
        hud.Panel_WarningPanel = &warning;

        hud.Panel_GameUI = &panel("Panel_GameUI", true);
        hud.Panel_Pause = &panel("Panel_Pause", false);
        hud.Panel_Settings = &panel("Panel_Settings", false);
        hud.Panel_Inventory = &panel("Panel_Inventory", false);
        hud.Panel_Note = &panel("Panel_Note", false);
        engine::Text& noteText = text("Panel_Note_Text", &hud.Panel_Note->transform());
        hud.Panel_Note_Text = &noteText.gameObject();
        hud.Panel_GameOver = &panel("Panel_GameOver", false);
        hud.Panel_Loading = &panel("Panel_Loading", false);

        engine::Image& blood = image("Image_Sprite_Blood");
        auto& bloodAnimation = blood.gameObject().AddComponent<engine::Animation>();
        bloodAnimation.AddClip(engine::MakeAnimationClip("BloodEffect", 1.0f));
        blood.gameObject().SetActive(false);
        hud.Image_Sprite_Blood = &blood;

        hud.Image_Health = &image("Image_Health");
        hud.Image_Stamina = &image("Image_Stamina");
        engine::GameObject& hunger = panel("Panel_Hungriness", true);
        hud.Panel_Hungriness = &hunger;
        hud.Image_Hungriness = &image("Image_Hungriness", &hunger.transform());
        engine::GameObject& thirst = panel("Panel_Thirst", true);
        hud.Panel_Thirst = &thirst;
        hud.Image_Thirst = &image("Image_Thirst", &thirst.transform());

        hud.Text_Info = &text("Text_Info");
        hud.Crosshair = &panel("Crosshair", false);
        hud.Panel_FoodDrink = &panel("Panel_FoodDrink", true);
        hud.Text_Money = &text("Text_Money");
        hud.Text_Experience = &text("Text_Experience");
        hud.Text_RepairHint = &text("Text_RepairHint");
        hud.Text_GrabHint = &text("Text_GrabHint");
        hud.Panels_Mobile = {&panel("Joystick", true), &panel("LookPad", false)};
        hud.Button_Interact = &panel("Button_Interact", false);
        hud.Text_Map = &text("Text_Map");
        hud.MapPanel = &panel("MapPanel", false);
        hud.MapPanelCamera = &panel("MapPanelCamera", false);

        engine::GameObject& spendGet = panel("Panel_SpendGetNotification", false);
        spendGet.AddComponent<engine::Animation>().clip = engine::MakeAnimationClip("SpendGet", 1.5f);
        hud.Panel_SpendGetNotification = &spendGet;
        hud.Text_SpendGetNotification = &text("Text_SpendGetNotification", &spendGet.transform());
        scene_.canvas = &hud;
        BuildStick(scene, root);
    }

    // The touch scheme's stick, at rest over the lower left of the screen.
    void BuildStick(engine::Scene& scene, engine::GameObject& canvas) {
        auto ui = [&](const char* name, engine::GameObject& parent, glm::vec2 size) -> engine::GameObject& {
            engine::GameObject& object = scene.CreateObject(name, &parent.transform());
            auto& rect = object.AddComponent<engine::RectTransform>();
            engine::PlaceOnReference(rect, kStickRest, size);
            return object;
        };
        engine::GameObject& zone = ui("Joystick", canvas, {400, 400});
        auto& stick = zone.AddComponent<SimpleJoystick>();
        stick.JoystickBase = &ui("Joystick_Base", zone, {200, 200}).AddComponent<engine::Image>();
        stick.Stick = &ui("Joystick_Stick", zone, {100, 100}).AddComponent<engine::Image>();
        scene_.stick = &stick;
    }

    void BuildSound(engine::Scene& scene) {
        engine::GameObject& object = scene.CreateObject("SoundManager");
        auto& sound = object.AddComponent<SoundManager>();
        sound.soundEffectSource = &scene.CreateObject("soundEffectSource", &object.transform());
        sound.audioClip_Coin = engine::MakeAudioClip("Coin", 0.4f);
        sound.audioClip_Mana = engine::MakeAudioClip("Mana", 0.6f);
        scene_.sound = &sound;
    }
};

// Put first among a fixture's bases: the gameplay fixture built after it runs
// on a store file of its own, and Reread opens a new store on that file, as the
// game's next start would, to see what was really saved.
class StoreFileFirst {
protected:
    StoreFileFirst() { GameplayFixture::SetNextStoreFile(file_); }
    std::unique_ptr<engine::Store> Reread() const {
        std::unique_ptr<engine::Store> store = engine::Store::Open(file_);
        EXPECT_NE(store, nullptr);
        return store;
    }

private:
    TempDir dir_; // outlives the fixture's engine, which saves into it at the end
    std::filesystem::path file_ = dir_ / "store.db";
};

} // namespace Corvane::testing
