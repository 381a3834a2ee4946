#pragma once
// A particle effect. The game reads back only whether it is emitting; what it
// emits (rate, lifetime, speed, size, colour, the box particles start in) is
// for drawing, which works every particle out from the times the effect was
// played, stopped and cleared, so a picture at a given game time is always the
// same. It starts playing when it wakes unless told otherwise, as effects made
// for a moment (a puff where something was built) do. A looping effect emits
// until it is stopped; one that does not loop stops by itself `duration`
// seconds after it was played, and its last particles finish their lives.

#include <glm/glm.hpp>

#include "engine/component.h"

namespace engine {

class ParticleSystem final : public Behaviour {
public:
    bool playOnAwake = true;
    bool loop = true;
    float duration = 5;       // scaled seconds a play emits for, when it does not loop
    float emissionRate = 10;  // particles a second
    float startLifetime = 2;  // seconds
    float startSpeed = 1;     // along the effect's own up; negative falls
    float startSize = 0.15f;  // world units across
    glm::vec4 startColor = {1, 1, 1, 1};
    glm::vec3 shapeSize = {0.5f, 0.1f, 0.5f}; // the box, about the effect, that particles start in

    // Playing an effect that plays goes on; stopping one that is stopped does
    // nothing. A play after an effect that does not loop has run out starts anew.
    void Play();
    // No new particles; those out finish their lives.
    void Stop();
    // Particles out vanish; a playing effect goes on emitting.
    void Clear();
    // Emitting now: played, not stopped, and not run out.
    bool isPlaying() const;
    // Emitting, or with particles still out.
    bool IsAlive() const;

    // Scaled game seconds of the last start, stop and clear.
    double playTime() const { return playTime_; }
    double stopTime() const { return stopTime_; }
    double clearTime() const { return clearTime_; }
    // When the last play stops (or stopped) emitting: the stop, the end of a
    // play that does not loop, or never (infinity) for a looping one still
    // playing. Before the first play, the start of time.
    double EmissionEnd() const;

    void Awake() override {
        if (playOnAwake) Play();
    }

private:
    bool played_ = false;  // since the last Stop
    double playTime_ = 0;
    double stopTime_ = 0;
    double clearTime_ = -1;
};

} // namespace engine
