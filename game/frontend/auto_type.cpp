#include "game/frontend/auto_type.h"

#include <cstddef>

#include "engine/format.h"
#include "engine/log.h"
#include "engine/ui/text.h"

namespace {

constexpr float kPauseAfterTyping = 0.5f;

} // namespace

void AutoType::OnEnable() {
    engine::Text* label = GetComponent<engine::Text>();
    if (!label) {
        engine::Log::Error("AutoType: no text label on '" + gameObject().name + "'");
        return;
    }
    if (okButton) okButton->SetActive(false);
    if (!messageTaken_) message = label->text;
    messageTaken_ = true;
    label->text.clear();
    if (!audioSource) {
        audioSource = GetComponent<engine::AudioSource>();
        if (!audioSource) audioSource = &gameObject().AddComponent<engine::AudioSource>();
    }
    // A new enable starts over; never two typists on one label.
    StopRoutine(typing_);
    typing_ = StartRoutine(TypeText());
}

void AutoType::OnDisable() {
    StopRoutine(typing_);
    typing_ = {};
}

engine::Routine AutoType::TypeText() {
    if (sound && audioSource) audioSource->PlayOneShot(sound);
    for (std::size_t at = 0; at < message.size();) {
        const std::size_t length = engine::Utf8CharacterLength(message, at);
        // Looked up again each time: the label may be gone by the next character.
        if (engine::Text* label = GetComponent<engine::Text>()) label->text.append(message, at, length);
        at += length;
        co_await engine::Wait{letterPause};
    }
    co_await engine::Wait{kPauseAfterTyping};
    // A one-shot counts as playing too: the typing sound must not outlast the text.
    if (audioSource && (audioSource->isPlaying() || audioSource->ActiveOneShots() > 0)) audioSource->Stop();
    if (okButton) okButton->SetActive(true);
}
