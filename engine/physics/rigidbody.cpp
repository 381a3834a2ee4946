/*
 * Joins the engine's physics world when enabled, leaves it when disabled or destroyed, and
 * forwards velocity and force calls to it. While world_ is null, velocity reads as zero and the
 * setters do nothing.
 */
#include "engine/physics/rigidbody.h"

#include "engine/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/scene.h"

namespace engine {

Rigidbody::~Rigidbody() {
    // Freed without OnDisable (a scene torn down as a whole): leave quietly.
    if (world_) world_->Remove(*this, PhysicsWorld::Exits::Silent);
}

void Rigidbody::OnEnable() { PhysicsWorld::Of(gameObject().scene().engine()).Add(*this); }

// Unlike the destructor, this asks the world to send the exits.
void Rigidbody::OnDisable() {
    if (world_) world_->Remove(*this, PhysicsWorld::Exits::Send);
}

glm::vec3 Rigidbody::velocity() const { return world_ ? world_->Velocity(*this) : glm::vec3(0.0f); }

void Rigidbody::SetVelocity(glm::vec3 v) {
    if (world_) world_->SetVelocity(*this, v);
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    if (world_) world_->AddForce(*this, force, mode);
}

} // namespace engine
