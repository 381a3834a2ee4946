/*
 * Turns the line renderers a view shows into quads for WorldQuads, one for each segment.
 * AddLineRibbons picks the lines and their textures, AddLine works out the corners. Segments are
 * built independently, so nothing joins them at a bend.
 */
#include "platform/render/line_ribbons.h"

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/render/line_renderer.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "platform/render/texture_cache.h"
#include "platform/render/world_quads.h"

namespace platform {

namespace {

// Below this length a vector has no dependable direction, and normalising one of zero length would
// give NaN corners.
constexpr float kShortest = 1e-5f;

void AddLine(const engine::LineRenderer& line, const ViewPoint& view, unsigned texture, WorldQuads& quads) {
    const auto& points = line.positions();
    if (points.size() < 2) return;
    const engine::MaterialRef material = line.sharedMaterial();
    const glm::vec4 color = material ? material->color() : glm::vec4(1);
    const glm::mat4 toWorld = line.useWorldSpace ? glm::mat4(1.0f) : line.transform().localToWorldMatrix();
    const float last = static_cast<float>(points.size() - 1);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec3 a = glm::vec3(toWorld * glm::vec4(points[i], 1));
        const glm::vec3 b = glm::vec3(toWorld * glm::vec4(points[i + 1], 1));
        const glm::vec3 along = b - a;
        if (glm::length(along) < kShortest) continue;
        // Perpendicular both to the segment and to the sight line at its middle, so the ribbon
        // shows its full width to the viewer.
        glm::vec3 side = glm::cross(along, view.ToViewer((a + b) * 0.5f));
        if (glm::length(side) < kShortest) continue; // seen end on
        side = glm::normalize(side);
        const float ta = static_cast<float>(i) / last;
        const float tb = static_cast<float>(i + 1) / last;
        // Half the width, as it is laid off to both sides. It follows the point's index, not the
        // distance along the line: widths 2 to 1 over three points give 0.75 at the middle one
        // wherever it lies. The transform's scale does not affect it.
        const float wa = 0.5f * glm::mix(line.startWidth, line.endWidth, ta);
        const float wb = 0.5f * glm::mix(line.startWidth, line.endWidth, tb);
        quads.Quad({a - side * wa, b - side * wb, b + side * wb, a + side * wa}, color, texture);
    }
}

} // namespace

void AddLineRibbons(engine::Scene& scene, const ViewPoint& view, TextureCache& textures, WorldQuads& quads) {
    for (engine::GameObject* object : scene.ObjectsWith<engine::LineRenderer>()) {
        if (!object->activeInHierarchy() || !view.Shows(object->layer)) continue;
        const auto* line = object->GetComponent<engine::LineRenderer>();
        if (!line || !line->IsEnabled()) continue;
        const engine::MaterialRef material = line->sharedMaterial();
        const engine::TextureRef texture = material ? material->mainTexture() : nullptr;
        AddLine(*line, view, texture ? textures.Get(texture->name) : textures.white(), quads);
    }
}

} // namespace platform
