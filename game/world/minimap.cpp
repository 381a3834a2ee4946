/*
 * Places the map camera from the player's transform in LateUpdate and changes its orthographic
 * size on the zoom clicks; the two share no state.
 */
#include "game/world/minimap.h"

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"

namespace Corvane {
namespace {

constexpr float kZoomStep = 5;
constexpr float kSmallestSize = 30;
constexpr float kLargestSize = 70;

// Looked up at each click; when it is null the error is logged here and the callers change
// nothing.
engine::Camera* MapCamera(engine::Behaviour& minimap) {
    auto* camera = minimap.GetComponent<engine::Camera>();
    if (!camera) engine::Log::Error("Minimap: no Camera on '" + minimap.gameObject().name + "' to zoom");
    return camera;
}

} // namespace

void Minimap::LateUpdate() {
    const engine::Transform* target = player.Get();
    if (!target) return;
    const glm::vec3 over = target->position();
    // Only x and z come from the player, so climbing does not lift the map camera.
    transform().SetPosition({over.x, transform().position().y, over.z});
    transform().SetEulerAngles({90, target->eulerAngles().y, 0});
}

void Minimap::Click_ZoomIn() {
    engine::Camera* camera = MapCamera(*this);
    // Tested before the step: 35 goes to 30, and 30 stays.
    if (camera && camera->orthographicSize > kSmallestSize) camera->orthographicSize -= kZoomStep;
}

void Minimap::Click_ZoomOut() {
    engine::Camera* camera = MapCamera(*this);
    if (camera && camera->orthographicSize < kLargestSize) camera->orthographicSize += kZoomStep;
}

} // namespace Corvane
