// Rays, overlaps and the character controller's sweeps against the world as
// last synced.

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/capsule_sweep.h"
#include "engine/physics/physics_world.h"
#include "engine/transform.h"

namespace engine {

bool IsColliderProxy(const btBroadphaseProxy& proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
    // Group 0: a body with no solid part, which nothing can touch.
    return object && object->getUserPointer() && proxy.m_collisionFilterGroup != 0;
}

namespace {

// What a query accepts of the colliders it meets.
struct QueryFilter {
    int layerMask;
    bool hitTriggers;

    bool Accepts(const ColliderRecord& record) const {
        return (hitTriggers || !record.trigger) && LayerMask::Contains(layerMask, record.collider->layer());
    }
    // Whether the proxy holds anything Accepts would take, so that Bullet
    // spends no narrow phase on the rest.
    bool Admits(const btBroadphaseProxy& proxy) const {
        if (!IsColliderProxy(proxy)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
        if (object->getUserIndex() != PhysicsWorld::kBodyRecordTag)
            return Accepts(*static_cast<const ColliderRecord*>(object->getUserPointer()));
        for (const ColliderRecord* part : static_cast<const BodyRecord*>(object->getUserPointer())->parts)
            if (Accepts(*part)) return true;
        return false;
    }
};

// Ties at one distance go in creation order.
bool Nearer(float x, const Collider& cx, float y, const Collider& cy) {
    return x != y ? x < y : cx.creationOrder() < cy.creationOrder();
}

RaycastHit MakeHit(const PhysicsWorld::RayFound& found, glm::vec3 origin, glm::vec3 direction, float length) {
    RaycastHit hit;
    hit.distance = found.fraction * length;
    hit.point = origin + direction * hit.distance;
    const float normalLength = glm::length(found.normal);
    hit.normal = normalLength > 0 ? found.normal / normalLength : -direction;
    hit.collider = found.record->collider;
    hit.transform =
        found.record->body ? &found.record->body->rigidbody->transform() : &found.record->collider->transform();
    return hit;
}

// Where a segment from `from` to `to` (in the box's own frame) enters a box of
// these half extents, as a fraction of it, with the face's normal; nothing
// when it starts inside or passes by.
bool EnterBox(const btVector3& from, const btVector3& to, const btVector3& half, btScalar& fraction,
              btVector3& normal) {
    auto v = [](const btVector3& b) { return glm::dvec3(b.x(), b.y(), b.z()); };
    double enter = 0;
    int axis = -1;
    const btVector3 d = to - from;
    if (!EnterSlabs(v(from), v(d), v(half), enter, axis)) return false;
    if (axis < 0) return false; // starts inside (or on the surface, heading in)
    fraction = static_cast<btScalar>(enter);
    normal = btVector3(0, 0, 0);
    normal[axis] = d[axis] > 0 ? -1 : 1;
    return true;
}

// The first t in [0, 1] at which from + t * d reaches `radius` from `centre`.
bool EnterSphere(const btVector3& from, const btVector3& d, const btVector3& centre, btScalar radius, btScalar& t) {
    const btVector3 m = from - centre;
    const btScalar a = d.dot(d);
    const btScalar b = m.dot(d);
    const btScalar c = m.dot(m) - radius * radius;
    const btScalar disc = b * b - a * c;
    if (!(a > 0) || disc < 0) return false;
    t = (-b - std::sqrt(disc)) / a;
    return t >= 0 && t <= 1;
}

// Where a segment from `from` to `to` (in the capsule's own frame) enters a
// capsule round the `axis` from -halfHeight to halfHeight, as a fraction of
// it, with the surface's normal there; nothing when it starts inside or
// passes by, as Bullet's cast answers.
bool EnterCapsule(const btVector3& from, const btVector3& to, int axis, btScalar halfHeight, btScalar radius,
                  btScalar& fraction, btVector3& normal) {
    auto core = [&](const btVector3& p) {
        btVector3 c(0, 0, 0);
        c[axis] = std::clamp(p[axis], -halfHeight, halfHeight);
        return c;
    };
    if ((from - core(from)).length2() <= radius * radius) return false;
    const btVector3 d = to - from;
    btScalar best = 2;
    // The side: the distance across the axis reaches the radius.
    btVector3 across = from, acrossD = d;
    across[axis] = 0;
    acrossD[axis] = 0;
    btScalar t = 0;
    if (EnterSphere(across, acrossD, btVector3(0, 0, 0), radius, t) &&
        std::abs(from[axis] + t * d[axis]) <= halfHeight)
        best = t;
    // The two ends.
    for (const btScalar side : {-halfHeight, halfHeight}) {
        btVector3 centre(0, 0, 0);
        centre[axis] = side;
        if (EnterSphere(from, d, centre, radius, t) && t < best &&
            (side < 0 ? from[axis] + t * d[axis] <= side : from[axis] + t * d[axis] >= side))
            best = t;
    }
    if (best > 1) return false;
    const btVector3 point = from + d * best;
    normal = point - core(point);
    if (!(normal.length2() > 0)) return false;
    normal.normalize();
    fraction = best;
    return true;
}

class RayCallback final : public btCollisionWorld::RayResultCallback {
public:
    // With `all`, every accepted hit goes there; else only the nearest is kept.
    RayCallback(const PhysicsWorld& world, QueryFilter filter, std::vector<PhysicsWorld::RayFound>* all,
                const btVector3& from, const btVector3& to)
        : world_(world), filter_(filter), all_(all), from_(from), to_(to) {
        // Finer on curved shapes than Bullet's default cast.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    // A box collider on its own (most of the world) is met here by its faces,
    // exactly and without Bullet's iterative cast, and Bullet is told to skip
    // it; the rest goes to Bullet. Bullet asks this of a callback it holds as
    // const, but the callback itself is this query's own.
    // So is a capsule, and so are the boxes and capsules of a body (the
    // player's capsule, which the look ray starts inside of every frame).
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!filter_.Admits(*proxy)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const btCollisionShape& shape = *object->getCollisionShape();
        const btTransform& pose = object->getWorldTransform();
        auto* self = const_cast<RayCallback*>(this);
        if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
            if (!Exact(shape)) return true;
            self->CastExact(*object, shape, pose, -1);
            return false;
        }
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            if (!Exact(*compound.getChildShape(i))) return true;
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            self->CastExact(*object, *compound.getChildShape(i), pose * compound.getChildTransform(i), i);
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRecord* record = world_.Resolve(result.m_collisionObject, part);
        if (!record || !filter_.Accepts(*record)) return m_closestHitFraction;
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : result.m_collisionObject->getWorldTransform().getBasis() *
                                                          result.m_hitNormalLocal;
        const PhysicsWorld::RayFound found{record, result.m_hitFraction, FromBullet(normal)};
        m_collisionObject = result.m_collisionObject;
        if (all_) {
            all_->push_back(found);
            return m_closestHitFraction;
        }
        if (!nearest.record || Nearer(found.fraction, *record->collider, nearest.fraction, *nearest.record->collider))
            nearest = found;
        m_closestHitFraction = nearest.fraction; // nothing further need be tested
        return m_closestHitFraction;
    }

    PhysicsWorld::RayFound nearest{nullptr, 0, glm::vec3(0.0f)};

private:
    static bool Exact(const btCollisionShape& shape) {
        return shape.getShapeType() == BOX_SHAPE_PROXYTYPE || shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
    }

    // `part`: the child of a compound, -1 for an object's one shape.
    void CastExact(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose, int part) {
        const btTransform inverse = pose.inverse();
        const btVector3 from = inverse * from_;
        const btVector3 to = inverse * to_;
        btScalar fraction = 0;
        btVector3 normal;
        bool entered = false;
        if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
            entered = EnterBox(from, to, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), fraction,
                               normal);
        } else {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            entered = EnterCapsule(from, to, capsule.getUpAxis(), capsule.getHalfHeight(), capsule.getRadius(),
                                   fraction, normal);
        }
        if (!entered || !(fraction < m_closestHitFraction)) return;
        btVector3 worldNormal = pose.getBasis() * normal;
        btCollisionWorld::LocalShapeInfo info;
        info.m_shapePart = -1;
        info.m_triangleIndex = part;
        btCollisionWorld::LocalRayResult result(&object, part >= 0 ? &info : nullptr, worldNormal, fraction);
        addSingleResult(result, true);
    }

    const PhysicsWorld& world_;
    QueryFilter filter_;
    std::vector<PhysicsWorld::RayFound>* all_;
    btVector3 from_;
    btVector3 to_;
};

// Every part of every collider a query object overlaps.
class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
    // The query object is a sphere of `radius` round `centre`.
    OverlapCallback(const btCollisionObject& query, const btVector3& centre, btScalar radius, QueryFilter filter,
                    std::vector<PhysicsWorld::Touch>& touching)
        : query_(&query), centre_(centre), radius_(radius), filter_(filter), touching_(&touching) {}

    // A box, or a body's boxes, are met here, without Bullet's iterative
    // test, and Bullet is told to skip them; the rest goes to Bullet.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!filter_.Admits(*proxy)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const btCollisionShape& shape = *object->getCollisionShape();
        const btTransform& pose = object->getWorldTransform();
        if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
            TouchBox(*object, static_cast<const btBoxShape&>(shape), pose, -1);
            return false;
        }
        if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return true;
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            if (compound.getChildShape(i)->getShapeType() != BOX_SHAPE_PROXYTYPE) return true;
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            TouchBox(*object, static_cast<const btBoxShape&>(*compound.getChildShape(i)),
                     pose * compound.getChildTransform(i), i);
        return false;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        if (point.getDistance() > 0) return 0;
        const bool queryIsA = a->getCollisionObject() == query_;
        touching_->push_back(queryIsA ? PhysicsWorld::Touch{b->getCollisionObject(), indexB}
                                      : PhysicsWorld::Touch{a->getCollisionObject(), indexA});
        return 0;
    }

private:
    // Bullet asks needsCollision of a callback it holds as const, but the
    // touches are this query's own.
    // As Bullet sees a box: its core, the margin in from its faces, grown by
    // the margin, so that its edges are rounded.
    void TouchBox(const btCollisionObject& object, const btBoxShape& box, const btTransform& pose, int part) const {
        const btVector3 centre = pose.inverse() * centre_;
        const btVector3 core = box.getHalfExtentsWithoutMargin();
        btVector3 nearest = centre;
        nearest.setMax(-core);
        nearest.setMin(core);
        const btScalar reach = radius_ + box.getMargin();
        if ((centre - nearest).length2() <= reach * reach) touching_->push_back(PhysicsWorld::Touch{&object, part});
    }

    const btCollisionObject* query_;
    btVector3 centre_;
    btScalar radius_;
    QueryFilter filter_;
    std::vector<PhysicsWorld::Touch>* touching_;
};

bool BelowMover(const ColliderRecord& record, const Transform& mover) {
    return record.collider->transform().IsChildOf(mover);
}

// Whether a proxy holds a solid collider that is not the mover's own, so the
// mover's capsule never pays the narrow phase against itself.
bool MayBlockMover(const btBroadphaseProxy& proxy, const Transform& mover) {
    if (!IsColliderProxy(proxy)) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
    auto blocks = [&](const ColliderRecord& r) { return !r.trigger && !BelowMover(r, mover); };
    if (object->getUserIndex() != PhysicsWorld::kBodyRecordTag)
        return blocks(*static_cast<const ColliderRecord*>(object->getUserPointer()));
    for (const ColliderRecord* part : static_cast<const BodyRecord*>(object->getUserPointer())->parts)
        if (blocks(*part)) return true;
    return false;
}

// A body with more parts than this goes to Bullet whole.
constexpr int kMaxExactParts = 16;

// The deepest overlap of a capsule with solid colliders not below the mover.
class PenetrationCallback final : public btCollisionWorld::ContactResultCallback {
public:
    PenetrationCallback(const PhysicsWorld& world, const btCollisionObject& query, const Transform& mover,
                        const UprightCapsule& capsule)
        : world_(world), query_(&query), mover_(mover), capsule_(capsule) {}

    // Boxes, capsules and spheres, on their own or the parts of a body, are
    // met here by their surfaces, without Bullet's iterative test, and
    // Bullet is told to skip them; the rest goes to Bullet.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!MayBlockMover(*proxy, mover_)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const btCollisionShape& shape = *object->getCollisionShape();
        const btTransform& pose = object->getWorldTransform();
        auto* self = const_cast<PenetrationCallback*>(this);
        float depth = 0;
        glm::vec3 normal;
        if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
            RoundedCore core;
            if (!RoundedCoreOf(shape, pose, core)) return true;
            const SweepAnswer answer = UprightCapsuleOverlap(capsule_, core, depth, normal);
            if (answer == SweepAnswer::AskBullet) return true;
            if (answer == SweepAnswer::Met) self->Consider(world_.Resolve(object, -1), depth, normal);
            return false;
        }
        // All of a body's parts are answered here, or all by Bullet.
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        const int parts = compound.getNumChildShapes();
        if (parts > kMaxExactParts) return true;
        SweepAnswer answers[kMaxExactParts];
        float depths[kMaxExactParts];
        glm::vec3 normals[kMaxExactParts];
        for (int i = 0; i < parts; ++i) {
            RoundedCore core;
            if (!RoundedCoreOf(*compound.getChildShape(i), pose * compound.getChildTransform(i), core)) return true;
            answers[i] = UprightCapsuleOverlap(capsule_, core, depths[i], normals[i]);
            if (answers[i] == SweepAnswer::AskBullet) return true;
        }
        for (int i = 0; i < parts; ++i)
            if (answers[i] == SweepAnswer::Met) self->Consider(world_.Resolve(object, i), depths[i], normals[i]);
        return false;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        const bool queryIsA = a->getCollisionObject() == query_;
        const ColliderRecord* other = queryIsA ? world_.Resolve(b->getCollisionObject(), indexB)
                                               : world_.Resolve(a->getCollisionObject(), indexA);
        // Bullet's normal points from object b to object a.
        const glm::vec3 normal = FromBullet(point.m_normalWorldOnB);
        Consider(other, -point.getDistance(), queryIsA ? normal : -normal);
        return 0;
    }

    float deepest = 0;
    glm::vec3 push{0.0f};

private:
    // `normal`: the way out, from the collider towards the capsule.
    void Consider(const ColliderRecord* other, float depth, glm::vec3 normal) {
        if (depth <= deepest) return;
        if (!other || other->trigger || BelowMover(*other, mover_)) return;
        deepest = depth;
        push = normal * depth;
    }

    const PhysicsWorld& world_;
    const btCollisionObject* query_;
    const Transform& mover_;
    UprightCapsule capsule_;
};

class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(const PhysicsWorld& world, const Transform& mover, const UprightSweep& sweep)
        : world_(world), mover_(mover), sweep_(sweep), direction_(glm::normalize(sweep.motion)) {}

    // Boxes, capsules and spheres, on their own or the parts of a body, are
    // met here by their surfaces, without Bullet's iterative cast, and Bullet
    // is told to skip them; the rest goes to Bullet. Bullet asks this of a
    // callback it holds as const, but the callback itself is this sweep's own.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!MayBlockMover(*proxy, mover_)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const btCollisionShape& shape = *object->getCollisionShape();
        const btTransform& pose = object->getWorldTransform();
        auto* self = const_cast<SweepCallback*>(this);
        if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
            RoundedCore core;
            if (!RoundedCoreOf(shape, pose, core)) return true;
            SweepContact contact;
            const SweepAnswer answer = SweepUprightCapsule(sweep_, core, contact);
            if (answer == SweepAnswer::AskBullet) return true;
            if (answer == SweepAnswer::Met) self->AddExact(*object, -1, contact);
            return false;
        }
        // All of a body's parts are answered here, or all by Bullet.
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        const int parts = compound.getNumChildShapes();
        if (parts > kMaxExactParts) return true;
        SweepAnswer answers[kMaxExactParts];
        SweepContact contacts[kMaxExactParts];
        for (int i = 0; i < parts; ++i) {
            RoundedCore core;
            if (!RoundedCoreOf(*compound.getChildShape(i), pose * compound.getChildTransform(i), core)) return true;
            answers[i] = SweepUprightCapsule(sweep_, core, contacts[i]);
            if (answers[i] == SweepAnswer::AskBullet) return true;
        }
        for (int i = 0; i < parts; ++i)
            if (answers[i] == SweepAnswer::Met) self->AddExact(*object, i, contacts[i]);
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRecord* record = world_.Resolve(result.m_hitCollisionObject, part);
        if (!record || record->trigger || BelowMover(*record, mover_)) return m_closestHitFraction;
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                          result.m_hitNormalLocal;
        glm::vec3 n = FromBullet(normal);
        const float length = glm::length(n);
        if (!(length > 0)) return m_closestHitFraction;
        n /= length;
        // Moving along or away from a surface is never blocked by it.
        if (glm::dot(n, direction_) > -kGrazing) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        fraction = result.m_hitFraction;
        this->normal = n;
        point = FromBullet(result.m_hitPointLocal);
        collider = record->collider;
        return m_closestHitFraction;
    }

    static constexpr float kGrazing = 1e-3f;
    float fraction = 1;
    glm::vec3 normal{0.0f};
    glm::vec3 point{0.0f};
    Collider* collider = nullptr;

private:
    // As Bullet hands on a cast's answer: only when nearer than the nearest.
    void AddExact(const btCollisionObject& object, int part, const SweepContact& contact) {
        if (!(contact.fraction < m_closestHitFraction)) return;
        btCollisionWorld::LocalShapeInfo info;
        info.m_shapePart = -1;
        info.m_triangleIndex = part;
        btCollisionWorld::LocalConvexResult result(&object, part >= 0 ? &info : nullptr, ToBullet(contact.normal),
                                                   ToBullet(contact.point), contact.fraction);
        addSingleResult(result, true);
    }

    const PhysicsWorld& world_;
    const Transform& mover_;
    UprightSweep sweep_;
    glm::vec3 direction_;
};

// Sweeps each candidate the broad phase finds as Bullet's world sweep does.
class SweepCandidates final : public btBroadphaseAabbCallback {
public:
    SweepCandidates(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                    SweepCallback& callback)
        : shape_(shape), from_(from), to_(to), callback_(callback) {}

    bool process(const btBroadphaseProxy* proxy) override {
        auto* handle = const_cast<btBroadphaseProxy*>(proxy);
        if (!callback_.needsCollision(handle)) return true;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        btCollisionWorld::objectQuerySingle(&shape_, from_, to_, const_cast<btCollisionObject*>(object),
                                            object->getCollisionShape(), object->getWorldTransform(), callback_, 0);
        return true;
    }

private:
    const btConvexShape& shape_;
    const btTransform& from_;
    const btTransform& to_;
    SweepCallback& callback_;
};

btCapsuleShape UprightCapsuleShape(const ColliderGeometry& capsule) {
    const float radius = std::max(capsule.radius, 1e-3f);
    return btCapsuleShape(radius, std::max(0.0f, capsule.height - 2 * radius));
}

} // namespace

ColliderRecord* PhysicsWorld::Resolve(const btCollisionObject* object, int part) const {
    if (!object || !object->getUserPointer()) return nullptr;
    if (object->getUserIndex() != kBodyRecordTag) return static_cast<ColliderRecord*>(object->getUserPointer());
    const auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
    if (part >= 0 && static_cast<std::size_t>(part) < body->parts.size())
        return body->parts[static_cast<std::size_t>(part)];
    return body->parts.size() == 1 ? body->parts.front() : nullptr;
}

float PhysicsWorld::Reach(glm::vec3 origin) const {
    // Far enough to leave everything behind: Bullet needs an end to the ray.
    btVector3 low, high;
    broadphase_->getBroadphaseAabb(low, high);
    const glm::vec3 centre = FromBullet((low + high) * 0.5f);
    const float radius = 0.5f * (high - low).length();
    return glm::length(origin - centre) + radius + 1.0f;
}

bool PhysicsWorld::RecordedQuery::operator==(const RecordedQuery& o) const {
    const ColliderGeometry& a = capsule;
    const ColliderGeometry& b = o.capsule;
    return kind == o.kind && origin == o.origin && direction == o.direction && distance == o.distance &&
           layerMask == o.layerMask && triggers == o.triggers && mover == o.mover && a.kind == b.kind &&
           a.position == b.position && a.rotation == b.rotation && a.halfExtents == b.halfExtents &&
           a.radius == b.radius && a.height == b.height && a.axis == b.axis;
}

bool PhysicsWorld::Replay(const RecordedQuery& q) {
    std::vector<RecordedQuery>* recording = recording_;
    recording_ = nullptr;
    bool met = false;
    switch (q.kind) {
    case RecordedQuery::Kind::Ray:
    case RecordedQuery::Kind::RayAll: {
        RaycastHit hit;
        met = Raycast(q.origin, q.direction, q.distance, q.layerMask, q.triggers, &hit,
                      q.kind == RecordedQuery::Kind::RayAll ? &replayHits_ : nullptr);
        break;
    }
    case RecordedQuery::Kind::Overlap:
        met = OverlapSphere(q.origin, q.distance, q.layerMask, q.triggers, &replayColliders_);
        break;
    case RecordedQuery::Kind::Sweep: {
        SweepHit hit;
        met = SweepCapsule(q.capsule, q.direction, *q.mover, hit);
        break;
    }
    case RecordedQuery::Kind::Penetration: {
        glm::vec3 push;
        met = CapsulePenetration(q.capsule, *q.mover, push);
        break;
    }
    }
    recording_ = recording;
    return met;
}

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers, RaycastHit* hit, std::vector<RaycastHit>* all) {
    if (recording_) {
        RecordedQuery q;
        q.kind = all ? RecordedQuery::Kind::RayAll : RecordedQuery::Kind::Ray;
        q.origin = origin;
        q.direction = direction;
        q.distance = maxDistance;
        q.layerMask = layerMask;
        q.triggers = triggers;
        recording_->push_back(q);
    }
    if (colliders_.empty()) return false;
    const float length = std::min(maxDistance, Reach(origin));
    if (!(length > 0)) return false;
    rayHits_.clear();
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction * length);
    RayCallback callback(*this, {layerMask, triggers == QueryTriggerInteraction::Collide}, all ? &rayHits_ : nullptr,
                         from, to);
    world_->rayTest(from, to, callback);
    if (!all) {
        if (!callback.nearest.record) return false;
        if (hit) *hit = MakeHit(callback.nearest, origin, direction, length);
        return true;
    }
    all->clear();
    for (const RayFound& found : rayHits_) all->push_back(MakeHit(found, origin, direction, length));
    std::sort(all->begin(), all->end(), [](const RaycastHit& x, const RaycastHit& y) {
        return Nearer(x.distance, *x.collider, y.distance, *y.collider);
    });
    if (hit && !all->empty()) *hit = all->front();
    return !all->empty();
}

bool PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, int layerMask, QueryTriggerInteraction triggers,
                                 std::vector<Collider*>* overlapping) {
    if (overlapping) overlapping->clear();
    if (recording_) {
        RecordedQuery q;
        q.kind = RecordedQuery::Kind::Overlap;
        q.origin = center;
        q.distance = radius;
        q.layerMask = layerMask;
        q.triggers = triggers;
        recording_->push_back(q);
    }
    if (colliders_.empty() || !(radius >= 0)) return false;
    querySphere_->setUnscaledRadius(std::max(radius, 1e-4f));
    queryObject_->setWorldTransform(ToBullet(center, glm::quat(1, 0, 0, 0)));
    touching_.clear();
    const QueryFilter filter{layerMask, triggers == QueryTriggerInteraction::Collide};
    OverlapCallback callback(*queryObject_, ToBullet(center), querySphere_->getRadius(), filter, touching_);
    world_->contactTest(queryObject_.get(), callback);
    bool any = false;
    for (const Touch& touch : touching_) {
        ColliderRecord* record = Resolve(touch.object, touch.part);
        if (!record || !filter.Accepts(*record)) continue;
        any = true;
        if (!overlapping) return true;
        overlapping->push_back(record->collider);
    }
    if (!overlapping) return false;
    std::sort(overlapping->begin(), overlapping->end(),
              [](const Collider* x, const Collider* y) { return x->creationOrder() < y->creationOrder(); });
    overlapping->erase(std::unique(overlapping->begin(), overlapping->end()), overlapping->end());
    return any;
}

bool PhysicsWorld::SweepCapsule(const ColliderGeometry& capsule, glm::vec3 motion, const Transform& mover,
                                SweepHit& hit) {
    if (recording_) {
        RecordedQuery q;
        q.kind = RecordedQuery::Kind::Sweep;
        q.capsule = capsule;
        q.direction = motion;
        q.mover = &mover;
        recording_->push_back(q);
    }
    const float length = glm::length(motion);
    if (!(length > 0)) return false;
    const btCapsuleShape shape = UprightCapsuleShape(capsule);
    const btTransform from = ToBullet(capsule.position, glm::quat(1, 0, 0, 0));
    const btTransform to = ToBullet(capsule.position + motion, glm::quat(1, 0, 0, 0));
    UprightSweep sweep;
    sweep.capsule.centre = capsule.position;
    sweep.capsule.halfHeight = shape.getHalfHeight();
    sweep.capsule.radius = shape.getRadius();
    sweep.motion = motion;
    SweepCallback callback(*this, mover, sweep);
    // The candidates are what the swept capsule's bounds overlap: with the
    // narrow phase exact, that is cheaper than Bullet's cast of its bounds
    // along the motion through the broad phase.
    btVector3 low, high, lowAtEnd, highAtEnd;
    shape.getAabb(from, low, high);
    shape.getAabb(to, lowAtEnd, highAtEnd);
    low.setMin(lowAtEnd);
    high.setMax(highAtEnd);
    SweepCandidates candidates(shape, from, to, callback);
    broadphase_->aabbTest(low, high, candidates);
    if (!callback.collider) return false;
    hit.distance = callback.fraction * length;
    hit.normal = callback.normal;
    hit.point = callback.point;
    hit.collider = callback.collider;
    return true;
}

bool PhysicsWorld::CapsulePenetration(const ColliderGeometry& capsule, const Transform& mover, glm::vec3& push) {
    if (recording_) {
        RecordedQuery q;
        q.kind = RecordedQuery::Kind::Penetration;
        q.capsule = capsule;
        q.mover = &mover;
        recording_->push_back(q);
    }
    btCapsuleShape shape = UprightCapsuleShape(capsule);
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(ToBullet(capsule.position, glm::quat(1, 0, 0, 0)));
    UprightCapsule exact;
    exact.centre = capsule.position;
    exact.halfHeight = shape.getHalfHeight();
    exact.radius = shape.getRadius();
    PenetrationCallback callback(*this, query, mover, exact);
    world_->contactTest(&query, callback);
    if (!(callback.deepest > 0)) return false;
    push = callback.push;
    return true;
}

} // namespace engine
