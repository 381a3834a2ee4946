#pragma once
// On every equipment template: while its copy is the hologram being placed,
// its trigger learns what it touches, and every 0.2 s it decides whether the
// piece may stand there and tints it green or red. A decoration must touch the
// shop area and nothing else but the player; a poster must touch a wall, and
// turns to face it.

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ref.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace Corvane {

class ObjectPlacing final : public engine::Behaviour {
public:
    bool CanLocate = false;
    // What makes the place invalid (decorations) or the walls touched (posters).
    std::vector<engine::Ref<engine::GameObject>> list;
    bool isTriggeringCorrect = false;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers; // taken at start
    engine::Ref<engine::SpriteRenderer> spriteRenderer;           // the poster's picture, taken at start
    engine::Ref<engine::Collider> Collider_HasTrigger_Placing;    // made solid once placed
    engine::Ref<engine::Rigidbody> Rigidbody_Placing;             // removed once placed
    float lastTimeRed = 0;
    float LastTime = 0;

    // Marks the place invalid and tints the piece red, at most every 0.25 s.
    void MakeRed();

    void Start() override;
    void Update() override; // the check, at most every 0.2 s
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool IsPoster() const;
    void Check();
    void TintMeshes(glm::vec4 color);
    bool Listed(const engine::GameObject& object) const;
    void Unlist(const engine::GameObject& object);

    bool renderersTaken_ = false;
};

} // namespace Corvane
