#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/transform.h"

namespace engine {

glm::vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
glm::quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btVector3 ToBullet(glm::vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion ToBullet(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
btTransform ToBullet(glm::vec3 position, const glm::quat& rotation) {
    return btTransform(ToBullet(glm::normalize(rotation)), ToBullet(position));
}

ColliderRecord::ColliderRecord() = default;
ColliderRecord::~ColliderRecord() = default;
BodyRecord::BodyRecord() = default;
BodyRecord::~BodyRecord() = default;

namespace {

constexpr float kGravity = -9.81f;
// Thinner shapes are thickened to this, so that every shape has a volume.
constexpr float kMinExtent = 1e-3f;
constexpr float kBoxMargin = 0.04f;
constexpr float kFriction = 0.6f;
// A dynamic body's transform further than this from where its body was last
// put was moved by the game: the body jumps there.
constexpr float kMovedPosition = 1e-4f;
constexpr float kMovedRotation = 1e-6f; // in 1 - |dot| of the quaternions
constexpr float kMovedPart = 1e-5f;

// Bullet's pools of contact manifolds and collision algorithms, sized for
// the game's few dozen bodies (Bullet's default of 4096 each takes most of a
// scene load to set up); past them Bullet takes from the heap.
constexpr int kManifoldPool = 256;
constexpr int kAlgorithmPool = 256;

btDefaultCollisionConstructionInfo GamePools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kManifoldPool;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kAlgorithmPool;
    return info;
}

// Broad-phase groups: only pairs that can move something reach the narrow
// phase. Triggers pair with nothing there: the contact pass tests them.
enum FilterGroup : int {
    kGroupDynamic = 1 << 0,
    kGroupStatic = 1 << 1,
    kGroupKinematic = 1 << 2,
    kGroupCharacter = 1 << 3,
    kGroupTrigger = 1 << 4,
};
constexpr int kDynamicMask = kGroupDynamic | kGroupStatic | kGroupKinematic | kGroupCharacter;

std::unique_ptr<btCollisionShape> MakeShape(const ColliderGeometry& g) {
    switch (g.kind) {
    case ColliderKind::Box: {
        const glm::vec3 half = glm::max(g.halfExtents, glm::vec3(kMinExtent));
        auto box = std::make_unique<btBoxShape>(ToBullet(half));
        // The margin lies inside the box; a thin box gets a thinner one.
        box->setMargin(std::min(kBoxMargin, 0.5f * std::min({half.x, half.y, half.z})));
        return box;
    }
    case ColliderKind::Sphere: return std::make_unique<btSphereShape>(std::max(g.radius, kMinExtent));
    case ColliderKind::Capsule: {
        const float radius = std::max(g.radius, kMinExtent);
        const float between = std::max(0.0f, g.height - 2 * radius); // between the two sphere centres
        if (g.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, between);
        if (g.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, between);
        return std::make_unique<btCapsuleShape>(radius, between);
    }
    }
    return nullptr;
}

bool SameShape(const ColliderGeometry& a, const ColliderGeometry& b) {
    return a.kind == b.kind && a.halfExtents == b.halfExtents && a.radius == b.radius && a.height == b.height &&
           a.axis == b.axis;
}

bool Moved(glm::vec3 a, glm::vec3 b, float tolerance) {
    const glm::vec3 d = glm::abs(a - b);
    return std::max({d.x, d.y, d.z}) > tolerance * (1.0f + std::max({std::abs(a.x), std::abs(a.y), std::abs(a.z)}));
}

bool Turned(const glm::quat& a, const glm::quat& b, float tolerance) {
    return 1.0f - std::abs(glm::dot(glm::normalize(a), glm::normalize(b))) > tolerance;
}

btVector3 FreeAxes(int constraints, int freezeX) {
    return {constraints & freezeX ? 0.0f : 1.0f, constraints & (freezeX << 1) ? 0.0f : 1.0f,
            constraints & (freezeX << 2) ? 0.0f : 1.0f};
}

// Bullet scales velocity by (1 - damping)^dt each step; drag asks for
// 1 / (1 + drag * dt).
float DampingFor(float drag, float dt) {
    if (!(drag > 0) || !(dt > 0)) return 0;
    return 1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
}

// Bullet wakes every body that a kinematic object shares a contact manifold
// with, and makes that manifold as soon as their bounds come near: a player
// walking past a box at rest kept it awake, and in the solver, for as long as
// it walked near. A kinematic pair whose test found no contact point is let
// go until one is found, so a kinematic body wakes only what it touches.
void KinematicTouchesOnly(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    if (!pair.m_algorithm) return;
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!a->isKinematicObject() && !b->isKinematicObject()) return;
    static btManifoldArray manifolds; // main thread only; kept to spare allocations
    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i)
        if (manifolds[i]->getNumContacts() > 0) return;
    pair.m_algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
    pair.m_algorithm = nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// The world

namespace {
std::uint64_t worldsMade = 0; // main thread only
} // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(&engine),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>(GamePools())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                        configuration_.get())),
      emptyShape_(std::make_unique<btEmptyShape>()),
      querySphere_(std::make_unique<btSphereShape>(1.0f)),
      queryObject_(std::make_unique<btCollisionObject>()),
      serial_(++worldsMade) {
    world_->setGravity(btVector3(0, kGravity, 0));
    dispatcher_->setNearCallback(KinematicTouchesOnly);
    // Static objects get their bounds refreshed when they move (SyncCollider),
    // not at every step.
    world_->setForceUpdateAllAabbs(false);
    queryObject_->setCollisionShape(querySphere_.get());
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& watch : watches_)
        if (watch->transform) watch->transform->SetObserver(nullptr);
    // Components still around (freed after the engine's scenes) forget the world.
    for (auto& record : colliders_) {
        if (record->object) world_->removeCollisionObject(record->object.get());
        record->collider->world_ = nullptr;
        record->collider->record_ = nullptr;
    }
    for (auto& body : bodies_) {
        world_->removeRigidBody(body->body.get());
        body->rigidbody->world_ = nullptr;
        body->rigidbody->record_ = nullptr;
    }
    colliders_.clear();
    bodies_.clear();
}

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
    if (PhysicsWorld* world = Find(&engine)) return *world;
    engine.physics = std::make_unique<PhysicsWorld>(engine);
    return *engine.physics;
}

PhysicsWorld* PhysicsWorld::Find(Engine* engine) {
    return engine ? engine->physics.get() : nullptr;
}

// ---------------------------------------------------------------------------
// The change log

void PhysicsWorld::LogChange(const btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return; // out of the world: no query meets it
    changeLog_[changeCount_ % kChangeLogSize] = {FromBullet(proxy->m_aabbMin), FromBullet(proxy->m_aabbMax)};
    ++changeCount_;
}

void PhysicsWorld::LogBoundsAt(const BodyRecord& record) {
    if (!record.body->getBroadphaseHandle()) return;
    btVector3 low, high;
    record.body->getCollisionShape()->getAabb(ToBullet(record.position, record.rotation), low, high);
    changeLog_[changeCount_ % kChangeLogSize] = {FromBullet(low), FromBullet(high)};
    ++changeCount_;
}

bool PhysicsWorld::ChangedWithin(glm::vec3 low, glm::vec3 high, std::uint64_t since) const {
    if (since > changeCount_ || changeCount_ - since > kChangeLogSize) return true;
    for (std::uint64_t i = since; i < changeCount_; ++i) {
        const Bounds& b = changeLog_[i % kChangeLogSize];
        if (glm::all(glm::lessThanEqual(b.low, high)) && glm::all(glm::lessThanEqual(low, b.high))) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Watching transforms

void TransformWatch::TransformMoved(Transform&) {
    if (queued) return;
    queued = true;
    world->movedWatches_.push_back(this);
}

void TransformWatch::TransformGone(Transform&) { transform = nullptr; }

TransformWatch& PhysicsWorld::Watch(Transform& transform) {
    if (transform.observer()) return static_cast<TransformWatch&>(*transform.observer());
    auto watch = std::make_unique<TransformWatch>();
    watch->world = this;
    watch->transform = &transform;
    transform.SetObserver(watch.get());
    // The transform may have been marked moved already this round, and would
    // then tell no one of its next move.
    Transform::ForgetMoves();
    watches_.push_back(std::move(watch));
    return *watches_.back();
}

void PhysicsWorld::Unwatch(TransformWatch& watch) {
    if (!watch.colliders.empty() || watch.body) return;
    if (watch.transform) watch.transform->SetObserver(nullptr);
    if (watch.queued) std::erase(movedWatches_, &watch);
    std::erase_if(watches_, [&watch](const std::unique_ptr<TransformWatch>& w) { return w.get() == &watch; });
}

// ---------------------------------------------------------------------------
// Membership

void PhysicsWorld::Add(Collider& collider) {
    if (collider.record_) return;
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->character = dynamic_cast<CharacterController*>(&collider) != nullptr;
    record->trigger = !record->character && collider.isTrigger;
    record->geometry = collider.Geometry();
    record->fields = collider.LocalShape();
    record->shape = MakeShape(record->geometry);
    record->watch = &Watch(collider.transform());
    record->watch->colliders.push_back(record.get());
    collider.world_ = this;
    collider.record_ = record.get();
    ColliderRecord& placed = *record;
    auto at = std::upper_bound(colliders_.begin(), colliders_.end(), collider.creationOrder(),
                               [](std::uint64_t order, const std::unique_ptr<ColliderRecord>& r) {
                                   return order < r->collider->creationOrder();
                               });
    colliders_.insert(at, std::move(record));
    Place(placed, placed.character ? nullptr : FindBody(collider));
}

void PhysicsWorld::Remove(Collider& collider, Exits exits) {
    ColliderRecord* record = collider.record_;
    if (!record) return;
    Rigidbody* body = record->body ? record->body->rigidbody : nullptr;
    Unplace(*record);
    std::erase(record->watch->colliders, record);
    Unwatch(*record->watch);
    collider.record_ = nullptr;
    collider.world_ = nullptr;
    std::erase_if(colliders_, [record](const std::unique_ptr<ColliderRecord>& r) { return r.get() == record; });
    EndPairs(collider, body, exits); // last: the messages may change the world again
}

void PhysicsWorld::Add(Rigidbody& rigidbody) {
    if (rigidbody.record_) return;
    auto record = std::make_unique<BodyRecord>();
    record->rigidbody = &rigidbody;
    const btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, emptyShape_.get());
    record->body = std::make_unique<btRigidBody>(info);
    record->body->setUserPointer(record.get());
    record->body->setUserIndex(PhysicsWorld::kBodyRecordTag);
    record->body->setFriction(kFriction);
    record->position = rigidbody.transform().position();
    record->rotation = rigidbody.transform().rotation();
    record->body->setWorldTransform(ToBullet(record->position, record->rotation));
    record->body->setInterpolationWorldTransform(record->body->getWorldTransform());
    record->isKinematic = rigidbody.isKinematic;
    record->watch = &Watch(rigidbody.transform());
    record->watch->body = record.get();
    rigidbody.world_ = this;
    rigidbody.record_ = record.get();
    BodyRecord& added = *record;
    bodies_.push_back(std::move(record));
    ApplyFields(added);
    AddToWorld(added);
    Reattach();
}

void PhysicsWorld::Remove(Rigidbody& rigidbody, Exits exits) {
    BodyRecord* record = rigidbody.record_;
    if (!record) return;
    LogChange(*record->body);
    world_->removeRigidBody(record->body.get());
    record->watch->body = nullptr;
    Unwatch(*record->watch);
    rigidbody.record_ = nullptr;
    rigidbody.world_ = nullptr;
    // Its colliders stay, standing still where they are.
    for (auto& c : colliders_)
        if (c->body == record) {
            Unplace(*c);
            Place(*c, nullptr);
        }
    record->parts.clear();
    std::erase_if(bodies_, [record](const std::unique_ptr<BodyRecord>& b) { return b.get() == record; });
    // A body further up may take them; not while objects are being freed, as
    // their transforms may be gone.
    if (exits == Exits::Send) Reattach();
}

Rigidbody* PhysicsWorld::AttachedBody(const Collider& collider) const {
    const ColliderRecord* record = collider.record_;
    return record && record->body ? record->body->rigidbody : nullptr;
}

BodyRecord* PhysicsWorld::FindBody(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && body->record_) return body->record_;
    return nullptr;
}

void PhysicsWorld::Reattach() {
    for (auto& c : colliders_) {
        if (c->character) continue;
        BodyRecord* body = FindBody(*c->collider);
        if (body == c->body) continue;
        Unplace(*c);
        Place(*c, body);
    }
}

void PhysicsWorld::Place(ColliderRecord& record, BodyRecord* body) {
    record.body = body;
    if (body && !record.trigger) {
        const Transform& frame = body->rigidbody->transform();
        const glm::quat inverseRotation = glm::inverse(frame.rotation());
        record.localPosition = inverseRotation * (record.geometry.position - frame.position());
        record.localRotation = inverseRotation * record.geometry.rotation;
        body->parts.push_back(&record);
        RebuildBody(*body);
        return;
    }
    const ColliderGeometry& g = record.geometry;
    record.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *record.object;
    object.setCollisionShape(record.shape.get());
    object.setUserPointer(&record);
    object.setUserIndex(PhysicsWorld::kColliderRecordTag);
    object.setWorldTransform(ToBullet(g.position, g.rotation));
    object.setFriction(kFriction);
    int group = kGroupStatic;
    int mask = kGroupDynamic;
    if (record.trigger) {
        object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        object.setActivationState(ISLAND_SLEEPING);
        group = kGroupTrigger;
        mask = 0;
    } else if (record.character) {
        object.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        object.setActivationState(DISABLE_DEACTIVATION);
        group = kGroupCharacter;
    } else {
        object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        object.setActivationState(ISLAND_SLEEPING);
    }
    world_->addCollisionObject(&object, group, mask);
    LogChange(object);
}

void PhysicsWorld::Unplace(ColliderRecord& record) {
    if (record.object) {
        if (!record.trigger) WakeAround(*record.object);
        LogChange(*record.object);
        world_->removeCollisionObject(record.object.get());
        record.object.reset();
    } else if (record.body) {
        std::erase(record.body->parts, &record);
        if (record.body->rigidbody->record_ == record.body) RebuildBody(*record.body);
    }
    record.body = nullptr;
}

void PhysicsWorld::MoveStill(btCollisionObject& object, bool pairsWithBodies) {
    // Bullet would search the whole tree for new pairs of a moved proxy; a
    // trigger has none (the contact pass finds its touches) and a solid
    // without a body, a character or a kinematic body pairs only with dynamic
    // bodies, which are few. So the search is skipped and, for a solid, the
    // bodies are tried one by one; a crowd walking through itself then costs
    // no more than one walking alone.
    auto& dbvt = static_cast<btDbvtBroadphase&>(*broadphase_);
    dbvt.m_deferedcollide = true;
    world_->updateSingleAabb(&object);
    dbvt.m_deferedcollide = false;
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!pairsWithBodies || !proxy) return;
    btOverlappingPairCache& pairs = *broadphase_->getOverlappingPairCache();
    for (auto& body : bodies_) {
        if (body->isKinematic) continue; // what moves this way pairs only with dynamic bodies
        btBroadphaseProxy* other = body->body->getBroadphaseHandle();
        if (other && TestAabbAgainstAabb2(proxy->m_aabbMin, proxy->m_aabbMax, other->m_aabbMin, other->m_aabbMax))
            pairs.addOverlappingPair(proxy, other); // refused unless their groups pair
    }
}

void PhysicsWorld::WakeAround(const btCollisionObject& object) {
    // Bodies asleep on a collider that moves or goes would hang in the air.
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    for (auto& body : bodies_) {
        const btBroadphaseProxy* other = body->body->getBroadphaseHandle();
        if (other && TestAabbAgainstAabb2(proxy->m_aabbMin, proxy->m_aabbMax, other->m_aabbMin, other->m_aabbMax))
            body->body->activate(true);
    }
}

void PhysicsWorld::RebuildBody(BodyRecord& record) {
    btRigidBody& body = *record.body;
    // Out of the world while the shape changes, so that no contact keeps the old one.
    if (body.isInWorld()) {
        LogChange(body);
        world_->removeRigidBody(&body);
    }
    // From the parts' poses as applied: no transform is read here, as this
    // also runs while objects are being freed.
    record.compound.reset();
    if (record.parts.empty()) {
        body.setCollisionShape(emptyShape_.get());
    } else if (record.parts.size() == 1 && !Moved(record.parts[0]->localPosition, glm::vec3(0.0f), kMovedPart) &&
               !Turned(record.parts[0]->localRotation, glm::quat(1, 0, 0, 0), kMovedPart)) {
        // The usual box or ball: its one shape at the body's origin needs no compound.
        body.setCollisionShape(record.parts[0]->shape.get());
    } else {
        record.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(record.parts.size()));
        for (ColliderRecord* part : record.parts)
            record.compound->addChildShape(ToBullet(part->localPosition, part->localRotation), part->shape.get());
        body.setCollisionShape(record.compound.get());
    }
    record.mass = -1; // inertia follows the shape
    ApplyFields(record);
    AddToWorld(record);
}

void PhysicsWorld::AddToWorld(BodyRecord& record) {
    btRigidBody& body = *record.body;
    if (body.isInWorld()) {
        LogChange(body);
        world_->removeRigidBody(&body);
    }
    int group = record.isKinematic ? kGroupKinematic : kGroupDynamic;
    int mask = record.isKinematic ? kGroupDynamic : kDynamicMask;
    if (record.parts.empty()) group = mask = 0; // falls, touches nothing
    world_->addRigidBody(&body, group, mask);
    LogChange(body);
}

void PhysicsWorld::ApplyFields(BodyRecord& record) {
    const Rigidbody& rb = *record.rigidbody;
    btRigidBody& body = *record.body;
    const float mass = std::max(rb.mass.get(), 1e-7f);
    const bool kinematicChanged = rb.isKinematic != record.isKinematic;
    if (kinematicChanged || mass != record.mass || rb.useGravity != record.useGravity ||
        rb.constraints != record.constraints) {
        record.isKinematic = rb.isKinematic;
        record.mass = mass;
        record.useGravity = rb.useGravity;
        record.constraints = rb.constraints;
        body.setLinearFactor(FreeAxes(rb.constraints, kFreezePositionX));
        body.setAngularFactor(FreeAxes(rb.constraints, kFreezeRotationX));
        if (rb.isKinematic) {
            body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setMassProps(0, btVector3(0, 0, 0));
            body.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            btVector3 inertia(0, 0, 0);
            // One part: its own inertia; more: that of their bounding box.
            if (record.parts.size() == 1) record.parts.front()->shape->calculateLocalInertia(mass, inertia);
            else if (record.compound) record.compound->calculateLocalInertia(mass, inertia);
            body.setMassProps(mass, inertia);
            body.forceActivationState(ACTIVE_TAG);
            body.activate(true);
        }
        body.updateInertiaTensor();
        // After the mass: Bullet keeps gravity as a force.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(rb.useGravity && !rb.isKinematic ? btVector3(0, kGravity, 0) : btVector3(0, 0, 0));
        if (kinematicChanged) {
            // A body switched either way starts at rest.
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.setInterpolationWorldTransform(body.getWorldTransform());
        }
    }
    const float dt = engine_->time().fixedDeltaTime;
    if (rb.drag != record.drag || rb.angularDrag != record.angularDrag || dt != record.dampingStep) {
        record.drag = rb.drag;
        record.angularDrag = rb.angularDrag;
        record.dampingStep = dt;
        body.setDamping(DampingFor(rb.drag, dt), DampingFor(rb.angularDrag, dt));
    }
}

// ---------------------------------------------------------------------------
// Rigid bodies

glm::vec3 PhysicsWorld::Velocity(const Rigidbody& rigidbody) {
    BodyRecord* record = rigidbody.record_;
    if (!record) return glm::vec3(0.0f);
    SyncBody(*record);
    return FromBullet(record->body->getLinearVelocity());
}

void PhysicsWorld::SetVelocity(Rigidbody& rigidbody, glm::vec3 velocity) {
    BodyRecord* record = rigidbody.record_;
    if (!record) return;
    SyncBody(*record);
    if (record->isKinematic) return;
    record->body->setLinearVelocity(ToBullet(velocity) * record->body->getLinearFactor());
    record->body->activate(true);
}

void PhysicsWorld::AddForce(Rigidbody& rigidbody, glm::vec3 force, ForceMode mode) {
    BodyRecord* record = rigidbody.record_;
    if (!record) return;
    SyncBody(*record);
    if (record->isKinematic) return;
    btRigidBody& body = *record->body;
    if (mode == ForceMode::Impulse) body.applyCentralImpulse(ToBullet(force));
    else body.applyCentralForce(ToBullet(force));
    body.activate(true);
}

// ---------------------------------------------------------------------------
// The step

void PhysicsWorld::Sync() {
    const bool fieldsWritten = PhysicsFieldWrites() != fieldWritesSeen_;
    if (movedWatches_.empty() && !fieldsWritten) return;
    ++syncCount_;
    if (fieldsWritten) {
        fieldWritesSeen_ = PhysicsFieldWrites();
        SyncFields();
    }
    syncing_.swap(movedWatches_);
    // Moves from here on are told again.
    Transform::ForgetMoves();
    for (TransformWatch* watch : syncing_) watch->queued = false;
    // Colliders first, then bodies, as a body's parts settle into its frame.
    for (TransformWatch* watch : syncing_)
        for (ColliderRecord* record : watch->colliders) SyncCollider(*record);
    for (TransformWatch* watch : syncing_)
        if (watch->body) SyncBody(*watch->body);
    syncing_.clear();
}

// Bullet's trees are kept by small repairs as leaves come and move, which
// leaves them lopsided over time and every query walks too far (and Bullet's
// own step, which made some repairs, is skipped while nothing needs it): they
// are rebuilt every few seconds in which anything changed.
void PhysicsWorld::Balance() {
    if (++stepsSinceBalance_ < kBalanceSteps || changeCount() == changesAtBalance_) return;
    static_cast<btDbvtBroadphase&>(*broadphase_).optimize();
    stepsSinceBalance_ = 0;
    changesAtBalance_ = changeCount();
}

void PhysicsWorld::SyncFields() {
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        ColliderRecord& record = *colliders_[i];
        const Collider& collider = *record.collider;
        const bool trigger = !record.character && collider.isTrigger;
        if (trigger != record.trigger || !(collider.LocalShape() == record.fields)) SyncCollider(record);
    }
    for (std::size_t i = 0; i < bodies_.size(); ++i) SyncBodyFields(*bodies_[i]);
}

void PhysicsWorld::SyncCollider(ColliderRecord& record) {
    const Collider& collider = *record.collider;
    record.fields = collider.LocalShape();
    const ColliderGeometry g = collider.Geometry();
    const bool trigger = !record.character && collider.isTrigger;
    if (trigger != record.trigger || !SameShape(g, record.geometry)) {
        Unplace(record);
        record.trigger = trigger;
        record.geometry = g;
        record.shape = MakeShape(g);
        Place(record, record.character ? nullptr : FindBody(collider));
        return;
    }
    if (record.object) {
        if (g.position == record.geometry.position && g.rotation == record.geometry.rotation) return;
        record.geometry = g;
        const bool solidStatic = !record.trigger && !record.character && !record.body;
        if (solidStatic) WakeAround(*record.object); // where it was
        LogChange(*record.object);
        record.object->setWorldTransform(ToBullet(g.position, g.rotation));
        MoveStill(*record.object, solidStatic || record.character);
        LogChange(*record.object);
        if (solidStatic) WakeAround(*record.object); // where it is now
        return;
    }
    // A part: only its pose in the body's frame matters.
    record.geometry = g;
    const Transform& frame = record.body->rigidbody->transform();
    const glm::quat inverseRotation = glm::inverse(frame.rotation());
    const glm::vec3 localPosition = inverseRotation * (g.position - frame.position());
    const glm::quat localRotation = inverseRotation * g.rotation;
    if (!Moved(localPosition, record.localPosition, kMovedPart) &&
        !Turned(localRotation, record.localRotation, kMovedPart))
        return;
    record.localPosition = localPosition;
    record.localRotation = localRotation;
    BodyRecord& body = *record.body;
    if (!body.compound) { // it was the body's one shape at its origin
        RebuildBody(body);
        return;
    }
    const auto index = std::find(body.parts.begin(), body.parts.end(), &record) - body.parts.begin();
    LogChange(*body.body);
    body.compound->updateChildTransform(static_cast<int>(index), ToBullet(localPosition, localRotation));
    if (body.body->isInWorld()) world_->updateSingleAabb(body.body.get());
    LogChange(*body.body);
}

void PhysicsWorld::SyncBody(BodyRecord& record) {
    SyncBodyFields(record);
    SyncBodyPose(record);
}

void PhysicsWorld::SyncBodyFields(BodyRecord& record) {
    if (record.rigidbody->isKinematic != record.isKinematic) {
        LogChange(*record.body);
        world_->removeRigidBody(record.body.get());
        ApplyFields(record);
        AddToWorld(record);
    } else {
        ApplyFields(record);
    }
}

void PhysicsWorld::SyncBodyPose(BodyRecord& record) {
    const Rigidbody& rb = *record.rigidbody;
    btRigidBody& body = *record.body;
    const glm::vec3 position = rb.transform().position();
    const glm::quat rotation = rb.transform().rotation();
    if (record.isKinematic) {
        if (position == record.position && rotation == record.rotation) return;
        LogChange(body); // where it was
        // Only the target: Bullet takes the body's velocity from the move.
        body.setWorldTransform(ToBullet(position, rotation));
    } else {
        if (!Moved(position, record.position, kMovedPosition) && !Turned(rotation, record.rotation, kMovedRotation))
            return;
        LogChange(body);
        body.setWorldTransform(ToBullet(position, rotation));
        body.setInterpolationWorldTransform(body.getWorldTransform());
        body.activate(true);
    }
    record.position = position;
    record.rotation = rotation;
    if (body.isInWorld()) {
        if (record.isKinematic) MoveStill(body, true);
        else world_->updateSingleAabb(&body);
    }
    LogChange(body);
}

void PhysicsWorld::PullBodies() {
    for (auto& record : bodies_) {
        btRigidBody& body = *record->body;
        if (record->isKinematic || !body.isActive()) continue;
        if (!record->activeBeforeStep) LogBoundsAt(*record); // woken by the step: where it slept
        LogChange(body); // where the step left it
        const btTransform& pose = body.getWorldTransform();
        record->position = FromBullet(pose.getOrigin());
        record->rotation = FromBullet(pose.getRotation());
        Transform& t = record->rigidbody->transform();
        t.SetPosition(record->position);
        t.SetRotation(record->rotation);
    }
}

// Bullet's step moves, wakes or touches nothing while every body that can
// move sleeps and nothing awake (a kinematic body) shares a pair with one: the
// pairs of what moved are found as it is synced, and one found means a step.
bool PhysicsWorld::AnythingToSimulate() const {
    for (const auto& body : bodies_)
        if (!body->isKinematic && body->body->isActive()) return true;
    btOverlappingPairCache& pairs = *broadphase_->getOverlappingPairCache();
    const btBroadphasePair* pair = pairs.getOverlappingPairArrayPtr();
    for (int i = 0; i < pairs.getNumOverlappingPairs(); ++i, ++pair) {
        const auto* a = static_cast<const btCollisionObject*>(pair->m_pProxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(pair->m_pProxy1->m_clientObject);
        if (a->isActive() || b->isActive()) return true;
    }
    return false;
}

void PhysicsWorld::Step(float dt) {
    Sync();
    // Drags turn into damping for the fixed dt, which is no physics field.
    for (auto& body : bodies_)
        if (body->dampingStep != engine_->time().fixedDeltaTime) ApplyFields(*body);
    // Where the bodies the step may move stand before it.
    for (auto& body : bodies_) {
        body->activeBeforeStep = !body->isKinematic && body->body->isActive();
        if (body->activeBeforeStep) LogChange(*body->body);
    }
    Balance();
    if (AnythingToSimulate()) {
        world_->stepSimulation(dt, 0, dt);
    } else {
        // Only what the step would keep of a kinematic body: its pose, to
        // take its velocity from the next move.
        for (auto& body : bodies_)
            if (body->isKinematic) body->body->saveKinematicState(dt);
    }
    PullBodies();
    // Triggers riding on bodies follow them before the contact pass.
    Sync();
    UpdateContacts();
}

} // namespace engine
