// Which pairs of colliders touch after a step, and the messages that follow.

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/game_object.h"
#include "engine/physics/capsule_sweep.h"
#include "engine/physics/physics_world.h"
#include "engine/transform.h"

namespace engine {
namespace {

// Collects what a moving collider overlaps, with the part of its own that
// does (-1 when it has one shape).
class TriggerContacts final : public btCollisionWorld::ContactResultCallback {
public:
    // A body or character looks only for triggers that stand still (a moving
    // trigger finds it itself); a moving trigger looks for everything.
    enum class Finds { StillTriggers, Everything };

    TriggerContacts(const btCollisionObject& mover, Finds finds, std::vector<PhysicsWorld::Touch>& touching,
                    std::vector<int>& ownParts)
        : mover_(&mover), finds_(finds), touching_(&touching), ownParts_(&ownParts) {
        if (finds == Finds::StillTriggers) FindUprightCapsules();
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!IsColliderProxy(*proxy)) return false;
        if (finds_ == Finds::Everything) return true;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == PhysicsWorld::kBodyRecordTag) return false;
        const auto* record = static_cast<const ColliderRecord*>(object->getUserPointer());
        if (!record->trigger || record->body) return false;
        return !TouchExactly(*object);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        if (point.getDistance() > 0) return 0;
        const bool moverIsA = a->getCollisionObject() == mover_;
        touching_->push_back(moverIsA ? PhysicsWorld::Touch{b->getCollisionObject(), indexB}
                                      : PhysicsWorld::Touch{a->getCollisionObject(), indexA});
        ownParts_->push_back(moverIsA ? indexA : indexB);
        return 0;
    }

private:
    // A mover made of upright capsules (a character, a body of capsules)
    // meets a box, capsule or sphere trigger here, by their surfaces as
    // Bullet's contacts see them, without Bullet's iterative test.
    void FindUprightCapsules() {
        const btCollisionShape& shape = *mover_->getCollisionShape();
        const btTransform& pose = mover_->getWorldTransform();
        if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
            if (UprightCapsuleOf(shape, pose, capsules_[0])) {
                parts_[0] = -1;
                count_ = 1;
            }
            return;
        }
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        const int parts = compound.getNumChildShapes();
        if (parts > kMaxCapsules) return;
        for (int i = 0; i < parts; ++i) {
            if (!UprightCapsuleOf(*compound.getChildShape(i), pose * compound.getChildTransform(i), capsules_[i]))
                return;
            parts_[i] = i;
        }
        count_ = parts;
    }

    // Whether the trigger was met here; false leaves it to Bullet.
    bool TouchExactly(const btCollisionObject& trigger) const {
        RoundedCore core;
        if (count_ == 0 || !RoundedCoreOf(*trigger.getCollisionShape(), trigger.getWorldTransform(), core))
            return false;
        bool touches[kMaxCapsules];
        for (int i = 0; i < count_; ++i) {
            float depth = 0;
            glm::vec3 normal;
            const SweepAnswer answer = UprightCapsuleOverlap(capsules_[i], core, depth, normal);
            if (answer == SweepAnswer::AskBullet) return false;
            touches[i] = answer == SweepAnswer::Met;
        }
        for (int i = 0; i < count_; ++i) {
            if (!touches[i]) continue;
            touching_->push_back(PhysicsWorld::Touch{&trigger, -1});
            ownParts_->push_back(parts_[i]);
        }
        return true;
    }

    static constexpr int kMaxCapsules = 8;
    const btCollisionObject* mover_;
    Finds finds_;
    std::vector<PhysicsWorld::Touch>* touching_;
    std::vector<int>* ownParts_;
    UprightCapsule capsules_[kMaxCapsules];
    int parts_[kMaxCapsules] = {};
    int count_ = 0;
};

// Only behaviours whose class overrides one of the messages of `kind` hear
// them: the rest would run the empty default.
template <class Call>
void SendTo(GameObject& object, PhaseBit kind, const Call& call) {
    const auto& components = object.components();
    const std::size_t n = components.size(); // behaviours added by a message wait for the next one
    for (std::size_t i = 0; i < n && i < components.size(); ++i) {
        if (!object.activeInHierarchy()) return;
        Component* component = components[i].get();
        if (!(component->physicsMessages() & kind)) continue;
        auto* b = static_cast<Behaviour*>(component); // only behaviours have the bits
        if (b->IsActiveAndEnabled()) call(*b);
    }
}

// The collider's object, then its body's object when that is another one.
template <class Call>
void Notify(Collider& collider, Rigidbody* body, PhaseBit kind, const Call& call) {
    SendTo(collider.gameObject(), kind, call);
    if (body && &body->gameObject() != &collider.gameObject()) SendTo(body->gameObject(), kind, call);
}

void Describe(Collision& collision, Collider& other, Rigidbody* otherBody) {
    collision.collider = &other;
    collision.rigidbody = otherBody;
    collision.transform = otherBody ? &otherBody->transform() : &other.transform();
}

} // namespace

bool PhysicsWorld::PairLess(const Pair& x, const Pair& y) {
    if (x.a != y.a) return x.a->creationOrder() < y.a->creationOrder();
    return x.b->creationOrder() < y.b->creationOrder();
}

PhysicsWorld::Pair PhysicsWorld::MakePair(Collider* x, Collider* y) {
    Pair pair;
    pair.a = x->creationOrder() < y->creationOrder() ? x : y;
    pair.b = pair.a == x ? y : x;
    return pair;
}

void PhysicsWorld::UpdateContacts() {
    FindTriggerPairs();
    FindCollisionContacts();
    events_.clear();
    Diff(triggerPairs_, foundTriggers_, Message::TriggerEnter, Message::TriggerStay, Message::TriggerExit);
    Diff(collisionPairs_, foundCollisions_, Message::CollisionEnter, Message::CollisionStay, Message::CollisionExit);
    // The new state holds before any message, so that a collider leaving
    // during one ends its pairs from there.
    triggerPairs_.swap(foundTriggers_);
    collisionPairs_.swap(foundCollisions_);
    contacts_.clear();
    for (const FoundContact& found : foundContacts_) contacts_.push_back(found.contact);
    for (const Event& event : events_) Deliver(event, contacts_, collision_);
}

void PhysicsWorld::FindTriggerPairs() {
    // Driven from what moves: a trigger that stands still pairs only with
    // bodies, characters and moving triggers, and these find it, so a crowd
    // of still triggers costs nothing while nothing moves near it.
    // A mover finds what it found at the last step again while nothing
    // changed within its bounds since (itself, a trigger, a body around it).
    foundTriggers_.clear();
    auto collect = [this](const btCollisionObject& mover, TriggerContacts::Finds finds, ColliderRecord* own,
                          FoundTriggerPairs& found) {
        const btBroadphaseProxy* proxy = mover.getBroadphaseHandle();
        if (found.valid && proxy &&
            !ChangedWithin(FromBullet(proxy->m_aabbMin), FromBullet(proxy->m_aabbMax), found.changeCount)) {
            // Seen up to now: the next frame looks only at what changes after.
            found.changeCount = changeCount_;
            for (const auto& [self, other] : found.pairs) foundTriggers_.push_back(MakePair(self, other));
            return;
        }
        found.pairs.clear();
        found.valid = proxy != nullptr;
        found.changeCount = changeCount_;
        touching_.clear();
        ownParts_.clear();
        TriggerContacts callback(mover, finds, touching_, ownParts_);
        world_->contactTest(const_cast<btCollisionObject*>(&mover), callback);
        for (std::size_t i = 0; i < touching_.size(); ++i) {
            ColliderRecord* other = Resolve(touching_[i].object, touching_[i].part);
            ColliderRecord* self = own ? own : Resolve(&mover, ownParts_[i]);
            if (!other || !self || other == self) continue;
            if (self->body && self->body == other->body) continue; // one body
            found.pairs.emplace_back(self->collider, other->collider);
            foundTriggers_.push_back(MakePair(self->collider, other->collider));
        }
    };
    for (const auto& body : bodies_)
        if (!body->parts.empty())
            collect(*body->body, TriggerContacts::Finds::StillTriggers, nullptr, body->triggerPairs);
    for (const auto& record : colliders_) {
        if (!record->object) continue;
        if (record->character)
            collect(*record->object, TriggerContacts::Finds::StillTriggers, record.get(), record->triggerPairs);
        else if (record->trigger && record->body)
            collect(*record->object, TriggerContacts::Finds::Everything, record.get(), record->triggerPairs);
    }
    std::sort(foundTriggers_.begin(), foundTriggers_.end(), PairLess);
    // Two triggers find each other twice; a compound several times.
    foundTriggers_.erase(std::unique(foundTriggers_.begin(), foundTriggers_.end(),
                                     [](const Pair& x, const Pair& y) { return x.a == y.a && x.b == y.b; }),
                         foundTriggers_.end());
}

void PhysicsWorld::FindCollisionContacts() {
    foundContacts_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            ColliderRecord* a = Resolve(manifold->getBody0(), point.m_index0);
            ColliderRecord* b = Resolve(manifold->getBody1(), point.m_index1);
            if (!a || !b || a == b || a->trigger || b->trigger) continue;
            FoundContact found;
            found.pair = MakePair(a->collider, b->collider);
            found.contact.point = FromBullet(point.getPositionWorldOnB());
            // Bullet's normal points from body 1 to body 0.
            const glm::vec3 normal = FromBullet(point.m_normalWorldOnB);
            found.contact.normal = found.pair.a == a->collider ? normal : -normal;
            found.contact.separation = point.getDistance();
            found.order = static_cast<std::uint32_t>(foundContacts_.size());
            foundContacts_.push_back(found);
        }
    }
    std::sort(foundContacts_.begin(), foundContacts_.end(), [](const FoundContact& x, const FoundContact& y) {
        if (x.pair.a != y.pair.a || x.pair.b != y.pair.b) return PairLess(x.pair, y.pair);
        return x.order < y.order;
    });
    foundCollisions_.clear();
    for (std::size_t i = 0; i < foundContacts_.size(); ++i) {
        const Pair& pair = foundContacts_[i].pair;
        if (!foundCollisions_.empty() && foundCollisions_.back().a == pair.a && foundCollisions_.back().b == pair.b) {
            ++foundCollisions_.back().count;
            continue;
        }
        Pair range = pair;
        range.first = static_cast<std::uint32_t>(i);
        range.count = 1;
        foundCollisions_.push_back(range);
    }
}

void PhysicsWorld::Diff(const std::vector<Pair>& before, const std::vector<Pair>& now, Message enter, Message stay,
                        Message exit) {
    std::size_t i = 0, j = 0;
    while (i < before.size() || j < now.size()) {
        if (j == now.size() || (i < before.size() && PairLess(before[i], now[j]))) {
            events_.push_back({exit, before[i++]});
        } else if (i == before.size() || PairLess(now[j], before[i])) {
            events_.push_back({enter, now[j++]});
        } else {
            events_.push_back({stay, now[j++]});
            ++i;
        }
    }
}

void PhysicsWorld::Deliver(const Event& event, std::vector<ContactPoint>& contacts, Collision& scratch) {
    Collider& a = *event.pair.a;
    Collider& b = *event.pair.b;
    // A collider that left during an earlier message had its Exit then.
    auto bothIn = [&] { return a.IsSimulated() && b.IsSimulated(); };
    if (!bothIn()) return;
    Rigidbody* bodyA = a.attachedRigidbody();
    Rigidbody* bodyB = b.attachedRigidbody();
    switch (event.message) {
    case Message::TriggerEnter:
    case Message::TriggerStay:
    case Message::TriggerExit: {
        auto method = event.message == Message::TriggerEnter  ? &Behaviour::OnTriggerEnter
                      : event.message == Message::TriggerStay ? &Behaviour::OnTriggerStay
                                                              : &Behaviour::OnTriggerExit;
        Notify(a, bodyA, kPhaseTriggerMessages, [&](Behaviour& receiver) { (receiver.*method)(b); });
        if (bothIn()) Notify(b, bodyB, kPhaseTriggerMessages, [&](Behaviour& receiver) { (receiver.*method)(a); });
        return;
    }
    case Message::CollisionEnter:
    case Message::CollisionStay:
    case Message::CollisionExit: {
        auto method = event.message == Message::CollisionEnter  ? &Behaviour::OnCollisionEnter
                      : event.message == Message::CollisionStay ? &Behaviour::OnCollisionStay
                                                                : &Behaviour::OnCollisionExit;
        const bool exit = event.message == Message::CollisionExit;
        const auto first = contacts.begin() + event.pair.first;
        const auto last = first + (exit ? 0 : event.pair.count);
        Describe(scratch, b, bodyB);
        scratch.contacts.assign(first, last);
        Notify(a, bodyA, kPhaseCollisionMessages, [&](Behaviour& receiver) { (receiver.*method)(scratch); });
        if (!bothIn()) return;
        Describe(scratch, a, bodyA);
        scratch.contacts.assign(first, last);
        for (ContactPoint& contact : scratch.contacts) contact.normal = -contact.normal;
        Notify(b, bodyB, kPhaseCollisionMessages, [&](Behaviour& receiver) { (receiver.*method)(scratch); });
        return;
    }
    }
}

void PhysicsWorld::EndPairs(Collider& collider, Rigidbody* body, Exits exits) {
    std::vector<Pair> ended;
    std::vector<Pair> endedCollisions;
    auto take = [&](std::vector<Pair>& pairs, std::vector<Pair>& out) {
        std::erase_if(pairs, [&](const Pair& p) {
            if (p.a != &collider && p.b != &collider) return false;
            out.push_back(p);
            return true;
        });
    };
    take(triggerPairs_, ended);
    take(collisionPairs_, endedCollisions);
    if (exits == Exits::Silent) return;
    // The leaving side is out of the simulation already: its body is the one it had.
    auto bodyOf = [&](Collider& c) { return &c == &collider ? body : c.attachedRigidbody(); };
    for (const Pair& pair : ended) {
        Notify(*pair.a, bodyOf(*pair.a), kPhaseTriggerMessages,
               [&](Behaviour& receiver) { receiver.OnTriggerExit(*pair.b); });
        Notify(*pair.b, bodyOf(*pair.b), kPhaseTriggerMessages,
               [&](Behaviour& receiver) { receiver.OnTriggerExit(*pair.a); });
    }
    Collision collision;
    for (const Pair& pair : endedCollisions) {
        Describe(collision, *pair.b, bodyOf(*pair.b));
        Notify(*pair.a, bodyOf(*pair.a), kPhaseCollisionMessages,
               [&](Behaviour& receiver) { receiver.OnCollisionExit(collision); });
        Describe(collision, *pair.a, bodyOf(*pair.a));
        Notify(*pair.b, bodyOf(*pair.b), kPhaseCollisionMessages,
               [&](Behaviour& receiver) { receiver.OnCollisionExit(collision); });
    }
}

} // namespace engine
