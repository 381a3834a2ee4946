/*
 * Links objects to the engine: new components and changes of active state are stored here first
 * and then reported to it, while messages by name go straight to the object's own behaviours.
 */
#include "engine/game_object.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName) : name(std::move(objectName)), scene_(&scene) {}

GameObject::~GameObject() = default;

// Register comes last, when the component is owned and already knows its object and key.
void GameObject::AttachKeyed(std::unique_ptr<Component> component, PhaseMask phases, TypeKey key) {
    Component& c = *component;
    c.gameObject_ = this;
    c.typeKey_ = key;
    components_.push_back(std::move(component));
    scene_->engine().Register(c, phases);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Read before the change, so the engine can compare the old hierarchy state with the new one.
    const bool wasActive = activeInHierarchy_;
    activeSelf_ = active;
    scene_->engine().OnHierarchyChanged(*this, wasActive);
}

void GameObject::SendMessage(std::string_view method) {
    bool received = false;
    // Index loop: a receiver may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(components_[i].get());
        if (!b) continue;
        if (const auto* entry = b->Messages().Find(method)) {
            received = true;
            entry->call(*b);
        }
    }
    if (!received) Log::Error("SendMessage " + std::string(method) + " has no receiver on '" + name + "'");
}

} // namespace engine
