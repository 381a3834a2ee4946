#pragma once
// A named object in a scene with a transform and components. Objects are owned
// by their scene and freed at the end of the frame they are destroyed in.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/transform.h"

namespace engine {

class Scene;
class Engine;

class GameObject final : public Object {
public:
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Destroyed this frame: still readable until its end, but no longer in play.
    bool destroyQueued() const { return destroyQueued_; }
    // Fires Awake (first time) / OnEnable / OnDisable synchronously on this
    // object and every child whose hierarchy state changes, parents first.
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        // Made here as exactly T: its key is T's.
        AttachKeyed(std::move(component), PhasesOf<T>(), TypeKeyOf<T>());
        return ref;
    }

    // First component of type T (or derived from T), or nullptr. A final
    // class has no derived ones: its components are found by their key, as a
    // failed dynamic_cast would walk the class tree comparing names.
    template <class T>
    T* GetComponent() const {
        if constexpr (IsKeyed<T>()) {
            for (const auto& c : components_)
                if (c->typeKey_ == TypeKeyOf<T>()) return static_cast<T*>(c.get());
        } else {
            for (const auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        if constexpr (IsKeyed<T>()) {
            for (const auto& c : components_)
                if (c->typeKey_ == TypeKeyOf<T>()) out.push_back(static_cast<T*>(c.get()));
        } else {
            for (const auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    // This object first, then its children depth-first; inactive objects are
    // skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents<T>(out);
        for (Transform* child : transform_->children())
            child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Runs every by-name operation called `method` on this object's
    // behaviours; logs an error when none has it.
    void SendMessage(std::string_view method);

private:
    friend class Scene;
    friend class Engine;
    friend class Transform;
    GameObject(Scene& scene, std::string name);
    template <class T>
    static constexpr bool IsKeyed() {
        return std::is_final_v<T> && std::is_base_of_v<Component, T>;
    }
    // For a component made elsewhere (the transform): only a final class's
    // static type is surely the one it was made as.
    template <class T>
    void Attach(std::unique_ptr<T> component, PhaseMask phases) {
        static_assert(IsKeyed<T>(), "attach a component of a final class, or add it with AddComponent");
        AttachKeyed(std::move(component), phases, TypeKeyOf<T>());
    }
    void AttachKeyed(std::unique_ptr<Component> component, PhaseMask phases, TypeKey key);

    Scene* scene_;
    Transform* transform_ = nullptr; // first entry of components_
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    bool freeing_ = false; // freed at this end of frame
};

template <class T>
T* Component::GetComponent() const {
    return gameObject().GetComponent<T>();
}

} // namespace engine
