#pragma once
// The base of the shapes that take part in physics: box, sphere, capsule and
// the character controller. A collider is in the simulation while it is
// enabled on an object active in the hierarchy; then queries see it, it
// touches triggers and, unless it is a trigger, it blocks bodies.
//
// The fields may change at any time: the next query or step sees them, as it
// sees the transform's pose and scale (the world hears of both, and pushes
// only what changed).

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/component.h"
#include "engine/physics/physics_field.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderRecord;

enum class ColliderKind { Box, Sphere, Capsule };

// A collider's shape in the world, scale applied.
struct ColliderGeometry {
    ColliderKind kind = ColliderKind::Box;
    glm::vec3 position{0.0f};           // the shape's centre
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 halfExtents{0.5f};        // box
    float radius = 0.5f;                // sphere, capsule
    float height = 2.0f;                // capsule, end to end
    int axis = 1;                       // capsule: 0 x, 1 y, 2 z
};

// A collider's own fields that make its shape, before the transform: the
// world reads them once a step and whenever the collider's transform moves.
struct ColliderShape {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};
    float radius = 0;
    float height = 0;
    int axis = 0;
    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Behaviour {
public:
    ~Collider() override;

    // Triggers block nothing; they report what overlaps them (OnTrigger*).
    PhysicsField<bool> isTrigger = false;

    // The object's layer, read at every query.
    int layer() const;
    // The nearest rigid body in the simulation on this object or above it;
    // nullptr for a static collider and for a character controller.
    Rigidbody* attachedRigidbody() const;
    // In the simulation: enabled on an active object.
    bool IsSimulated() const { return record_ != nullptr; }
    // Creation order among all colliders: queries that return several
    // colliders list them in this order.
    std::uint64_t creationOrder() const { return creationOrder_; }

    virtual ColliderGeometry Geometry() const = 0;
    virtual ColliderShape LocalShape() const = 0;

    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider();
    // nullptr out of the simulation.
    PhysicsWorld* world() const { return world_; }

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;   // set while simulated
    ColliderRecord* record_ = nullptr; // owned by the world; cleared when it goes
    std::uint64_t creationOrder_;
};

} // namespace engine
