#pragma once
// A box or bag the player carries half-sized in front of the view and throws.
// Carried it is kinematic and without collider, so bins and the world ignore
// it; thrown it is a dynamic body again at once.

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/physics/rigidbody.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace Corvane {

class HeroPlayerScript;

class BoxScript final : public engine::Behaviour {
public:
    bool isHolding = false;
    engine::Ref<engine::Rigidbody> rigidbody; // its own, taken when it is created
    glm::vec3 initialSize{1.0f};              // local scale when it was created

    // Picks the box up, or throws the one carried; at most one box is carried.
    // Whether it did either.
    bool Interact();

    // The player's colliders stay off for 0.2 s so a box let go in front of
    // the player does not push the player. Runs on the player, as the box may
    // be gone before it ends.
    static void BeginPlayerRelease(HeroPlayerScript& hero);

    void Awake() override;

private:
    bool PickUp(HeroPlayerScript& hero);
    void Throw(HeroPlayerScript& hero);
};

} // namespace Corvane
