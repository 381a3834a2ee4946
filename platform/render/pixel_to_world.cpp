#include "platform/render/pixel_to_world.h"

namespace platform {

namespace {

glm::dvec3 Unproject(const glm::dmat4& inverse, glm::dvec3 ndc) {
    const glm::dvec4 world = inverse * glm::dvec4(ndc, 1.0);
    return glm::dvec3(world) / world.w;
}

} // namespace

PixelToWorld PixelToWorld::Of(const glm::mat4& viewProjection, bool orthographic, glm::ivec2 viewport) {
    PixelToWorld to;
    to.pixelToNdc = 2.0f / glm::vec2(glm::max(viewport, glm::ivec2(1)));
    // In doubles: the eye may stand far from the origin.
    const glm::dmat4 inverse = glm::inverse(glm::dmat4(viewProjection));
    if (orthographic) {
        const glm::dvec3 centre = Unproject(inverse, {0, 0, 0});
        to.base = glm::vec3(centre);
        to.rays[0] = glm::vec3(Unproject(inverse, {1, 0, 0}) - centre);
        to.rays[1] = glm::vec3(Unproject(inverse, {0, 1, 0}) - centre);
        to.rays[2] = glm::vec3(Unproject(inverse, {0, 0, 1}) - centre);
        return to;
    }
    // The eye is where w is 0: the view's rays meet there.
    const glm::dvec4 eye = inverse * glm::dvec4(0, 0, -1, 0);
    const glm::dvec3 origin = glm::dvec3(eye) / eye.w;
    const glm::dvec4 wRow = glm::transpose(glm::dmat4(viewProjection))[3];
    // Through a pixel, the step along its ray that raises w by one.
    auto ray = [&](double x, double y) {
        const glm::dvec3 along = Unproject(inverse, {x, y, 0}) - origin;
        return along / glm::dot(glm::dvec3(wRow), along);
    };
    const glm::dvec3 centre = ray(0, 0);
    to.base = glm::vec3(origin);
    to.rays[0] = glm::vec3(ray(1, 0) - centre);
    to.rays[1] = glm::vec3(ray(0, 1) - centre);
    to.rays[3] = glm::vec3(centre);
    return to;
}

glm::vec3 PixelToWorld::At(glm::vec3 window, float inverseW) const {
    const glm::vec2 ndc = glm::vec2(window) * pixelToNdc - 1.0f;
    const float d = 1.0f / inverseW;
    return base + rays * glm::vec4(ndc * d, window.z * 2 - 1, d);
}

} // namespace platform
