/*
 * Swaps the material in a board's second slot for one showing a poster, and can put the first one
 * back. Awake notes the default material and then restores a poster recorded in the store under
 * keys built from the board's name. Restoring goes through ApplyPosterTexture, which changes the
 * renderer but does not write to the store.
 */
#include "game/inventory/change_materials_poster.h"

#include <memory>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "game/inventory/texture_resources.h"

namespace {

constexpr std::size_t kPosterSlot = 1;

} // namespace

std::string ChangeMaterialsPoster::PlacedKey(const std::string& boardName) { return boardName + "_PosterPlaced"; }

// Builds on PlacedKey, so a board named "Wall" uses "Wall_PosterPlaced" and
// "Wall_PosterPlaced_Texture". Boards with the same name share one record.
std::string ChangeMaterialsPoster::TextureKey(const std::string& boardName) {
    return PlacedKey(boardName) + "_Texture";
}

void ChangeMaterialsPoster::Awake() {
    if (!Instance) Instance = this;
    objRenderer = GetComponent<engine::Renderer>();
    if (engine::Renderer* renderer = objRenderer.Get()) {
        const std::vector<engine::MaterialRef>& materials = renderer->materials();
        if (materials.size() > kPosterSlot) {
            defaultMaterial = materials[kPosterSlot];
        } else {
            engine::Log::Warning("ChangeMaterialsPoster: Object has only one material. Using element[0] instead.");
            // With one material the default comes from slot 0, but it is not put back later, since
            // RevertToDefault needs a second slot.
            defaultMaterial = materials.empty() ? nullptr : materials[0];
        }
    } else {
        engine::Log::Warning("ChangeMaterialsPoster: Renderer not found on object.");
    }
    // Has to come last: it needs objRenderer, and a poster applied earlier would be noted as the
    // default material.
    RestorePosterIfPlaced();
}

void ChangeMaterialsPoster::RestorePosterIfPlaced() {
    const std::string& board = gameObject().name;
    const engine::Store& store = engine::Prefs();
    // Only a stored 1 counts as placed. A missing texture name ends the restore quietly, while a
    // name that fails to load is logged; the record is kept in both cases.
    if (store.GetInt(PlacedKey(board), 0) != 1) return;
    const std::string textureName = store.GetString(TextureKey(board), "");
    if (textureName.empty()) return;
    const engine::TextureRef texture = Corvane::TextureResources::Load(textureName);
    if (!texture) {
        engine::Log::External(engine::LogLevel::Warning,
                              "Poster marked placed but texture not found at path: " + textureName);
        return;
    }
    ApplyPosterTexture(texture);
    engine::Log::External(engine::LogLevel::Info, "Poster restored on " + board + " from " + textureName);
}

void ChangeMaterialsPoster::ApplyPosterTexture(const engine::TextureRef& texture) {
    engine::Renderer* renderer = objRenderer.Get();
    if (!renderer || !texture) {
        engine::Log::Warning("ChangeMaterialsPoster: Cannot apply texture. Missing renderer or texture.");
        return;
    }
    std::vector<engine::MaterialRef> materials = renderer->materials();
    if (materials.size() <= kPosterSlot) {
        engine::Log::Warning("ChangeMaterialsPoster: Object has only one material, can't apply to element[1].");
        return;
    }
    // An empty slot still takes the poster, on a fresh material.
    auto poster = materials[kPosterSlot] ? std::make_shared<engine::Material>(*materials[kPosterSlot])
                                         : engine::MakeMaterial(texture->name);
    // The texture goes onto a copy of the slot's material, so other objects sharing that material,
    // and defaultMaterial itself, keep their own look.
    poster->SetMainTexture(texture);
    materials[kPosterSlot] = std::move(poster);
    renderer->sharedMaterials = std::move(materials);
    engine::Log::Info("Poster texture applied to material slot 1 of: " + gameObject().name);
}

// Changes only what is shown. The stored record stays, so unless it is cleared elsewhere the
// poster returns at the board's next Awake.
void ChangeMaterialsPoster::RevertToDefault() {
    engine::Renderer* renderer = objRenderer.Get();
    if (!renderer || !defaultMaterial || renderer->sharedMaterials.size() <= kPosterSlot) return;
    renderer->sharedMaterials[kPosterSlot] = defaultMaterial;
}
