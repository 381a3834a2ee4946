#include "engine/ui/rect_transform.h"

#include "engine/transform.h"

namespace engine {

glm::vec3 RectTransform::position() const {
    if (eventCamera) return transform().position();
    return {center.x, center.y, transform().position().z};
}

void RectTransform::SetPosition(glm::vec3 world) {
    transform().SetPosition(world);
    if (const Camera* camera = eventCamera.Get()) center = glm::vec2(camera->WorldToScreenPoint(world));
    else center = glm::vec2(world);
}

} // namespace engine
