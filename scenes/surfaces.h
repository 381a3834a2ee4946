#pragma once
// The surfaces the world is drawn with, by texture name: each a grey-to-white
// image that repeats every two metres and takes the material's colour, made
// by the platform when no file of that name is in assets/textures.

#include <string_view>

namespace surface {
inline constexpr std::string_view kGrass = "Grass";
inline constexpr std::string_view kPaving = "Paving";      // half-metre slabs: walkways, the pool's edge
inline constexpr std::string_view kPath = "Path";          // gravel
inline constexpr std::string_view kWood = "Wood";          // boards along x: benches, fences, tables, doors
inline constexpr std::string_view kBrick = "Brick";
inline constexpr std::string_view kPlaster = "Plaster";    // rendered walls of buildings
inline constexpr std::string_view kMetal = "Metal";        // brushed: machines, gates, bins
inline constexpr std::string_view kStone = "Stone";        // the fountain, ledges
inline constexpr std::string_view kWater = "Water";        // ripples; scrolled by a WaterScript
inline constexpr std::string_view kRoofTiles = "RoofTiles";
inline constexpr std::string_view kGlass = "Glass";
inline constexpr std::string_view kFabric = "Fabric";      // cushions, awnings, clothes
// Layers with their coverage in alpha, over a thing to clean.
inline constexpr std::string_view kDust = "Dust";
inline constexpr std::string_view kDirt = "Dirt";
// Fresh paint, darker and glossy, and the same paint dry.
inline constexpr std::string_view kPaintWet = "PaintWet";
inline constexpr std::string_view kPaintDry = "PaintDry";
} // namespace surface
