#include "engine/physics/collider.h"

#include "engine/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/scene.h"

namespace engine {
namespace {

std::uint64_t nextColliderOrder = 1; // main thread only
std::uint64_t physicsFieldWrites = 0;  // main thread only

} // namespace

std::uint64_t PhysicsFieldWrites() { return physicsFieldWrites; }
void CountPhysicsFieldWrite() { ++physicsFieldWrites; }

Collider::Collider() : creationOrder_(nextColliderOrder++) {}

Collider::~Collider() {
    // Freed without OnDisable (a scene torn down as a whole): leave quietly.
    if (world_) world_->Remove(*this, PhysicsWorld::Exits::Silent);
}

int Collider::layer() const { return gameObject().layer; }

Rigidbody* Collider::attachedRigidbody() const { return world_ ? world_->AttachedBody(*this) : nullptr; }

void Collider::OnEnable() { PhysicsWorld::Of(gameObject().scene().engine()).Add(*this); }

void Collider::OnDisable() {
    if (world_) world_->Remove(*this, PhysicsWorld::Exits::Send);
}

} // namespace engine
