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
    // shape changes (an object or component added, destroyed or moved; not
    // switched on or off), so a consumer visiting every frame passes over the rest
    // without testing each of their components.
    template <class... T>
    const std::vector<GameObject*>& ObjectsWith() const;
    // Every component of type T (or derived from T) on the scene's objects,
    // enabled or not, active or not, in the scene's order; kept likewise.
    template <class T>
    const std::vector<T*>& ComponentsOf() const;

private:
    friend class Engine;
    friend class GameObject;
    struct Index {
        virtual ~Index() = default;
        std::uint64_t version = 0; // of the engine's structure when built; 0 before
    };
    template <class Found>
    struct IndexOf : Index {
        std::vector<Found*> found;
    };
    static std::size_t NextIndexSlot();
    template <class... Key>
    static std::size_t IndexSlot() {
        static const std::size_t slot = NextIndexSlot();
        return slot;
    }
    // The index in `slot`, emptied for building when the structure changed since.
    template <class Found>
    std::vector<Found*>* Stale(std::size_t slot, const std::vector<Found*>*& kept) const;
    std::uint64_t shapeVersion() const;

    Engine* engine_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    mutable std::vector<std::unique_ptr<Index>> indexes_; // by IndexSlot
};

template <class Found>
std::vector<Found*>* Scene::Stale(std::size_t slot, const std::vector<Found*>*& kept) const {
    if (slot >= indexes_.size()) indexes_.resize(slot + 1);
    if (!indexes_[slot]) indexes_[slot] = std::make_unique<IndexOf<Found>>();
    auto& index = static_cast<IndexOf<Found>&>(*indexes_[slot]);
    kept = &index.found;
    const std::uint64_t version = shapeVersion();
    if (index.version == version) return nullptr;
    index.version = version;
    index.found.clear();
    return &index.found;
}

template <class... T>
const std::vector<GameObject*>& Scene::ObjectsWith() const {
    const std::vector<GameObject*>* kept = nullptr;
    if (std::vector<GameObject*>* objects = Stale<GameObject>(IndexSlot<GameObject, T...>(), kept))
        for (const auto& object : objects_)
            for (const auto& component : object->components())
                if ((dynamic_cast<const T*>(component.get()) || ...)) {
                    objects->push_back(object.get());
                    break;
                }
    return *kept;
}

template <class T>
const std::vector<T*>& Scene::ComponentsOf() const {
    const std::vector<T*>* kept = nullptr;
    if (std::vector<T*>* found = Stale<T>(IndexSlot<Component, T>(), kept))
        for (const auto& object : objects_)
            for (const auto& component : object->components())
                if (auto* t = dynamic_cast<T*>(component.get())) found->push_back(t);
    return *kept;
}

} // namespace engine
