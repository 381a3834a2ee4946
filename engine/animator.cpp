#include "engine/animator.h"

#include <algorithm>
#include <utility>

#include "engine/game_object.h"
#include "engine/log.h"

namespace engine {

void Animator::AddParameter(std::string name, AnimatorParameterType type) {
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
    lastTrigger_ = parameter->name;
}

int Animator::TriggerCount(std::string_view name) const {
    const Parameter* parameter = Find(name, AnimatorParameterType::Trigger);
    return parameter ? parameter->triggerCount : 0;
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
    if (std::find(warned_.begin(), warned_.end(), name) != warned_.end()) return;
    warned_.emplace_back(name);
    Log::Warning("Animator: '" + gameObject().name + "' has no parameter '" + std::string(name) + "' of that kind");
}

} // namespace engine
