/*
 * Decides whether the piece being placed may stand where it is and shows the answer by colour. The
 * trigger callbacks only record contacts, in isTriggeringCorrect and list; Update runs Check at
 * intervals, which turns those two into CanLocate and the tint. Posters and decorations share the
 * fields but read them differently: entries in list block a decoration, while for a poster they
 * are walls to align with. Start must have gathered the renderers before a tint can show.
 */
#include "game/inventory/object_placing.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "game/core/enums.h"
#include "game/inventory/physical_equipment_details.h"

namespace Corvane {
namespace {

constexpr float kCheckInterval = 0.2f;
constexpr float kRedInterval = 0.25f;
constexpr float kPosterYawToWall = 90;
constexpr glm::vec4 kGreen = {0, 1, 0, 1};
constexpr glm::vec4 kRed = {1, 0, 0, 1};
constexpr glm::vec4 kWhite = {1, 1, 1, 1};
constexpr const char* kEmissionColor = "_EmissionColor";
constexpr const char* kEmission = "_EMISSION";

float Now() { return static_cast<float>(engine::Time::time()); }

} // namespace

bool ObjectPlacing::IsPoster() const {
    const auto* details = GetComponent<PhysicalEquipmentDetails>();
    return details && details->equipmentType == EquipmentType::Poster;
}

// The true argument takes in inactive children too, so parts hidden at this moment are tinted as
// well.
void ObjectPlacing::Start() {
    std::vector<engine::MeshRenderer*> renderers;
    gameObject().GetComponentsInChildren<engine::MeshRenderer>(renderers, true);
    meshRenderers.assign(renderers.begin(), renderers.end());
    spriteRenderer = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    renderersTaken_ = true;
}

void ObjectPlacing::Update() {
    const float now = Now();
    if (now > LastTime + kCheckInterval) {
        LastTime = now;
        Check();
    }
}

void ObjectPlacing::Check() {
    if (IsPoster()) {
        CanLocate = isTriggeringCorrect;
        if (!list.empty())
            if (const engine::GameObject* wall = list.front().Get()) {
                // Only the first wall listed steers the poster. Its own pitch is kept and the rest
                // comes from the wall: own (5, 0, 0) against a wall at (0, 180, 0) gives (5, 270,
                // 0).
                const glm::vec3 own = transform().eulerAngles();
                const glm::vec3 facing = wall->transform().eulerAngles();
                transform().SetEulerAngles({own.x, facing.y + kPosterYawToWall, facing.z});
            }
        if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->color = CanLocate ? kGreen : kRed;
        return;
    }
    // One listed contact is enough to refuse the place, even inside the shop area.
    CanLocate = isTriggeringCorrect && list.empty();
    TintMeshes(CanLocate ? kGreen : kRed);
}

void ObjectPlacing::TintMeshes(glm::vec4 color) {
    for (const auto& renderer : meshRenderers)
        if (engine::MeshRenderer* mesh = renderer.Get())
            for (const engine::MaterialRef& material : mesh->materials())
                if (material) material->SetColor(kEmissionColor, color);
}

// CanLocate drops on every call, while the tint is throttled. The refusal lasts only until the
// next Check, which works CanLocate out again from the contacts.
void ObjectPlacing::MakeRed() {
    CanLocate = false;
    const float now = Now();
    if (!(now > lastTimeRed + kRedInterval)) return;
    lastTimeRed = now;
    TintMeshes(kRed);
}

bool ObjectPlacing::Listed(const engine::GameObject& object) const {
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.Get() == &object; });
}

// Removes one entry at most. A decoration's list may hold an object twice, once per collider that
// entered, and each exit takes back one of them.
void ObjectPlacing::Unlist(const engine::GameObject& object) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.Get() == &object; });
    if (found != list.end()) list.erase(found);
}

void ObjectPlacing::OnTriggerEnter(engine::Collider& other) {
    if (IsPoster()) return;
    engine::GameObject& object = other.gameObject();
    if (object.CompareTag("Shop")) isTriggeringCorrect = true;
    else if (!object.CompareTag("Player")) list.emplace_back(&object);
}

// Posters rely on this callback instead of OnTriggerEnter. It repeats while contact lasts, so the
// wall is looked up first to keep it listed once.
void ObjectPlacing::OnTriggerStay(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (IsPoster()) {
        if (!object.CompareTag("Wall")) return;
        isTriggeringCorrect = true;
        if (!Listed(object)) list.emplace_back(&object);
        return;
    }
    if (object.CompareTag("Shop")) isTriggeringCorrect = true;
}

void ObjectPlacing::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (IsPoster()) {
        if (!object.CompareTag("Wall")) return;
        // If another wall is still touched, its next OnTriggerStay sets this true again.
        isTriggeringCorrect = false;
        Unlist(object);
        return;
    }
    if (object.CompareTag("Shop")) isTriggeringCorrect = false;
    else Unlist(object);
}

// Contacts from the old place are forgotten here, otherwise a leftover entry would go on blocking
// a decoration.
void ObjectPlacing::OnDisable() {
    list.clear();
    isTriggeringCorrect = false;
    // Shown again elsewhere, it must be checked there before it can be located.
    CanLocate = false;
}

void ObjectPlacing::OnDestroy() {
    if (IsPoster()) {
        // White multiplies the picture by one, which removes the green or red tint.
        if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->color = kWhite;
    } else if (renderersTaken_) {
        for (const auto& renderer : meshRenderers)
            if (engine::MeshRenderer* mesh = renderer.Get())
                for (const engine::MaterialRef& material : mesh->materials())
                    if (material) material->DisableKeyword(kEmission);
    }
    list.clear();
}

} // namespace Corvane
