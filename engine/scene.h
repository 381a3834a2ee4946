#pragma once
// A scene owns its objects in creation order.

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

private:
    friend class Engine;
    friend class GameObject;
    Engine* engine_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

} // namespace engine
