#pragma once
// The planar trigger world, one per engine: made by the first 2D collider
// that enters it, driven by the engine's fixed step (after the 3D world),
// freed with the engine. It computes trigger contacts only; nothing moves.
//
// Each fixed step every pair of simulated colliders of which at least one is
// a trigger is tested for overlap at the colliders' current poses. A pair gets
// Enter in the first step it overlaps, Stay in each later step it still does
// and Exit in the first step it no longer does; pairs go in creation order of
// their colliders. A pair that ends because one of its colliders leaves the
// world (disabled, deactivated, destroyed) gets its Exit at once, while both
// sides are readable. Each side's message goes to every active and enabled
// behaviour on its collider's object that is an ITriggerHandler2D, naming the
// other collider.

#include <memory>
#include <vector>

#include "engine/physics2d/collider_2d.h"
#include "engine/world.h"

namespace engine {

class Engine;

class PhysicsWorld2D final : public World {
public:
    enum class Exits { Send, Silent };

    PhysicsWorld2D() = default;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;
    ~PhysicsWorld2D() override;

    // The engine's world, made on first use.
    static PhysicsWorld2D& Of(Engine& engine);
    // nullptr while the engine has none.
    static PhysicsWorld2D* Find(Engine* engine);

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider, Exits exits);
    void Step();
    void FixedStep(float) override { Step(); }
    // Colliders leave the world one by one as their objects go.
    void SceneUnloaded() override {}
    std::size_t ColliderCount() const { return colliders_.size(); }
    std::size_t ContactCount() const { return pairs_.size(); }

private:
    struct Pair {
        Collider2D* a; // created before b
        Collider2D* b;
        bool operator==(const Pair&) const = default;
    };
    enum class Message { Enter, Stay, Exit };
    static bool Less(const Pair& x, const Pair& y);
    static void Deliver(Message message, Collider2D& to, Collider2D& other);
    static void Deliver(Message message, const Pair& pair);

    std::vector<Collider2D*> colliders_; // in creation order
    std::vector<Pair> pairs_;            // overlapping after the last step, sorted
    std::vector<Pair> found_;            // scratch
};

} // namespace engine
