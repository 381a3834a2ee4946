#pragma once
// A body that moves its object: the colliders on the object and on its
// children (down to the next rigid body) become one solid, at the object's
// origin. A dynamic body is moved by gravity, forces and contacts and writes
// its pose back to the transform after each fixed step; a kinematic body
// follows its transform and pushes dynamic bodies out of the way. Trigger
// colliders of the body move with it but push nothing.
//
// A collider joins the nearest body above it when either enters or leaves
// the simulation (reparenting alone moves it to no other body). A disabled
// body leaves the simulation and its colliders stand still where they are.
//
// The fields may change at any time; the next step, query or call below sees
// them. A mass of zero or less counts as a
// tiny positive one.

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/physics/physics_field.h"

namespace engine {

class PhysicsWorld;
struct BodyRecord;

enum class ForceMode {
    Force,   // mass times acceleration, spread over the next fixed step
    Impulse, // mass times velocity change, at once
};

// Freezes motion along world axes.
enum RigidbodyConstraints : int {
    kFreezeNone = 0,
    kFreezePositionX = 1 << 1,
    kFreezePositionY = 1 << 2,
    kFreezePositionZ = 1 << 3,
    kFreezeRotationX = 1 << 4,
    kFreezeRotationY = 1 << 5,
    kFreezeRotationZ = 1 << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody final : public Behaviour {
public:
    ~Rigidbody() override;

    PhysicsField<float> mass = 1;
    PhysicsField<float> drag = 0; // slows the velocity by 1 / (1 + drag * dt) each step
    PhysicsField<float> angularDrag = 0.05f;
    PhysicsField<bool> useGravity = true;
    PhysicsField<bool> isKinematic = false;
    PhysicsField<int> constraints = kFreezeNone; // RigidbodyConstraints bits

    // World velocity; zero while the body is out of the simulation. Setting
    // it on a kinematic body or one out of the simulation does nothing.
    glm::vec3 velocity() const;
    void SetVelocity(glm::vec3 v);
    // Through the centre of mass. Ignored by kinematic bodies and by bodies
    // out of the simulation.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);

    bool IsSimulated() const { return record_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    BodyRecord* record_ = nullptr; // owned by the world; cleared when it goes
};

} // namespace engine
