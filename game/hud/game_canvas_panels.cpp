#include "game/hud/game_canvas.h"

#include "engine/input.h"
#include "engine/time.h"
#include "game/hud/game_canvas_fields.h"
#include "game/player/camera_script.h"

namespace Corvane {

using namespace canvas_fields;

namespace {

constexpr float kBloodSeconds = 1;
constexpr int kGameOverDelaySeconds = 4;

void DisableLook() {
    if (CameraScript* look = CameraScript::Instance.Get()) look->SetEnabled(false);
}

} // namespace

void GameCanvas::Show_Blood_Effect() {
    if (!Image_Sprite_Blood) return ReportMissing("Image_Sprite_Blood");
    engine::GameObject& blood = Image_Sprite_Blood->gameObject();
    blood.SetActive(true);
    if (engine::Animation* animation = AnimationOf(blood, "Image_Sprite_Blood")) animation->Play("BloodEffect");
    // Not remembered: an earlier hit's routine may cut a later flash short.
    StartRoutine(HideBloodAfter(kBloodSeconds));
}

engine::Routine GameCanvas::HideBloodAfter(float seconds) {
    co_await engine::Wait{seconds};
    SetObjectShown(Image_Sprite_Blood, false, "Image_Sprite_Blood");
}

void GameCanvas::Blink() {
    if (!image_Blinking) return ReportMissing("image_Blinking");
    PlayDefaultAnimation(image_Blinking->gameObject(), "image_Blinking");
}

void GameCanvas::Show_GameOverPanel() {
    DisableLook();
    isGameOver = true;
    StartRoutine(GameOverRoutine(kGameOverDelaySeconds));
}

engine::Routine GameCanvas::GameOverRoutine(int delay) {
    engine::Cursor::SetLockState(engine::CursorLockMode::Confined);
    engine::Cursor::SetVisible(true);
    DisableLook();
    co_await engine::Wait{static_cast<float>(delay)};
    engine::Time::SetTimeScale(0);
    SetShown(Panel_GameUI, false, "Panel_GameUI");
    SetShown(Panel_GameOver, true, "Panel_GameOver");
}

} // namespace Corvane
