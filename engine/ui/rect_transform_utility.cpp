/*
 * Intersects the plane of a UI rectangle with a line through a screen point, which comes from the
 * camera or, without one, runs straight along the depth in canvas units.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/ray.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"

namespace engine::RectTransformUtility {

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera,
                                        glm::vec3& worldPoint) {
    worldPoint = glm::vec3(0);
    const glm::vec3 normal = rect.transform().rotation() * glm::vec3(0, 0, 1);
    // Over the screen the line through the point runs along the depth both
    // ways, in canvas units (the transforms' space).
    const Engine* engine = Engine::CurrentOrNull();
    const float scale = engine ? const_cast<Engine*>(engine)->ui().scaleFactor() : 1.0f;
    const Ray ray = camera ? camera->ScreenPointToRay(glm::vec3(screenPoint, 0))
                           : Ray{glm::vec3(screenPoint / scale, 0), glm::vec3(0, 0, 1)};
    const float facing = glm::dot(normal, ray.direction);
    if (std::abs(facing) < 1e-6f) return false;
    // At scale 2 without a camera, the screen point (960, 540) starts the line at (480, 270, 0); a
    // plane facing z at depth 5 gives distance 5 and the point (480, 270, 5).
    const float distance = glm::dot(rect.position() - ray.origin, normal) / facing;
    // Only a camera's ray has a front; over the screen a negative distance is a valid hit.
    if (camera && distance < 0) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

} // namespace engine::RectTransformUtility
