// The seller's goods in the "GamePlay" scene: a piece bought in the shop
// panel with enough money and experience, taken out of the inventory and
// placed, stands again after the scene is loaded afresh from the same store,
// and a poster put on the lobby board shows there again.

#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/key_code.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "game/core/enums.h"
#include "game/hud/game_canvas.h"
#include "game/inventory/change_materials_poster.h"
#include "game/inventory/equipment_script.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/object_placing.h"
#include "game/inventory/physical_equipment_details.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/camera_script.h"
#include "game/player/fps_hand_rotator.h"
#include "scenes/gameplay_inventory.h"
#include "scenes/scene_list.h"

namespace {

using Corvane::AdvancedGameManager;
using Corvane::GameCanvas;
using Corvane::InventoryManager;
using Corvane::Mode;
using engine::GameObject;

constexpr float kDt = 0.02f;
constexpr int kStartingMoney = 1000; // the economy manager's default balance
constexpr int kBenchPrice = 300;

class GameplayInventoryTest : public ::testing::Test {
protected:
    GameplayInventoryTest() {
        engine::AudioJournal::Clear();
        RegisterScenes(engine_.scenes());
        Start();
    }

    void Start() {
        engine_.LoadSceneNow("GamePlay");
        engine_.Step(kDt);
    }
    void Frames(int count) {
        for (int n = 0; n < count; ++n) engine_.Step(kDt);
    }
    void RunFor(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }

    InventoryManager& inventory() { return *InventoryManager::Instance; }
    GameCanvas& hud() { return *GameCanvas::Instance; }
    AdvancedGameManager& manager() { return *AdvancedGameManager::Instance; }
    engine::Store& store() { return engine_.store(); }

    // The kind's tab, then its row, each pressed where it is drawn, as the mouse would.
    void PressRow(const std::string& kind) {
        Corvane::EquipmentScript* row = inventory().FindRow(kind);
        ASSERT_NE(row, nullptr) << kind;
        const bool poster = row->EquipmentDetail->equipmentType == Corvane::EquipmentType::Poster;
        GameObject* tab = engine_.FindActive(poster ? "Tab_Poster" : "Tab_Decoration");
        ASSERT_NE(tab, nullptr);
        const engine::EventSystem::ClickResult onTab = engine::EventSystem::ClickOn(*tab);
        ASSERT_TRUE(onTab.pressed) << onTab.refusal;
        const engine::EventSystem::ClickResult onRow = engine::EventSystem::ClickOn(row->gameObject());
        ASSERT_TRUE(onRow.pressed) << kind << ": " << onRow.refusal;
    }
    // Nothing is pressed through the cover the scene starts under.
    void PastTheLoadingCover() {
        GameObject* cover = engine_.FindActive("LoadingScreenPanal");
        for (int n = 0; cover && cover->activeInHierarchy() && n < 500; ++n) Frames(1);
    }
    // The seller opens the shop, the player buys, and the shop is closed again.
    void Buy(const std::string& kind) {
        PastTheLoadingCover();
        hud().Show_Panel_SellerShop();
        Frames(1);
        PressRow(kind);
        Tap(engine::KeyCode::Escape);
    }
    // The build tool's choice opens the inventory; the player takes the piece out.
    void TakeOut(const std::string& kind) {
        PastTheLoadingCover();
        hud().Show_Inventory();
        Frames(1);
        PressRow(kind);
        RunFor(0.5f);
    }
    void Tap(engine::KeyCode key) {
        engine_.input().Press(key);
        Frames(1);
        engine_.input().Release(key);
        Frames(1);
    }
    // Pitches the view down by `degrees` (150 per mouse unit at the default sensitivity).
    void LookDown(float degrees) {
        engine_.input().SetAxis("Mouse Y", -(degrees - Corvane::CameraScript::Instance->v) / 150);
        Frames(1);
        engine_.input().SetAxis("Mouse Y", 0);
        RunFor(1);
    }
    std::string Notice() { return hud().Panel_WarningPanel->GetComponentInChildren<engine::Text>(true)->text; }
    engine::MaterialRef BoardPicture() {
        return engine_.FindActive(kPosterBoardName)->GetComponent<engine::MeshRenderer>()->sharedMaterials[1];
    }

    engine::CapturingLogSink log_;
    engine::Engine engine_;
};

TEST_F(GameplayInventoryTest, ABenchBoughtAndPlacedInTheShopStandsAgainAfterAReload) {
    Buy(kShopBench);
    EXPECT_EQ(store().GetInt(AdvancedGameManager::kMoneyKey, kStartingMoney), kStartingMoney - kBenchPrice);
    EXPECT_EQ(store().GetInt(kShopBench, 0), 1);

    LookDown(30);
    TakeOut(kShopBench);
    GameObject* hologram = inventory().CreatedObject.Get();
    ASSERT_NE(hologram, nullptr);
    EXPECT_EQ(manager().CurrentMode, Mode::InInventoryLocating);
    const glm::vec3 where = hologram->transform().position();
    EXPECT_GT(where.x, kShopFloorMin.x);
    EXPECT_LT(where.x, kShopFloorMax.x);
    ASSERT_TRUE(inventory().currentPlacingScript->CanLocate);

    Tap(engine::KeyCode::Mouse0);
    EXPECT_EQ(manager().CurrentMode, Mode::Free);
    EXPECT_EQ(store().GetInt(kShopBench, -1), 0);
    EXPECT_EQ(store().GetInt(std::string(kShopBench) + "_Count", -1), 0);
    const glm::vec3 placed = inventory().CurrentEquipmentList.at(0)->transform().position();

    Start();
    ASSERT_EQ(inventory().CurrentEquipmentList.size(), 1u);
    GameObject& bench = *inventory().CurrentEquipmentList[0];
    EXPECT_EQ(bench.name, kShopBench);
    EXPECT_EQ(bench.transform().position(), placed);
    EXPECT_EQ(bench.transform().parent(), &inventory().shop->transform());
    EXPECT_EQ(bench.GetComponent<Corvane::ObjectPlacing>(), nullptr);
    EXPECT_FALSE(bench.GetComponent<engine::BoxCollider>()->isTrigger);
    EXPECT_EQ(bench.GetComponent<Corvane::PhysicalEquipmentDetails>()->equipmentIndex, 0);
    EXPECT_EQ(store().GetInt(AdvancedGameManager::kMoneyKey, kStartingMoney), kStartingMoney - kBenchPrice);
    // The first task's marker is the one error line the gameplay start writes.
    for (const engine::LogLine& line : log_.Lines()) {
        if (line.level == engine::LogLevel::Error) {
            EXPECT_EQ(line.text, "Dusty Machine");
        }
    }
}

TEST_F(GameplayInventoryTest, ARestoredBenchIsTakenBackWithTheGrabKey) {
    Buy(kShopBench);
    LookDown(30);
    TakeOut(kShopBench);
    Tap(engine::KeyCode::Mouse0);
    Start();
    LookDown(30);
    const engine::Ref<GameObject> bench = inventory().CurrentEquipmentList.at(0);
    Tap(engine::KeyCode::G);
    EXPECT_FALSE(bench);
    EXPECT_EQ(store().GetInt(kShopBench, 0), 1);
    EXPECT_FALSE(store().HasKey(std::string(kShopBench) + "0_PosX"));
    EXPECT_EQ(Notice(), "Added to Inventory!");

    Start();
    EXPECT_TRUE(inventory().CurrentEquipmentList.empty());
}

// The prompt over a placed piece names it with its health: worn, as the
// store kept it, then whole again once repaired with the wrench.
TEST_F(GameplayInventoryTest, APlacedBenchLookedAtShowsItsHealthWornAndRepaired) {
    Buy(kShopBench);
    LookDown(30);
    TakeOut(kShopBench);
    Tap(engine::KeyCode::Mouse0);
    RunFor(0.5f);
    EXPECT_EQ(hud().Text_Info->text, "Bench | Health: 100\n");

    store().SetInt(std::string(kShopBench) + "0_Health", 40);
    Start();
    LookDown(30);
    EXPECT_EQ(hud().Text_Info->text, "Bench | Health: 40\n");
    EXPECT_TRUE(hud().Text_RepairHint->gameObject().activeInHierarchy()) << "worn, it can be repaired";

    Corvane::FPSHandRotator::Instance->Switch_Hand(Corvane::Hand_Type::Repair);
    RunFor(0.5f);
    Tap(engine::KeyCode::R);
    RunFor(0.2f);
    EXPECT_EQ(hud().Text_Info->text, "Bench | Health: 100\n");
    EXPECT_EQ(store().GetInt(std::string(kShopBench) + "0_Health"), 100);
}

TEST_F(GameplayInventoryTest, APosterPutOnTheLobbyBoardShowsThereAgainAfterAReload) {
    Buy(kShopPoster);
    TakeOut(kShopPoster);
    ASSERT_NE(inventory().CreatedObject.Get(), nullptr);
    ASSERT_TRUE(inventory().currentPlacingScript->CanLocate);
    Tap(engine::KeyCode::Mouse0);
    ASSERT_NE(BoardPicture()->mainTexture(), nullptr);
    EXPECT_EQ(BoardPicture()->mainTexture()->name, "SunsetPicture");
    EXPECT_EQ(store().GetInt(kShopPoster, -1), 0);

    Start();
    ASSERT_NE(BoardPicture()->mainTexture(), nullptr);
    EXPECT_EQ(BoardPicture()->mainTexture()->name, "SunsetPicture");
    EXPECT_TRUE(inventory().CurrentEquipmentList.empty());
}

TEST_F(GameplayInventoryTest, APieceAboveThePlayersExperienceIsRefused) {
    Buy(kShopPlanter);
    EXPECT_EQ(Notice(), "Insufficent Experience!");
    EXPECT_EQ(store().GetInt(kShopPlanter, 0), 0);
    EXPECT_EQ(store().GetInt(AdvancedGameManager::kMoneyKey, kStartingMoney), kStartingMoney);
}

} // namespace
