// The task list of the real "GamePlay" scene, played through input on a store
// file: the first task done by taking the broom and cleaning the dusty
// machine, paid, the second handed out, and the progress found again by the
// next run, also after a crash before the pay; the target arrow and the
// cleaning tutorial around the first task.
#include "scenes/gameplay_tasks.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/key_code.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/time.h"
#include "engine/render/camera.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"
#include "game/hud/game_canvas.h"
#include "game/player/fps_hand_rotator.h"
#include "game/player/game_manager.h"
#include "game/tasks/particle_off.h"
#include "game/tasks/player_controller.h"
#include "game/tasks/target_pointer.h"
#include "game/tasks/task_manager.h"
#include "scenes/scene_list.h"
#include "tests/app/temp_dir.h"

namespace {

using Corvane::TaskManager;

constexpr float kDt = 0.02f;
constexpr float kTurnPerAxisUnit = 250; // degrees per frame for a "Mouse X" of 1
constexpr int kStartingMoney = 1000;
constexpr int kFirstTaskCoins = 100;

class GameplayTasksTest : public ::testing::Test {
protected:
    ~GameplayTasksTest() override { engine_.reset(); }

    // A new run of the game on the store file at `path`.
    void Run(const std::filesystem::path& path) {
        engine_.reset();
        std::unique_ptr<engine::Store> store = engine::Store::Open(path);
        ASSERT_NE(store, nullptr);
        engine_ = std::make_unique<engine::Engine>(std::move(store));
        RegisterScenes(engine_->scenes());
        engine_->LoadSceneNow("GamePlay");
        engine_->Step(kDt);
    }
    void RunFor(double seconds) {
        const double until = engine::Time::time() + seconds;
        while (engine::Time::time() < until) engine_->Step(kDt);
    }
    // Turns the view by `degrees` of heading with one frame of mouse movement, and lets it settle.
    void Turn(float degrees) {
        input().SetAxis("Mouse X", degrees / kTurnPerAxisUnit);
        engine_->Step(kDt);
        input().SetAxis("Mouse X", 0);
        RunFor(1);
    }
    void Tap(engine::KeyCode key) {
        input().Press(key);
        engine_->Step(kDt);
        input().Release(key);
        engine_->Step(kDt);
    }
    void Hold(engine::KeyCode key, double seconds) {
        input().Press(key);
        RunFor(seconds);
        input().Release(key);
        engine_->Step(kDt);
    }

    // From the start (looking along heading 90): to the broom at heading 35,
    // take it, then to the machine at heading 0 and clean it.
    void CleanTheDustyMachine() {
        // The hero takes its first use 5.5 s after the start of the run.
        RunFor(5.5);
        Turn(-55);
        Tap(engine::KeyCode::E);
        ASSERT_EQ(Corvane::FPSHandRotator::Instance->Current_HandType, Corvane::Hand_Type::Clean)
            << "the broom in hand";
        Turn(-35);
        // Eight fill steps, one each 0.25 s.
        input().Press(engine::KeyCode::E);
        ASSERT_TRUE(RunUntil([] { return TaskManager::Instance->Tasks.front()->isDone; }, 4));
        input().Release(engine::KeyCode::E);
    }
    bool RunUntil(const std::function<bool()>& condition, double limit) {
        const double until = engine::Time::time() + limit;
        while (!condition() && engine::Time::time() < until) engine_->Step(kDt);
        return condition();
    }

    engine::InputState& input() { return engine_->input(); }
    engine::Store& store() { return engine_->store(); }
    int Money() { return store().GetInt("Money", kStartingMoney); }
    std::vector<int> ShownRows() {
        std::vector<int> ids;
        for (const auto& row : TaskManager::Instance->TaskUIs)
            if (row && row->gameObject().activeSelf()) ids.push_back(row->ID);
        return ids;
    }
    int ActiveStage() {
        const GameManager& stages = *GameManager::Instance;
        for (std::size_t i = 0; i < stages.Levels.size(); ++i)
            if (stages.Levels[i]->gameObject().activeSelf()) return static_cast<int>(i);
        return -1;
    }
    // The store's files as they are on disk right now, as a crash would leave them.
    static void CopyStoreFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
        for (const char* suffix : {"", "-wal"}) {
            const std::filesystem::path file = from.string() + suffix;
            if (std::filesystem::exists(file))
                std::filesystem::copy_file(file, to.string() + suffix,
                                           std::filesystem::copy_options::overwrite_existing);
        }
    }

    engine::CapturingLogSink log_;
    TempDir dir_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(GameplayTasksTest, TheSceneHoldsNineTasksEachNamingTheNextAndTheNinthTheFirst) {
    Run(dir_ / "store.db");
    const TaskManager& tasks = *TaskManager::Instance;
    ASSERT_EQ(tasks.Tasks.size(), 9u);
    std::set<std::string> objectives;
    for (int id = 1; id <= 9; ++id) {
        const Corvane::TaskItem& task = *tasks.Tasks[static_cast<std::size_t>(id - 1)];
        EXPECT_EQ(task.ID, id);
        EXPECT_EQ(task.NextTaskIDToAssign, id % 9 + 1);
        EXPECT_GT(task.CoinAmount, 0);
        EXPECT_FALSE(task.Description.empty());
        objectives.insert(task.ObjectiveName);
    }
    // "Build" and "Carry" would also count re-placed equipment and a bag only carried about.
    EXPECT_EQ(objectives, (std::set<std::string>{"Dusty Machine", "Decoration", "Broken Fence", "Binned Rubbish",
                                                 "Clean", "Poster", "Talk", "PaintBuilding", "GroundFloorPaint"}));
    EXPECT_EQ(tasks.gameManager.Get(), GameManager::Instance.Get());
    EXPECT_EQ(tasks.playerController.Get(), PlayerController::ins.Get());
    EXPECT_TRUE(tasks.Panel_Task);
    EXPECT_TRUE(tasks.Sprite_Tick);
    ASSERT_TRUE(tasks.TaskTemplate);
}

TEST_F(GameplayTasksTest, EveryStageGuideTargetCarriesADestinationTrigger) {
    Run(dir_ / "store.db");
    const GameManager& stages = *GameManager::Instance;
    ASSERT_EQ(stages.Levels.size(), 10u);
    for (std::size_t stage = 0; stage < stages.Levels.size(); ++stage) {
        const engine::Transform* point = stages.StagePoint(stage, 1);
        ASSERT_NE(point, nullptr);
        ASSERT_EQ(point->childCount(), 1u) << "stage " << stage;
        EXPECT_NE(point->GetChild(0)->gameObject().GetComponent<ParticleOff>(), nullptr) << "stage " << stage;
    }
}

TEST_F(GameplayTasksTest, AFreshStoreHandsOutTaskOneAndGuidesToItsStage) {
    Run(dir_ / "store.db");
    EXPECT_EQ(ShownRows(), std::vector<int>{});
    RunFor(1.1);
    EXPECT_EQ(ShownRows(), std::vector<int>{1});
    EXPECT_EQ(ActiveStage(), 0);
    EXPECT_EQ(PlayerController::ins->target.Get(), GameManager::Instance->StagePoint(0, 1));
    EXPECT_GT(PlayerController::ins->worldLine->positionCount(), 1);
    EXPECT_EQ(store().GetInt("TaskAssigned1"), 1);
}

TEST_F(GameplayTasksTest, CleaningTheDustyMachineCompletesTaskOneAndTheNextRunResumesWithTaskTwo) {
    const std::filesystem::path path = dir_ / "store.db";
    Run(path);
    CleanTheDustyMachine();
    EXPECT_EQ(store().GetInt("Task1"), 1);
    RunFor(4.2);
    EXPECT_EQ(Money(), kStartingMoney + kFirstTaskCoins);
    EXPECT_EQ(ShownRows(), std::vector<int>{2});
    EXPECT_EQ(ActiveStage(), 1);
    EXPECT_EQ(store().GetInt("TaskAssigned2"), 1);

    Run(path);
    EXPECT_EQ(ShownRows(), std::vector<int>{2}) << "restored at the start";
    RunFor(1.1);
    EXPECT_EQ(ActiveStage(), 1);
    EXPECT_EQ(ShownRows(), std::vector<int>{2});
    EXPECT_EQ(Money(), kStartingMoney + kFirstTaskCoins);
}

TEST_F(GameplayTasksTest, ACrashBeforeThePayLeavesTheCoinsForTheNextRun) {
    const std::filesystem::path path = dir_ / "store.db";
    const std::filesystem::path crashed = dir_ / "crashed.db";
    Run(path);
    CleanTheDustyMachine();
    RunFor(1);
    ASSERT_EQ(Money(), kStartingMoney);
    CopyStoreFiles(path, crashed);

    Run(crashed);
    EXPECT_EQ(Money(), kStartingMoney + kFirstTaskCoins);
    EXPECT_FALSE(store().HasKey("TaskPayout1"));
    RunFor(1.1);
    EXPECT_EQ(ShownRows(), std::vector<int>{2});
    EXPECT_EQ(ActiveStage(), 1);
    RunFor(3);
    EXPECT_EQ(Money(), kStartingMoney + kFirstTaskCoins) << "paid once";
}

// The arrow hovers just over the marker it points at. At 20 units over it,
// it stood on the top edge of the view, over the HUD's buttons.
TEST_F(GameplayTasksTest, TheArrowHoversOverTheFirstTasksMarkerClearOfTheHudsButtons) {
    const std::filesystem::path path = dir_ / "store.db";
    Run(path);
    const Corvane::TargetPointer* arrow = Corvane::TargetPointer::Instance.Get();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->gameObject().name, "Main Camera");
    EXPECT_FALSE(arrow->IsEnabled()) << "off until the first marker";
    RunFor(1.1);
    EXPECT_TRUE(arrow->IsEnabled());
    ASSERT_NE(engine_->FindActive("Dusty Machine"), nullptr);
    EXPECT_EQ(arrow->PointedTarget.Get(), engine_->FindActive("Dusty Machine"));

    // Turned towards the broom, the machine is in view to the left.
    Turn(-55);
    const auto& drawn = engine::GUI::Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn.front().texture->name, "TargetArrow");
    const glm::vec2 centre = drawn.front().Center();
    EXPECT_NEAR(drawn.front().Rotation(), 90, 0.01f) << "pointing down at the marker";
    EXPECT_LT(centre.x, 960) << "left of the centre";
    const engine::Camera& view = *engine::Camera::main();
    // Over the machine's own screen point, not on the edge.
    const glm::vec3 machine = view.WorldToViewportPoint(engine_->FindActive("Dusty Machine")->transform().position());
    const float machineY = static_cast<float>(view.pixelHeight()) * (1 - machine.y);
    EXPECT_LT(centre.y, machineY) << "above the machine";
    EXPECT_GT(centre.y, arrow->size) << "below the top edge";
    // The drawn square, y up like the HUD's rectangles, misses every button of the top row.
    const float size = arrow->size;
    const engine::ScreenBox square = {{centre.x - size / 2, static_cast<float>(view.pixelHeight()) - centre.y - size / 2},
                                      {centre.x + size / 2, static_cast<float>(view.pixelHeight()) - centre.y + size / 2}};
    engine_->ui().Resolve(*engine_);
    for (const char* name : {"Button_Map", "Button_Tab", "Button_Pause"}) {
        const engine::GameObject* button = engine_->FindActive(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->GetComponent<engine::RectTransform>()->ScreenBounds().Intersect(square).empty()) << name;
    }

    // The next run restores the task, and its marker with it, before the assignment.
    Run(path);
    ASSERT_TRUE(Corvane::TargetPointer::Instance);
    EXPECT_TRUE(Corvane::TargetPointer::Instance->IsEnabled());
    EXPECT_EQ(Corvane::TargetPointer::Instance->PointedTarget.Get(), engine_->FindActive("Dusty Machine"));
}

TEST_F(GameplayTasksTest, TheCleaningTutorialShowsWithTheFirstTaskAndLeavesWhenItIsDoneAsDoesTheArrow) {
    Run(dir_ / "store.db");
    RunFor(1.1);
    const Corvane::GameCanvas& hud = *Corvane::GameCanvas::Instance;
    EXPECT_TRUE(hud.handPosterImageForCleanMachine->activeSelf());
    EXPECT_TRUE(hud.CleanMachineHand->activeSelf());
    EXPECT_EQ(store().GetInt("HandTutorialcleanMachine"), 2);

    CleanTheDustyMachine();
    EXPECT_FALSE(Corvane::TargetPointer::Instance->PointedTarget) << "let go with the tick";
    engine_->Step(kDt);
    EXPECT_TRUE(engine::GUI::Drawn().empty());
    RunFor(2.1);
    EXPECT_FALSE(hud.handPosterImageForCleanMachine->activeSelf()) << "the task's end hides the pointers";
    EXPECT_FALSE(hud.CleanMachineHand->activeSelf());
    RunFor(2);
    ASSERT_EQ(ShownRows(), std::vector<int>{2});
    EXPECT_FALSE(Corvane::TargetPointer::Instance->PointedTarget) << "the second task has no marker";
}

} // namespace
