/*
 * Gathers into one comparable value what an object's posed parts depend on, so that a later frame
 * can tell by equality whether they still hold.
 */
#include "platform/render/pose_key.h"

#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"

namespace platform {

PoseKey KeyOf(const engine::MeshRenderer& renderer, const glm::mat4& world, const engine::MeshFilter* filter,
              engine::ModelDetail seen, engine::ModelDetail cast) {
    PoseKey key;
    key.renderer = &renderer;
    key.world = world;
    key.outlined = renderer.outlined;
    key.outlineColor = renderer.outlineColor;
    key.materialCount = renderer.sharedMaterials.size();
    // Only the first kMaterials are stamped, but the count stays whole: six materials give four
    // stamps and a count of 6, which Keepable refuses.
    for (std::size_t i = 0; i < key.materialCount && i < PoseKey::kMaterials; ++i) {
        const engine::Material* material = renderer.sharedMaterials[i].get();
        // The change count catches a material edited in place, whose address stays the same.
        key.materials[i] = {material, material ? material->changes() : 0};
    }
    // Tells a missing filter from one whose values equal the key's defaults.
    key.filtered = filter != nullptr;
    if (filter) {
        key.primitive = filter->primitive;
        key.size = filter->size;
        key.center = filter->center;
        key.materialSlot = filter->materialSlot;
        key.pose = filter->pose;
    }
    key.seen = seen;
    key.cast = cast;
    key.library = engine::ModelLibrary::Revision();
    return key;
}

} // namespace platform
