#pragma once
// The simulation behind the physics components, one per engine: made by the
// first collider or rigid body that enters it, driven by the engine's fixed
// step, freed with the engine. Game code does not use it directly; it uses
// Physics, the colliders, Rigidbody and CharacterController.
//
// The world follows the transforms it watches (those of its colliders and
// bodies): a transform tells it when it or one above it changes, and before
// each query and step only what moved since the last sync is pushed to
// Bullet; a query after nothing moved pushes nothing.
//
// Component fields are read again after any of them was written (see
// PhysicsField), so a resized or re-flagged collider is seen at once too.
//
// Each fixed step, in this order:
//   1. component fields, then what moved, are pushed to Bullet;
//   2. one Bullet step of the fixed dt;
//   3. dynamic bodies write their pose back to their transforms;
//   4. trigger messages, then collision messages. A pair of colliders gets
//      Enter in the first step they touch, Stay in each later step they still
//      do and Exit in the first step they no longer do; pairs go in creation
//      order of their colliders.
// A trigger pair counts when one side has a rigid body (kinematic or not) or
// is a character controller; a collision pair needs a dynamic body on one side.
// A pair that ends because one of its colliders leaves the simulation
// (disabled, its object deactivated or destroyed) gets its Exit at once,
// while both sides are still readable; an object activated again inside a
// trigger enters it again at the next step.
// Messages go to every active and enabled behaviour on the collider's object
// and, when it differs, on its rigid body's object.
//
// Bullet types only appear here as opaque names: their headers stay in the
// engine's .cpp files.

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/transform.h"
#include "engine/world.h"

class btBroadphaseInterface;
struct btBroadphaseProxy;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btEmptyShape;
class btQuaternion;
class btRigidBody;
class btSequentialImpulseConstraintSolver;
class btSphereShape;
class btTransform;
class btVector3;

namespace engine {

class Engine;
class PhysicsWorld;
struct BodyRecord;
struct ColliderRecord;

// The world's colliders and body on one transform, told when it moves.
struct TransformWatch final : TransformObserver {
    PhysicsWorld* world = nullptr;
    Transform* transform = nullptr; // nullptr once freed
    std::vector<ColliderRecord*> colliders;
    BodyRecord* body = nullptr;
    bool queued = false; // in the world's list of moved watches

    void TransformMoved(Transform& moved) override;
    void TransformGone(Transform& gone) override;
};

glm::vec3 FromBullet(const btVector3& v);
glm::quat FromBullet(const btQuaternion& q);
btVector3 ToBullet(glm::vec3 v);
btQuaternion ToBullet(const glm::quat& q);
btTransform ToBullet(glm::vec3 position, const glm::quat& rotation);
// A proxy of one of the world's colliders or bodies that something can touch.
bool IsColliderProxy(const btBroadphaseProxy& proxy);

// The trigger pairs a collider or body found touching it at a step, kept
// for the next step while nothing changed within its bounds since.
struct FoundTriggerPairs {
    std::vector<std::pair<Collider*, Collider*>> pairs;
    std::uint64_t changeCount = 0; // the world's when they were found
    bool valid = false;
};

// A collider as the world holds it.
struct ColliderRecord {
    ColliderRecord();
    ~ColliderRecord();

    Collider* collider = nullptr;
    bool character = false;     // a CharacterController
    bool trigger = false;       // as applied
    ColliderGeometry geometry;  // as applied
    ColliderShape fields;       // the component's, as applied
    TransformWatch* watch = nullptr;
    BodyRecord* body = nullptr; // the attached rigid body, if any
    std::unique_ptr<btCollisionShape> shape;
    // Its own Bullet object; none while it is a solid part of a body.
    std::unique_ptr<btCollisionObject> object;
    // A part's pose in its body's frame, as applied.
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1, 0, 0, 0};
    FoundTriggerPairs triggerPairs; // as a character or a trigger on a body
};

// A rigid body as the world holds it: one Bullet body whose compound shape
// has a child per solid collider attached (parts[i] is child i).
struct BodyRecord {
    BodyRecord();
    ~BodyRecord();

    Rigidbody* rigidbody = nullptr;
    TransformWatch* watch = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderRecord*> parts;
    // The component's fields and the transform's pose as applied.
    bool isKinematic = false;
    float mass = 0;
    float drag = -1;
    float angularDrag = -1;
    float dampingStep = 0; // the fixed dt the drags were turned into damping for
    bool useGravity = false;
    int constraints = -1;
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    FoundTriggerPairs triggerPairs;
    bool activeBeforeStep = false;
};

class PhysicsWorld final : public World {
public:
    enum class Exits { Send, Silent };

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The engine's world, made on first use.
    static PhysicsWorld& Of(Engine& engine);
    // nullptr while the engine has none.
    static PhysicsWorld* Find(Engine* engine);

    // --- membership (physics_world.cpp) -------------------------------------
    void Add(Collider& collider);
    // Ends the collider's pairs; with Exits::Send their Exit messages go now,
    // with Exits::Silent (while objects are being freed) none go.
    void Remove(Collider& collider, Exits exits);
    void Add(Rigidbody& body);
    // Exits::Silent: while objects are being freed (no transform is read).
    void Remove(Rigidbody& body, Exits exits);
    Rigidbody* AttachedBody(const Collider& collider) const;

    // --- rigid bodies (physics_world.cpp) -----------------------------------
    glm::vec3 Velocity(const Rigidbody& body);
    void SetVelocity(Rigidbody& body, glm::vec3 velocity);
    void AddForce(Rigidbody& body, glm::vec3 force, ForceMode mode);

    // --- simulation ---------------------------------------------------------
    // Pushes what moved since the last sync to Bullet (physics_world.cpp).
    void Sync();
    // Syncs that had something to push, ever: a query after nothing moved
    // leaves it as it is.
    std::uint64_t syncCount() const { return syncCount_; }
    // One fixed step and its messages.
    void Step(float dt);
    void FixedStep(float dt) override { Step(dt); }
    // Colliders and bodies leave the world one by one as their objects go.
    void SceneUnloaded() override {}

    // --- queries on the world as last synced (physics_world_queries.cpp) ----
    // `direction` is unit length. Fills `hit` with the nearest hit, or `all`
    // with every hit, nearest first.
    bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers, RaycastHit* hit, std::vector<RaycastHit>* all);
    // Whether anything overlaps the sphere; `overlapping`, when given, gets
    // every collider that does, in creation order.
    bool OverlapSphere(glm::vec3 center, float radius, int layerMask, QueryTriggerInteraction triggers,
                       std::vector<Collider*>* overlapping);

    // For the character controller: solid colliders that are not `mover` or
    // below it.
    struct SweepHit {
        float distance = 0; // along the motion
        glm::vec3 normal{0.0f};
        glm::vec3 point{0.0f};
        Collider* collider = nullptr;
    };
    // The first thing an upright capsule (kind Capsule, axis y) meets moving
    // by `motion` from its geometry's position; surfaces it moves away from
    // are passed through.
    bool SweepCapsule(const ColliderGeometry& capsule, glm::vec3 motion, const Transform& mover, SweepHit& hit);
    // The way out of the deepest overlap of the capsule, if it overlaps.
    bool CapsulePenetration(const ColliderGeometry& capsule, const Transform& mover, glm::vec3& push);

    // --- where the world changed (physics_world.cpp) -------------------------
    // Every change to what a query can meet (a collider or body entering or
    // leaving, moving, changing shape or trigger flag) is logged with the
    // bounds it held before and after. A caller keeps changeCount() from when
    // it last asked the world and later asks whether anything changed within a
    // box since; the log keeps the last kChangeLogSize changes, and older
    // stamps answer yes.
    static constexpr std::size_t kChangeLogSize = 64;
    std::uint64_t changeCount() const { return changeCount_; }
    bool ChangedWithin(glm::vec3 low, glm::vec3 high, std::uint64_t since) const;
    // Tells this world from one made later at the same address.
    std::uint64_t serial() const { return serial_; }

    // --- measuring ------------------------------------------------------------
    // A query as it was asked, to be asked again against the world as it is.
    struct RecordedQuery {
        enum class Kind { Ray, RayAll, Overlap, Sweep, Penetration } kind = Kind::Ray;
        glm::vec3 origin{0.0f};
        glm::vec3 direction{0.0f}; // the ray's, or the sweep's motion
        float distance = 0;        // the ray's length, or the sphere's radius
        int layerMask = 0;
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide;
        ColliderGeometry capsule;
        const Transform* mover = nullptr;
        bool operator==(const RecordedQuery& other) const;
    };
    // From here on every query is appended to `into`; nullptr stops.
    void RecordQueries(std::vector<RecordedQuery>* into) { recording_ = into; }
    // Asks it again, without syncing first; whether it met anything.
    bool Replay(const RecordedQuery& query);

    // A Bullet object a contact test met, and which part of it.
    struct Touch {
        const btCollisionObject* object;
        int part;
    };
    struct RayFound {
        ColliderRecord* record;
        float fraction;
        glm::vec3 normal;
    };
    // What a Bullet object's user pointer holds, told by its user index.
    static constexpr int kColliderRecordTag = 1;
    static constexpr int kBodyRecordTag = 2;
    // The collider behind a Bullet object and, for a body, the part of it.
    ColliderRecord* Resolve(const btCollisionObject* object, int part) const;

private:
    // A pair of colliders, a created before b; `first` and `count` pick its
    // contacts (collisions only) out of contacts_.
    struct Pair {
        Collider* a = nullptr;
        Collider* b = nullptr;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    enum class Message { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
    struct Event {
        Message message;
        Pair pair;
    };
    struct FoundContact {
        Pair pair;
        ContactPoint contact; // as seen from pair.a
        std::uint32_t order;  // keeps Bullet's order within a pair
    };
    static bool PairLess(const Pair& x, const Pair& y);
    static Pair MakePair(Collider* x, Collider* y);

    // physics_world.cpp
    // Into the world on its own, or as a part of `body`.
    void Place(ColliderRecord& record, BodyRecord* body);
    void Unplace(ColliderRecord& record);
    void WakeAround(const btCollisionObject& object);
    // A trigger or a solid without a body to its new pose.
    void MoveStill(btCollisionObject& object, bool pairsWithBodies);
    void RebuildBody(BodyRecord& body);
    void AddToWorld(BodyRecord& body);
    void ApplyFields(BodyRecord& body);
    void SyncCollider(ColliderRecord& record);
    void SyncBody(BodyRecord& body);
    void SyncBodyFields(BodyRecord& body);
    void SyncBodyPose(BodyRecord& body);
    // Every component's fields, after a write to any of them.
    void SyncFields();
    TransformWatch& Watch(Transform& transform);
    // Drops the watch once nothing of the world is left on its transform.
    void Unwatch(TransformWatch& watch);
    friend struct TransformWatch;
    void PullBodies();
    bool AnythingToSimulate() const;
    void Balance();
    static constexpr int kBalanceSteps = 250; // fixed steps between two rebuilds of the trees
    int stepsSinceBalance_ = kBalanceSteps - 1; // the first step rebuilds
    std::uint64_t changesAtBalance_ = ~std::uint64_t{0};
    BodyRecord* FindBody(const Collider& collider) const;
    void Reattach();

    // The object's bounds as the broad phase holds them, into the change log.
    void LogChange(const btCollisionObject& object);
    // A body's bounds at its pose as last applied (before a step moved it).
    void LogBoundsAt(const BodyRecord& record);

    // physics_world_contacts.cpp
    void UpdateContacts();
    void FindTriggerPairs();
    void FindCollisionContacts();
    void Diff(const std::vector<Pair>& before, const std::vector<Pair>& now, Message enter, Message stay,
              Message exit);
    void Deliver(const Event& event, std::vector<ContactPoint>& contacts, Collision& scratch);
    void EndPairs(Collider& collider, Rigidbody* body, Exits exits);

    // physics_world_queries.cpp
    float Reach(glm::vec3 origin) const;

    Engine* engine_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btEmptyShape> emptyShape_;     // bodies without solid parts
    std::unique_ptr<btSphereShape> querySphere_;
    std::unique_ptr<btCollisionObject> queryObject_;

    struct Bounds {
        glm::vec3 low{0.0f};
        glm::vec3 high{0.0f};
    };
    std::uint64_t serial_;
    std::array<Bounds, kChangeLogSize> changeLog_{};
    std::uint64_t changeCount_ = 0;

    std::vector<std::unique_ptr<TransformWatch>> watches_;
    std::vector<TransformWatch*> movedWatches_; // moved since the last sync
    std::vector<TransformWatch*> syncing_;      // scratch
    std::uint64_t syncCount_ = 0;
    std::vector<RecordedQuery>* recording_ = nullptr;
    std::vector<RaycastHit> replayHits_;
    std::vector<Collider*> replayColliders_;
    std::uint64_t fieldWritesSeen_ = 0; // PhysicsFieldWrites() at the last field pass
    std::vector<std::unique_ptr<ColliderRecord>> colliders_; // in creation order
    std::vector<std::unique_ptr<BodyRecord>> bodies_;        // in order of entry

    // Pairs touching after the last step, sorted by PairLess.
    std::vector<Pair> triggerPairs_;
    std::vector<Pair> collisionPairs_;
    std::vector<ContactPoint> contacts_;
    // Scratch, kept to spare allocations.
    std::vector<Pair> foundTriggers_;
    std::vector<Pair> foundCollisions_;
    std::vector<FoundContact> foundContacts_;
    std::vector<Touch> touching_;
    std::vector<int> ownParts_;
    std::vector<RayFound> rayHits_;
    std::vector<Event> events_;
    Collision collision_;
};

} // namespace engine
