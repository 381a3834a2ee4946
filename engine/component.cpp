/*
 * Passes a behaviour's requests on to the engine that runs its scene, which does the actual work
 * for timers, routines and enabling; little beyond the enabled flag is kept here.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/game_object.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }

// Goes through the owner, which is null until the component is attached, so a constructor can't
// use these calls.
static Engine& EngineOf(const Component& c) { return c.gameObject().scene().engine(); }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the engine is told, so callbacks it runs already see the new value.
    enabled_ = enabled;
    EngineOf(*this).OnEnabledChanged(*this);
}

// Follows the callbacks, not the flag: enabled_ may be true on an inactive object.
bool Behaviour::IsActiveAndEnabled() const { return enableCalled_; }

void Behaviour::Invoke(std::string_view method, float delay) { EngineOf(*this).Invoke(*this, method, delay, -1.0f); }
void Behaviour::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
    EngineOf(*this).Invoke(*this, method, delay, repeatRate);
}
void Behaviour::CancelInvoke() { EngineOf(*this).CancelInvoke(*this, {}); }
void Behaviour::CancelInvoke(std::string_view method) {
    // An empty name means every call to the engine, so it is stopped here.
    if (!method.empty()) EngineOf(*this).CancelInvoke(*this, method);
}
bool Behaviour::IsInvoking() const { return EngineOf(*this).IsInvoking(*this, {}); }
bool Behaviour::IsInvoking(std::string_view method) const {
    return !method.empty() && EngineOf(*this).IsInvoking(*this, method);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) { return EngineOf(*this).StartRoutine(*this, std::move(routine)); }
void Behaviour::StopRoutine(RoutineHandle handle) { EngineOf(*this).StopRoutine(handle); }
void Behaviour::StopAllRoutines() { EngineOf(*this).StopAllRoutines(*this); }

} // namespace engine
