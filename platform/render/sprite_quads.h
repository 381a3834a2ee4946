#pragma once
// Sprite renderers as quads of their sprite's texture, tinted by their
// colour: one unit square in the object's own x-y plane, sized by its scale.

namespace engine {
class Scene;
}

namespace platform {

class TextureCache;
class WorldQuads;
struct ViewPoint;

void AddSpriteQuads(engine::Scene& scene, const ViewPoint& view, TextureCache& textures, WorldQuads& quads);

} // namespace platform
