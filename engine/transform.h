#pragma once
// Position, rotation and scale relative to the parent. Euler angles are in
// degrees, applied about z, then x, then y (y outermost), and read back in
// [0, 360). Coordinates are left-handed, y up, z forward.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/component.h"

namespace engine {

glm::quat QuaternionFromEuler(glm::vec3 degrees);
glm::vec3 EulerFromQuaternion(const glm::quat& q); // each angle in [0, 360)
// The rotation whose forward (+z) is `forward` and whose up leans towards
// `up`; identity for a zero forward.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0, 1, 0});

class Transform;

// Told when a watched transform's world pose may have changed: its own local
// pose, its parent or any transform above it. Told at most once between two
// calls of Transform::ForgetMoves, however often the pose changes meanwhile.
class TransformObserver {
public:
    virtual void TransformMoved(Transform& moved) = 0;
    // The transform is being freed; it must not be touched again.
    virtual void TransformGone(Transform& gone) = 0;

protected:
    ~TransformObserver() = default;
};

// The local pose fields: read as plain glm values, and writing one tells its
// transform. A copy is a plain value that tells no one.
class LocalVector : public glm::vec3 {
public:
    LocalVector(Transform* owner, glm::vec3 value) : glm::vec3(value), owner_(owner) {}
    LocalVector(const LocalVector& other) : glm::vec3(other), owner_(nullptr) {}
    LocalVector& operator=(const LocalVector& value) { return *this = static_cast<const glm::vec3&>(value); }
    LocalVector& operator=(const glm::vec3& value);
    LocalVector& operator+=(const glm::vec3& delta) { return *this = glm::vec3(*this) + delta; }
    LocalVector& operator-=(const glm::vec3& delta) { return *this = glm::vec3(*this) - delta; }
    LocalVector& operator*=(const glm::vec3& factor) { return *this = glm::vec3(*this) * factor; }
    LocalVector& operator*=(float factor) { return *this = glm::vec3(*this) * factor; }
    LocalVector& operator/=(float divisor) { return *this = glm::vec3(*this) / divisor; }

private:
    Transform* owner_; // nullptr for a copy
};

class LocalRotation : public glm::quat {
public:
    LocalRotation(Transform* owner, glm::quat value) : glm::quat(value), owner_(owner) {}
    LocalRotation(const LocalRotation& other) : glm::quat(other), owner_(nullptr) {}
    LocalRotation& operator=(const LocalRotation& value) { return *this = static_cast<const glm::quat&>(value); }
    LocalRotation& operator=(const glm::quat& value);
    LocalRotation& operator*=(const glm::quat& r) { return *this = glm::quat(*this) * r; }

private:
    Transform* owner_; // nullptr for a copy
};

class Transform final : public Component {
public:
    Transform() = default;
    ~Transform() override;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Transform* parent() const { return parent_; }
    // Keeps the world pose unless worldPositionStays is false. Reparenting
    // under an inactive parent deactivates the object in the hierarchy.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    // nullptr (and an error in the log) when the index is out of range.
    Transform* GetChild(std::size_t index) const;
    Transform* Find(std::string_view childName) const; // direct children only
    Transform& root();
    bool IsChildOf(const Transform& other) const; // itself counts
    const std::vector<Transform*>& children() const { return children_; }

    LocalVector localPosition{this, {0, 0, 0}};
    LocalRotation localRotation{this, {1, 0, 0, 0}};
    LocalVector localScale{this, {1, 1, 1}};

    glm::vec3 position() const;
    void SetPosition(glm::vec3 world);
    glm::quat rotation() const;
    void SetRotation(glm::quat world);
    glm::vec3 eulerAngles() const { return EulerFromQuaternion(rotation()); }
    void SetEulerAngles(glm::vec3 degrees) { SetRotation(QuaternionFromEuler(degrees)); }
    glm::vec3 localEulerAngles() const { return EulerFromQuaternion(localRotation); }
    void SetLocalEulerAngles(glm::vec3 degrees) { localRotation = QuaternionFromEuler(degrees); }
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localToWorldMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const { return rotation() * local; }

    void Translate(glm::vec3 delta, bool worldSpace = false);
    void Rotate(glm::vec3 eulerDegrees, bool worldSpace = false);
    void LookAt(glm::vec3 worldTarget, glm::vec3 worldUp = {0, 1, 0});

    // --- change tracking ------------------------------------------------------
    // The observer (at most one: the physics world) hears of this transform's
    // moves; nullptr stops it.
    void SetObserver(TransformObserver* observer) { observer_ = observer; }
    TransformObserver* observer() const { return observer_; }
    // Every transform moved so far counts as told: the next change anywhere
    // tells the observers again.
    static void ForgetMoves() { ++moveRound_; }
    // Called by the local pose fields and by SetParent.
    void Changed();

private:
    void MarkMoved();

    friend class GameObject;
    friend class Engine;
    friend class Scene;
    Transform* parent_ = nullptr;         // cleared before the parent is freed
    std::vector<Transform*> children_;    // in sibling order
    TransformObserver* observer_ = nullptr;
    // The round in which this transform and all below it were marked moved
    // (0: never); marks of an older round are forgotten.
    std::uint64_t movedRound_ = 0;
    static inline std::uint64_t moveRound_ = 1;    // main thread only
};

} // namespace engine
