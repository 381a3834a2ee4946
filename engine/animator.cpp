/*
 * Setters only store values in the parameters; nothing moves until AdvanceTime, which asks Holds
 * about the transitions, switches state through Enter and samples the current clip. States are
 * stored by index but linked by name, and FindState turns one into the other. States therefore
 * have to be added before the transitions that name them, while a `next` name is looked up only
 * when its clip ends.
 */
#include "engine/animator.h"

#include <algorithm>
#include <utility>

#include "engine/animation_sampler.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"

namespace engine {

void Animator::AddParameter(std::string name, AnimatorParameterType type) {
    // The type is part of the key: a float and a trigger may share a name. Adding a parameter
    // again keeps its value.
    if (Find(name, type)) return;
    parameters_.push_back({std::move(name), type});
}

bool Animator::HasParameter(std::string_view name, AnimatorParameterType type) const {
    return Find(name, type) != nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* parameter = Find(name, AnimatorParameterType::Float)) parameter->value = value;
    else WarnUnknown(name);
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* parameter = Find(name, AnimatorParameterType::Float);
    return parameter ? parameter->value : 0;
}

void Animator::SetTrigger(std::string_view name) {
    Parameter* parameter = Find(name, AnimatorParameterType::Trigger);
    if (!parameter) return WarnUnknown(name);
    ++parameter->triggerCount;
    // A flag, not a queue: two settings before the next frame count as 2 above but allow one
    // transition.
    parameter->pending = true;
    lastTrigger_ = parameter->name;
}

int Animator::TriggerCount(std::string_view name) const {
    const Parameter* parameter = Find(name, AnimatorParameterType::Trigger);
    return parameter ? parameter->triggerCount : 0;
}

void Animator::AddState(std::string name, AnimationClipRef clip, std::string next) {
    // FindState returns the first match, so a second state of the same name could never be
    // entered.
    if (FindState(name) >= 0) {
        Log::Error("Animator: '" + gameObject().name + "' already has a state " + name);
        return;
    }
    states_.push_back({std::move(name), std::move(clip), std::move(next)});
}

void Animator::AddTransition(AnimatorTransition transition) {
    // Checked here so that AdvanceTime can pass FindState's result to Enter without meeting -1.
    if ((!transition.from.empty() && FindState(transition.from) < 0) || FindState(transition.to) < 0) {
        Log::Error("Animator: '" + gameObject().name + "' has no state for the transition from '" +
                   transition.from + "' to '" + transition.to + "'");
        return;
    }
    transitions_.push_back(std::move(transition));
}

int Animator::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Not a plain question: a true answer for a trigger also uses it up, so the caller must take the
// transition.
bool Animator::Holds(const AnimatorTransition& transition) {
    if (!transition.from.empty() && transition.from != CurrentState()) return false;
    if (!transition.trigger.empty()) {
        Parameter* trigger = Find(transition.trigger, AnimatorParameterType::Trigger);
        if (!trigger || !trigger->pending) return false;
        trigger->pending = false;
        return true;
    }
    // A float condition stays true for many frames; without this it would re-enter its own state
    // each frame and hold stateTime_ near 0. Triggers are handled above, so they can restart the
    // current state.
    if (transition.to == CurrentState()) return false;
    const Parameter* value = Find(transition.parameter, AnimatorParameterType::Float);
    if (!value) return false;
    return transition.above ? value->value > transition.threshold : value->value < transition.threshold;
}

void Animator::Enter(int state) {
    current_ = state;
    stateTime_ = 0;
}

void Animator::AdvanceTime(float scaledDt, float) {
    // While disabled, the state's time stands still and set triggers stay pending.
    if (states_.empty() || !IsActiveAndEnabled()) return;
    // Before the transitions, so those leaving the first state can already be taken in the first
    // frame.
    if (current_ < 0) Enter(0);
    for (const AnimatorTransition& transition : transitions_)
        if (Holds(transition)) {
            Enter(FindState(transition.to));
            // One transition per frame. Triggers of later transitions were not asked about and
            // stay pending for the next frame.
            break;
        }
    stateTime_ += scaledDt;
    const State& state = states_[current_];
    // Without a clip there is no end to reach, so `next` is ignored and only a transition leaves
    // this state.
    if (!state.clip) return;
    const AnimationClip& clip = *state.clip;
    std::string missing;
    if (!SampleClip(clip, WrapClipTime(clip.wrapMode, stateTime_, clip.length), transform(), &missing) &&
        !reportedMissing_) {
        reportedMissing_ = true; // once, not every frame
        Log::Error("Animator: the clip " + clip.name + " on '" + gameObject().name + "' moves nothing at '" +
                   missing + "'");
    }
    // After sampling, so the end pose is written first. With length 1, going from 0.9 by 0.3
    // samples at 1, then enters `next` at 0; the extra 0.2 is dropped.
    if (clip.wrapMode == WrapMode::Once && stateTime_ >= clip.length && !state.next.empty())
        if (const int next = FindState(state.next); next >= 0) Enter(next);
}

Animator::Parameter* Animator::Find(std::string_view name, AnimatorParameterType type) {
    return const_cast<Parameter*>(std::as_const(*this).Find(name, type));
}

const Animator::Parameter* Animator::Find(std::string_view name, AnimatorParameterType type) const {
    for (const Parameter& parameter : parameters_)
        if (parameter.type == type && parameter.name == name) return &parameter;
    return nullptr;
}

// Once per name: a per-frame caller would otherwise fill the log.
void Animator::WarnUnknown(std::string_view name) {
    // The list is shared by both kinds: a name warned about as a float is not warned about again
    // as a trigger.
    if (std::find(warned_.begin(), warned_.end(), name) != warned_.end()) return;
    warned_.emplace_back(name);
    Log::Warning("Animator: '" + gameObject().name + "' has no parameter '" + std::string(name) + "' of that kind");
}

} // namespace engine
