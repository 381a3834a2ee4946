#pragma once
// Keeps a person's model posed by what the person does: the stride and speed
// of its walk from how far its transform moved this frame, talking while its
// line is on the speech panel, and the breath that runs on all the while.
// Reads only the object's own motion, so a civilian steered by its agent and
// the seller who never walks are posed alike.

#include <glm/glm.hpp>

#include "engine/component.h"

class PersonPose final : public engine::Behaviour {
public:
    // One step of one leg; a full stride (2 pi of the phase) is two steps.
    static constexpr float kStepLength = 0.7f;
    // Further than this in one frame is a jump to a new place, not a walk.
    static constexpr float kLongestStep = 1;
    static constexpr float kBreathsPerSecond = 0.3f;
    static constexpr float kGesturesPerSecond = 0.6f; // the breath phase runs at this while talking

    void OnEnable() override;
    // After the walkers moved in Update.
    void LateUpdate() override;

private:
    bool Talking() const;
    glm::vec3 last_{0.0f};
};
