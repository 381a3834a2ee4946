#pragma once
// Line renderers as flat ribbons of their width and material colour, each
// segment turned about its own length to face the camera.

namespace engine {
class Scene;
}

namespace platform {

class TextureCache;
class WorldQuads;
struct ViewPoint;

void AddLineRibbons(engine::Scene& scene, const ViewPoint& view, TextureCache& textures, WorldQuads& quads);

} // namespace platform
