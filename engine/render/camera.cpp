#include "engine/render/camera.h"

#include <cmath>
#include <vector>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/transform.h"

namespace engine {
namespace {

constexpr float kOnCameraPlane = 1e-5f; // world units

// In the order they woke, which is creation order within a scene build. Stale
// entries are dropped when the next camera wakes.
std::vector<Ref<Camera>>& WokenCameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

} // namespace

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    const int height = Screen::height();
    return height > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(height) : 1.0f;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

glm::vec2 Camera::HalfExtents() const {
    const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const Transform& t = transform();
    const glm::vec3 local = glm::inverse(t.rotation()) * (world - t.position());
    const glm::vec2 half = HalfExtents();
    if (orthographic) return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, local.z};
    // A point on the camera plane has no projection: it reads as the centre,
    // at depth 0. The margin absorbs the rounding of the camera's rotation.
    if (std::abs(local.z) < kOnCameraPlane) return {0.5f, 0.5f, 0.0f};
    // Dividing by a negative depth mirrors points behind the camera through
    // the centre, which callers rely on to point at them.
    return {local.x / (local.z * half.x) * 0.5f + 0.5f, local.y / (local.z * half.y) * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    const Transform& t = transform();
    const glm::vec2 half = HalfExtents();
    const glm::vec2 offset = (glm::vec2(viewport) - 0.5f) * 2.0f * half;
    const float depth = viewport.z;
    const glm::vec3 local = orthographic ? glm::vec3(offset, depth) : glm::vec3(offset * depth, depth);
    return t.position() + t.rotation() * local;
}

Ray Camera::ScreenPointToRay(glm::vec3 screen) const {
    const Transform& t = transform();
    const glm::vec2 viewport = {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight())};
    const glm::vec2 offset = (viewport - 0.5f) * 2.0f * HalfExtents();
    if (orthographic)
        return {t.position() + t.rotation() * glm::vec3(offset, nearClipPlane), t.forward()};
    const glm::vec3 throughUnitDepth = glm::vec3(offset, 1.0f);
    return {t.position() + t.rotation() * (throughUnitDepth * nearClipPlane),
            glm::normalize(t.rotation() * throughUnitDepth)};
}

Camera* Camera::main() {
    for (const Ref<Camera>& ref : WokenCameras()) {
        Camera* camera = ref.Get();
        if (camera && camera->IsActiveAndEnabled() && camera->gameObject().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

void Camera::Awake() {
    std::vector<Ref<Camera>>& cameras = WokenCameras();
    std::erase_if(cameras, [](const Ref<Camera>& ref) { return !ref; });
    cameras.emplace_back(this);
}

} // namespace engine
