#pragma once
// The project's named layers. An object's layer is a number from 0 to 31
// (GameObject::layer); queries take a mask, an int whose bit n stands for
// layer n.

#include <initializer_list>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kAllLayers = ~0;
    static constexpr int kIgnoreRaycastLayer = 2;
    // What a query sees when it is given no mask: every layer but "Ignore Raycast".
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

    // The layer of that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer or a number out of range.
    static std::string_view LayerToName(int layer);
    // The mask of the named layers. An unknown name is logged and left out.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Layers out of range are in no mask.
    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < kLayerCount && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
    }
};

} // namespace engine
