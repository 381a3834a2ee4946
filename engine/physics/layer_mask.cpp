/*
 * Translates between layer names and numbers through one fixed table whose index is the layer
 * number; names must match exactly, case included.
 */
#include "engine/physics/layer_mask.h"

#include <array>
#include <string>

#include "engine/log.h"

namespace engine {
namespace {

// The built-in layers first, then the game's own.
constexpr std::array<std::string_view, LayerMask::kLayerCount> kLayerNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "Ground", "Player", "Hologram", "Minimap",
};

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Slots past the listed names are empty views, which an empty name would otherwise match.
    if (name.empty()) return -1;
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (kLayerNames[static_cast<std::size_t>(layer)] == name) return layer;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return kLayerNames[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("Layer '" + std::string(name) + "' does not exist; it is left out of the mask");
            continue;
        }
        // "Ground" and "Player", layers 6 and 7, give 64 | 128 = 192; a repeated name changes
        // nothing.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

} // namespace engine
