// Completion and pay, assignment and stages, and the reset after the last task.
#include <cstddef>
#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "engine/prefs.h"
#include "engine/scene_manager.h"
#include "game/core/enums.h"
#include "game/core/scene_names.h"
#include "game/hud/game_canvas.h"
#include "game/hud/sound_manager.h"
#include "game/player/advanced_game_manager.h"
#include "game/tasks/target_pointer.h"
#include "game/tasks/task_keys.h"
#include "game/tasks/task_manager.h"
#include "game/tasks/change_materials.h"

namespace Corvane {
namespace {

constexpr float kPayDelay = 2;
constexpr float kNextTaskDelay = 1;
constexpr float kAssignDelay = 1;
constexpr float kReloadDelay = 3;
constexpr float kEffectVolume = 0.5f;
// Tasks up to this ID hand on to their next task; a later one restarts the list.
constexpr int kLastHandingOnID = 8;
constexpr std::size_t kCiviliansStage = 6;
constexpr std::size_t kDestinationPoint = 0;
constexpr std::size_t kGuidePoint = 1;

void SaveStore() {
    // A failed save is logged by the store, which keeps the change for the next save.
    static_cast<void>(engine::Prefs().Save());
}

void PlayEffect(const engine::AudioClipRef& clip) { SoundManager::Instance().PlaySoundEffect(clip, kEffectVolume); }

// The civilians come out after any completion once the registry holds a
// live stage root 6, whether or not that stage is active.
void SwitchCiviliansOn() {
    GameManager* stages = GameManager::Instance.Get();
    if (!stages || stages->Levels.size() <= kCiviliansStage || !stages->Levels[kCiviliansStage]) return;
    stages->NpcOn();
    engine::Log::Info("GameManager level.");
}

} // namespace

// --- completion --------------------------------------------------------------------

engine::Routine TaskManager::TaskDone(int taskID) {
    // This first part runs inside DoneTask, before the report returns.
    const TaskItemRef task = FindTask(taskID);
    const engine::Ref<TaskItemUI> row = FindRow(taskID);
    if (!task || !row) co_return;
    row->ShowDone(Sprite_Tick);
    RemoveTarget();
    co_await engine::Wait{kPayDelay};

    PayPendingPayout(*task);
    if (row) row->gameObject().SetActive(false);
    PlayEffect(SoundManager::Instance().audioClip_ObjectiveCompleted);
    if (!task->End_Object.empty()) SendEvent(task->End_Object, task->End_Event_Name);
    co_await engine::Wait{kNextTaskDelay};

    if (task->NextTaskIDToAssign != 0) {
        if (task->ID <= kLastHandingOnID) StartRoutine(WaitAndAssign(task->NextTaskIDToAssign));
        else ResetLevel();
    }
    SwitchCiviliansOn();
}

void TaskManager::PayPendingPayout(const TaskItem& task) {
    engine::Store& store = engine::Prefs();
    const std::string key = TaskPayoutKey(task.ID);
    const int amount = store.GetInt(key, 0);
    if (amount <= 0) {
        if (store.HasKey(key)) store.DeleteKey(key);
        return;
    }
    AdvancedGameManager* economy = AdvancedGameManager::Instance.Get();
    if (!economy) {
        engine::Log::Error("TaskManager: no AdvancedGameManager to pay task " + std::to_string(task.ID) +
                           "; its coins stay stored for the next start");
        return;
    }
    // Deleted before Get, whose save then writes the money and the deletion together.
    store.DeleteKey(key);
    economy->Get(CollactableType::Money, amount);
}

void TaskManager::SettlePendingPayouts() {
    for (const TaskItemRef& task : Tasks) {
        if (!task || engine::Prefs().GetInt(TaskPayoutKey(task->ID), 0) <= 0) continue;
        engine::Log::Info("TaskManager: paying the coins of task " + std::to_string(task->ID) +
                          " left from the last run");
        PayPendingPayout(*task);
    }
}

// --- assignment ----------------------------------------------------------------------

void TaskManager::AssignTask(int taskID) { StartRoutine(WaitAndAssign(taskID)); }

engine::Routine TaskManager::WaitAndAssign(int taskID) {
    co_await engine::Wait{kAssignDelay};
    const TaskItemRef task = FindTask(taskID);
    if (!task) co_return;
    ShowStageOf(*task);

    const engine::Store& store = engine::Prefs();
    task->isDone = store.GetInt(TaskDoneKey(taskID)) != 0;
    task->Amount = StoredAmount(*task);
    // A task restored at start already has its row: no second row, sound or stored flag.
    if (task->isDone || FindRow(taskID)) co_return;

    PlayEffect(SoundManager::Instance().audioClip_ObjectiveAssigned);
    MakeRow(*task);
    engine::Prefs().SetInt(TaskAssignedKey(taskID), 1);
    SaveStore();
    if (!task->Starting_Object.empty()) SendEvent(task->Starting_Object, task->Starting_Event_Name);
    task->isAssigned = true;
    PointMarker(*task);
}

void TaskManager::ShowStageOf(TaskItem& task) {
    const GameManager* stages = gameManager.Get();
    if (!stages) {
        engine::Log::Error("TaskManager: no gameManager to switch to the stage of task " + std::to_string(task.ID));
        return;
    }
    for (std::size_t i = 0; i < stages->Levels.size(); ++i) {
        if (stages->Levels[i]) stages->Levels[i]->gameObject().SetActive(false);
        else engine::Log::Error("TaskManager: stage root " + std::to_string(i) + " is missing");
    }
    // The task with ID n lives in stage root n - 1; its destination is in root n.
    const int stage = task.ID - 1;
    if (engine::GameObject* root = StageRoot(stage)) root->SetActive(true);
    if (engine::Transform* destination = StagePoint(task.ID, kDestinationPoint)) task.destinationpoint = destination;
    if (engine::Transform* guidePoint = StagePoint(stage, kGuidePoint)) {
        if (playerController) playerController->target = guidePoint;
        else engine::Log::Error("TaskManager: no playerController to guide to task " + std::to_string(task.ID));
    }
}

engine::GameObject* TaskManager::StageRoot(int stage) const {
    const GameManager* stages = gameManager.Get();
    if (!stages) return nullptr;
    const bool inRange = stage >= 0 && static_cast<std::size_t>(stage) < stages->Levels.size();
    ::Levels* root = inRange ? stages->Levels[static_cast<std::size_t>(stage)].Get() : nullptr;
    if (!root) {
        engine::Log::Error("TaskManager: stage root " + std::to_string(stage) + " is missing (" +
                           std::to_string(stages->Levels.size()) + " in the registry)");
        return nullptr;
    }
    return &root->gameObject();
}

engine::Transform* TaskManager::StagePoint(int stage, std::size_t child) const {
    engine::GameObject* root = StageRoot(stage);
    // GetChild logs a child that is not there.
    return root ? root->transform().GetChild(child) : nullptr;
}

void TaskManager::PointMarker(const TaskItem& task) {
    if (!task.ShowMarker || task.MarkerName.empty()) return;
    // Which marker the task points at is news, not a fault: information.
    engine::Log::Info(task.MarkerName);
    if (const engine::GameObject* marker = AimTargetArrow(task)) engine::Log::Info(marker->name);
}

engine::GameObject* TaskManager::AimTargetArrow(const TaskItem& task) {
    if (!task.ShowMarker || task.MarkerName.empty()) return nullptr;
    // Not found: the arrow stays as it was.
    engine::GameObject* marker = engine::FindActiveObject(task.MarkerName);
    if (!marker) return nullptr;
    TargetPointer* arrow = TargetPointer::Instance.Get();
    if (!arrow) {
        engine::Log::Error("TaskManager: no target arrow to point at the marker of task " + std::to_string(task.ID));
        return marker;
    }
    arrow->SetEnabled(true);
    arrow->PointedTarget = marker;
    return marker;
}

void TaskManager::RemoveTarget() {
    if (TargetPointer* arrow = TargetPointer::Instance.Get()) arrow->PointedTarget = nullptr;
}

// --- the reset after the last task -------------------------------------------------

void TaskManager::ResetLevel() {
    if (!ResetOnStart) return;
    for (const TaskItemRef& task : Tasks) {
        if (!task) continue;
        task->isAssigned = false;
        task->isDone = false;
        engine::Store& store = engine::Prefs();
        store.DeleteKey(TaskDoneKey(task->ID));
        store.DeleteKey(TaskAssignedKey(task->ID));
        store.DeleteKey(TaskAmountKey(task->ID));
    }
    ChangeMaterials::ClearPaintMarks();
    // Saved at once: a crash before the reload must not leave every task done.
    SaveStore();
    engine::Log::Info("Restart level.");
    StartRoutine(SceneLoad());
}

engine::Routine TaskManager::SceneLoad() {
    GameCanvas* hud = GameCanvas::Instance.Get();
    if (hud && hud->Panel_Loading) hud->Panel_Loading->SetActive(true);
    else engine::Log::Error("TaskManager: the HUD has no Panel_Loading to show");
    co_await engine::Wait{kReloadDelay};
    engine::SceneManager::LoadScene(kGamePlayScene);
}

} // namespace Corvane
