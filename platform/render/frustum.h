#pragma once
// The six planes of a view-projection's clip volume, for culling bounding
// spheres in world units. Planes point inwards; a sphere is out when it lies
// wholly behind any one of them.

#include <array>

#include <glm/glm.hpp>

namespace platform {

class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection) {
        const glm::mat4 m = glm::transpose(viewProjection);
        // Gribb and Hartmann: each plane is the last row plus or minus another.
        planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
        for (glm::vec4& plane : planes_) plane /= glm::length(glm::vec3(plane));
    }

    bool Sees(glm::vec3 centre, float radius) const {
        for (const glm::vec4& plane : planes_)
            if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
        return true;
    }

    // The sphere moved anywhere from where it is to `sweep` further: what a
    // sphere's shadow may cross on its way from it along the light.
    bool SeesSwept(glm::vec3 centre, float radius, glm::vec3 sweep) const {
        for (const glm::vec4& plane : planes_) {
            const float from = glm::dot(glm::vec3(plane), centre) + plane.w;
            const float to = from + glm::dot(glm::vec3(plane), sweep);
            if (from < -radius && to < -radius) return false;
        }
        return true;
    }

private:
    std::array<glm::vec4, 6> planes_;
};

// The sphere around a unit mesh of `radius` placed by `model`: its centre
// moved and its radius grown by the largest of the axes' scales.
struct BoundingSphere {
    glm::vec3 centre;
    float radius;
};

inline BoundingSphere PlacedSphere(const glm::mat4& model, float radius) {
    const float scale = glm::sqrt(glm::max(glm::max(glm::dot(glm::vec3(model[0]), glm::vec3(model[0])),
                                                    glm::dot(glm::vec3(model[1]), glm::vec3(model[1]))),
                                           glm::dot(glm::vec3(model[2]), glm::vec3(model[2]))));
    return {glm::vec3(model[3]), radius * scale};
}

} // namespace platform
