/*
 * Shows a spoken line with two routines, one typing the text and one hiding the panel. Show_Speach
 * stops and restarts both, so each line gets its full time. Update checks the same time limit
 * itself and also closes the panel when the player has moved away from the remembered speaker.
 */
#include "game/inventory/speech_manager.h"

#include <utility>

#include <glm/glm.hpp>

#include "engine/format.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "game/core/scene_field.h"
#include "game/player/hero_player_script.h"
#include "game/world/civilian_talk.h"

namespace Corvane {
namespace {

constexpr float kLetterSeconds = 0.02f;
constexpr float kShownSeconds = 8;
constexpr float kCheckEverySeconds = 0.5f;
constexpr float kHearingDistance = 6;

float Now() { return static_cast<float>(engine::Time::time()); }

} // namespace

void SpeechManager::Show_Speach(const std::string& speech, const std::string& speaker,
                                engine::GameObject* speakerObject) {
    LastSpeakerObject = speakerObject;
    if (Text_Speaker) Text_Speaker->text = speaker;
    if (Text_SpeechText) Text_SpeechText->text.clear();
    else engine::Log::Error("SpeechManager: Text_SpeechText is missing");
    // Left running, the old routine would go on appending its characters among the new ones.
    StopRoutine(lastRoutine);
    lastRoutine = StartRoutine(ShowText(speech));
    ShowField(Panel_Speech, true, "SpeechManager", "Panel_Speech");
    StopRoutine(hideSpeech);
    lastTimePressE = Now();
    hideSpeech = StartRoutine(HidetheSpeech());
}

// Takes the text by value because the routine outlives the call that started it, and a reference
// could dangle across the waits.
engine::Routine SpeechManager::ShowText(std::string speech) {
    for (std::size_t at = 0; at < speech.size();) {
        // Steps by whole UTF-8 characters, so a multi-byte one is never shown half written.
        const std::size_t length = engine::Utf8CharacterLength(speech, at);
        co_await engine::Wait{kLetterSeconds};
        if (Text_SpeechText) Text_SpeechText->text.append(speech, at, length);
        at += length;
    }
}

engine::Routine SpeechManager::HidetheSpeech() {
    co_await engine::Wait{kShownSeconds};
    if (Panel_Speech) Panel_Speech->SetActive(false);
}

void SpeechManager::Update() {
    const float now = Now();
    if (now > lastTimePressE + kShownSeconds && PanelShown()) Panel_Speech->SetActive(false);
    // The time is stamped only when a check really runs, so a panel shown after a long pause is
    // checked at once.
    if (!(now > lastTimeCheckSpeaker + kCheckEverySeconds) || !PanelShown() || !LastSpeakerObject) return;
    lastTimeCheckSpeaker = now;
    const HeroPlayerScript* hero = HeroPlayerScript::Instance.Get();
    if (!hero) return;
    const float distance = glm::length(hero->transform().position() - LastSpeakerObject->transform().position());
    if (distance <= kHearingDistance) return;
    Panel_Speech->SetActive(false);
    SendCivilianSomewhere(*LastSpeakerObject);
    // Forgetting the speaker ends the distance checks until another line names one.
    LastSpeakerObject.Reset();
}

} // namespace Corvane
