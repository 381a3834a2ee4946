/*
 * Walks every object of the active, persistent and asset scenes and gathers texture names into two
 * sets: those that something shows, and those that a camera renders into. Collect fills both sets
 * for one object, and SceneTextureNames returns the first less the second. It only reads the
 * scenes and loads nothing itself.
 */
#include "platform/render/scene_textures.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string_view>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"

namespace platform {

namespace {

// Adds to both sets and never removes, so one pair serves all scenes and a name met twice is kept
// once. `parts` is scratch space, lent by the caller so that its storage is reused from object to
// object.
void Collect(const engine::GameObject& object, std::set<std::string, std::less<>>& names,
             std::set<std::string, std::less<>>& targets, std::vector<engine::PosedPart>& parts) {
    std::vector<engine::Renderer*> renderers;
    object.GetComponents(renderers);
    for (const engine::Renderer* renderer : renderers) {
        // The shared slots: reading materials() would make the renderer copies of its own.
        for (const engine::MaterialRef& material : renderer->sharedMaterials)
            if (material && material->mainTexture()) names.insert(material->mainTexture()->name);
        if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(renderer); sprite && sprite->sprite)
            names.insert(sprite->sprite->name);
    }
    if (const auto* filter = object.GetComponent<engine::MeshFilter>()) {
        // Emptied first, or the loop below could read the parts of an earlier object.
        parts.clear();
        engine::PoseModel(*filter, parts);
        for (const engine::PosedPart& part : parts)
            if (!part.surface.empty()) names.emplace(part.surface);
    }
    if (const auto* image = object.GetComponent<engine::Image>(); image && image->sprite) names.insert(image->sprite->name);
    if (const auto* raw = object.GetComponent<engine::RawImage>(); raw && raw->texture) names.insert(raw->texture->name);
    if (const auto* camera = object.GetComponent<engine::Camera>(); camera && camera->targetTexture)
        targets.insert(camera->targetTexture->name);
}

} // namespace

std::vector<std::string> SceneTextureNames(engine::Engine& engine) {
    std::set<std::string, std::less<>> names;
    std::set<std::string, std::less<>> targets;
    std::vector<engine::PosedPart> parts;
    // The subtraction waits until all three scenes are walked, as a camera in a later one may
    // render into a texture that an earlier one shows.
    for (engine::Scene* scene : {&engine.activeScene(), &engine.persistentScene(), &engine.assetScene()})
        for (const std::unique_ptr<engine::GameObject>& object : scene->objects()) Collect(*object, names, targets, parts);
    std::vector<std::string> wanted;
    // Needs both ranges sorted alike, which the sets ensure. Names {a, b, c} less targets {b, d}
    // give {a, c}: a target that nothing shows has no effect.
    std::set_difference(names.begin(), names.end(), targets.begin(), targets.end(), std::back_inserter(wanted));
    return wanted;
}

} // namespace platform
