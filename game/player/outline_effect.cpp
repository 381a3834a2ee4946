/*
 * Gathers the item's renderers and materials once in Awake, then switches glow and outline
 * together. Enable and Disable work only on what was gathered there.
 */
#include "game/player/outline_effect.h"

#include <utility>

#include "engine/game_object.h"
#include "engine/render/renderer.h"

namespace Corvane {
namespace {

constexpr const char* kEmissionKeyword = "_EMISSION";
constexpr const char* kEmissionColor = "_EmissionColor";
constexpr glm::vec4 kNoGlow = {0, 0, 0, 1};

} // namespace

void OutlineEffect::Awake() {
    std::vector<engine::Renderer*> found;
    gameObject().GetComponentsInChildren(found);
    for (engine::Renderer* renderer : found) {
        // Kept even without a material, so it still gets the outline; materials_ can therefore be
        // shorter than renderers_.
        renderers_.emplace_back(renderer);
        // A renderer without a material has nothing to glow.
        if (engine::MaterialRef own = renderer->material()) {
            own->EnableKeyword(kEmissionKeyword);
            materials_.push_back(std::move(own));
        }
    }
}

void OutlineEffect::Enable() {
    // Reads endColor on each call, so a changed colour shows at the next Enable; the default is
    // the same black as kNoGlow.
    SetEmission(endColor);
    SetOutline(true);
}

void OutlineEffect::Disable() {
    SetEmission(kNoGlow);
    SetOutline(false);
}

void OutlineEffect::SetEmission(glm::vec4 color) {
    for (const engine::MaterialRef& material : materials_) material->SetColor(kEmissionColor, color);
}

void OutlineEffect::SetOutline(bool on) {
    outlined_ = on;
    for (const engine::Ref<engine::Renderer>& renderer : renderers_) {
        // A renderer that is gone since Awake is skipped.
        if (engine::Renderer* shown = renderer.Get()) {
            shown->outlined = on;
            shown->outlineColor = endColor;
        }
    }
}

} // namespace Corvane
