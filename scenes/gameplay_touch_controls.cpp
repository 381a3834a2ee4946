#include "scenes/gameplay_touch_controls.h"

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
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

} // namespace

void BuildTouchControls(Scene& scene, Corvane::GameCanvas& hud, Corvane::FirstPersonController& controller) {
    Transform* parent = hud.Panel_GameUI ? &hud.Panel_GameUI->transform() : &hud.transform();
    GameObject& group = CreateUiObject(scene, "Panel_TouchControls", parent, kFullScreen);
    BuildStick(scene, group.transform());
    CreateUiObject(scene, "LookPad", &group.transform(), kLookArea).AddComponent<Corvane::Touchpad>();
    BuildJumpButton(scene, group.transform(), controller);
}
