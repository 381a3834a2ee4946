#include "game/hud/ui_manager.h"

#include <limits>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "game/core/scene_field.h"
#include "game/core/scene_names.h"
#include "game/hud/sound_manager.h"
#include "game/player/game_manager.h"

namespace {

constexpr const char* kLevelKey = "Level";
constexpr const char* kCoinsKey = "TotalCoins";
constexpr float kSlowMotion = 0.3f;
constexpr float kButtonVolume = 0.5f;
constexpr int kCoinBonus = 100;
constexpr float kFadeSeconds = 3;

int StoredLevel() { return engine::Prefs().GetInt(kLevelKey, 0); }
// The level after the stored one; a stored level at the top of the range stays
// there rather than overflowing.
int NextLevel() {
    const int level = StoredLevel();
    return level < std::numeric_limits<int>::max() ? level + 1 : level;
}

void LogLevelLine(std::string_view what) { engine::Log::Info(std::string(what) + std::to_string(StoredLevel())); }

void SetShown(const engine::Ref<engine::GameObject>& panel, bool shown, std::string_view name) {
    ShowField(panel, shown, "UI_Manager", name);
}

// A screen's pause is held, so that a focus return, which lifts the plain
// pause, leaves the success and pause screens silent.
void PauseSound() { engine::AudioListener::HoldPause(true); }

// The screens' unpause lifts the pause whoever set it.
void UnpauseSound() {
    engine::AudioListener::HoldPause(false);
    engine::AudioListener::SetPause(false);
}

void Resume() {
    engine::Time::SetTimeScale(1);
    UnpauseSound();
}

// The player stops being moved by physics once a sequence has begun.
void FreezePlayer() {
    const GameManager* stages = GameManager::Instance.Get();
    engine::Rigidbody* body = stages && stages->Player ? stages->Player->GetComponent<engine::Rigidbody>() : nullptr;
    if (body) body->isKinematic = true;
    else engine::Log::Error("UI_Manager: no rigid body on the player to hold still");
}

} // namespace

const engine::MessageTable& UI_Manager::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::Of<UI_Manager>({
        {"fadePanalOff", &UI_Manager::fadePanalOff},
        // The last task's end event.
        {"Success", &UI_Manager::Success},
    });
    return table;
}

void UI_Manager::Awake() {
    Instance = this;
    if (Levelno) Levelno->text = "LEVEL NO: " + std::to_string(NextLevel());
    if (_TotalCoin) _TotalCoin->text = std::to_string(engine::Prefs().GetInt(kCoinsKey, 0));
    LogLevelLine("Start_Level_");
}

// A success screen pauses the sound, and the task list's reload after the
// last task comes without a button that would resume it.
void UI_Manager::Start() { Resume(); }

void UI_Manager::ButtonSound() {
    SoundManager& sound = SoundManager::Instance();
    sound.PlaySoundEffect(sound.ButtonSound, kButtonVolume);
}

void UI_Manager::Pausefun() {
    engine::Time::SetTimeScale(kSlowMotion);
    SetShown(PausePanal, true, "PausePanal");
    PauseSound();
    ButtonSound();
    LogLevelLine("Pause_Level_");
}

void UI_Manager::ResumeFunction() {
    engine::Time::SetTimeScale(1);
    SetShown(PausePanal, false, "PausePanal");
    ButtonSound();
    UnpauseSound();
    LogLevelLine("Resume_Level_");
}

void UI_Manager::RestartFunction() {
    Resume();
    ButtonSound();
    engine::SceneManager::LoadScene(kGamePlayScene);
    LogLevelLine("Restart_Level_");
}

void UI_Manager::NextFunction() {
    Resume();
    engine::Prefs().SetInt(kLevelKey, NextLevel());
    static_cast<void>(engine::Prefs().Save());
    ButtonSound();
    LogLevelLine("Next_Level_");
    engine::SceneManager::LoadScene(kGamePlayScene);
}

void UI_Manager::HomeFunction() {
    Resume();
    engine::SceneManager::LoadScene(kMainMenuScene);
    ButtonSound();
    LogLevelLine("Home_Level_");
}

void UI_Manager::FailFun() { StartRoutine(FailSequence()); }

void UI_Manager::Success() { StartRoutine(SuccessSequence()); }

engine::Routine UI_Manager::FailSequence() {
    co_await engine::Wait{1};
    FreezePlayer();
    co_await engine::Wait{2};
    engine::Time::SetTimeScale(kSlowMotion);
    SetShown(FailPanal, true, "FailPanal");
    co_await engine::Wait{1};
    UnpauseSound();
}

engine::Routine UI_Manager::SuccessSequence() {
    co_await engine::Wait{0.5f};
    FreezePlayer();
    co_await engine::Wait{2};
    ButtonSound();
    engine::Time::SetTimeScale(kSlowMotion);
    SetShown(SuccessPanal, true, "SuccessPanal");
    co_await engine::Wait{1};
    PauseSound();
}

void UI_Manager::ClaimButton() {
    engine::Store& store = engine::Prefs();
    const int held = store.GetInt(kCoinsKey, 0);
    // Saturates: a balance near the top must not wrap round to a debt.
    const int coins = held > std::numeric_limits<int>::max() - kCoinBonus ? std::numeric_limits<int>::max()
                                                                           : held + kCoinBonus;
    store.SetInt(kCoinsKey, coins);
    // Saved at once like every other balance, so a crash cannot take the bonus back.
    static_cast<void>(store.Save());
    if (_TotalCoin) _TotalCoin->text = std::to_string(coins);
    SetShown(CoinPanal, false, "CoinPanal");
    ButtonSound();
}

void UI_Manager::fadeoutscreen() { Invoke("fadePanalOff", kFadeSeconds); }

void UI_Manager::fadePanalOff() { SetShown(LoadingScreenPanal, false, "LoadingScreenPanal"); }

void UI_Manager::Pause() { StopAllRoutines(); }
