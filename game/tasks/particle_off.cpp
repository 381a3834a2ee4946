/*
 * Handles the player's arrival at a guide destination: it turns the object off, then picks a guide
 * change from the active stage roots. The operations can also be called by message, so the stage
 * operations check their stage again and the target operations check that the guide has a target.
 * Stages come from GameManager and the guide from PlayerController, through static references that
 * may be empty.
 */
#include "game/tasks/particle_off.h"

#include <cstddef>
#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "game/player/game_manager.h"
#include "game/tasks/player_controller.h"

namespace {

constexpr std::size_t kBinStage = 3;
constexpr std::size_t kBinPoint = 2;

GameManager* Stages() {
    GameManager* stages = GameManager::Instance.Get();
    if (!stages) engine::Log::Error("ParticleOff: the stage registry is missing");
    return stages;
}

bool IsStageActive(std::size_t stage) {
    const GameManager* stages = Stages();
    return stages && stages->IsStageActive(stage);
}

// Null both when there is no guide and when it has no target, so callers can change a line in use
// but never start one.
PlayerController* GuideWithTarget() {
    PlayerController* guide = PlayerController::ins.Get();
    return guide && guide->target ? guide : nullptr;
}

// Stage root k belongs to the task with ID k + 1, which the log line names.
void ClearGuideInStage(ParticleOff& trigger, std::size_t stage) {
    if (!IsStageActive(stage)) return;
    trigger.targetbacktogarabe();
    engine::Log::Info("level " + std::to_string(stage + 1));
}

} // namespace

void ParticleOff::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) Particleoff();
}

void ParticleOff::Particleoff() {
    gameObject().SetActive(false);
    // Returning here keeps a missing registry from being logged again by each stage check below.
    if (!Stages()) return;
    // Does not exclude the table below: with stages 3 and 5 both active, the guide is aimed at the
    // bin and then cleared by LevelSix.
    if (IsStageActive(kBinStage)) targetbacktobin();
    // The first active one of stage roots 4 to 8, each with its own operation.
    using Operation = void (ParticleOff::*)();
    constexpr struct {
        std::size_t stage;
        Operation operation;
    } kStageOperations[] = {
        {4, &ParticleOff::Levelfive},  {5, &ParticleOff::LevelSix},   {6, &ParticleOff::LevelSeven},
        {7, &ParticleOff::LevelEight}, {8, &ParticleOff::LevelNine},
    };
    for (const auto& entry : kStageOperations) {
        if (IsStageActive(entry.stage)) {
            (this->*entry.operation)();
            return;
        }
    }
}

void ParticleOff::targetbacktobin() {
    PlayerController* guide = GuideWithTarget();
    if (!guide) return;
    const GameManager* stages = Stages();
    if (!stages) return;
    // Without a bin point the guide keeps its old target.
    if (engine::Transform* bin = stages->StagePoint(kBinStage, kBinPoint)) guide->target = bin;
}

void ParticleOff::targetbacktogarabe() {
    if (PlayerController* guide = GuideWithTarget()) guide->target.Reset();
}

// The names count from one and the stage roots from zero, so this one passes 3 and logs "level 4".
// Particleoff does not call it, since it aims at the bin for stage 3.
void ParticleOff::LevelFour() { ClearGuideInStage(*this, 3); }
void ParticleOff::Levelfive() { ClearGuideInStage(*this, 4); }
void ParticleOff::LevelSix() { ClearGuideInStage(*this, 5); }
void ParticleOff::LevelSeven() { ClearGuideInStage(*this, 6); }
void ParticleOff::LevelEight() { ClearGuideInStage(*this, 7); }
void ParticleOff::LevelNine() { ClearGuideInStage(*this, 8); }

const engine::MessageTable& ParticleOff::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::Of<ParticleOff>({
        {"Particleoff", &ParticleOff::Particleoff},
        {"targetbacktobin", &ParticleOff::targetbacktobin},
        {"targetbacktogarabe", &ParticleOff::targetbacktogarabe},
        {"LevelFour", &ParticleOff::LevelFour},
        {"Levelfive", &ParticleOff::Levelfive},
        {"LevelSix", &ParticleOff::LevelSix},
        {"LevelSeven", &ParticleOff::LevelSeven},
        {"LevelEight", &ParticleOff::LevelEight},
        {"LevelNine", &ParticleOff::LevelNine},
    });
    return table;
}
