#pragma once
// An upright capsule moved by Move rather than by forces: it slides along
// what it runs into, climbs steps up to stepOffset and slopes up to
// slopeLimit, and keeps skinWidth of room to every surface. It is a collider
// like the others for queries and triggers, blocks dynamic bodies as a wall
// would, and is never pushed by them. Colliders on its own object and below it
// do not block it.

#include <glm/glm.hpp>

#include "engine/physics/collider.h"

namespace engine {

enum CollisionFlags : int {
    kCollidedNone = 0,
    kCollidedSides = 1 << 0,
    kCollidedAbove = 1 << 1,
    kCollidedBelow = 1 << 2,
};

class CharacterController final : public Collider {
public:
    PhysicsVector center{glm::vec3(0.0f)}; // from the object's origin, scaled but not turned
    PhysicsField<float> radius = 0.5f;
    PhysicsField<float> height = 2.0f;    // end to end
    float skinWidth = 0.08f;
    float stepOffset = 0.3f;
    float slopeLimit = 45;  // degrees

    // Moves by `motion` (world units) as far as the world lets it and returns
    // what it ran into (CollisionFlags bits). Does nothing out of the
    // simulation (disabled, inactive).
    int Move(glm::vec3 motion);
    // Whether the last Move touched something walkable below.
    bool isGrounded() const { return grounded_; }

    ColliderGeometry Geometry() const override;
    ColliderShape LocalShape() const override;

private:
    bool grounded_ = false;
};

} // namespace engine
