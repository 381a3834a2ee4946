/*
 * Turns a scene's sprite renderers and world-placed images into textured quads appended to a
 * WorldQuads. AddSpriteQuads picks the objects the view shows and passes each component to its
 * helper: sprites lie in their object's own plane, while images are laid along the view's axes.
 */
#include "platform/render/sprite_quads.h"

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "platform/render/texture_cache.h"
#include "platform/render/world_quads.h"

namespace platform {

namespace {

// The caller has checked that sprite.sprite is set; it is dereferenced here unchecked.
void AddSprite(const engine::GameObject& object, const engine::SpriteRenderer& sprite, TextureCache& textures,
               WorldQuads& quads) {
    const glm::mat4 toWorld = object.transform().localToWorldMatrix();
    auto at = [&](float x, float y) { return glm::vec3(toWorld * glm::vec4(x, y, 0, 1)); };
    // A unit square centred on the object's origin, its corners running bottom left, bottom right,
    // top right, top left, the order AddWorldImage keeps too.
    quads.Quad({at(-0.5f, -0.5f), at(0.5f, -0.5f), at(0.5f, 0.5f), at(-0.5f, 0.5f)}, sprite.color,
               textures.Get(sprite.sprite->name));
}

// Horizontal and vertical fills cut the quad; a radial fill shows whole once
// anything of it does, as a bar in the world has no use for a sweep.
void AddWorldImage(const engine::GameObject& object, const engine::Image& image, const ViewPoint& view,
                   TextureCache& textures, WorldQuads& quads) {
    const float fill = image.fillAmount();
    if (fill <= 0) return;
    const engine::Transform& transform = object.transform();
    const glm::vec3 scale = transform.lossyScale();
    const glm::vec3 centre = transform.position();
    // Only the object's position and scale are used, so the image faces the view however the
    // object is turned.
    const glm::vec3 right = view.right * scale.x;
    const glm::vec3 up = view.up * scale.y;
    glm::vec2 min{0, 0};
    glm::vec2 max{1, 1};
    if (image.fillMethod == engine::FillMethod::Horizontal) {
        // Origin 1 keeps the far end: a fill of 0.25 gives min.x = 0.75, the right-hand quarter.
        // Any other origin gives max.x = 0.25, the left-hand one.
        if (image.fillOrigin == 1) min.x = 1 - fill;
        else max.x = fill;
    } else if (image.fillMethod == engine::FillMethod::Vertical) {
        if (image.fillOrigin == 1) min.y = 1 - fill;
        else max.y = fill;
    }
    auto at = [&](float u, float v) { return centre + right * (u - 0.5f) + up * (v - 0.5f); };
    const unsigned texture = image.sprite ? textures.Get(image.sprite->name) : textures.white();
    quads.Quad({at(min.x, min.y), at(max.x, min.y), at(max.x, max.y), at(min.x, max.y)}, image.color, texture);
}

} // namespace

void AddSpriteQuads(engine::Scene& scene, const ViewPoint& view, TextureCache& textures, WorldQuads& quads) {
    // Either component may be missing on an object, hence the null checks; one with both can add
    // two quads, the sprite's first.
    for (engine::GameObject* object : scene.ObjectsWith<engine::SpriteRenderer, engine::Image>()) {
        if (!object->activeInHierarchy() || !view.Shows(object->layer)) continue;
        const auto* sprite = object->GetComponent<engine::SpriteRenderer>();
        if (sprite && sprite->IsEnabled() && sprite->sprite) AddSprite(*object, *sprite, textures, quads);
        const auto* image = object->GetComponent<engine::Image>();
        // An image whose object has a RectTransform is left out here.
        if (image && image->IsEnabled() && !object->GetComponent<engine::RectTransform>())
            AddWorldImage(*object, *image, view, textures, quads);
    }
}

} // namespace platform
