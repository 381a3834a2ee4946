#pragma once
// Where a pixel of a view lies in the world, found from what the rasterizer
// hands every pixel anyway (its window position, depth and 1/w) rather than
// from a position each vertex hands on: on a software renderer each value a
// vertex hands on costs every triangle's setup.
//
//     world = base + rays * (ndc.x * d, ndc.y * d, ndc.z, d)
//
// with ndc the pixel's normalised device coordinates and d = 1 / w (the
// pixel's distance along a perspective view, 1 for an orthographic one). A
// perspective view's rays start at the eye, scaled so that one unit of d is
// one unit along the view: no depth buffer precision is leaned on. An
// orthographic view is affine in ndc, depth included.

#include <glm/glm.hpp>

namespace platform {

struct PixelToWorld {
    glm::vec3 base{0.0f};
    glm::mat4x3 rays{0.0f};
    glm::vec2 pixelToNdc{0.0f}; // 2 / the viewport's size, its origin at 0

    // `viewProjection` of a perspective view (w grows with the distance
    // along it) or an orthographic one (w is 1); `viewport` in pixels.
    static PixelToWorld Of(const glm::mat4& viewProjection, bool orthographic, glm::ivec2 viewport);
    // The same sum on the CPU: `window` is the pixel's position and depth
    // (0 to 1), `inverseW` its 1 / w.
    glm::vec3 At(glm::vec3 window, float inverseW) const;
};

} // namespace platform
