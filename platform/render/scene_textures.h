#pragma once
// The texture names what is loaded would draw: the main textures of every
// renderer's materials, the surfaces of posed model parts, world sprites, UI
// images and raw images, in the active, persistent and prefab scenes, active
// or not. Cameras' render targets are left out: their makers own them.

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace platform {

// Sorted, each name once.
std::vector<std::string> SceneTextureNames(engine::Engine& engine);

} // namespace platform
