#pragma once
// A particle effect: headless, so only whether it plays is kept. It starts
// playing when it wakes unless told otherwise, as effects made for a moment
// (a puff where something was built) do.

#include "engine/component.h"

namespace engine {

class ParticleSystem final : public Behaviour {
public:
    bool playOnAwake = true;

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
