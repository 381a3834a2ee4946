#pragma once
// A typewriter on the object of its text label: the first time the object is
// enabled it takes the label's text as its message; each enable clears the
// label and types the whole message, one character per pause, then shows the
// OK button.

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"

class AutoType final : public engine::Behaviour {
public:
    float letterPause = 0.02f;           // seconds of scaled time between two characters
    engine::AudioClipRef sound;          // optional, played once as typing begins
    std::string message;                 // taken from the label at the first enable
    engine::Ref<engine::GameObject> okButton;  // optional: hidden while typing
    engine::Ref<engine::AudioSource> audioSource; // the object's own, added when missing

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine TypeText();
    engine::RoutineHandle typing_;
    // Taken once: a later enable finds only the part typed before.
    bool messageTaken_ = false;
};
