/*
 * Keeps a tree of local poses and derives the world pose from it on each call by walking up
 * parent_, with nothing cached. World setters convert into the parent's space and then assign the
 * local fields; those assignments go through LocalVector and LocalRotation, which call Changed on
 * their owner. Changed and MarkMoved pass the news to the observers down the subtree, once a
 * round, until ForgetMoves starts the next one. SetParent relinks the tree, restores the world
 * pose if asked and then informs the engine.
 */
#include "engine/transform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace engine {
namespace {

// std::fmod keeps the sign, so -90 becomes 270. A tiny negative such as -1e-6 rounds to exactly
// 360 after the addition, which the second test turns into 0.
float WrapDegrees(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f) a = 0.0f;
    return a + 0.0f; // -0 reads as 0
}

} // namespace

glm::quat QuaternionFromEuler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz; // z first, then x, then y
}

glm::vec3 EulerFromQuaternion(const glm::quat& q) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // This element is -sin x. Rounding can push it slightly past 1, where std::asin would give
    // NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999995f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else { // looking straight up or down: fold the roll into the heading
        // Only y - z matters when x is 90, so (90, 30, 10) reads back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

LocalVector& LocalVector::operator=(const glm::vec3& value) {
    // The cast picks glm's own assignment; a plain one would call this operator again.
    static_cast<glm::vec3&>(*this) = value;
    if (owner_) owner_->Changed();
    return *this;
}

LocalRotation& LocalRotation::operator=(const glm::quat& value) {
    static_cast<glm::quat&>(*this) = value;
    if (owner_) owner_->Changed();
    return *this;
}

Transform::~Transform() {
    if (observer_) observer_->TransformGone(*this);
}

void Transform::Changed() {
    // Marked this round: so is everything below, and the observers were told.
    if (movedRound_ != moveRound_) MarkMoved();
}

void Transform::MarkMoved() {
    // Marked before the observer is told, so a pose written from its callback stops in Changed
    // instead of recursing. A child already marked this round has its whole subtree marked and is
    // skipped.
    movedRound_ = moveRound_;
    if (observer_) observer_->TransformMoved(*this);
    for (Transform* child : children_)
        if (child->movedRound_ != moveRound_) child->MarkMoved();
}

glm::vec3 Transform::position() const {
    const glm::vec3& local = localPosition;
    return parent_ ? parent_->TransformPoint(local) : local;
}

void Transform::SetPosition(glm::vec3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
    const glm::quat& local = localRotation;
    return parent_ ? parent_->rotation() * local : local;
}

void Transform::SetRotation(glm::quat world) {
    localRotation = parent_ ? glm::inverse(parent_->rotation()) * world : world;
}

// Multiplies axis by axis and ignores rotation, so under a turned, unevenly scaled parent it only
// approximates the true scale.
glm::vec3 Transform::lossyScale() const {
    const glm::vec3& local = localScale;
    return parent_ ? parent_->lossyScale() * local : local;
}

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                      glm::scale(glm::mat4(1.0f), localScale);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

// Point by point up the chain rather than through matrices: the same result
// (each level is translate * rotate * scale), at a fraction of the cost, and
// physics queries do this for every collider.
glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    const glm::vec3 inParent = localPosition + localRotation * (localScale * local);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse: the ancestors first, then this level's translation, rotation
// and scale.
glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    const glm::vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const glm::vec3 scaled = glm::inverse(localRotation) * (inParent - localPosition);
    // A flattened axis has no inverse; the point lands on its plane.
    return {localScale.x != 0 ? scaled.x / localScale.x : 0, localScale.y != 0 ? scaled.y / localScale.y : 0,
            localScale.z != 0 ? scaled.z / localScale.z : 0};
}

void Transform::Translate(glm::vec3 delta, bool worldSpace) {
    // A local delta is turned but not scaled, so its length is in world units.
    SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(glm::vec3 eulerDegrees, bool worldSpace) {
    const glm::quat r = QuaternionFromEuler(eulerDegrees);
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    if (worldSpace) SetRotation(r * rotation());
    else localRotation = localRotation * r;
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    if (glm::length(forward) < 1e-6f) return {1, 0, 0, 0};
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    // Looking straight along `up`: any right will do; take one about z.
    if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, 1), f);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    // The columns are where x, y and z end up, so +z lands on f.
    return glm::quat_cast(glm::mat3(r, u, f));
}

void Transform::LookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
    const glm::vec3 dir = worldTarget - position();
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(LookRotation(dir, worldUp));
}

Transform* Transform::GetChild(std::size_t index) const {
    if (index >= children_.size()) {
        Log::Error("Transform child out of bounds: '" + name() + "' has " + std::to_string(children_.size()) +
                   " children, index " + std::to_string(index) + " asked");
        return nullptr;
    }
    return children_[index];
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : children_)
        if (c->name() == childName) return c;
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // IsChildOf counts the transform itself, so parenting to itself is refused too; a cycle would
    // make the walks up parent_ endless.
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("Cannot make '" + name() + "' a child of its own descendant '" + newParent->name() + "'");
        return;
    }
    // Taken before relinking, since these walks would otherwise go through the new parent.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    const bool wasActive = gameObject().activeInHierarchy();

    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    Changed(); // a new chain above, whether or not the local pose follows

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // A world scale of 6 under a parent of 2 gives 3 here; an axis the parent flattens gets 0.
        const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        localScale = glm::vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                               ps.z != 0 ? worldScale.z / ps.z : 0);
    }
    Engine& engine = gameObject().scene().engine();
    // Called last, so the engine meets the final links and pose.
    engine.OnReparented(gameObject(), wasActive);
}

} // namespace engine
