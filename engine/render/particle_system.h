#pragma once
// A particle effect, headless: whether it is emitting is all the game reads
// back, and all a person would notice.

#include "engine/component.h"

namespace engine {

class ParticleSystem final : public Behaviour {
public:
    // Playing an effect that plays goes on; stopping one that is stopped does nothing.
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

private:
    bool playing_ = false;
};

} // namespace engine
