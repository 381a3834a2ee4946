#pragma once
// An animation controller reduced to what gameplay code drives: named float
// parameters and triggers that the scene declares. Nothing plays here; what
// was asked of it stays readable (the floats, how often each trigger was set,
// the last one), for tests and for what a person would have seen.

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace engine {

enum class AnimatorParameterType { Float, Trigger };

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
    };
    Parameter* Find(std::string_view name, AnimatorParameterType type);
    const Parameter* Find(std::string_view name, AnimatorParameterType type) const;
    void WarnUnknown(std::string_view name);

    std::vector<Parameter> parameters_;
    std::vector<std::string> warned_;
    std::string lastTrigger_;
};

} // namespace engine
