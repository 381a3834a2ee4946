#pragma once
// A scene owns its objects in creation order.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"

namespace engine {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Engine& engine() const { return *engine_; }

    // A new active object, a root or a child of `parent` (which may live in
    // another scene only if both are this scene).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // First active object of that name, or nullptr.
    GameObject* FindActive(std::string_view objectName) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (!includeInactive && !o->activeInHierarchy()) continue;
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    // The objects holding a component of any of the types T (or derived from
    // them), active or not, in the scene's order. Kept until the engine's
    // structure changes (an object or component added, destroyed, moved or
    // (de)activated), so a consumer visiting every frame passes over the rest
    // without testing each of their components.
    template <class... T>
    const std::vector<GameObject*>& ObjectsWith() const;

private:
    friend class Engine;
    friend class GameObject;
    struct ObjectIndex {
        std::uint64_t version = 0; // of the engine's structure when built; 0 before
        std::vector<GameObject*> objects;
    };
    static std::size_t NextIndexSlot();
    template <class... T>
    static std::size_t IndexSlot() {
        static const std::size_t slot = NextIndexSlot();
        return slot;
    }
    std::uint64_t structureVersion() const;

    Engine* engine_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    mutable std::vector<ObjectIndex> indexes_; // by IndexSlot
};

template <class... T>
const std::vector<GameObject*>& Scene::ObjectsWith() const {
    const std::size_t slot = IndexSlot<T...>();
    if (slot >= indexes_.size()) indexes_.resize(slot + 1);
    ObjectIndex& index = indexes_[slot];
    const std::uint64_t version = structureVersion();
    if (index.version == version) return index.objects;
    index.version = version;
    index.objects.clear();
    for (const auto& object : objects_)
        for (const auto& component : object->components())
            if ((dynamic_cast<const T*>(component.get()) || ...)) {
                index.objects.push_back(object.get());
                break;
            }
    return index.objects;
}

} // namespace engine
