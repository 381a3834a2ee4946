// The stages of the real "GamePlay" scene, each task handed out from a store
// where the tasks before it are done: its things stand where its guide line
// leads, and the wrong action does not complete it (cleaning without the
// broom, placing the wrong kind, re-placing equipment, carrying rubbish about
// without the bin, cleaning with the hammer, talking to the seller, the other
// building's paint). The badge of stage 1 adds its experience.

#include "scenes/gameplay_stages.h"

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/key_code.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "game/hud/game_canvas.h"
#include "game/inventory/equipment_script.h"
#include "game/inventory/inventory_manager.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/camera_script.h"
#include "game/player/fps_hand_rotator.h"
#include "game/player/game_manager.h"
#include "game/player/hero_player_script.h"
#include "game/player/item_script.h"
#include "game/tasks/player_controller.h"
#include "game/tasks/task_manager.h"
#include "scenes/gameplay_inventory.h"
#include "scenes/scene_list.h"

namespace {

using Corvane::Hand_Type;
using engine::KeyCode;

constexpr float kDt = 0.02f;
constexpr glm::vec3 kSeller = {4, 1, -3.5f};

// The scene with every task before `task` done, run until `task` is handed out.
struct StagesScene {
    explicit StagesScene(int task) : task(task) {
        for (int id = 1; id < task; ++id) engine.store().SetInt("Task" + std::to_string(id), 1);
        RegisterScenes(engine.scenes());
        engine.LoadSceneNow("GamePlay");
        // Uses are taken from 5.5 s on; the task is handed out after 1 s.
        RunFor(6);
    }

    void RunFor(double seconds) {
        const double until = engine::Time::time() + seconds;
        while (engine::Time::time() < until) engine.Step(kDt);
    }
    void Tap(KeyCode key) {
        engine.input().Press(key);
        engine.Step(kDt);
        engine.input().Release(key);
        engine.Step(kDt);
        RunFor(0.6); // past the use throttle
    }
    void Hold(KeyCode key, double seconds) {
        engine.input().Press(key);
        RunFor(seconds);
        engine.input().Release(key);
        RunFor(0.6);
    }
    // Turns the view to a heading (0 along +z, 90 along +x) and a pitch (down is positive) with the mouse axes.
    void Face(float heading, float pitch = 0) {
        const Corvane::CameraScript& view = *Corvane::CameraScript::Instance;
        const float turn = std::fmod(heading - view.h + 540.0f, 360.0f) - 180.0f;
        engine.input().SetAxis("Mouse X", turn / view.horizontalRotationSpeed);
        engine.input().SetAxis("Mouse Y", -(pitch - view.v) / view.verticalRotationSpeed);
        engine.Step(kDt);
        engine.input().SetAxis("Mouse X", 0);
        engine.input().SetAxis("Mouse Y", 0);
        RunFor(1);
    }
    void StandAt(glm::vec3 position) {
        Corvane::HeroPlayerScript::Instance->transform().SetPosition(position);
        RunFor(0.2);
    }
    void StandInStage(std::size_t stage) { StandAt(kStageLayouts[stage].points[1]); }
    float HeadingTo(glm::vec3 point) const {
        const glm::vec3 from = Corvane::HeroPlayerScript::Instance->transform().position();
        return glm::degrees(std::atan2(point.x - from.x, point.z - from.z));
    }
    void Hand(Hand_Type hand) {
        Corvane::FPSHandRotator::Instance->Switch_Hand(hand);
        RunFor(0.5);
    }
    std::string Looking() const {
        const Corvane::ItemScript* item = Corvane::HeroPlayerScript::Instance->InteractableObject.Get();
        return item ? item->Name : "";
    }

    // The seller's shop or the inventory, then the row of that kind on its tab.
    void PressRow(const std::string& kind) {
        Corvane::EquipmentScript* row = Corvane::InventoryManager::Instance->FindRow(kind);
        ASSERT_NE(row, nullptr) << kind;
        const bool poster = kind == kShopPoster;
        engine.FindActive(poster ? "Tab_Poster" : "Tab_Decoration")->GetComponent<engine::Button>()->Click();
        ASSERT_TRUE(row->gameObject().GetComponent<engine::Button>()->Click()) << kind << " is not shown";
    }
    void Buy(const std::string& kind) {
        Corvane::GameCanvas::Instance->Show_Panel_SellerShop();
        engine.Step(kDt);
        PressRow(kind);
        Tap(KeyCode::Escape);
    }
    // Takes a stocked piece out of the inventory and places it where the view points.
    void Place(const std::string& kind) {
        Corvane::GameCanvas::Instance->Show_Inventory();
        engine.Step(kDt);
        PressRow(kind);
        RunFor(0.5);
        Tap(KeyCode::Mouse0);
    }

    Corvane::TaskItem& Task() const {
        for (const Corvane::TaskItemRef& item : Corvane::TaskManager::Instance->Tasks)
            if (item->ID == task) return *item;
        throw std::logic_error("no task " + std::to_string(task));
    }
    bool StageOn(std::size_t stage) const { return GameManager::Instance->IsStageActive(stage); }

    int task;
    engine::CapturingLogSink log;
    engine::Engine engine;
};

struct WrongAction {
    int task;
    const char* name;
    std::function<void(StagesScene&)> act; // does the wrong thing, and checks it was done
};
void PrintTo(const WrongAction& row, std::ostream* out) { *out << row.name; }


const WrongAction kWrongActions[] = {
    {1, "CleaningTheMachineWithoutTheBroom",
     [](StagesScene& s) {
         s.Face(0);
         ASSERT_EQ(s.Looking(), "Dusty Machine");
         s.Hold(KeyCode::E, 3);
         EXPECT_NE(s.engine.FindActive("Dusty Machine"), nullptr) << "still dusty";
     }},
    {2, "PlacingAPosterInsteadOfADecoration",
     [](StagesScene& s) {
         s.Buy(kShopPoster);
         s.Face(90);
         s.Place(kShopPoster);
         EXPECT_EQ(s.engine.store().GetInt("Board_Lobby_PosterPlaced"), 1) << "the poster is up";
     }},
    {3, "TakingABenchBackAndPlacingItAgainTwice",
     [](StagesScene& s) {
         s.engine.store().SetInt(kShopBench, 1);
         s.Face(90, 30);
         for (int round = 0; round < 3; ++round) {
             s.Place(kShopBench);
             ASSERT_EQ(Corvane::InventoryManager::Instance->CurrentEquipmentList.size(), 1u) << "round " << round;
             if (round < 2) s.Tap(KeyCode::G);
         }
     }},
    {4, "CarryingABagAboutAndDroppingItAwayFromTheBin",
     [](StagesScene& s) {
         s.StandInStage(3);
         s.Face(150, 20);
         ASSERT_EQ(s.Looking(), kRubbishName);
         s.Tap(KeyCode::E);
         ASSERT_TRUE(Corvane::HeroPlayerScript::Instance->isHoldingBox);
         s.Face(0); // away from the bin
         s.Tap(KeyCode::E);
         s.RunFor(2);
         EXPECT_FALSE(Corvane::HeroPlayerScript::Instance->isHoldingBox);
         EXPECT_NE(s.engine.FindActive(kRubbishName), nullptr) << "both bags still about";
     }},
    {5, "CleaningWithTheHammer",
     [](StagesScene& s) {
         s.StandInStage(4);
         s.Hand(Hand_Type::Build);
         s.Face(0);
         ASSERT_EQ(s.Looking(), "Dirty Lockers");
         s.Hold(KeyCode::E, 3);
         EXPECT_NE(s.engine.FindActive("Dirty Lockers"), nullptr);
     }},
    {6, "PlacingADecorationInsteadOfAPoster",
     [](StagesScene& s) {
         s.engine.store().SetInt(kShopBench, 1);
         s.Face(90, 30);
         s.Place(kShopBench);
         EXPECT_EQ(Corvane::InventoryManager::Instance->CurrentEquipmentList.size(), 1u);
     }},
    {7, "TalkingToTheSeller",
     [](StagesScene& s) {
         s.StandAt({0, 0, 0});
         s.Face(s.HeadingTo(kSeller));
         ASSERT_EQ(s.Looking(), "Seller");
         s.Tap(KeyCode::E);
         s.Tap(KeyCode::E);
     }},
    {8, "PaintingTheGroundFloorBesideIt",
     [](StagesScene& s) {
         // Both buildings up at once, which the task list never does.
         GameManager::Instance->Levels[8]->gameObject().SetActive(true);
         s.StandInStage(8);
         s.Face(180);
         ASSERT_EQ(s.Looking(), "GroundFloor");
         s.Tap(KeyCode::E);
         s.RunFor(6);
         EXPECT_TRUE(s.log.Contains("Building painted successfully!"));
     }},
    {9, "PaintingTheMainBuildingAgain",
     [](StagesScene& s) {
         GameManager::Instance->Levels[7]->gameObject().SetActive(true);
         s.StandInStage(7);
         s.Face(180);
         ASSERT_EQ(s.Looking(), "MainBuilding");
         s.Tap(KeyCode::E);
         s.RunFor(6);
         EXPECT_TRUE(s.log.Contains("Building painted successfully!"));
     }},
};

class WrongActionTest : public ::testing::TestWithParam<WrongAction> {};

TEST_P(WrongActionTest, LeavesTheTaskAsItWas) {
    const WrongAction& row = GetParam();
    StagesScene scene(row.task);
    ASSERT_TRUE(scene.StageOn(static_cast<std::size_t>(row.task - 1))) << "the task's stage is on";
    const int needed = scene.Task().TotalAmount;
    ASSERT_EQ(scene.Task().Amount, needed);

    row.act(scene);
    scene.RunFor(1);
    EXPECT_FALSE(scene.Task().isDone);
    EXPECT_EQ(scene.Task().Amount, needed);
    EXPECT_FALSE(scene.engine.store().HasKey("Task" + std::to_string(row.task)));
}

INSTANTIATE_TEST_SUITE_P(EveryTask, WrongActionTest, ::testing::ValuesIn(kWrongActions),
                         [](const ::testing::TestParamInfo<WrongAction>& info) {
                             return "Task" + std::to_string(info.param.task) + "_" + info.param.name;
                         });

// The guide of each task from 2 on leads into its stage, where its things stand within reach.
TEST(GameplayStagesTest, EachTasksThingsStandNearWhereItsGuideLeads) {
    const std::pair<int, const char*> things[] = {{3, kBrokenFence},       {4, kRubbishName},   {4, kStageBin},
                                                  {5, "Dirty Shower"},     {7, kVisitorNames[1]}, {2, kCaretakerBadge}};
    for (const auto& [task, name] : things) {
        SCOPED_TRACE(name);
        StagesScene scene(task);
        const engine::Transform* guide = scene.engine.FindObjectOfType<PlayerController>()->target.Get();
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide, GameManager::Instance->StagePoint(static_cast<std::size_t>(task - 1), 1));
        const engine::GameObject* thing = scene.engine.FindActive(name);
        ASSERT_NE(thing, nullptr);
        EXPECT_LT(glm::distance(thing->transform().position(), guide->position()), 6.0f);
    }
}

TEST(GameplayStagesTest, TheBadgeAddsItsExperienceSoThePlanterCanBeBought) {
    StagesScene scene(2);
    scene.StandAt({0, 0, 0});
    scene.Face(scene.HeadingTo({1.5f, 1.15f, -3.8f}), 6);
    ASSERT_EQ(scene.Looking(), kCaretakerBadge);
    scene.Tap(KeyCode::E);
    EXPECT_EQ(scene.engine.store().GetInt(Corvane::AdvancedGameManager::kExperienceKey, -1), 1 + kBadgeExperience);
    EXPECT_EQ(scene.engine.FindActive(kCaretakerBadge), nullptr);
    scene.Buy(kShopPlanter);
    EXPECT_EQ(scene.engine.store().GetInt(kShopPlanter, 0), 1);
}

} // namespace
