#pragma once
// A particle effect. The game reads back only whether it is emitting; what it
// emits (rate, lifetime, speed, size, colour, the box particles start in) is
// for drawing, which works every particle out from the times the effect was
// played, stopped and cleared, so a picture at a given game time is always the
// same. It starts playing when it wakes unless told otherwise, as effects made
// for a moment (a puff where something was built) do.

#include <glm/glm.hpp>

#include "engine/component.h"

namespace engine {

class ParticleSystem final : public Behaviour {
public:
    bool playOnAwake = true;
    float emissionRate = 10;  // particles a second
    float startLifetime = 2;  // seconds
    float startSpeed = 1;     // along the effect's own up; negative falls
    float startSize = 0.15f;  // world units across
    glm::vec4 startColor = {1, 1, 1, 1};
    glm::vec3 shapeSize = {0.5f, 0.1f, 0.5f}; // the box, about the effect, that particles start in

    // Playing an effect that plays goes on; stopping one that is stopped does nothing.
    void Play();
    // No new particles; those out finish their lives.
    void Stop();
    // Particles out vanish; a playing effect goes on emitting.
    void Clear();
    bool isPlaying() const { return playing_; }

    // Scaled game seconds of the last start, stop and clear.
    double playTime() const { return playTime_; }
    double stopTime() const { return stopTime_; }
    double clearTime() const { return clearTime_; }

    void Awake() override {
        if (playOnAwake) Play();
    }

private:
    bool playing_ = false;
    double playTime_ = 0;
    double stopTime_ = 0;
    double clearTime_ = -1;
};

} // namespace engine
