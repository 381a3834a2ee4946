#pragma once
// Pictures standing in the world: sprite renderers as quads of their sprite's
// texture, tinted by their colour, one unit square in the object's own x-y
// plane sized by its scale; and images outside the UI (an object with an
// image and no rect transform, such as the bar over an item being worked),
// which face the eye, as wide and high as the object's scale, and show their
// fill.

namespace engine {
class Scene;
}

namespace platform {

class TextureCache;
class WorldQuads;
struct ViewPoint;

void AddSpriteQuads(engine::Scene& scene, const ViewPoint& view, TextureCache& textures, WorldQuads& quads);

} // namespace platform
