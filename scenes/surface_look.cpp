/*
 * Keeps a surface's look in step with an item's fill bar: a dust layer's alpha follows the bar's
 * amount, and wet paint turns dry once the bar has been still long enough. Both behaviours read
 * the bar in LateUpdate and write straight to materials, so they rely on those materials not being
 * shared with other objects.
 */
#include "scenes/surface_look.h"

#include <string>

#include "engine/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "scenes/look.h"
#include "scenes/surfaces.h"

namespace {

constexpr float kLayerClearance = 0.02f; // each way, so the layer never fights the surface under it

bool Shows(const engine::Material& material, std::string_view surface) {
    const engine::TextureRef texture = material.mainTexture();
    return texture && texture->name == surface;
}

} // namespace

void DustLayer::LateUpdate() {
    const Corvane::ItemScript* target = item.Get();
    const engine::Image* bar = target ? target->imageToFill.Get() : nullptr;
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!bar || !renderer) return;
    // The layer's own material (AddDustLayer gives it one), so nothing else fades with it.
    if (const engine::MaterialRef& material = renderer->sharedMaterial()) {
        glm::vec4 color = material->color();
        // With an opacity of 0.8 and a quarter of the bar left, alpha is 0.2.
        color.a = opacity * bar->fillAmount();
        material->SetColor(color);
    }
}

DustLayer& AddDustLayer(engine::Scene& scene, Corvane::ItemScript& item, glm::vec3 size, std::string_view surface) {
    engine::GameObject& layer = scene.CreateObject(item.gameObject().name + " " + std::string(surface), &item.transform());
    layer.AddComponent<engine::MeshRenderer>().sharedMaterials = {engine::MakeMaterial(layer.name)};
    // The clearance counts on both sides, so a side of 1 becomes 1.04.
    engine::MeshRenderer& renderer =
        SetLook(layer, engine::PrimitiveType::Box, size + glm::vec3(2 * kLayerClearance), look::kDust);
    SetSurface(renderer, surface);
    auto& dust = layer.AddComponent<DustLayer>();
    dust.item = &item;
    return dust;
}

void PaintDrying::LateUpdate() {
    const Corvane::ItemScript* target = item.Get();
    if (const engine::Image* bar = target ? target->imageToFill.Get() : nullptr) {
        // The first reading has nothing to be compared with, as lastFill_ starts at -1, so a bar
        // merely found at some amount does not count as paint going on.
        if (lastFill_ >= 0 && bar->fillAmount() != lastFill_) lastMoved_ = engine::Time::time();
        lastFill_ = bar->fillAmount();
    }
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    const bool dry = engine::Time::time() - lastMoved_ >= dryingSeconds;
    // Paint is put on the renderer's own copies (ChangeMaterials), which the shared slots then hold.
    for (const engine::MaterialRef& material : renderer->sharedMaterials) {
        if (!material || !Shows(*material, surface::kPaintWet)) continue;
        material->SetColor(color);
        // With the dry texture on, Shows fails for this slot and later frames pass it by, until
        // wet paint is put on it again.
        if (dry) material->SetMainTexture(engine::MakeTexture(std::string(surface::kPaintDry)));
    }
}
