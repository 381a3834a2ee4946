#pragma once
// The stage registry of the gameplay scene: the stage roots in order, the
// player and the civilians' root.

#include <cstddef>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/transform.h"

// Marker on each stage root.
class Levels final : public engine::Behaviour {
public:
    static inline engine::Ref<Levels> Instance; // the stage root created last
    engine::Ref<engine::Transform> PlayerPosition;
    void Awake() override { Instance = this; }
};

class GameManager final : public engine::Behaviour {
public:
    static inline engine::Ref<GameManager> Instance;
    engine::Ref<engine::Transform> Player;
    std::vector<engine::Ref<::Levels>> Levels;
    engine::Ref<engine::GameObject> Npcs;

    void NpcOn();
    void loadLevel();
    // Whether stage root `index` exists and is active in the scene; a missing
    // entry is logged.
    bool IsStageActive(std::size_t index) const;
    // Child `child` of stage root `index`, or nullptr (logged) when either is missing.
    engine::Transform* StagePoint(std::size_t index, std::size_t child) const;

    void Awake() override;
    void Start() override;
};
