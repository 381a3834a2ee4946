#pragma once

#include <glm/glm.hpp>

namespace engine {

class Camera;
class RectTransform;

namespace RectTransformUtility {

// The point of the rectangle's plane (through its world point, facing along
// its transform's forward) under a screen point. Without a camera, for UI
// drawn over the screen, it is the screen point in canvas units at the plane's depth;
// with one, where the camera's ray through the screen point meets the plane.
// The point may lie outside the rectangle's bounds. False, with the origin as
// the point, when the plane is edge-on or (with a camera) behind the camera.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera,
                                        glm::vec3& worldPoint);

} // namespace RectTransformUtility
} // namespace engine
