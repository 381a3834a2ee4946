#pragma once
// What an OnCollision* message tells about the other side of a contact.
// Pointers are valid for the duration of the message only.

#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f}; // from the other collider towards this one
    float separation = 0;   // negative while they overlap
};

struct Collision {
    Collider* collider = nullptr;   // the other collider
    Rigidbody* rigidbody = nullptr; // its body, if any
    // The other collider's body's transform if it has one, else its own.
    Transform* transform = nullptr;
    // Empty in an exit.
    std::vector<ContactPoint> contacts;

    GameObject& gameObject() const;
};

} // namespace engine
