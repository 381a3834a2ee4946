// Scene loads, persistent objects and the scene-loaded listeners.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/navigation/nav_mesh_world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/render/render_settings.h"

namespace engine {

// ---------------------------------------------------------------------------
// Scenes

void Engine::LoadScene(std::string_view name) {
    if (!registry_.Find(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the registry");
        return;
    }
    pendingScene_ = std::string(name);
    pendingSceneIndex_ = -1;
}

void Engine::LoadScene(int buildIndex) {
    if (!registry_.Find(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the registry");
        return;
    }
    pendingScene_.clear();
    pendingSceneIndex_ = buildIndex;
}

void Engine::LoadSceneNow(std::string_view name) {
    if (inFrame_) { // freeing objects now would pull them out from under the running phase
        Log::Warning("LoadSceneNow during a frame: '" + std::string(name) + "' loads at the end of the frame");
        LoadScene(name);
        return;
    }
    const SceneRegistry::Entry* entry = registry_.Find(name);
    if (!entry) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the registry");
        return;
    }
    BuildScene(*entry);
}

void Engine::ApplyPendingSceneLoad() {
    if (!HasPendingSceneLoad()) return;
    const SceneRegistry::Entry* entry =
        pendingSceneIndex_ >= 0 ? registry_.Find(pendingSceneIndex_) : registry_.Find(pendingScene_);
    pendingScene_.clear();
    pendingSceneIndex_ = -1;
    if (entry) BuildScene(*entry);
}

void Engine::BuildScene(const SceneRegistry::Entry& entry) {
    FlushDestroyQueue();
    // Until empty: an OnDestroy may create objects in the scene going away.
    while (!activeScene_->objects_.empty()) {
        std::vector<GameObject*> roots;
        for (const auto& o : activeScene_->objects_)
            if (!o->transform().parent()) roots.push_back(o.get());
        std::vector<Component*> none;
        DestroyNow(roots, none);
        FlushDestroyQueue(); // whatever the OnDestroys queued
    }
    RenderSettings::Reset(); // fog and sky belong to the scene
    // The worlds in their fixed order; the walkable surface goes with the scene.
    if (physics) physics->SceneUnloaded();
    if (physics2d) physics2d->SceneUnloaded();
    if (navigation) navigation->SceneUnloaded();
    activeScene_ = std::make_unique<Scene>(*this, entry.name, entry.buildIndex);
    Scene& scene = *activeScene_;
    Build([&] { entry.builder(scene); });
    for (std::size_t i = 0; i < sceneListeners_.size(); ++i) {
        if (!sceneListeners_[i].owner) continue;
        auto listener = sceneListeners_[i].listener; // the call may add listeners
        listener(scene);
    }
}

void Engine::AddSceneLoadedListener(Behaviour& owner, std::function<void(const Scene&)> listener) {
    sceneListeners_.push_back({&owner, std::move(listener)});
}

void Engine::RemoveSceneLoadedListener(Behaviour& owner) {
    for (auto& l : sceneListeners_)
        if (l.owner == &owner) l.owner = nullptr;
    listsDirty_ = true;
}

} // namespace engine
