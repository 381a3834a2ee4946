#pragma once
// The numbered task list of the gameplay scene: the task assets, one HUD row
// per assigned task, each task's progress in the store, and the counting of
// the objectives that the player's actions report. Tasks are worked strictly
// in ID order: an objective never counts while a lower-ID task is not done.
//
// task_manager.cpp: start-up from the store, rows, by-name events;
// task_manager_progress.cpp: counting objectives forward and back;
// task_manager_completion.cpp: completion and pay, assignment and stages, the
// target arrow's marker, the reset after the last task.
//
// A completed task's coins are stored as a pending payout in the same save as
// its done flag, paid 2 s later, and otherwise settled when the next task list
// starts, so leaving the scene or a crash in between never loses them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/ui/graphic.h"
#include "game/player/game_manager.h"
#include "game/tasks/player_controller.h"
#include "game/tasks/task_item.h"
#include "game/tasks/task_item_ui.h"

namespace Corvane {

class TaskManager final : public engine::Behaviour {
public:
    std::vector<TaskItemRef> Tasks;               // in any order; list order breaks ties
    std::vector<engine::Ref<TaskItemUI>> TaskUIs; // rows in the order made; never removed, only hidden
    engine::PrefabRef TaskTemplate;               // must carry a TaskItemUI
    engine::Ref<engine::GameObject> Panel_Task;
    static inline engine::Ref<TaskManager> Instance;
    engine::SpriteRef Sprite_Tick;
    bool AssignTheTaskOnStart = true;
    bool ResetOnStart = true; // whether the reset after the last task runs
    engine::Ref<GameManager> gameManager;
    engine::Ref<PlayerController> playerController;

    // One step for every assigned, unfinished task whose objective is `objectiveName`.
    void CheckTask(std::string_view objectiveName);
    // One step back for the same tasks, never above their TotalAmount.
    void ReverseCheckTask(std::string_view objectiveName);
    void DoneTask(int taskID);
    void UnDoneTask(int taskID);
    // Entry point for scene controls: hands the task out 1 s later.
    void AssignTask(int taskID);

    // Timed routines (task_manager_completion.cpp).
    engine::Routine TaskDone(int taskID);
    engine::Routine WaitAndAssign(int taskID);
    engine::Routine SceneLoad();
    void ResetLevel();
    // Lets the target arrow go of its marker, when there is an arrow.
    void RemoveTarget();

    void Awake() override;
    void Start() override;

private:
    // The first task with that ID in list order, or empty.
    TaskItemRef FindTask(int taskID) const;
    // The first row with that ID, or nullptr.
    TaskItemUI* FindRow(int taskID) const;
    bool IsBlockedByLowerTask(const TaskItem& task) const;
    // The walk that CheckTask and ReverseCheckTask share: `step` runs with the
    // ID of every row whose task is assigned, not done and has that objective.
    void ForEachMatchingRow(std::string_view objectiveName, void (TaskManager::*step)(int));
    void ShowCountOnRows(int taskID, int amount);

    void LoadFromStore();
    // The stored count, or the total when none is stored; never above the
    // total, which a count stored by an older run may be.
    static int StoredAmount(const TaskItem& task);
    void MakeRow(const TaskItem& task);
    void SettlePendingPayouts();
    void PayPendingPayout(const TaskItem& task);
    // Only the task's stage root on, its destination and the guide's target set.
    void ShowStageOf(TaskItem& task);
    // Stage root `stage`, or nullptr (logged) when the registry lacks it.
    engine::GameObject* StageRoot(int stage) const;
    // Child `child` of stage root `stage`, or nullptr (logged) when either is missing.
    engine::Transform* StagePoint(int stage, std::size_t child) const;
    // The assignment's marker: logged, then the arrow pointed at it when it is found.
    void PointMarker(const TaskItem& task);
    // The arrow enabled and pointed at the task's marker, when the task has one
    // and it is found; the marker, or nullptr when there is none.
    static engine::GameObject* AimTargetArrow(const TaskItem& task);
    // The by-name message `operation` to the active object `objectName`;
    // nothing when that object is not found.
    static void SendEvent(const std::string& objectName, const std::string& operation);
};

} // namespace Corvane
