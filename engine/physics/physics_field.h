#pragma once
// A field of a collider or rigid body that reads as its plain value and
// counts its writes, so that the physics world reads the fields again only
// after one of them was written.

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

// Writes to any physics field, ever (main thread only).
std::uint64_t PhysicsFieldWrites();
void CountPhysicsFieldWrite();

template <class T>
class PhysicsField {
public:
    PhysicsField(T value) : value_(value) {}
    PhysicsField(const PhysicsField&) = default;
    PhysicsField& operator=(const PhysicsField& other) { return *this = other.value_; }
    PhysicsField& operator=(T value) {
        value_ = value;
        CountPhysicsFieldWrite();
        return *this;
    }
    operator const T&() const { return value_; }
    const T& get() const { return value_; }

private:
    T value_;
};

// A vector field also reads by component (center.y).
class PhysicsVector : public glm::vec3 {
public:
    PhysicsVector(glm::vec3 value) : glm::vec3(value) {}
    PhysicsVector(const PhysicsVector&) = default;
    PhysicsVector& operator=(const PhysicsVector& other) { return *this = static_cast<const glm::vec3&>(other); }
    PhysicsVector& operator=(const glm::vec3& value) {
        static_cast<glm::vec3&>(*this) = value;
        CountPhysicsFieldWrite();
        return *this;
    }
    const glm::vec3& get() const { return *this; }
};

} // namespace engine
