/*
 * Repaints chosen material slots of a mesh and remembers that in the preferences, keyed by surface
 * id. ChangeTexture both applies and stores, Start replays it from the stored mark, and
 * ClearPaintMarks resets marks without touching textures already shown. Surfaces with the same id
 * share one mark.
 */
#include "game/tasks/change_materials.h"

#include <cstddef>
#include <memory>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scene.h"

namespace {

constexpr int kPainted = 1;
constexpr int kUnpainted = 0;

} // namespace

// Surface 7 uses the key "7textureChanged"; with another format, marks already stored would no
// longer be found.
std::string ChangeMaterials::MarkKey(int surfaceId) { return std::to_string(surfaceId) + "textureChanged"; }

void ChangeMaterials::Awake() {
    if (!Instance) Instance = this;
}

void ChangeMaterials::Start() {
    meshRenderer = GetComponent<engine::MeshRenderer>();
    // Comes after the renderer is fetched, because ChangeTexture reads it; the replay also writes
    // the same mark again.
    if (GetPlayerPref() == kPainted) ChangeTexture();
}

void ChangeMaterials::ChangeTexture() {
    if (engine::MeshRenderer* renderer = meshRenderer.Get()) {
        // The renderer's own copies: the shared materials stay as they are.
        const std::vector<engine::MaterialRef>& slots = renderer->materials();
        for (std::size_t i = 0; i < materialIndexes.size(); ++i) {
            const int slot = materialIndexes[i];
            const bool inRange = slot >= 0 && static_cast<std::size_t>(slot) < slots.size();
            // Position i pairs materialIndexes[i] with Textures[i]: with indexes {0, 2} and one
            // texture, position 1 gets the warning.
            if (!inRange || i >= Textures.size()) {
                engine::Log::Warning("Index out of range or not enough textures provided.");
                continue;
            }
            if (slots[static_cast<std::size_t>(slot)]) slots[static_cast<std::size_t>(slot)]->SetMainTexture(Textures[i]);
        }
        engine::Log::Info("Playerpref is already set for id: " + std::to_string(id));
    }
    SetPlayerpref();
}

void ChangeMaterials::SetPlayerpref() { engine::Prefs().SetInt(MarkKey(id), kPainted); }

void ChangeMaterials::SetPlayerpref1() { engine::Prefs().SetInt(MarkKey(id), kUnpainted); }

int ChangeMaterials::GetPlayerPref() const { return engine::Prefs().GetInt(MarkKey(id), kUnpainted); }

void ChangeMaterials::ClearPaintMarks() {
    // Done apart from the loop, so the first surface is cleared even without a current engine or
    // outside the active scene.
    if (ChangeMaterials* first = Instance.Get()) first->SetPlayerpref1();
    engine::Engine* current = engine::Engine::CurrentOrNull();
    if (!current) return;
    // Inactive stages hold surfaces too.
    for (const std::unique_ptr<engine::GameObject>& object : current->activeScene().objects())
        if (auto* surface = object->GetComponent<ChangeMaterials>()) surface->SetPlayerpref1();
}

