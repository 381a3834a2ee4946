#pragma once
// The points the civilians live by: where they appear when the scene starts,
// where they walk to by day and the home doors they go in through at night.
// Each pick draws an entry at random; a missing point is logged and gives none.

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/transform.h"

namespace Corvane {

class CityPointsManager final : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> SpawnPoints;
    std::vector<engine::Ref<engine::Transform>> TargetPoints;
    std::vector<engine::Ref<engine::Transform>> Doors;
    static inline engine::Ref<CityPointsManager> Instance;

    // A spawn point's position, scattered by up to 1.5 along x and z.
    std::optional<glm::vec3> GetRandomSpawnPoint() const;
    engine::Transform* GetRandomTargetPoint() const;
    engine::Transform* GetRandomDoor() const;

    void Awake() override { Instance = this; }
};

} // namespace Corvane
