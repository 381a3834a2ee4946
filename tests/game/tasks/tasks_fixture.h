#pragma once
// The gameplay fixture with what the task list uses: the stage registry with
// ten stage roots of four guide points each (only root 0 active) and the
// civilians' root, the main camera with the target arrow (off until a marker), the guide line on the player, the HUD's task panel with a
// row template and the tick, the sound service's task clips, an event
// receiver for start and end events, and the task manager over the tasks in
// `tasks_`. Every load of the scene makes fresh task assets from `tasks_`,
// as a new scene would.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/message_table.h"
#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/texture.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/player/game_manager.h"
#include "game/tasks/player_controller.h"
#include "game/tasks/target_pointer.h"
#include "game/tasks/task_item.h"
#include "game/tasks/task_item_ui.h"
#include "game/tasks/task_manager.h"
#include "tests/game/gameplay_fixture.h"

namespace Corvane::testing {

inline constexpr int kTaskStageCount = 10;
inline constexpr int kGuidePointsPerStage = 4;
inline constexpr const char* kCompletedClip = "ObjectiveCompleted";
inline constexpr const char* kAssignedClip = "ObjectiveAssigned";
inline constexpr const char* kCoinClip = "Coin";
inline constexpr const char* kReceiverName = "Receiver";
inline constexpr int kStartingMoney = 1000;

// Names a table's cases after their `name` field.
inline constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

// Counts the by-name operations that start and end events send it.
class EventReceiver final : public engine::Behaviour {
public:
    int starts = 0;
    int ends = 0;
    void OnTaskStart() { ++starts; }
    void OnTaskEnd() { ++ends; }
    const engine::MessageTable& Messages() const override {
        static const engine::MessageTable table = engine::MessageTable::Of<EventReceiver>({
            {"OnTaskStart", &EventReceiver::OnTaskStart},
            {"OnTaskEnd", &EventReceiver::OnTaskEnd},
        });
        return table;
    }
};

struct TaskWorld {
    engine::Ref<TaskManager> manager;
    engine::Ref<GameManager> stages;
    std::vector<engine::Ref<engine::GameObject>> stageRoots;
    engine::Ref<engine::GameObject> npcs;
    engine::Ref<PlayerController> guide;
    engine::Ref<engine::LineRenderer> mapLine;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<EventReceiver> receiver;
    engine::Ref<TargetPointer> arrow;
};

class TasksFixture : public GameplayFixture {
protected:
    TasksFixture() {
        beforeAwake_ = [this](GameplayScene& s) { BuildTaskWorld(s); };
    }

    // A task of `total` steps for objective `objective`, handing on to `next`.
    static TaskItem Task(int id, std::string objective, int total = 1, int coins = 0, int next = 0) {
        TaskItem task;
        task.ID = id;
        task.Title = "Task " + std::to_string(id);
        task.Description = "Do task " + std::to_string(id);
        task.Icon = std::make_shared<const engine::Sprite>(engine::Sprite{"Icon" + std::to_string(id)});
        task.ObjectiveName = std::move(objective);
        task.TotalAmount = total;
        task.CoinAmount = coins;
        task.NextTaskIDToAssign = next;
        return task;
    }
    // Tasks 1 to 9, objective "Step<ID>", one step each, each naming the next, the ninth the first.
    static std::vector<TaskItem> NineTasks(int coins = 0) {
        std::vector<TaskItem> tasks;
        for (int id = 1; id <= 9; ++id) tasks.push_back(Task(id, "Step" + std::to_string(id), 1, coins, id % 9 + 1));
        return tasks;
    }

    TaskManager& tasks() { return *world_.manager; }
    TaskItem& TaskOf(int id) {
        for (const TaskItemRef& task : tasks().Tasks)
            if (task && task->ID == id) return *task;
        ADD_FAILURE() << "no task " << id;
        static TaskItem none;
        return none;
    }
    void Report(const std::string& objective) { tasks().CheckTask(objective); }
    void ReportBack(const std::string& objective) { tasks().ReverseCheckTask(objective); }

    // The IDs of the rows, in the order they were made; only those shown when asked.
    std::vector<int> RowIDs(bool shownOnly = false) {
        std::vector<int> ids;
        for (const auto& row : tasks().TaskUIs)
            if (row && (!shownOnly || row->gameObject().activeSelf())) ids.push_back(row->ID);
        return ids;
    }
    TaskItemUI* RowOf(int id) {
        for (const auto& row : tasks().TaskUIs)
            if (row && row->ID == id) return row.Get();
        return nullptr;
    }
    bool CounterShown(int id) { return RowOf(id)->Counter_Image->gameObject().activeSelf(); }
    std::string CounterText(int id) { return RowOf(id)->Counter_Text->text; }

    // Which stage roots are active, by index.
    std::vector<int> ActiveStages() {
        std::vector<int> active;
        for (std::size_t i = 0; i < world_.stageRoots.size(); ++i)
            if (world_.stageRoots[i]->activeSelf()) active.push_back(static_cast<int>(i));
        return active;
    }
    engine::Transform* StagePoint(int stage, int child) {
        const engine::Transform& root = world_.stageRoots[static_cast<std::size_t>(stage)]->transform();
        return root.GetChild(static_cast<std::size_t>(child));
    }

    int Money() { return store().GetInt("Money", kStartingMoney); }
    static std::size_t Heard(std::string_view clip) { return engine::AudioJournal::CountOf(clip); }
    std::vector<std::string> Errors() const { return log_.TextsAtLevel(engine::LogLevel::Error); }

    // Times relative to a mark, for the timed routines.
    void Mark() { mark_ = engine::Time::time(); }
    // Steps until `seconds` after the mark have passed.
    void RunToMark(double seconds) {
        while (engine::Time::time() < mark_ + seconds) engine_.Step(kDt);
    }

    std::vector<TaskItem> tasks_ = NineTasks();
    // Optional changes to the built world before it wakes up.
    std::function<void(TaskWorld&)> adjustWorld_;
    int stageCount_ = kTaskStageCount;
    TaskWorld world_;
    engine::SpriteRef tick_ = std::make_shared<const engine::Sprite>(engine::Sprite{"Tick"});

private:
    static engine::PrefabRef RowTemplate() {
        return std::make_shared<engine::Prefab>("TaskRow", [](engine::Scene& scene, engine::Transform* parent)
                                                                -> engine::GameObject& {
            engine::GameObject& rowObject = scene.CreateObject("TaskRow", parent);
            auto& row = rowObject.AddComponent<TaskItemUI>();
            row.Description = &scene.CreateObject("Description", &rowObject.transform()).AddComponent<engine::Text>();
            row.Image = &scene.CreateObject("Image", &rowObject.transform()).AddComponent<engine::Image>();
            engine::GameObject& badge = scene.CreateObject("Counter_Image", &rowObject.transform());
            row.Counter_Image = &badge.AddComponent<engine::Image>();
            row.Counter_Text = &scene.CreateObject("Counter_Text", &badge.transform()).AddComponent<engine::Text>();
            return rowObject;
        });
    }

    void BuildTaskWorld(GameplayScene& s) {
        engine::Scene& scene = engine_.activeScene();
        world_ = {};

        // The look-at loop looks through the main camera, as in the game.
        s.cameraMain->tag = "MainCamera";
        if (!s.cameraMain->GetComponent<engine::Camera>()) s.cameraMain->AddComponent<engine::Camera>();
        auto& arrow = s.cameraMain->AddComponent<TargetPointer>();
        arrow.arrow = engine::MakeTexture("Arrow");
        arrow.SetEnabled(false);

        s.sound->audioClip_ObjectiveCompleted = engine::MakeAudioClip(kCompletedClip, 1);
        s.sound->audioClip_ObjectiveAssigned = engine::MakeAudioClip(kAssignedClip, 1);

        auto& stages = scene.CreateObject("GameManager").AddComponent<GameManager>();
        stages.Player = &s.hero->transform();
        for (int index = 0; index < stageCount_; ++index) {
            engine::GameObject& root = scene.CreateObject("Stage" + std::to_string(index));
            root.transform().localPosition = {20.0f * static_cast<float>(index), 0, 0};
            auto& level = root.AddComponent<::Levels>();
            for (int point = 0; point < kGuidePointsPerStage; ++point) {
                engine::GameObject& guidePoint =
                    scene.CreateObject(root.name + "Point" + std::to_string(point), &root.transform());
                guidePoint.transform().localPosition = {0, 0, 5.0f * static_cast<float>(point + 1)};
            }
            root.SetActive(index == 0);
            stages.Levels.push_back(&level);
            world_.stageRoots.push_back(&root);
        }
        engine::GameObject& npcs = scene.CreateObject("Npcs");
        npcs.SetActive(false);
        stages.Npcs = &npcs;
        world_.stages = &stages;
        world_.npcs = &npcs;

        // At the feet, as in the game: the path is tested a unit above them,
        // inside the player's own capsule (2 high round the player's origin).
        engine::GameObject& line = scene.CreateObject("GuideLine", &s.hero->transform());
        line.transform().localPosition = {0, -1, 0};
        line.AddComponent<engine::LineRenderer>();
        auto& guide = line.AddComponent<PlayerController>();
        auto& mapLine = scene.CreateObject("GuideLineMap").AddComponent<engine::LineRenderer>();
        guide.mapLine = &mapLine;
        world_.guide = &guide;
        world_.mapLine = &mapLine;

        world_.receiver = &scene.CreateObject(kReceiverName).AddComponent<EventReceiver>();

        world_.panel = &scene.CreateObject("Panel_Task", &s.canvas->Panel_GameUI->transform());
        auto& manager = scene.CreateObject("TaskManager").AddComponent<TaskManager>();
        for (const TaskItem& task : tasks_) manager.Tasks.push_back(std::make_shared<TaskItem>(task));
        manager.TaskTemplate = RowTemplate();
        manager.Panel_Task = world_.panel;
        manager.Sprite_Tick = tick_;
        manager.gameManager = &stages;
        manager.playerController = &guide;
        world_.manager = &manager;
        world_.arrow = &arrow;
        if (adjustWorld_) adjustWorld_(world_);
    }

    double mark_ = 0;
};

} // namespace Corvane::testing
