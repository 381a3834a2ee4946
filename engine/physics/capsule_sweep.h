#pragma once
// An upright capsule moving in a straight line against a shape as Bullet's
// convex sweeps see it: a core (a box, a segment or a point) grown by a
// margin, so that a box's edges are rounded by its margin and a capsule or a
// sphere is its axis grown by its radius.
//
// SweepUprightCapsule answers by the shapes' surfaces where the shape has an
// axis along the vertical (any box turned only about it, an upright capsule,
// a capsule lying flat, a sphere), as Bullet's cast answers: the capsule
// meets the shape where their surfaces touch, or where it passes within
// kSweepTouch of it; a start already that close meets it at once unless
// moving away. Otherwise it answers AskBullet and the caller takes Bullet's
// own cast for that shape.
//
// The ...ByConvexCast and ...ByGjk functions below answer the same questions
// by Bullet's iterative algorithms: the tests hold the exact answers to them
// (Bullet is private to the engine, so they stand here).

#include <glm/glm.hpp>

class btCollisionShape;
class btTransform;

namespace engine {

// How close Bullet's convex cast comes before it calls a shape met.
inline constexpr float kSweepTouch = 1e-3f;

struct UprightCapsule {
    glm::vec3 centre{0.0f};
    float halfHeight = 0; // of its axis, the vertical
    float radius = 0;
};

struct UprightSweep {
    UprightCapsule capsule; // at the start
    glm::vec3 motion{0.0f};
};

// A core of `half` extents round `centre`, its axes turned by `rotation`
// (local to world), grown by `margin`. A capsule's core is a box thin in all
// but its axis; a sphere's is a point.
struct RoundedCore {
    glm::vec3 centre{0.0f};
    glm::mat3 rotation{1.0f};
    glm::vec3 half{0.0f};
    float margin = 0;
};

// Where o + t d, t in [0, 1], enters the box [-half, half], and across which
// axis's face (-1: it starts inside). False when it is never inside it.
bool EnterSlabs(const glm::dvec3& o, const glm::dvec3& d, const glm::dvec3& half, double& t, int& axis);

// A box, capsule or sphere of Bullet's at `pose` as its core and margin;
// false for any other shape.
bool RoundedCoreOf(const btCollisionShape& shape, const btTransform& pose, RoundedCore& core);
// A capsule of Bullet's at `pose` when its axis is the vertical.
bool UprightCapsuleOf(const btCollisionShape& shape, const btTransform& pose, UprightCapsule& capsule);

struct SweepContact {
    float fraction = 0;     // of the motion
    glm::vec3 normal{0.0f}; // unit, from the shape towards the capsule
    glm::vec3 point{0.0f};  // on the shape's surface
};

enum class SweepAnswer { Missed, Met, AskBullet };

// AskBullet when the shape has no vertical axis, or when the capsule starts
// with its axis within kSweepTouch of the shape's core (deep inside it),
// where Bullet's penetration solver picks the way out.
SweepAnswer SweepUprightCapsule(const UprightSweep& sweep, const RoundedCore& shape, SweepContact& contact);

// The same sweep by Bullet's convex cast (conservative advancement over GJK
// and EPA), with the answers Bullet's world sweep takes from it.
bool SweepUprightCapsuleByConvexCast(const UprightSweep& sweep, const RoundedCore& shape, SweepContact& contact);

// How far an upright capsule standing still reaches into a shape: `depth`
// (below 0: the gap) and the way out (unit, from the shape towards the
// capsule), as Bullet's contacts see it. Met when they touch (depth 0 or
// more). AskBullet when the shape has no vertical axis, and when the
// capsule's axis is within kSweepTouch of the shape's core: they overlap,
// and Bullet's penetration solver picks the way out.
SweepAnswer UprightCapsuleOverlap(const UprightCapsule& capsule, const RoundedCore& shape, float& depth,
                                  glm::vec3& normal);

// The same by Bullet's closest points (GJK, then EPA when the cores
// overlap); false when Bullet finds none.
bool UprightCapsuleOverlapByGjk(const UprightCapsule& capsule, const RoundedCore& shape, float& depth,
                                glm::vec3& normal);

} // namespace engine
