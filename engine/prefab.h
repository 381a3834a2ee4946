#pragma once
// A prefab is a builder: a function that makes a fresh copy of an object tree
// (wiring its own internal references), plus a built, inactive reference copy
// whose data can be read. There is no deep-copy machinery.

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/game_object.h"
#include "engine/ref.h"

namespace engine {

class Scene;

class Prefab {
public:
    // Builds the tree's root under `parent` (may be null) in `scene` and returns it.
    using Builder = std::function<GameObject&(Scene& scene, Transform* parent)>;

    Prefab(std::string name, Builder builder);
    ~Prefab();
    Prefab(const Prefab&) = delete;
    Prefab& operator=(const Prefab&) = delete;

    const std::string& name() const { return name_; }
    // Built on first use in the engine's asset scene: inactive, never awake,
    // not found by lookups.
    GameObject& reference();

    // A new copy in the active scene (or the parent's scene); Awake/OnEnable
    // run in creation order once the whole copy is built.
    GameObject& Instantiate(Transform* parent = nullptr);
    GameObject& Instantiate(glm::vec3 position, glm::quat rotation, Transform* parent = nullptr);

private:
    std::string name_;
    Builder builder_;
    Ref<GameObject> reference_;
};

using PrefabRef = std::shared_ptr<Prefab>;

} // namespace engine
