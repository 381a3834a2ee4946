/*
 * Tracks which planar colliders overlap and tells the handlers on both objects when a contact
 * starts, lasts or ends. Colliders register through Add and stay sorted by creation order. Step
 * tests them pair by pair, compares the result with the pairs of the step before and sends the
 * differences; Remove ends a collider's contacts between steps.
 */
#include "engine/physics2d/physics_world_2d.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics2d/trigger_handler_2d.h"

namespace engine {

PhysicsWorld2D::~PhysicsWorld2D() {
    // Components still around (freed after the engine's scenes) forget the world.
    for (Collider2D* c : colliders_) c->world_ = nullptr;
}

PhysicsWorld2D& PhysicsWorld2D::Of(Engine& engine) {
    // The world is made on first use here, while Find gives null until then.
    if (PhysicsWorld2D* world = Find(&engine)) return *world;
    engine.physics2d = std::make_unique<PhysicsWorld2D>();
    return *engine.physics2d;
}

PhysicsWorld2D* PhysicsWorld2D::Find(Engine* engine) {
    return engine ? engine->physics2d.get() : nullptr;
}

// Step puts the older collider in a, so a contact has one form, and two pairs of which neither is
// less are the same contact.
bool PhysicsWorld2D::Less(const Pair& x, const Pair& y) {
    if (x.a->creationOrder() != y.a->creationOrder()) return x.a->creationOrder() < y.a->creationOrder();
    return x.b->creationOrder() < y.b->creationOrder();
}

void PhysicsWorld2D::Add(Collider2D& collider) {
    if (collider.world_) return;
    collider.world_ = this;
    const auto at = std::upper_bound(colliders_.begin(), colliders_.end(), &collider,
                                     [](const Collider2D* x, const Collider2D* y) {
                                         return x->creationOrder() < y->creationOrder();
                                     });
    colliders_.insert(at, &collider);
}

void PhysicsWorld2D::Remove(Collider2D& collider, Exits exits) {
    if (collider.world_ != this) return;
    // Cleared before any handler runs: a nested Remove of this collider returns at once, and Step
    // skips the events still queued for it.
    collider.world_ = nullptr;
    std::erase(colliders_, &collider);
    // The ended pairs leave pairs_ before delivery, as a handler may remove further colliders and
    // so change that list.
    std::vector<Pair> ended;
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.a != &collider && p.b != &collider) return false;
        ended.push_back(p);
        return true;
    });
    if (exits == Exits::Send)
        for (const Pair& p : ended) Deliver(Message::Exit, p);
}

void PhysicsWorld2D::Deliver(Message message, Collider2D& to, Collider2D& other) {
    std::vector<ITriggerHandler2D*> handlers;
    to.gameObject().GetComponents(handlers);
    for (ITriggerHandler2D* handler : handlers) {
        auto* behaviour = dynamic_cast<Behaviour*>(handler);
        // Checked right before each call, so a handler that an earlier one has disabled gets
        // nothing.
        if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
        switch (message) {
        case Message::Enter: handler->OnTriggerEnter2D(other); break;
        case Message::Stay: handler->OnTriggerStay2D(other); break;
        case Message::Exit: handler->OnTriggerExit2D(other); break;
        }
    }
}

void PhysicsWorld2D::Deliver(Message message, const Pair& pair) {
    Deliver(message, *pair.a, *pair.b);
    Deliver(message, *pair.b, *pair.a);
}

void PhysicsWorld2D::Step() {
    found_.clear();
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        const Shape2D first = colliders_[i]->WorldShape();
        for (std::size_t j = i + 1; j < colliders_.size(); ++j) {
            // A pair counts when at least one side is a trigger; two solid colliders are passed
            // over.
            if (!colliders_[i]->isTrigger && !colliders_[j]->isTrigger) continue;
            if (Overlap(first, colliders_[j]->WorldShape())) found_.push_back({colliders_[i], colliders_[j]});
        }
    }
    // found_ is sorted already: colliders_ is in creation order.
    std::vector<Pair> before;
    before.swap(pairs_);
    // Set before any message goes out, so a Remove from within a handler finds the current
    // contacts.
    pairs_ = found_;
    struct Event {
        Message message;
        Pair pair;
    };
    std::vector<Event> events;
    std::size_t x = 0, y = 0;
    while (x < before.size() || y < found_.size()) {
        // Both lists are sorted by Less, so one walk pairs them up. With 1-2 and 1-3 before and
        // 1-3 and 2-3 now, it queues Exit for 1-2, Stay for 1-3 and Enter for 2-3.
        if (y == found_.size() || (x < before.size() && Less(before[x], found_[y]))) {
            events.push_back({Message::Exit, before[x++]});
        } else if (x == before.size() || Less(found_[y], before[x])) {
            events.push_back({Message::Enter, found_[y++]});
        } else {
            events.push_back({Message::Stay, found_[y++]});
            ++x;
        }
    }
    // A handler may take a collider out of the world (its exits then went at once).
    for (const Event& e : events) {
        if (e.pair.a->world_ == this && e.pair.b->world_ == this) Deliver(e.message, e.pair);
    }
}

} // namespace engine
