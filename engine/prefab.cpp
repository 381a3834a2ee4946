/*
 * Runs a builder inside Engine::Build, either once for a cached, inactive reference copy in the
 * asset scene or on each Instantiate call for a fresh copy.
 */
#include "engine/prefab.h"

#include "engine/engine.h"

namespace engine {

Prefab::Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

Prefab::~Prefab() {
    if (Engine::CurrentOrNull())
        if (GameObject* go = reference_.Get()) Engine::Current().Destroy(*go);
}

GameObject& Prefab::reference() {
    // The weak handle reads empty once the copy is freed, so the next call builds another.
    if (GameObject* go = reference_.Get()) return *go;
    Engine& engine = Engine::Current();
    GameObject* root = nullptr;
    engine.Build([&] {
        root = &builder_(engine.assetScene(), nullptr);
        root->SetActive(false);
    });
    reference_ = root;
    return *root;
}

GameObject& Prefab::Instantiate(Transform* parent) {
    Engine& engine = Engine::Current();
    GameObject* root = nullptr;
    engine.Build([&] { root = &builder_(engine.activeScene(), parent); });
    return *root;
}

GameObject& Prefab::Instantiate(glm::vec3 position, glm::quat rotation, Transform* parent) {
    Engine& engine = Engine::Current();
    GameObject* root = nullptr;
    engine.Build([&] {
        root = &builder_(engine.activeScene(), parent);
        // Posed inside the build, so Awake already sees the final position and rotation.
        root->transform().SetPosition(position);
        root->transform().SetRotation(rotation);
    });
    return *root;
}

} // namespace engine
