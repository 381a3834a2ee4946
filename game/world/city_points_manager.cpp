/*
 * Picks random spawn places, walking targets and doors through one helper, which logs an empty
 * list or a missing entry and returns null. Spawning turns that null into an empty optional, so
 * callers must check either form before use.
 */
#include "game/world/city_points_manager.h"

#include <cstddef>
#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"

namespace Corvane {
namespace {

constexpr float kSpawnScatter = 1.5f;

engine::Transform* Pick(const std::vector<engine::Ref<engine::Transform>>& points, const char* listName) {
    if (points.empty()) {
        engine::Log::Error(std::string("CityPointsManager: ") + listName + " is empty");
        return nullptr;
    }
    // The upper end is exclusive, so 4 points give an index from 0 to 3.
    const int index = engine::Random::Range(0, static_cast<int>(points.size()));
    engine::Transform* point = points[static_cast<std::size_t>(index)].Get();
    if (!point)
        engine::Log::Error(std::string("CityPointsManager: ") + listName + " " + std::to_string(index) + " is missing");
    return point;
}

} // namespace

std::optional<glm::vec3> CityPointsManager::GetRandomSpawnPoint() const {
    const engine::Transform* point = Pick(SpawnPoints, "SpawnPoints");
    if (!point) return std::nullopt;
    glm::vec3 position = point->position();
    // Each axis is drawn separately, so the spread is a square whose corners lie about 2.1 from
    // the point; height is unchanged.
    const float dx = engine::Random::Range(-kSpawnScatter, kSpawnScatter);
    const float dz = engine::Random::Range(-kSpawnScatter, kSpawnScatter);
    position.x += dx;
    position.z += dz;
    return position;
}

engine::Transform* CityPointsManager::GetRandomTargetPoint() const { return Pick(TargetPoints, "TargetPoints"); }

engine::Transform* CityPointsManager::GetRandomDoor() const { return Pick(Doors, "Doors"); }

} // namespace Corvane
