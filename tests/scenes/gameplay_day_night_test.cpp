// Day and night in the real "GamePlay" scene: a whole day played with a fixed
// step, a night's sleep in a bed, and the paint of the two task buildings,
// kept across starts.
#include "scenes/gameplay_day_night.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "game/core/enums.h"
#include "game/hud/game_canvas.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/first_person_controller.h"
#include "game/player/game_manager.h"
#include "game/player/hero_player_script.h"
#include "game/player/item_script.h"
#include "game/tasks/change_materials.h"
#include "game/world/day_night_manager.h"
#include "tests/scenes/gameplay_scene_fixture.h"

namespace {

using Corvane::DayNightManager;
using Corvane::HeroPlayerScript;
using Corvane::ItemScript;

constexpr float kSunrise = 8 * 3600;
constexpr double kGameDaySeconds = 675; // 86400 game seconds at 128 per second

class GameplayDayNightTest : public GamePlaySceneFixture {
protected:
    void Start() {
        GamePlaySceneFixture::Start();
        // A long day would starve the player otherwise.
        Corvane::AdvancedGameManager::Instance->HungrinessActive = false;
        Corvane::AdvancedGameManager::Instance->ThirstActive = false;
    }
    // By scaled time, so a slowed or sped-up clock still runs the time asked.
    void RunFor(double seconds) {
        const double until = engine::Time::time() + seconds;
        while (engine::Time::time() < until) engine_.Step(kDt);
    }

    DayNightManager& clock() { return *DayNightManager::Instance; }
    HeroPlayerScript& hero() { return *HeroPlayerScript::Instance; }
    std::vector<engine::Light*> Lamps() {
        std::vector<engine::Light*> lamps;
        for (const auto& light : clock().lights) lamps.push_back(light.Get());
        return lamps;
    }
    int LampsLit() {
        int lit = 0;
        for (engine::Light* lamp : Lamps()) lit += lamp && lamp->IsEnabled() ? 1 : 0;
        return lit;
    }

    // The bed in the complex.
    ItemScript& Bed() {
        engine::GameObject* bed = engine_.FindActive("Bed");
        EXPECT_NE(bed, nullptr);
        return *bed->GetComponent<ItemScript>();
    }
    // The paintable building in stage root `stage`, switched on as its task
    // would, for a frame.
    ItemScript& PaintBuilding(std::size_t stage) {
        engine::GameObject& root = GameManager::Instance->Levels[stage]->gameObject();
        root.SetActive(true);
        engine_.Step(kDt);
        // The stage's paintable building, beside the stage's share of other things.
        std::vector<ItemScript*> items;
        root.GetComponentsInChildren(items);
        ItemScript* item = nullptr;
        for (ItemScript* candidate : items)
            if (candidate->itemType == Corvane::ItemType::PaintBuilding ||
                candidate->itemType == Corvane::ItemType::GroundFloor)
                item = item ? item : candidate;
        EXPECT_NE(item, nullptr);
        return *item;
    }
    static engine::TextureRef WallTexture(const ItemScript& building) {
        return building.GetComponent<engine::MeshRenderer>()->sharedMaterials[0]->mainTexture();
    }

};

TEST_F(GameplayDayNightTest, ADayPlayedThroughCountsOneDayStoresItAndComesBackToMorning) {
    Start();
    ASSERT_TRUE(DayNightManager::Instance);
    EXPECT_EQ(clock().daytext->text, "DAY 0");
    EXPECT_EQ(clock().timetext->text, "08:00");
    EXPECT_EQ(engine::RenderSettings::skybox(), clock().skyboxMaterial);
    ASSERT_EQ(Lamps().size(), static_cast<std::size_t>(kGameplayNightLampCount));
    EXPECT_EQ(LampsLit(), 0);

    RunFor(kGameDaySeconds / 2 + 1); // past 20:00
    EXPECT_TRUE(clock().isDark);
    EXPECT_EQ(LampsLit(), kGameplayNightLampCount);
    EXPECT_EQ(clock().day, 0);

    RunFor(kGameDaySeconds / 2); // past the next 08:00
    EXPECT_EQ(clock().day, 1);
    EXPECT_EQ(clock().daytext->text, "DAY 1");
    EXPECT_EQ(engine_.store().GetInt("Day"), 1);
    EXPECT_FALSE(clock().isDark);
    EXPECT_EQ(LampsLit(), 0);
    EXPECT_EQ(clock().hour, 8);
    const float exposure = clock().skyboxMaterial->GetFloat("_Exposure");
    RunFor(5);
    EXPECT_GT(clock().skyboxMaterial->GetFloat("_Exposure"), exposure) << "the sky brightens again";
    EXPECT_NEAR(clock().skyboxMaterial->GetFloat("_Exposure"), 1, 0.01);
    // The first task's marker is the one error line the gameplay start writes.
    EXPECT_TRUE(log_.TextsAtLevel(engine::LogLevel::Error).empty());

    // The next start begins at sunrise of the stored day.
    engine_.LoadSceneNow("GamePlay");
    engine_.Step(kDt);
    EXPECT_EQ(clock().daytext->text, "DAY 1");
    EXPECT_EQ(clock().timetext->text, "08:00");
}

TEST_F(GameplayDayNightTest, ABedRefusesByDayAndAtNightSleepsUntilTheNextSunrise) {
    Start();
    ItemScript& bed = Bed();
    RunFor(6); // past the player's first-use wait

    bed.Interact();
    EXPECT_EQ(Corvane::GameCanvas::Instance->Panel_WarningPanel->GetComponentInChildren<engine::Text>()->text,
              "You can't go to bed before sunset!");
    EXPECT_FALSE(log_.Contains("Objective: Sleep"));

    clock().time = 22 * 3600;
    RunFor(1);
    ASSERT_TRUE(clock().isDark);
    const std::vector<std::string> errorsBefore = log_.TextsAtLevel(engine::LogLevel::Error);
    bed.Interact();
    EXPECT_TRUE(log_.Contains("Objective: Sleep"));
    EXPECT_FALSE(hero().firstPersonController->IsEnabled());

    RunFor(2.1);
    EXPECT_EQ(clock().day, 1);
    EXPECT_EQ(engine_.store().GetInt("Day"), 1);
    EXPECT_FALSE(clock().isDark);
    EXPECT_EQ(LampsLit(), 0);
    EXPECT_NEAR(clock().time, kSunrise, 0.2 * 128);
    EXPECT_FALSE(hero().firstPersonController->IsEnabled()) << "still waking up";

    RunFor(2.5);
    EXPECT_TRUE(hero().firstPersonController->IsEnabled());
    EXPECT_EQ(clock().timetext->text.substr(0, 3), "08:");
    EXPECT_EQ(log_.TextsAtLevel(engine::LogLevel::Error), errorsBefore) << "a night's sleep logs no error";
}

TEST_F(GameplayDayNightTest, AnOldPaperOnTheLobbyWallCrumplesFallsAndIsGone) {
    Start();
    RunFor(6); // past the player's first-use wait
    engine::GameObject* paper = engine_.FindActive("Old Paper");
    ASSERT_NE(paper, nullptr);
    const engine::Ref<engine::GameObject> used = paper;

    paper->GetComponent<ItemScript>()->Interact();
    EXPECT_TRUE(log_.Contains("Objective: Remove"));
    RunFor(3.2);

    EXPECT_FALSE(used);
    EXPECT_NE(engine_.FindActive("Old Flyer"), nullptr) << "the other one stays";
}

TEST_F(GameplayDayNightTest, ThePaintOfTheMainBuildingFillsItsBarAndStaysAfterARestart) {
    Start();
    // Past the player's first-use wait and the first task's stage switch.
    RunFor(6);
    ItemScript& building = PaintBuilding(7);
    ASSERT_EQ(building.itemType, Corvane::ItemType::PaintBuilding);
    ASSERT_TRUE(building.imageToFill);
    EXPECT_FLOAT_EQ(building.imageToFill->fillAmount(), 0);
    EXPECT_EQ(WallTexture(building), nullptr);

    building.Interact();
    RunFor(5.1);

    EXPECT_FLOAT_EQ(building.imageToFill->fillAmount(), 1);
    EXPECT_NE(WallTexture(building), nullptr);
    EXPECT_TRUE(log_.Contains("Objective: PaintBuilding"));
    EXPECT_EQ(engine_.store().GetInt("1textureChanged"), 1);
    EXPECT_FALSE(engine_.store().HasKey("2textureChanged"));

    engine_.LoadSceneNow("GamePlay");
    engine_.Step(kDt);
    EXPECT_NE(WallTexture(PaintBuilding(7)), nullptr) << "painted again from its first frame";
    EXPECT_EQ(WallTexture(PaintBuilding(8)), nullptr);

    // The restart of the task list clears the marks.
    ChangeMaterials::ClearPaintMarks();
    engine_.LoadSceneNow("GamePlay");
    engine_.Step(kDt);
    EXPECT_EQ(WallTexture(PaintBuilding(7)), nullptr);
}

TEST_F(GameplayDayNightTest, TheGroundFloorIsPaintedForItsOwnTask) {
    Start();
    RunFor(6);
    ItemScript& floor = PaintBuilding(8);
    ASSERT_EQ(floor.itemType, Corvane::ItemType::GroundFloor);

    floor.Interact();
    RunFor(5.1);

    EXPECT_TRUE(log_.Contains("Objective: GroundFloorPaint"));
    EXPECT_EQ(engine_.store().GetInt("2textureChanged"), 1);
    EXPECT_TRUE(hero().isGroundFloor);
    EXPECT_FALSE(hero().IsPainting);
}

} // namespace
