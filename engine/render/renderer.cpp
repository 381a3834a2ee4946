/*
 * Gives a renderer its own materials on demand: both readers pass slots through MakeOwn, which
 * leaves empty or already owned ones alone.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <memory>

namespace engine {

void Renderer::MakeOwn(MaterialRef& slot) {
    if (!slot || std::find(ownCopies_.begin(), ownCopies_.end(), slot) != ownCopies_.end()) return;
    auto copy = std::make_shared<Material>(*slot);
    copy->name = slot->name + " (Instance)";
    // Must precede the move below, which empties copy.
    ownCopies_.push_back(copy);
    slot = std::move(copy);
}

const std::vector<MaterialRef>& Renderer::materials() {
    for (MaterialRef& slot : sharedMaterials) MakeOwn(slot);
    return sharedMaterials;
}

MaterialRef Renderer::material() {
    if (sharedMaterials.empty()) return nullptr;
    MakeOwn(sharedMaterials.front());
    return sharedMaterials.front();
}

} // namespace engine
