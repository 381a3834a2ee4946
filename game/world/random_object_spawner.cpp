#include "game/world/random_object_spawner.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include <glm/glm.hpp>

#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/ray.h"
#include "engine/time.h"

namespace {

constexpr float kDropHeight = 10; // the ground is looked for from this far above the candidate
constexpr float kDropReach = 20;  // ... down to this far below that
const glm::vec3 kLyingDown = {-90, 0, 0};

} // namespace

void RandomObjectSpawner::Update() {
    timer += engine::Time::deltaTime();
    CleanupDestroyedObjects();
    // While the cap is reached the timer keeps growing, so a freed slot is
    // filled in the next frame.
    if (timer >= spawnInterval && static_cast<int>(activeSpawns.size()) < maxSpawnedObjects) {
        timer = 0;
        SpawnNearPlayer();
    }
}

void RandomObjectSpawner::CleanupDestroyedObjects() {
    std::erase_if(activeSpawns, [](const engine::Ref<engine::GameObject>& spawned) { return !spawned; });
}

void RandomObjectSpawner::SpawnNearPlayer() {
    const engine::Transform* centre = player.Get();
    if (spawnTemplates.empty() || !centre) return;
    // Only the horizontal part of a point in the ball: denser towards the player.
    const glm::vec3 r = engine::Random::InsideUnitSphere();
    const glm::vec3 around = centre->position();
    glm::vec3 candidate = {around.x + r.x * spawnRadius, around.y, around.z + r.z * spawnRadius};
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(engine::Ray{candidate + glm::vec3(0, kDropHeight, 0), {0, -1, 0}}, hit, kDropReach))
        candidate = hit.point;
    const int index = engine::Random::Range(0, static_cast<int>(spawnTemplates.size()));
    const engine::PrefabRef& chosen = spawnTemplates[static_cast<std::size_t>(index)];
    if (!chosen) {
        engine::Log::Error("RandomObjectSpawner: spawn template " + std::to_string(index) + " is missing");
        return;
    }
    activeSpawns.emplace_back(&chosen->Instantiate(candidate, engine::QuaternionFromEuler(kLyingDown)));
}
