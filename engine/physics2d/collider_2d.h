#pragma once
// Shapes in the x-y plane that take part in planar trigger contacts (the UI's
// plane: a wheel's pegs passing its needle). A collider is in the planar
// world while it is enabled on an object active in the hierarchy. Its pose
// is its transform's world position and z angle, its size scaled by the
// transform's x and y scale, read at every step.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/component.h"

namespace engine {

class PhysicsWorld2D;

// A collider's shape in the plane, scale applied.
struct Shape2D {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    glm::vec2 center{0.0f};
    float angle = 0;             // degrees, counter-clockwise
    glm::vec2 halfExtents{0.5f}; // box
    float radius = 0.5f;         // circle
};

class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    bool isTrigger = false;
    glm::vec2 offset{0.0f}; // in the object's local frame

    bool IsSimulated() const { return world_ != nullptr; }
    std::uint64_t creationOrder() const { return creationOrder_; }
    virtual Shape2D WorldShape() const = 0;

    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider2D();
    // The centre and z angle of the collider in the world.
    Shape2D Placed(Shape2D::Kind kind) const;

private:
    friend class PhysicsWorld2D;
    PhysicsWorld2D* world_ = nullptr; // set while simulated
    std::uint64_t creationOrder_;
};

class BoxCollider2D final : public Collider2D {
public:
    glm::vec2 size{1.0f};
    Shape2D WorldShape() const override;
};

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;
    Shape2D WorldShape() const override;
};

// Whether two shapes overlap; touching counts.
bool Overlap(const Shape2D& a, const Shape2D& b);

} // namespace engine
