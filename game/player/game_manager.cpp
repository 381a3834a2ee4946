/*
 * Switches stage roots on and off and answers questions about them by index. loadLevel shows the
 * one root named by the stored level, while IsStageActive and StagePoint only read the list. Start
 * turns the civilians on if stage 6 is already active at that moment. An index without a root is
 * logged and refused.
 */
#include "game/player/game_manager.h"

#include <string>

#include "engine/log.h"
#include "engine/prefs.h"
#include "game/core/stored_key_constants.h"

namespace {

// The index is signed so that a negative stored level is logged as it was read.
void LogMissingStage(long long index, std::size_t count) {
    engine::Log::Error("GameManager: stage " + std::to_string(index) + " has no root (" + std::to_string(count) +
                       " stage roots in the scene)");
}

} // namespace

void GameManager::Awake() { Instance = this; }

void GameManager::Start() {
    if (IsStageActive(6)) {
        NpcOn();
        engine::Log::Info("Npc's");
    }
}

void GameManager::NpcOn() {
    if (!Npcs) {
        engine::Log::Error("GameManager: the civilians' root is missing");
        return;
    }
    Npcs->SetActive(true);
}

void GameManager::loadLevel() {
    // Every root goes off first, so a stored level without a root leaves no stage showing.
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        if (Levels[i]) Levels[i]->gameObject().SetActive(false);
        else LogMissingStage(static_cast<long long>(i), Levels.size());
    }
    const int stored = engine::Prefs().GetInt(StoredKeyConstants::Level);
    // With nine roots, 0 to 8 are accepted; 9 or -1 is logged and nothing is activated.
    if (stored < 0 || static_cast<std::size_t>(stored) >= Levels.size() || !Levels[static_cast<std::size_t>(stored)]) {
        LogMissingStage(stored, Levels.size());
        return;
    }
    Levels[static_cast<std::size_t>(stored)]->gameObject().SetActive(true);
}

bool GameManager::IsStageActive(std::size_t index) const {
    if (index >= Levels.size() || !Levels[index]) {
        LogMissingStage(static_cast<long long>(index), Levels.size());
        return false;
    }
    return Levels[index]->gameObject().activeInHierarchy();
}

engine::Transform* GameManager::StagePoint(std::size_t index, std::size_t child) const {
    if (index >= Levels.size() || !Levels[index]) {
        LogMissingStage(static_cast<long long>(index), Levels.size());
        return nullptr;
    }
    return Levels[index]->transform().GetChild(child);
}
