#pragma once
// What a frame would show, as one number: two frames with the same signature
// draw the same pixels, so a window that has drawn one need not draw the
// next. It reads what the drawing reads: every drawn object's place and look
// (mesh, sprite, line and particle renderers, images standing in the world),
// the lights, the render settings, the resolved UI, what OnGUI drew, and the
// pointer. A particle effect with particles out changes with the game time
// itself. Materials count their writes, so a material is read as its
// identity and that count.

#include <cstdint>


namespace engine {
class Camera;
class Engine;
} // namespace engine

namespace platform {

struct UiPointer;

// The world as any camera would see it, the camera left out.
std::uint64_t WorldSignature(engine::Engine& engine);
// How a camera projects: its lens (or box), clip planes, layers and shape.
std::uint64_t ProjectionSignature(const engine::Camera& camera);
// Which camera, where it looks from and how it projects.
std::uint64_t CameraSignature(const engine::Camera& camera);
// The resolved UI, OnGUI's drawing and the pointer over them.
std::uint64_t UiSignature(engine::Engine& engine, const UiPointer& pointer);

} // namespace platform
