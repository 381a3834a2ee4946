#pragma once
// The surfaces the world is drawn with, made in code: grey-to-white images
// (dust and dirt carry their own coverage in alpha) that a material's colour
// tints, each repeating seamlessly over the two metres the mesh shader maps
// one texture to. A file of the same name in assets/textures still wins.

#include <span>
#include <string_view>

namespace platform {

inline constexpr int kSurfaceSize = 256; // texels a side: 128 to the metre

// Every name MakeSurface answers, in a fixed order.
std::span<const std::string_view> SurfaceNames();

} // namespace platform
