/*
 * Turns planar colliders into world shapes and tests two such shapes for overlap. Enabling a
 * collider adds it to its engine's planar world, and disabling or destroying it takes it out. The
 * derived colliders build on Placed for centre and angle, then add their own scaled size.
 */
#include "engine/physics2d/collider_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/scene.h"
#include "engine/transform.h"

namespace engine {
namespace {

// Starts at 1 and only grows, so no two colliders share a number and the world can sort by it.
std::uint64_t nextOrder = 1; // main thread only

glm::vec2 Rotate(glm::vec2 v, float degrees) {
    const float r = glm::radians(degrees);
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// The box's two edge directions.
void Axes(const Shape2D& box, glm::vec2 axes[2]) {
    axes[0] = Rotate({1, 0}, box.angle);
    axes[1] = Rotate({0, 1}, box.angle);
}

// Half the box's extent along a unit axis.
float ProjectedRadius(const Shape2D& box, glm::vec2 axis) {
    glm::vec2 own[2];
    Axes(box, own);
    return box.halfExtents.x * std::abs(glm::dot(own[0], axis)) + box.halfExtents.y * std::abs(glm::dot(own[1], axis));
}

bool BoxBox(const Shape2D& a, const Shape2D& b) {
    glm::vec2 axes[4];
    Axes(a, axes);
    Axes(b, axes + 2);
    const glm::vec2 between = b.center - a.center;
    // Two boxes are apart exactly when some edge direction of either separates them, so four axes
    // are enough. Unrotated boxes with half extents 0.5 and centres 1.2 apart along x fail there,
    // as 1.2 > 0.5 + 0.5; at 1.0 they touch and count as overlapping.
    for (const glm::vec2& axis : axes)
        if (std::abs(glm::dot(between, axis)) > ProjectedRadius(a, axis) + ProjectedRadius(b, axis)) return false;
    return true;
}

bool CircleBox(const Shape2D& circle, const Shape2D& box) {
    // Undoing the box's turn makes it axis-aligned, so a clamp finds its nearest point. With half
    // extents (1, 1) and a local centre (3, 0), that point is (1, 0) and the gap 2. A centre
    // inside the box clamps to itself, which leaves no gap.
    const glm::vec2 local = Rotate(circle.center - box.center, -box.angle);
    const glm::vec2 nearest = glm::clamp(local, -box.halfExtents, box.halfExtents);
    const glm::vec2 gap = local - nearest;
    return glm::dot(gap, gap) <= circle.radius * circle.radius;
}

} // namespace

bool Overlap(const Shape2D& a, const Shape2D& b) {
    using Kind = Shape2D::Kind;
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
        const glm::vec2 gap = a.center - b.center;
        const float reach = a.radius + b.radius;
        return glm::dot(gap, gap) <= reach * reach;
    }
    if (a.kind == Kind::Circle) return CircleBox(a, b);
    if (b.kind == Kind::Circle) return CircleBox(b, a);
    return BoxBox(a, b);
}

Collider2D::Collider2D() : creationOrder_(nextOrder++) {}

Collider2D::~Collider2D() {
    // Freed without OnDisable (a scene torn down as a whole): leave quietly.
    if (world_) world_->Remove(*this, PhysicsWorld2D::Exits::Silent);
}

void Collider2D::OnEnable() { PhysicsWorld2D::Of(gameObject().scene().engine()).Add(*this); }

void Collider2D::OnDisable() {
    if (world_) world_->Remove(*this, PhysicsWorld2D::Exits::Send);
}

Shape2D Collider2D::Placed(Shape2D::Kind kind) const {
    const Transform& t = transform();
    Shape2D shape;
    shape.kind = kind;
    // The offset passes through the transform before z is dropped.
    shape.center = glm::vec2(t.TransformPoint({offset.x, offset.y, 0}));
    shape.angle = t.eulerAngles().z;
    return shape;
}

Shape2D BoxCollider2D::WorldShape() const {
    Shape2D shape = Placed(Shape2D::Kind::Box);
    const glm::vec3 scale = transform().lossyScale();
    // Size (2, 1) under scale (-3, 1) gives (3, 0.5); a negative extent would turn round the clamp
    // bounds in CircleBox.
    shape.halfExtents = glm::abs(size * glm::vec2(scale) * 0.5f);
    return shape;
}

Shape2D CircleCollider2D::WorldShape() const {
    Shape2D shape = Placed(Shape2D::Kind::Circle);
    const glm::vec3 scale = transform().lossyScale();
    shape.radius = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y));
    return shape;
}

} // namespace engine
