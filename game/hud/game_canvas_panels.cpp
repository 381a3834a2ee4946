/*
 * Runs the HUD's timed displays: the blood flash, the blink, the game-over panel and the note
 * reader. The public calls act at once and leave any delayed step to a routine that waits and then
 * switches panels. Only the note's routine is remembered, so Show_Note can replace a pending
 * opening and Hide_Note can cancel it. Opening a note takes the HUD and the player away; Hide_Note
 * resets the mode, shows the HUD and turns the player's inputs on again.
 */
#include "game/hud/game_canvas.h"

#include <string>
#include <utility>

#include "engine/input.h"
#include "engine/time.h"
#include "game/core/enums.h"
#include "game/hud/audio_manager.h"
#include "game/hud/game_canvas_fields.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/camera_script.h"
#include "game/player/hero_player_script.h"
#include "game/player/note_script.h"

namespace Corvane {

using namespace canvas_fields;

namespace {

constexpr float kBloodSeconds = 1;
constexpr int kGameOverDelaySeconds = 4;
constexpr float kNoteOpenDelaySeconds = 0.25f;

void DisableLook() {
    if (CameraScript* look = CameraScript::Instance.Get()) look->SetEnabled(false);
}

AudioManager* Sounds() { return AudioManager::Find("GameCanvas"); }

// Logs a missing panel and a panel without a Text separately; either way the text is dropped.
void SetNoteText(const engine::Ref<engine::GameObject>& panelText, std::string text) {
    if (!panelText) return ReportMissing("Panel_Note_Text");
    if (auto* label = panelText->GetComponent<engine::Text>()) label->text = std::move(text);
    else ReportMissing("the Text of Panel_Note_Text");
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

// With hits at 0 s and 0.6 s, the first routine hides the image at 1 s, so the second flash lasts
// 0.4 s.
engine::Routine GameCanvas::HideBloodAfter(float seconds) {
    co_await engine::Wait{seconds};
    SetObjectShown(Image_Sprite_Blood, false, "Image_Sprite_Blood");
}

// Plays the clip only; the image's object is neither shown before nor hidden after.
void GameCanvas::Blink() {
    if (!image_Blinking) return ReportMissing("image_Blinking");
    PlayDefaultAnimation(image_Blinking->gameObject(), "image_Blinking");
}

void GameCanvas::Show_GameOverPanel() {
    DisableLook();
    // Set before the delay starts, so Escape and Tab open no pause menu or tool panel during those
    // 4 seconds.
    isGameOver = true;
    StartRoutine(GameOverRoutine(kGameOverDelaySeconds));
}

engine::Routine GameCanvas::GameOverRoutine(int delay) {
    engine::Cursor::SetLockState(engine::CursorLockMode::Confined);
    engine::Cursor::SetVisible(true);
    DisableLook();
    co_await engine::Wait{static_cast<float>(delay)};
    // Time runs on through the delay and stops only as the panel comes up.
    engine::Time::SetTimeScale(0);
    SetShown(Panel_GameUI, false, "Panel_GameUI");
    SetShown(Panel_GameOver, true, "Panel_GameOver");
}

void GameCanvas::Show_Note(const std::string& text) {
    // Two notes read within 0.25 s open the reader once, with the later text.
    StopRoutine(noteOpening_);
    noteOpening_ = StartRoutine(OpenNoteAfter(kNoteOpenDelaySeconds, text));
}

// The text is taken by value because the caller's string may be gone when the routine resumes.
engine::Routine GameCanvas::OpenNoteAfter(float seconds, std::string text) {
    co_await engine::Wait{seconds};
    SetShown(Panel_GameUI, false, "Panel_GameUI");
    if (HeroPlayerScript* hero = HeroPlayerScript::Instance.Get()) hero->DeactivatePlayer();
    SetShown(Panel_Note, true, "Panel_Note");
    SetNoteText(Panel_Note_Text, std::move(text));
    if (AudioManager* sounds = Sounds()) sounds->Play_Note_Reading();
}

void GameCanvas::Hide_Note() {
    StopRoutine(noteOpening_);
    // While the mode is ReadingNote, PanelHoldsPlayer stays true even with the reader closed.
    if (AdvancedGameManager* manager = AdvancedGameManager::Instance.Get()) manager->CurrentMode = Mode::Free;
    SetShown(Panel_GameUI, true, "Panel_GameUI");
    if (HeroPlayerScript* hero = HeroPlayerScript::Instance.Get()) hero->ActivatePlayerInputs();
    if (NoteScript* note = CurrentNote.Get()) {
        note->Unread();
        SetShown(Panel_Note, false, "Panel_Note");
        SetNoteText(Panel_Note_Text, "");
    }
    if (AudioManager* sounds = Sounds()) sounds->Play_Item_Close();
}

// Neither opens Panel_Note nor changes the mode.
void GameCanvas::Click_ShowNote() {
    SetShown(Panel_GameUI, false, "Panel_GameUI");
    if (HeroPlayerScript* hero = HeroPlayerScript::Instance.Get()) hero->DeactivatePlayer();
}

void GameCanvas::Show_GameUI() { SetShown(Panel_GameUI, true, "Panel_GameUI"); }

void GameCanvas::Hide_GameUI() { SetShown(Panel_GameUI, false, "Panel_GameUI"); }

} // namespace Corvane
