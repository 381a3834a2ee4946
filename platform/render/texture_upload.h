#pragma once
// A texture made from levels prepared on the CPU: each level given as it is,
// so the driver makes no mipmaps of its own (on a software renderer that
// runs on the drawing thread, through shaders it first has to compile).
// Trilinear when there are mipmaps, else linear.

#include <vector>

#include "platform/render/mip_chain.h"

namespace platform {

enum class TextureTexels { Rgba, Red };
enum class TextureEdges { Repeat, Clamp };

// Needs a current OpenGL context; leaves the new texture bound.
unsigned UploadTexture(const std::vector<MipLevel>& levels, TextureTexels texels, TextureEdges edges);

} // namespace platform
