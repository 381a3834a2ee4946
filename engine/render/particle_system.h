#pragma once
// A particle effect, headless: whether it is emitting is all the game reads
// back, and all a person would notice. It starts playing when it wakes unless
// told otherwise, as effects made for a moment (a puff where something was
// built) do.

#include "engine/component.h"

namespace engine {

class ParticleSystem final : public Behaviour {
public:
    bool playOnAwake = true;

    // Playing an effect that plays goes on; stopping one that is stopped does nothing.
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    void Awake() override {
        if (playOnAwake) playing_ = true;
    }

private:
    bool playing_ = false;
};

} // namespace engine
