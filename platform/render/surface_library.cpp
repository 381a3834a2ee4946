#include "platform/render/surface_library.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/render/generated_image.h"
#include "platform/render/surface_noise.h"

namespace platform {

namespace {

using noise::Cellular;
using noise::Fractal;
using noise::Random;
using noise::Value;

// A texel from a place on the texture, uv in [0, 1) each way.
using Painter = glm::vec4 (*)(glm::vec2 uv);

glm::vec4 Grey(float value, float alpha = 1) { return {glm::vec3(value), alpha}; }

// Noise over the whole texture with `period` lattice cells each way.
float Fbm(glm::vec2 uv, int period, int octaves, std::uint32_t seed) {
    return Fractal(uv * static_cast<float>(period), glm::ivec2(period), octaves, seed);
}

// Blades and clumps, with paler dry patches.
glm::vec4 Grass(glm::vec2 uv) {
    const float clumps = Fbm(uv, 8, 4, 11);
    const float blades = Value(uv * 128.0f, glm::ivec2(128), 12);
    const float dry = glm::smoothstep(0.58f, 0.78f, Fbm(uv, 4, 3, 13));
    const float value = 0.6f + 0.25f * clumps + 0.18f * (blades - 0.5f);
    return glm::vec4(glm::min(glm::vec3(value) * glm::mix(glm::vec3(1), glm::vec3(1.15f, 1.05f, 0.75f), dry), 1.0f), 1);
}

// Half-metre slabs, each a shade of its own, in darker joints.
glm::vec4 Paving(glm::vec2 uv) {
    constexpr int kSlabs = 4;
    const glm::vec2 slab = uv * static_cast<float>(kSlabs);
    const glm::ivec2 cell = glm::ivec2(glm::floor(slab));
    const glm::vec2 local = slab - glm::floor(slab);
    const float edge = std::min({local.x, 1 - local.x, local.y, 1 - local.y});
    const float grain = Fbm(uv, 32, 3, 21) - 0.5f;
    if (edge < 0.025f) return Grey(0.5f + 0.1f * grain);
    const float bevel = glm::smoothstep(0.025f, 0.06f, edge);
    return Grey((0.8f + 0.14f * Random(cell.x, cell.y, 22) + 0.12f * grain) * (0.85f + 0.15f * bevel));
}

// Gravel: pebbles of many shades packed in darker grit.
glm::vec4 Path(glm::vec2 uv) {
    constexpr int kPebbles = 40;
    const glm::vec2 p = uv * static_cast<float>(kPebbles);
    const noise::Cells cells = Cellular(p, glm::ivec2(kPebbles), 31);
    const float gap = glm::smoothstep(0.02f, 0.12f, cells.second - cells.nearest);
    const float pebble = 0.68f + 0.3f * Random(cells.cell.x, cells.cell.y, 32) - 0.12f * cells.nearest;
    const float grit = Fbm(uv, 64, 2, 33);
    return Grey(glm::mix(0.45f + 0.2f * grit, pebble, gap));
}

// Boards a quarter metre wide along x, with grain, a joint in each and seams between.
glm::vec4 Wood(glm::vec2 uv) {
    constexpr int kBoards = 8;
    const float across = uv.y * kBoards;
    const int board = static_cast<int>(across);
    const float inBoard = across - static_cast<float>(board);
    const auto seed = static_cast<std::uint32_t>(41 + board * 7);
    const float grain = Fractal({uv.x * 4, uv.y * 96}, {4, 96}, 4, seed);
    const float rings = 0.5f + 0.5f * std::sin(grain * 26.0f + static_cast<float>(board) * 2.3f);
    float value = 0.62f + 0.16f * rings + 0.1f * grain + 0.08f * (Random(board, 0, 42) - 0.5f);
    const float joint = Random(board, 1, 43);
    const float toJoint = std::abs(uv.x - joint);
    if (std::min(toJoint, 1 - toJoint) < 0.004f) value *= 0.6f;
    if (inBoard < 0.05f || inBoard > 0.97f) value *= 0.55f;
    return Grey(value);
}

// Running bond: bricks a quarter metre long, light mortar between.
glm::vec4 Brick(glm::vec2 uv) {
    constexpr int kColumns = 8;
    constexpr int kRows = 16;
    const int row = static_cast<int>(uv.y * kRows);
    const float along = uv.x * kColumns + (row % 2 ? 0.5f : 0.0f);
    const int column = static_cast<int>(along) % kColumns;
    const glm::vec2 local(along - std::floor(along), uv.y * kRows - static_cast<float>(row));
    const float grain = Fbm(uv, 64, 3, 51);
    if (local.x < 0.05f || local.y < 0.13f) return Grey(0.9f + 0.08f * grain);
    const float shade = 0.62f + 0.2f * Random(column, row, 52);
    return Grey(shade + 0.14f * (grain - 0.5f) + 0.06f * (Fbm(uv, 8, 3, 53) - 0.5f));
}

// Brushed: fine streaks along x and a few faint smudges.
glm::vec4 Metal(glm::vec2 uv) {
    const float streaks = Fractal({uv.x * 2, uv.y * 160}, {2, 160}, 3, 61);
    const float smudges = Fbm(uv, 4, 4, 62);
    return Grey(0.74f + 0.16f * streaks + 0.1f * smudges);
}

// Weathered stone in irregular blocks.
glm::vec4 Stone(glm::vec2 uv) {
    constexpr int kBlocks = 5;
    const noise::Cells cells = Cellular(uv * static_cast<float>(kBlocks), glm::ivec2(kBlocks), 71, 0.7f);
    const float joint = glm::smoothstep(0.015f, 0.05f, cells.second - cells.nearest);
    const float value = 0.68f + 0.22f * Fbm(uv, 8, 5, 72) + 0.08f * Random(cells.cell.x, cells.cell.y, 73);
    return Grey(glm::mix(0.5f, value, joint));
}

// Ripples: bright wavering lines where the cells of a warped field meet.
glm::vec4 Water(glm::vec2 uv) {
    constexpr int kRipples = 6;
    const glm::vec2 warp(Fbm(uv, 4, 3, 81), Fbm(uv, 4, 3, 82));
    const glm::vec2 p = uv * static_cast<float>(kRipples) + (warp - 0.5f) * 1.2f;
    const noise::Cells cells = Cellular(p, glm::ivec2(kRipples), 83);
    const float line = 1 - glm::smoothstep(0.0f, 0.18f, cells.second - cells.nearest);
    return Grey(std::min(1.0f, 0.66f + 0.34f * line * line + 0.08f * Fbm(uv, 16, 3, 84)));
}

// A film of dust, thicker in drifts, with a few specks.
glm::vec4 Dust(glm::vec2 uv) {
    const float drifts = glm::smoothstep(0.3f, 0.72f, Fbm(uv, 6, 5, 91));
    const float specks = Random(static_cast<int>(uv.x * kSurfaceSize), static_cast<int>(uv.y * kSurfaceSize), 92);
    const float alpha = 0.45f + 0.45f * drifts + (specks > 0.96f ? 0.1f : 0.0f);
    return Grey(0.85f + 0.15f * Fbm(uv, 32, 2, 93), alpha);
}

// Smears and clots of dirt, clear in between.
glm::vec4 Dirt(glm::vec2 uv) {
    const float smears = glm::smoothstep(0.42f, 0.62f, Fbm(uv, 4, 5, 101));
    const noise::Cells clots = Cellular(uv * 24.0f, glm::ivec2(24), 102);
    const float clot = clots.nearest < 0.18f && Random(clots.cell.x, clots.cell.y, 103) > 0.7f ? 1.0f : 0.0f;
    const float alpha = std::max(smears * 0.9f, clot * 0.95f);
    return Grey(0.6f + 0.3f * Fbm(uv, 16, 3, 104) - 0.15f * clot, alpha);
}

// Brush strokes along x.
float Strokes(glm::vec2 uv, std::uint32_t seed) { return Fractal({uv.x * 2, uv.y * 48}, {2, 48}, 3, seed); }

// Wet paint: deeper than it will dry, with glossy streaks catching the light.
glm::vec4 PaintWet(glm::vec2 uv) {
    const float gloss = glm::smoothstep(0.62f, 0.8f, Fractal({uv.x * 3, uv.y * 12}, {3, 12}, 3, 111));
    return Grey(std::min(1.0f, 0.58f + 0.08f * Strokes(uv, 112) + 0.4f * gloss));
}

// Dry paint: even and matt, the strokes barely showing.
glm::vec4 PaintDry(glm::vec2 uv) { return Grey(0.9f + 0.08f * Strokes(uv, 112)); }

// Overlapping tiles in rows a fifth of a metre deep, each shaded under the one above.
glm::vec4 RoofTiles(glm::vec2 uv) {
    constexpr int kColumns = 10;
    constexpr int kRows = 10;
    const int row = static_cast<int>(uv.y * kRows);
    const float along = uv.x * kColumns + (row % 2 ? 0.5f : 0.0f);
    const glm::vec2 local(along - std::floor(along), uv.y * kRows - static_cast<float>(row));
    const float curve = 0.5f - 0.5f * std::cos(local.x * 6.2831853f);
    if (local.x < 0.04f || local.x > 0.96f) return Grey(0.4f);
    const int column = static_cast<int>(along) % kColumns;
    const float shade = 0.62f + 0.3f * (1 - local.y) + 0.08f * curve + 0.06f * Random(column, row, 121);
    return Grey(std::min(1.0f, shade * (local.y > 0.9f ? 0.75f : 1.0f)));
}

// Smooth render.
glm::vec4 Plaster(glm::vec2 uv) { return Grey(0.84f + 0.12f * Fbm(uv, 16, 5, 131)); }

// Pale, with broad diagonal reflections.
glm::vec4 Glass(glm::vec2 uv) {
    const float band = 0.5f + 0.5f * std::cos((uv.x + uv.y) * 6.2831853f * 2);
    return Grey(0.82f + 0.16f * glm::smoothstep(0.7f, 0.95f, band));
}

// A plain weave: threads over and under each other.
glm::vec4 Fabric(glm::vec2 uv) {
    constexpr int kThreads = 64;
    const glm::vec2 p = uv * static_cast<float>(kThreads);
    const glm::ivec2 cell = glm::ivec2(glm::floor(p));
    const glm::vec2 local = p - glm::floor(p);
    const bool warpOnTop = (cell.x + cell.y) % 2 == 0;
    const float across = warpOnTop ? local.x : local.y;
    const float round = std::sin(across * 3.1415927f);
    return Grey(0.68f + 0.22f * round + 0.08f * Fbm(uv, 16, 3, 141));
}

struct Surface {
    std::string_view name;
    Painter painter;
};

constexpr std::array kSurfaces = {
    Surface{"Grass", Grass},         Surface{"Paving", Paving},       Surface{"Path", Path},
    Surface{"Wood", Wood},           Surface{"Brick", Brick},         Surface{"Metal", Metal},
    Surface{"Stone", Stone},         Surface{"Water", Water},         Surface{"Dust", Dust},
    Surface{"Dirt", Dirt},           Surface{"PaintWet", PaintWet},   Surface{"PaintDry", PaintDry},
    Surface{"RoofTiles", RoofTiles}, Surface{"Plaster", Plaster},     Surface{"Glass", Glass},
    Surface{"Fabric", Fabric},
};

constexpr auto kNames = [] {
    std::array<std::string_view, kSurfaces.size()> names{};
    for (std::size_t i = 0; i < kSurfaces.size(); ++i) names[i] = kSurfaces[i].name;
    return names;
}();

std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

} // namespace

std::span<const std::string_view> SurfaceNames() { return kNames; }

bool MakeSurface(std::string_view name, GeneratedImage& image) {
    const auto found = std::find_if(kSurfaces.begin(), kSurfaces.end(), [&](const Surface& s) { return s.name == name; });
    if (found == kSurfaces.end()) return false;
    image.width = image.height = kSurfaceSize;
    image.rgba.resize(static_cast<std::size_t>(kSurfaceSize) * kSurfaceSize * 4);
    for (int y = 0; y < kSurfaceSize; ++y)
        for (int x = 0; x < kSurfaceSize; ++x) {
            // Texel centres, so the last texel is as far from the wrap as the first.
            const glm::vec2 uv = (glm::vec2(x, y) + 0.5f) / static_cast<float>(kSurfaceSize);
            const glm::vec4 texel = found->painter(uv);
            std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(y) * kSurfaceSize + x) * 4];
            for (int c = 0; c < 4; ++c) out[c] = Byte(texel[c]);
        }
    return true;
}

} // namespace platform
