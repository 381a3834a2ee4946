#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/transform.h"

namespace engine {
namespace {

constexpr int kMaxSlides = 4;      // surfaces met in one pass
constexpr int kMaxDepenetration = 4;
constexpr float kMinMove = 1e-5f;
constexpr float kMinStepRise = 1e-3f;

enum class Pass { Up, Side, Down };

} // namespace

ColliderGeometry CharacterController::Geometry() const {
    const Transform& t = transform();
    const glm::vec3 scale = glm::abs(t.lossyScale());
    ColliderGeometry g;
    g.kind = ColliderKind::Capsule;
    g.position = t.position() + center * t.lossyScale();
    g.axis = 1;
    g.radius = std::abs(radius) * std::max(scale.x, scale.z);
    g.height = std::abs(height) * scale.y;
    return g;
}

ColliderShape CharacterController::LocalShape() const { return {center, glm::vec3(0.0f), radius, height, 1}; }

int CharacterController::Move(glm::vec3 motion) {
    if (!IsSimulated()) return kCollidedNone;
    PhysicsWorld& world = *this->world();
    world.Sync();
    ColliderGeometry capsule = Geometry();
    const glm::vec3 offset = capsule.position - transform().position();
    const float cosSlope = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f)));
    const float skin = std::max(skinWidth, 0.0f);

    // Sweeps from `at` by `move`, keeping `skin` of room; what is left of the
    // move runs along the surfaces met. `steep` tells of a landing on a
    // surface too steep to stand on.
    auto slide = [&](glm::vec3 at, glm::vec3 move, Pass pass, int& flags, bool& steep) {
        const glm::vec3 intended = move;
        for (int i = 0; i < kMaxSlides; ++i) {
            const float length = glm::length(move);
            if (length < kMinMove) break;
            const glm::vec3 direction = move / length;
            capsule.position = at;
            PhysicsWorld::SweepHit hit;
            if (!world.SweepCapsule(capsule, direction * (length + skin), transform(), hit)) {
                at += move;
                break;
            }
            const glm::vec3 n = hit.normal;
            const float approach = std::max(-glm::dot(direction, n), 1e-3f);
            // Stop `skin` short of the surface, measured along its normal.
            const float travel = std::min(length, hit.distance - skin / approach);
            if (travel >= 0) at += direction * travel;
            else at += n * std::min(skin, -travel * approach); // too close already: step back out
            move -= direction * std::max(travel, 0.0f);

            const bool walkable = n.y >= cosSlope;
            if (walkable) flags |= kCollidedBelow;
            else if (n.y <= -cosSlope) flags |= kCollidedAbove;
            else flags |= kCollidedSides;
            if (pass == Pass::Down && walkable) break; // standing: no sliding down a walkable slope
            if (pass == Pass::Down) steep = true;
            glm::vec3 along = n;
            if (pass == Pass::Side && !walkable) {
                // A steep surface turns the walk aside without lifting it.
                along = glm::vec3(n.x, 0, n.z);
                const float l = glm::length(along);
                along = l > 0 ? along / l : n;
            }
            move -= along * glm::dot(move, along);
            if (glm::dot(move, intended) <= 0) break;
        }
        return at;
    };

    struct Outcome {
        glm::vec3 at;
        int flags = kCollidedNone;
        bool steep = false;
    };
    const glm::vec3 side(motion.x, 0, motion.z);
    // Up, across, down; `lift` raises the walk first and lowers it after.
    auto attempt = [&](glm::vec3 at, float lift) {
        Outcome o{at};
        float lifted = 0;
        const float rise = lift + std::max(motion.y, 0.0f);
        if (rise > 0) {
            const float before = o.at.y;
            o.at = slide(o.at, {0, rise, 0}, Pass::Up, o.flags, o.steep);
            lifted = std::clamp(o.at.y - before, 0.0f, lift);
        }
        o.at = slide(o.at, side, Pass::Side, o.flags, o.steep);
        const float drop = lifted + std::max(-motion.y, 0.0f);
        if (drop > 0) o.at = slide(o.at, {0, -drop, 0}, Pass::Down, o.flags, o.steep);
        return o;
    };

    glm::vec3 at = capsule.position;
    // Out of anything that moved into the capsule since the last move.
    for (int i = 0; i < kMaxDepenetration; ++i) {
        capsule.position = at;
        glm::vec3 push;
        if (!world.CapsulePenetration(capsule, transform(), push)) break;
        at += push;
    }

    Outcome outcome = attempt(at, 0);
    // Blocked while walking on the ground: a step up to stepOffset counts when
    // it ends higher, on something to stand on.
    if (grounded_ && stepOffset > 0 && (outcome.flags & kCollidedSides) && glm::length(side) > kMinMove) {
        const Outcome stepped = attempt(at, stepOffset);
        if ((stepped.flags & kCollidedBelow) && !stepped.steep && stepped.at.y > outcome.at.y + kMinStepRise)
            outcome = stepped;
    }
    grounded_ = (outcome.flags & kCollidedBelow) != 0;
    transform().SetPosition(outcome.at - offset);
    return outcome.flags;
}

} // namespace engine
