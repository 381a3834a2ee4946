/*
 * Creates a scene's objects, finds them by name and hands out the slot numbers under which the
 * header's templates cache their lookups.
 */
#include "engine/scene.h"

#include <atomic>

#include "engine/engine.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

// Runs once per distinct IndexSlot key; the numbers are shared by all scenes, and the atomic keeps
// them distinct across threads.
std::size_t Scene::NextIndexSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

std::uint64_t Scene::shapeVersion() const { return engine_->shapeVersion(); }

GameObject& Scene::CreateObject(std::string objectName, Transform* parent) {
    // A child joins its parent's scene, whichever scene was asked.
    Scene& owner = parent ? parent->gameObject().scene() : *this;
    auto object = std::unique_ptr<GameObject>(new GameObject(owner, std::move(objectName)));
    // Stays valid after the move below, which moves the pointer and not the object.
    GameObject& go = *object;
    owner.objects_.push_back(std::move(object));
    auto transform = std::make_unique<Transform>();
    go.transform_ = transform.get();
    if (parent) {
        go.transform_->parent_ = parent;
        parent->children_.push_back(go.transform_);
        go.transform_->Changed(); // keeps "a moved parent's children are moved" true
        // A child made under an inactive parent starts inactive in the hierarchy.
        go.activeInHierarchy_ = parent->gameObject().activeInHierarchy();
    }
    go.Attach(std::move(transform), 0);
    return go;
}

GameObject* Scene::FindActive(std::string_view objectName) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy() && o->name == objectName) return o.get();
    return nullptr;
}

} // namespace engine
