#pragma once
// A ray cast again every frame from where something looks (the player's
// look-at ray): it asks the world only when the ray, its reach, mask or
// trigger choice differ from the last cast, or the world changed within the
// ray's bounds since (a collider came, went, moved or changed shape there);
// else it gives the last answer, which is what the world would answer now.
// Remembered only for a finite reach over every layer, as a layer is no
// physics change: other casts ask the world each time.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/physics/physics.h"
#include "engine/ray.h"

namespace engine {

class RepeatedRaycast {
public:
    // As Physics::Raycast.
    bool Cast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
              QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // How many times it asked the world.
    std::uint64_t worldCasts() const { return worldCasts_; }

private:
    bool remembered_ = false;
    std::uint64_t worldSerial_ = 0;
    std::uint64_t changesSeen_ = 0;
    Ray ray_{};
    float maxDistance_ = 0;
    int layerMask_ = 0;
    QueryTriggerInteraction triggers_ = QueryTriggerInteraction::Collide;
    glm::vec3 low_{0.0f};
    glm::vec3 high_{0.0f};
    bool found_ = false;
    RaycastHit hit_;
    std::uint64_t worldCasts_ = 0;
};

} // namespace engine
