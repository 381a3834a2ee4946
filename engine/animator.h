#pragma once
// An animation controller reduced to what gameplay code drives: named float
// parameters and triggers that the scene declares, and states, each with a
// clip, between which the parameters move it. What was asked of it stays
// readable (the floats, how often each trigger was set, the last one).
//
// Each frame, at the end: the first transition that holds is taken (in the
// order added; a trigger's is taken once per setting, a float's only into
// another state), then the state's time advances and its clip's pose is
// written through the same sampler the Animation uses. A state whose clip
// stops (Once) at its end goes on to its `next` state when it names one.

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation_clip.h"
#include "engine/component.h"

namespace engine {

enum class AnimatorParameterType { Float, Trigger };

struct AnimatorTransition {
    std::string from{}; // a state's name; empty: from any state
    std::string to{};
    // Taken when this trigger is set, or (when empty) while the float
    // `parameter` is above `threshold` (below it when `above` is false).
    std::string trigger{};
    std::string parameter{};
    float threshold = 0;
    bool above = true;
};

class Animator final : public Behaviour {
public:
    // Declared by the scene; a parameter that is not declared is not set.
    void AddParameter(std::string name, AnimatorParameterType type);
    bool HasParameter(std::string_view name, AnimatorParameterType type) const;

    // Unknown names (or a trigger's name) are warned about once each and ignored.
    void SetFloat(std::string_view name, float value);
    // 0 for an unknown name.
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);

    // The first state added is where the controller starts.
    void AddState(std::string name, AnimationClipRef clip, std::string next = {});
    // A transition to or from a state not added is logged and left out.
    void AddTransition(AnimatorTransition transition);
    // Empty before the first frame, or without states.
    const std::string& CurrentState() const { return current_ < 0 ? kNone : states_[current_].name; }

    void AdvanceTime(float scaledDt, float unscaledDt) override;

    // How many times the trigger was set since the object was made.
    int TriggerCount(std::string_view name) const;
    // Empty before any trigger was set.
    const std::string& LastTrigger() const { return lastTrigger_; }

private:
    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        float value = 0;
        int triggerCount = 0;
        bool pending = false; // set, and not yet taken by a transition
    };
    Parameter* Find(std::string_view name, AnimatorParameterType type);
    const Parameter* Find(std::string_view name, AnimatorParameterType type) const;
    void WarnUnknown(std::string_view name);

    struct State {
        std::string name;
        AnimationClipRef clip;
        std::string next;
    };
    int FindState(std::string_view name) const;
    bool Holds(const AnimatorTransition& transition);
    void Enter(int state);
    static inline const std::string kNone;

    std::vector<State> states_;
    std::vector<AnimatorTransition> transitions_;
    int current_ = -1; // into states_; -1 before the first frame
    float stateTime_ = 0; // seconds into the current state
    bool reportedMissing_ = false;

    std::vector<Parameter> parameters_;
    std::vector<std::string> warned_;
    std::string lastTrigger_;
};

} // namespace engine
