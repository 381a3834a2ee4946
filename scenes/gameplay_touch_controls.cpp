#include "scenes/gameplay_touch_controls.h"

#include <string>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/player/hero_player_script.h"
#include "game/player/simple_joystick.h"
#include "game/player/touchpad.h"
#include "scenes/ui_builder.h"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;

constexpr UiRect kStickZone = {{320, 320}, {640, 640}};
constexpr glm::vec2 kStickRest = {250, 250};
constexpr UiRect kLookArea = {{1440, 640}, {960, 880}}; // above the jump button
constexpr UiRect kJumpButton = {{1760, 110}, {150, 150}};
// Left of the HUD's interact button, below the look pad.
constexpr UiRect kRepairButton = {{1400, 110}, {150, 150}};
constexpr UiRect kGrabButton = {{1220, 110}, {150, 150}};
constexpr glm::vec4 kBaseColor = {1, 1, 1, 0.35f};
constexpr glm::vec4 kKnobColor = {1, 1, 1, 0.7f};

void BuildStick(Scene& scene, Transform& parent) {
    GameObject& zone = CreateUiObject(scene, "Joystick", &parent, kStickZone);
    auto& stick = zone.AddComponent<Corvane::SimpleJoystick>();
    stick.TouchZone = zone.GetComponent<engine::RectTransform>();
    engine::Image& base = CreateImage(scene, "Joystick_Base", &zone.transform(), {kStickRest, {200, 200}}, kBaseColor);
    stick.JoystickBase = &base;
    stick.Stick = &CreateImage(scene, "Joystick_Stick", &base.transform(), {kStickRest, {100, 100}}, kKnobColor);
}

void BuildJumpButton(Scene& scene, Transform& parent, Corvane::FirstPersonController& controller) {
    GameObject& object = CreateImage(scene, "Button_Jump", &parent, kJumpButton, kKnobColor).gameObject();
    const engine::Ref<Corvane::FirstPersonController> jumper = &controller;
    object.AddComponent<engine::Button>().onClick.AddListener([jumper] {
        if (Corvane::FirstPersonController* target = jumper.Get()) target->Jump();
        else engine::Log::Error("Button_Jump: the FirstPersonController is gone");
    });
}

// A button that runs one of the hero's touch entry points.
void BuildHeroButton(Scene& scene, Transform& parent, const char* name, UiRect rect, const char* label,
                     void (Corvane::HeroPlayerScript::*action)()) {
    GameObject& object = CreateImage(scene, name, &parent, rect, kKnobColor).gameObject();
    CreateText(scene, std::string(name) + "_Label", &object.transform(), rect, label);
    object.AddComponent<engine::Button>().onClick.AddListener([action, name] {
        if (Corvane::HeroPlayerScript* hero = Corvane::HeroPlayerScript::Instance.Get()) (hero->*action)();
        else engine::Log::Error(std::string(name) + ": there is no HeroPlayerScript");
    });
}

} // namespace

void BuildTouchControls(Scene& scene, Corvane::GameCanvas& hud, Corvane::FirstPersonController& controller,
                        Corvane::ControllerType controls) {
    Transform* parent = hud.Panel_GameUI ? &hud.Panel_GameUI->transform() : &hud.transform();
    GameObject& group = CreateUiObject(scene, "Panel_TouchControls", parent, kFullScreen);
    BuildStick(scene, group.transform());
    CreateUiObject(scene, "LookPad", &group.transform(), kLookArea).AddComponent<Corvane::Touchpad>();
    BuildJumpButton(scene, group.transform(), controller);
    BuildHeroButton(scene, group.transform(), "Button_Repair", kRepairButton, "REPAIR",
                    &Corvane::HeroPlayerScript::Repair);
    BuildHeroButton(scene, group.transform(), "Button_Grab", kGrabButton, "GRAB", &Corvane::HeroPlayerScript::GrabBack);
    const bool touch = controls == Corvane::ControllerType::Mobile;
    group.SetActive(touch);
    // The HUD shows its interact button only with a prompt under the keyboard
    // scheme, and leaves it as it is under touch: a finger needs it all along.
    if (touch && hud.Button_Interact) hud.Button_Interact->SetActive(true);
}
