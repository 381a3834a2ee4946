#pragma once
// Position, rotation and scale relative to the parent. Euler angles are in
// degrees, applied about z, then x, then y (y outermost), and read back in
// [0, 360). Coordinates are left-handed, y up, z forward.

#include <cstddef>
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

class Transform final : public Component {
public:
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

    glm::vec3 localPosition = {0, 0, 0};
    glm::quat localRotation = {1, 0, 0, 0};
    glm::vec3 localScale = {1, 1, 1};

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

private:
    friend class GameObject;
    friend class Engine;
    friend class Scene;
    Transform* parent_ = nullptr;         // cleared before the parent is freed
    std::vector<Transform*> children_;    // in sibling order
};

} // namespace engine
