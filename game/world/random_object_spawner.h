#pragma once
// Drops a random object near the player every interval, up to a cap of live
// ones; a destroyed one frees its slot.

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/transform.h"

class RandomObjectSpawner final : public engine::Behaviour {
public:
    std::vector<engine::PrefabRef> spawnTemplates; // chosen uniformly
    float spawnInterval = 10;
    int maxSpawnedObjects = 5;
    float spawnRadius = 20; // horizontal spread around the player
    engine::Ref<engine::Transform> player;
    float timer = 0; // seconds since the last spawn
    std::vector<engine::Ref<engine::GameObject>> activeSpawns;

    void SpawnNearPlayer();
    void CleanupDestroyedObjects();

    void Update() override;
};
