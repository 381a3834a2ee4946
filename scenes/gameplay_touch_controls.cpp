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
#include "engine/ui/text.h"
#include "game/player/hero_player_script.h"
#include "game/player/simple_joystick.h"
#include "game/player/touchpad.h"
#include "scenes/ui_builder.h"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;

// The stick's zone along the bottom-left corner, below the food list.
constexpr glm::vec2 kStickZoneSize = {640, 380};
constexpr UiRect kStickBase = {{250, 250}, {200, 200}}; // at rest, on the reference screen
constexpr UiRect kStickKnob = {{250, 250}, {100, 100}};
// The action buttons, two by two in the bottom-right corner; the HUD's
// interact button is the bottom-left one.
constexpr glm::vec2 kActionSize = {150, 150};
constexpr float kActionStep = kActionSize.x + theme::kMargin;
constexpr glm::vec2 kJumpOffset = {-theme::kMargin, theme::kMargin};
constexpr glm::vec2 kRepairOffset = {-theme::kMargin, theme::kMargin + kActionStep};
constexpr glm::vec2 kGrabOffset = {-theme::kMargin - kActionStep, theme::kMargin + kActionStep};
// The look pad: the right half, between the action buttons and the top bar,
// so a press on either reaches it rather than the pad.
constexpr float kLookPadBottom = theme::kMargin + 2 * kActionStep;
constexpr float kLookPadTop = theme::kMargin + 64 + theme::kMargin;
constexpr glm::vec4 kBaseColor = {1, 1, 1, 0.35f};
constexpr glm::vec4 kKnobColor = {1, 1, 1, 0.7f};
constexpr int kActionLabelSize = theme::kFontSmall;
constexpr glm::vec4 kActionFace = {theme::kButton.x, theme::kButton.y, theme::kButton.z, 0.9f};

// One size for the four action labels, small enough for the longest, "INTERACT", on one line.
void SetActionLabelSize(engine::Button& button) {
    if (engine::Text* label = ButtonLabel(button)) label->fontSize = kActionLabelSize;
}

void BuildStick(Scene& scene, Transform& parent) {
    GameObject& zone = CreateUiObject(scene, "Joystick", &parent, UiPlace::At(engine::Anchor::BottomLeft, kStickZoneSize));
    auto& stick = zone.AddComponent<Corvane::SimpleJoystick>();
    stick.TouchZone = zone.GetComponent<engine::RectTransform>();
    engine::Image& base = CreateImage(scene, "Joystick_Base", &zone.transform(), kStickBase, kBaseColor);
    base.sprite = engine::MakeSprite("JoystickBase");
    stick.JoystickBase = &base;
    stick.Stick = &CreateImage(scene, "Joystick_Stick", &base.transform(), kStickKnob, kKnobColor);
    stick.Stick->sprite = engine::MakeSprite("JoystickKnob");
}

void BuildJumpButton(Scene& scene, Transform& parent, Corvane::FirstPersonController& controller) {
    const engine::Ref<Corvane::FirstPersonController> jumper = &controller;
    engine::Button& button = CreateButton(scene, "Button_Jump", &parent, UiPlace::At(engine::Anchor::BottomRight, kActionSize, kJumpOffset), "JUMP",
                 [jumper] {
                     if (Corvane::FirstPersonController* target = jumper.Get()) target->Jump();
                     else engine::Log::Error("Button_Jump: the FirstPersonController is gone");
                 },
                 kActionFace);
    SetActionLabelSize(button);
}

// A button that runs one of the hero's touch entry points.
void BuildHeroButton(Scene& scene, Transform& parent, const char* name, glm::vec2 offset, const char* label,
                     void (Corvane::HeroPlayerScript::*action)()) {
    engine::Button& button = CreateButton(scene, name, &parent, UiPlace::At(engine::Anchor::BottomRight, kActionSize, offset), label,
                 [action, name] {
                     if (Corvane::HeroPlayerScript* hero = Corvane::HeroPlayerScript::Instance.Get()) (hero->*action)();
                     else engine::Log::Error(std::string(name) + ": there is no HeroPlayerScript");
                 },
                 kActionFace);
    SetActionLabelSize(button);
}

} // namespace

void BuildTouchControls(Scene& scene, Corvane::GameCanvas& hud, Corvane::FirstPersonController& controller,
                        Corvane::ControllerType controls) {
    Transform* parent = hud.Panel_GameUI ? &hud.Panel_GameUI->transform() : &hud.transform();
    GameObject& group = CreateUiObject(scene, "Panel_TouchControls", parent, UiPlace::Fill());
    BuildStick(scene, group.transform());
    CreateUiObject(scene, "LookPad", &group.transform(),
                   UiPlace::Edges({0.5f, 0}, engine::Anchor::TopRight, 0, kLookPadBottom, 0, kLookPadTop))
        .AddComponent<Corvane::Touchpad>();
    BuildJumpButton(scene, group.transform(), controller);
    BuildHeroButton(scene, group.transform(), "Button_Repair", kRepairOffset, "REPAIR", &Corvane::HeroPlayerScript::Repair);
    BuildHeroButton(scene, group.transform(), "Button_Grab", kGrabOffset, "GRAB", &Corvane::HeroPlayerScript::GrabBack);
    const bool touch = controls == Corvane::ControllerType::Mobile;
    group.SetActive(touch);
    // The HUD shows its interact button only with a prompt under the keyboard
    // scheme, and leaves it as it is under touch: a finger needs it all along.
    if (touch && hud.Button_Interact) hud.Button_Interact->SetActive(true);
}
