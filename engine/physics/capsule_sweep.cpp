/*
 * Reduces a capsule sweep to a point moving against a rounded box. RoundedCoreOf and
 * UprightCapsuleOf read Bullet shapes into plain cores; FrameOf then takes the capsule's centre
 * into the core's frame and stretches the core by the capsule's half height. The sweep finds when
 * that centre comes within both radii of the stretched core, and the overlap measures the same
 * distance at rest. The last two functions rebuild Bullet shapes from the same cores and put the
 * questions to Bullet's own algorithms.
 */
#include "engine/physics/capsule_sweep.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>

namespace engine {
namespace {

using V = glm::dvec3;

// A turn this close to the vertical counts as none (a millimetre over 100 m).
constexpr double kUpright = 1e-5;


// The first t in [0, 1] at which o + t d, from outside, reaches `radius` from
// `centre`, if it is before `best`.
void EnterSphere(const V& o, const V& d, const V& centre, double radius, double& best) {
    const V m = o - centre;
    const double a = glm::dot(d, d);
    const double b = glm::dot(m, d);
    const double c = glm::dot(m, m) - radius * radius;
    // b is half the usual linear term, so the factors 2 and 4 drop out. From x = -3 moving 4
    // towards a unit sphere at 0: a 16, b -12, c 8, disc 16, t = (12 - 4) / 16 = 0.5.
    const double disc = b * b - a * c;
    // No motion, a line that passes by, or a start already inside: none of these is an entry.
    if (!(a > 0) || disc < 0 || c < 0) return;
    const double t = (-b - std::sqrt(disc)) / a;
    if (t >= 0 && t < best) best = t;
}

// The same for the side of a cylinder of `radius` round the line along
// `axis` through `centre`, within `halfLength` of it along the axis.
void EnterCylinder(const V& o, const V& d, int axis, const V& centre, double halfLength, double radius,
                   double& best) {
    V m = o - centre;
    V e = d;
    // Kept before the axis component is cleared: the quadratic then works on a circle in the plane
    // across, and this tells whether the hit lies within the cylinder's length. Motion along the
    // axis gives a = 0 and is left to the corner spheres.
    const double along = m[axis];
    m[axis] = 0;
    e[axis] = 0;
    const double a = glm::dot(e, e);
    const double b = glm::dot(m, e);
    const double c = glm::dot(m, m) - radius * radius;
    const double disc = b * b - a * c;
    if (!(a > 0) || disc < 0 || c < 0) return;
    const double t = (-b - std::sqrt(disc)) / a;
    if (t >= 0 && t < best && std::abs(along + t * d[axis]) <= halfLength) best = t;
}

// The first t in [0, 1] at which o + t d, from outside, meets the box
// [-half, half] grown by `rounding`; -1 for none. Its faces are the grown
// box's; its edges and corners are cylinders and spheres round the box's.
double EnterRoundedBox(const V& o, const V& d, const V& half, double rounding) {
    double t = 0;
    int axis = -1;
    if (!EnterSlabs(o, d, half + rounding, t, axis)) return -1;
    const V p = o + t * d;
    int outside = 0;
    // Counts the axes on which the entry point lies beyond the core. With half 1 and rounding 0.5,
    // (1.5, 0.2, 0) counts 1 and is on a flat face; (1.5, 1.2, 0) counts 2 and is on a sharp edge
    // that the rounding cuts away.
    for (int i = 0; i < 3; ++i) outside += std::abs(p[i]) > half[i];
    // An axis of -1 means the path starts inside the grown box, perhaps between its sharp edge and
    // the rounding, so the curved parts still have to be tried.
    if (axis >= 0 && outside <= 1) return t; // on a face, off its edges
    // Met, if at all, on the rounding, before any face.
    double best = 2;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the number picks a sign: corner 5 (binary 101) is +x, -y, +z.
        const V at((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y, (corner & 4) ? half.z : -half.z);
        EnterSphere(o, d, at, rounding, best);
    }
    for (int along = 0; along < 3; ++along) {
        // A core flat along this axis has edges of no length there, which the corner spheres
        // already cover.
        if (!(half[along] > 0)) continue;
        const int i = (along + 1) % 3;
        const int j = (along + 2) % 3;
        for (int side = 0; side < 4; ++side) {
            V at(0.0);
            at[i] = (side & 1) ? half[i] : -half[i];
            at[j] = (side & 2) ? half[j] : -half[j];
            EnterCylinder(o, d, along, at, half[along], rounding, best);
        }
    }
    // best starts at 2, so a root past the end of the motion can be stored in it; it is turned
    // away here.
    return best <= 1 ? best : -1;
}

// The capsule's axis against the core is its centre against the core drawn
// out along the vertical by the axis's half height: that core in the shape's
// frame, the capsule's centre in it, and which of its axes is the vertical.
struct ShapeFrame {
    glm::dmat3 rotation;
    V centre; // the capsule's
    // Half extents of the core, with the capsule's half height added along `up`.
    V tall;
    int up = 0;

    // The nearest point of the drawn-out core to `p`, the way from it to `p`
    // and how far.
    V Away(const V& p, double& distance) const {
        const V delta = p - glm::clamp(p, -tall, tall);
        distance = glm::length(delta);
        // Inside the core there is no direction and the result is zero, so callers check the
        // distance before relying on it.
        return distance > 0 ? delta / distance : V(0.0);
    }
};

bool FrameOf(const UprightCapsule& capsule, const RoundedCore& shape, ShapeFrame& frame) {
    frame.rotation = glm::dmat3(shape.rotation);
    // The transpose of a rotation is its inverse, so this is the world's vertical seen in the
    // shape's frame. For a box turned 90 degrees about z it lies along local x, and `up` becomes
    // 0.
    const V vertical = glm::transpose(frame.rotation) * V(0, 1, 0);
    frame.up = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(vertical[i]) > std::abs(vertical[frame.up])) frame.up = i;
    // The stretch along one local axis is right only if that axis is vertical; any larger tilt is
    // refused. The sign does not matter, as the core is symmetric.
    for (int i = 0; i < 3; ++i)
        if (i != frame.up && std::abs(vertical[i]) > kUpright) return false;
    frame.centre = glm::transpose(frame.rotation) * V(capsule.centre - shape.centre);
    frame.tall = V(shape.half);
    frame.tall[frame.up] += capsule.halfHeight;
    return true;
}

btTransform Pose(const RoundedCore& shape) {
    const glm::mat3& r = shape.rotation;
    // glm indexes column first while Bullet's constructor takes the elements row by row, hence the
    // swapped indices.
    const btMatrix3x3 basis(r[0][0], r[1][0], r[2][0], r[0][1], r[1][1], r[2][1], r[0][2], r[1][2], r[2][2]);
    return btTransform(basis, btVector3(shape.centre.x, shape.centre.y, shape.centre.z));
}

} // namespace

// Narrows the interval [0, 1] by the entry and exit times of each pair of faces. From x = -3
// moving 4 against half 1, near is 0.5 and far is 1, so t is 0.5 across axis 0.
bool EnterSlabs(const V& o, const V& d, const V& half, double& t, int& axis) {
    double enter = 0;
    double exit = 1;
    axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A path parallel to these faces is between them all along or not at all, and dividing by
        // d would fail.
        if (d[i] == 0) {
            if (std::abs(o[i]) > half[i]) return false;
            continue;
        }
        double near = (-half[i] - o[i]) / d[i];
        double far = (half[i] - o[i]) / d[i];
        if (near > far) std::swap(near, far);
        // Strictly later than 0, so a start inside or on a face leaves the axis at -1.
        if (near > enter) {
            enter = near;
            axis = i;
        }
        exit = std::min(exit, far);
        if (enter > exit) return false;
    }
    t = enter;
    return true;
}

// Centre and rotation are written before the type is known, so `core` is partly changed even when
// the answer is false.
bool RoundedCoreOf(const btCollisionShape& shape, const btTransform& pose, RoundedCore& core) {
    const btVector3& origin = pose.getOrigin();
    core.centre = glm::vec3(origin.x(), origin.y(), origin.z());
    const btMatrix3x3& basis = pose.getBasis();
    for (int column = 0; column < 3; ++column) {
        const btVector3 axis = basis.getColumn(column);
        core.rotation[column] = glm::vec3(axis.x(), axis.y(), axis.z());
    }
    core.half = glm::vec3(0.0f);
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
        const auto& box = static_cast<const btBoxShape&>(shape);
        // The extents without margin, because the margin is added back as rounding; the full ones
        // would count it twice.
        const btVector3 half = box.getHalfExtentsWithoutMargin();
        core.half = glm::vec3(half.x(), half.y(), half.z());
        core.margin = box.getMargin();
        return true;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        core.half[capsule.getUpAxis()] = capsule.getHalfHeight();
        core.margin = capsule.getRadius();
        return true;
    }
    case SPHERE_SHAPE_PROXYTYPE:
        // A sphere looks the same however it is turned. The identity gives it a vertical axis, so
        // FrameOf accepts it under any spin.
        core.rotation = glm::mat3(1.0f);
        core.margin = static_cast<const btSphereShape&>(shape).getRadius();
        return true;
    default: return false;
    }
}

bool UprightCapsuleOf(const btCollisionShape& shape, const btTransform& pose, UprightCapsule& capsule) {
    if (shape.getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return false;
    const auto& bulletCapsule = static_cast<const btCapsuleShape&>(shape);
    const btVector3 axis = pose.getBasis().getColumn(bulletCapsule.getUpAxis());
    if (std::abs(axis.x()) > kUpright || std::abs(axis.z()) > kUpright) return false;
    const btVector3& origin = pose.getOrigin();
    capsule.centre = glm::vec3(origin.x(), origin.y(), origin.z());
    capsule.halfHeight = bulletCapsule.getHalfHeight();
    capsule.radius = bulletCapsule.getRadius();
    return true;
}

SweepAnswer SweepUprightCapsule(const UprightSweep& sweep, const RoundedCore& shape, SweepContact& contact) {
    ShapeFrame frame;
    if (!FrameOf(sweep.capsule, shape, frame)) return SweepAnswer::AskBullet;
    const V& o = frame.centre;
    const V d = glm::transpose(frame.rotation) * V(sweep.motion);
    // The distance between the capsule's axis and the core at which the two surfaces touch.
    const double reach = double(sweep.capsule.radius) + double(shape.margin);

    double start = 0;
    const V startNormal = frame.Away(o, start);
    if (start < kSweepTouch) return SweepAnswer::AskBullet;
    // Moving along or away from the nearest surface never meets the shape.
    if (-glm::dot(d, startNormal) <= FLT_EPSILON) return SweepAnswer::Missed;
    double t = 0;
    // When already within kSweepTouch, t stays 0 and the contact is taken at the start.
    if (start - reach > kSweepTouch) {
        // Met where the surfaces touch (as Bullet's cast meets a face), or
        // where it passes within kSweepTouch of them.
        t = EnterRoundedBox(o, d, frame.tall, reach + kSweepTouch);
        if (t < 0) return SweepAnswer::Missed;
        // The wider sweep decides whether there is a hit, this one when. Head on from 2 away with
        // reach 0.5 and motion 3, touching gives 1.5 / 3 = 0.5; a path grazing past within
        // kSweepTouch has no such time and keeps the wider one.
        const double touching = EnterRoundedBox(o, d, frame.tall, reach);
        if (touching >= 0) t = touching;
    }
    const V p = o + t * d;
    double distance = 0;
    const V normal = frame.Away(p, distance);
    if (!(distance > 0)) return SweepAnswer::AskBullet;
    V onCore = glm::clamp(p, -frame.tall, frame.tall);
    // Takes the stretch back out so the point lies on the real core. With half 1 and a capsule
    // half height of 0.5, a centre at height 1.4 beside the shape touches it at 1.0.
    onCore[frame.up] = std::clamp(onCore[frame.up], -double(shape.half[frame.up]), double(shape.half[frame.up]));
    contact.fraction = static_cast<float>(t);
    contact.normal = glm::vec3(frame.rotation * normal);
    contact.point = shape.centre + glm::vec3(frame.rotation * (onCore + normal * double(shape.margin)));
    return SweepAnswer::Met;
}

SweepAnswer UprightCapsuleOverlap(const UprightCapsule& capsule, const RoundedCore& shape, float& depth,
                                  glm::vec3& normal) {
    ShapeFrame frame;
    if (!FrameOf(capsule, shape, frame)) return SweepAnswer::AskBullet;
    double distance = 0;
    const V away = frame.Away(frame.centre, distance);
    if (distance < kSweepTouch) return SweepAnswer::AskBullet;
    // Radius 0.5, margin 0.04 and distance 0.5 give depth 0.04; distance 0.6 gives -0.06, a miss
    // that still fills in the gap and the normal.
    depth = static_cast<float>(double(capsule.radius) + double(shape.margin) - distance);
    normal = glm::vec3(frame.rotation * away);
    return depth >= 0 ? SweepAnswer::Met : SweepAnswer::Missed;
}

namespace {

// The shape as Bullet would hold it.
class BulletShape {
public:
    explicit BulletShape(const RoundedCore& shape)
        : sphere_(shape.margin), capsuleX_(shape.margin, 2 * shape.half.x), capsuleY_(shape.margin, 2 * shape.half.y),
          capsuleZ_(shape.margin, 2 * shape.half.z),
          box_(btVector3(shape.half.x, shape.half.y, shape.half.z) + btVector3(1, 1, 1) * shape.margin) {
        // Bullet's box counts its margin inside its size. The constructor got half plus margin, so
        // setting the same margin here leaves a core of `half`.
        box_.setMargin(shape.margin);
        int thin = 0;
        int axis = 0;
        for (int i = 0; i < 3; ++i) {
            if (shape.half[i] > 0) axis = i;
            else ++thin;
        }
        // No thickness on any axis is a sphere, thickness on one is a capsule along it, and
        // anything else stays the box.
        if (thin == 3) convex_ = &sphere_;
        else if (thin == 2) convex_ = axis == 0 ? static_cast<const btConvexShape*>(&capsuleX_)
                                    : axis == 1 ? static_cast<const btConvexShape*>(&capsuleY_)
                                                : &capsuleZ_;
    }
    const btConvexShape* convex() const { return convex_; }

private:
    btSphereShape sphere_;
    btCapsuleShapeX capsuleX_;
    btCapsuleShape capsuleY_;
    btCapsuleShapeZ capsuleZ_;
    btBoxShape box_;
    // Points into this object, which must stay in place for as long as convex() is in use.
    const btConvexShape* convex_ = &box_;
};

} // namespace

bool SweepUprightCapsuleByConvexCast(const UprightSweep& sweep, const RoundedCore& shape, SweepContact& contact) {
    const btCapsuleShape capsule(sweep.capsule.radius, 2 * sweep.capsule.halfHeight);
    const BulletShape met(shape);
    const btVector3 from(sweep.capsule.centre.x, sweep.capsule.centre.y, sweep.capsule.centre.z);
    const btVector3 motion(sweep.motion.x, sweep.motion.y, sweep.motion.z);
    const btTransform pose = Pose(shape);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btContinuousConvexCollision cast(&capsule, met.convex(), &simplex, &penetration);
    btConvexCast::CastResult result;
    result.m_allowedPenetration = 0;
    result.m_fraction = 1;
    // The shape is given the same pose at both ends, so only the capsule moves.
    if (!cast.calcTimeOfImpact(btTransform(btMatrix3x3::getIdentity(), from),
                               btTransform(btMatrix3x3::getIdentity(), from + motion), pose, pose, result))
        return false;
    // As Bullet's world sweep takes a cast's answer.
    if (!(result.m_normal.length2() > btScalar(0.0001)) || !(result.m_fraction < 1)) return false;
    result.m_normal.normalize();
    contact.fraction = result.m_fraction;
    contact.normal = glm::vec3(result.m_normal.x(), result.m_normal.y(), result.m_normal.z());
    contact.point = glm::vec3(result.m_hitPoint.x(), result.m_hitPoint.y(), result.m_hitPoint.z());
    return true;
}

bool UprightCapsuleOverlapByGjk(const UprightCapsule& capsule, const RoundedCore& shape, float& depth,
                                glm::vec3& normal) {
    const btCapsuleShape query(capsule.radius, 2 * capsule.halfHeight);
    const BulletShape met(shape);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    // The capsule is A and the shape B, so Bullet's normal on B points from the shape towards the
    // capsule.
    btGjkPairDetector detector(&query, met.convex(), &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = btTransform(btMatrix3x3::getIdentity(),
                                     btVector3(capsule.centre.x, capsule.centre.y, capsule.centre.z));
    input.m_transformB = Pose(shape);
    btPointCollector found;
    detector.getClosestPoints(input, found, nullptr);
    if (!found.m_hasResult) return false;
    // Bullet's distance is negative in overlap; depth has the opposite sign.
    depth = -found.m_distance;
    normal = glm::vec3(found.m_normalOnBInWorld.x(), found.m_normalOnBInWorld.y(), found.m_normalOnBInWorld.z());
    return true;
}

} // namespace engine
