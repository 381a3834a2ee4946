#include "platform/render/sprite_quads.h"

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "platform/render/texture_cache.h"
#include "platform/render/world_quads.h"

namespace platform {

void AddSpriteQuads(engine::Scene& scene, const ViewPoint& view, TextureCache& textures, WorldQuads& quads) {
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy() || !view.Shows(object->layer)) continue;
        const auto* sprite = object->GetComponent<engine::SpriteRenderer>();
        if (!sprite || !sprite->IsEnabled() || !sprite->sprite) continue;
        const glm::mat4 toWorld = object->transform().localToWorldMatrix();
        auto at = [&](float x, float y) { return glm::vec3(toWorld * glm::vec4(x, y, 0, 1)); };
        quads.Quad({at(-0.5f, -0.5f), at(0.5f, -0.5f), at(0.5f, 0.5f), at(-0.5f, 0.5f)}, sprite->color,
                   textures.Get(sprite->sprite->name));
    }
}

} // namespace platform
