/*
 * Turns the ground covered since the last frame into pose channels on the object's MeshFilter.
 * OnEnable sets the starting point and LateUpdate renews it each frame. The stride and breath
 * phases accumulate in the pose itself, so only last_ is kept here.
 */
#include "scenes/person_pose.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/game_object.h"
#include "engine/render/mesh_filter.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "game/inventory/speech_manager.h"

namespace {

float Wrapped(float phase) { return std::fmod(phase, glm::two_pi<float>()); }

} // namespace

// Otherwise the first frame would measure a step from the origin, or from wherever the component
// was last enabled.
void PersonPose::OnEnable() { last_ = transform().position(); }

bool PersonPose::Talking() const {
    const Corvane::SpeechManager* speech = Corvane::SpeechManager::instance.Get();
    return speech && speech->Panel_Speech && speech->Panel_Speech->activeSelf() &&
           speech->LastSpeakerObject.Get() == &gameObject();
}

void PersonPose::LateUpdate() {
    auto* filter = gameObject().GetComponent<engine::MeshFilter>();
    const glm::vec3 here = transform().position();
    glm::vec3 moved = here - last_;
    // Stored before the early return, so a move made during a pause isn't counted as a step
    // afterwards.
    last_ = here;
    const float dt = engine::Time::deltaTime();
    // A paused game holds the pose it had.
    if (!filter || !(dt > 0)) return;
    moved.y = 0;
    float walked = glm::length(moved);
    if (walked > kLongestStep) walked = 0;
    engine::ModelPose& pose = filter->pose;
    pose.Set(engine::PoseChannel::Speed, walked / dt);
    // One step adds pi: walking 0.35 advances the phase by a quarter turn.
    pose.Set(engine::PoseChannel::Stride,
             Wrapped(pose.Get(engine::PoseChannel::Stride) + walked * glm::pi<float>() / kStepLength));
    const bool talking = Talking();
    pose.Set(engine::PoseChannel::Talk, talking ? 1 : 0);
    const float rate = talking ? kGesturesPerSecond : kBreathsPerSecond;
    pose.Set(engine::PoseChannel::Breath,
             Wrapped(pose.Get(engine::PoseChannel::Breath) + dt * rate * glm::two_pi<float>()));
}
