#pragma once
// Particle systems as billboards facing the camera. Nothing is kept between
// frames: particle n of an effect leaves at play time + n / rate from a spot
// in the effect's box picked by n alone, and moves along the effect's up at
// its speed until its lifetime is out, so the same game time draws the same
// particles. Stopping lets those out finish; clearing removes them.

namespace engine {
class Scene;
}

namespace platform {

class TextureCache;
class WorldQuads;
struct ViewPoint;

// The most particles one effect shows at once.
inline constexpr int kMaxParticlesPerSystem = 4096;

void AddParticleBillboards(engine::Scene& scene, const ViewPoint& view, double now, TextureCache& textures,
                           WorldQuads& quads);

} // namespace platform
