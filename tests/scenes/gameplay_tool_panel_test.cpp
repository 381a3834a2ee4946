/*
 * Plays the tool panel of the running "GamePlay" scene and checks the state around it: the game
 * mode, the tool in hand, the frozen player, the cursor, the inventory and the food list. Input
 * goes in as key taps and button clicks, or as direct calls where a method itself is under test;
 * results are read back from the scene's singletons and the store. Panel visibility and game mode
 * are checked separately because they can differ: the panel may be closed while the mode still
 * says a tool is being chosen. Stock is written to the store before Start(), and the singletons
 * are used after it.
 */
#include "scenes/gameplay_tool_panel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/reference_rect.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/key_code.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"
#include "engine/ui/text.h"
#include "game/core/enums.h"
#include "game/hud/game_canvas.h"
#include "game/inventory/equipment_script.h"
#include "game/inventory/food_drink_consume.h"
#include "game/inventory/inventory_manager.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/camera_script.h"
#include "game/player/first_person_controller.h"
#include "game/player/hero_player_script.h"
#include "game/player/item_script.h"
#include "game/player/fps_hand_rotator.h"
#include "game/player/mechanic_selection_manager.h"
#include "tests/scenes/gameplay_scene_fixture.h"

namespace {

using Corvane::Hand_Type;
using Corvane::Mode;

class GamePlayToolPanelTest : public GamePlaySceneFixture {
protected:
    Corvane::MechanicSelectionManager& tools() { return *Corvane::MechanicSelectionManager::Instance; }
    Corvane::GameCanvas& hud() { return *Corvane::GameCanvas::Instance; }
    Mode mode() { return Corvane::AdvancedGameManager::Instance->CurrentMode; }
    bool PanelOpen() { return tools().Panel_MechanicSelection->activeSelf(); }
    // True when both the movement and the camera script are enabled, so a false result says that
    // at least one of them is off, not which.
    bool PlayerFree() {
        return Corvane::FirstPersonController::Instance->IsEnabled() && Corvane::CameraScript::Instance->IsEnabled();
    }
    // The rows of the food-and-drink list still standing at the end of this frame.
    std::vector<Corvane::FoodDrinkConsume*> Rows() {
        // The step lets rows that were removed or rebuilt by the last action settle before the
        // children are read. The result holds plain pointers, so fetch the rows again after an
        // action that changes the list.
        engine_.Step(kDt);
        std::vector<Corvane::FoodDrinkConsume*> rows;
        for (engine::Transform* child : hud().Container_FoodDrink->transform().children())
            if (auto* row = child->GetComponent<Corvane::FoodDrinkConsume>()) rows.push_back(row);
        return rows;
    }
};

TEST_F(GamePlayToolPanelTest, TabOpensThePanelFreezingThePlayerAndTabClosesItAgain) {
    Start();

    Tap(engine::KeyCode::Tab);
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(mode(), Mode::InMechanicSelecting);
    EXPECT_FALSE(PlayerFree());
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Confined);

    Tap(engine::KeyCode::Tab);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(mode(), Mode::Free);
    EXPECT_TRUE(PlayerFree());
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked);
}

TEST_F(GamePlayToolPanelTest, ChoosingTheBroomClosesThePanelAndLeavesItInHand) {
    Start();
    // Switched on by hand, like the outline below, so that finding both off at the end proves the
    // choice turned them off.
    hud().CleanMachineHand->SetActive(true);
    Tap(engine::KeyCode::Tab);
    tools().Button_Clean->GetComponent<engine::Outline>()->SetEnabled(true);

    ASSERT_TRUE(Click("Button_Clean"));

    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(mode(), Mode::Free);
    EXPECT_EQ(Corvane::FPSHandRotator::Instance->Current_HandType, Hand_Type::Clean);
    EXPECT_FALSE(hud().CleanMachineHand->activeSelf());
    EXPECT_FALSE(tools().Button_Clean->GetComponent<engine::Outline>()->IsEnabled());
}

TEST_F(GamePlayToolPanelTest, BuildOpensTheInventoryAndKeepsThePlayerFrozenUntilTheToggleClosesAll) {
    Start();
    Tap(engine::KeyCode::Tab);

    ASSERT_TRUE(Click("Button_Build"));
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(hud().Panel_Inventory->activeSelf());
    // Choosing Build closes the panel yet keeps the selecting mode, unlike the broom, which
    // returns to Free. That mode goes with the player staying frozen while the inventory is up.
    EXPECT_EQ(mode(), Mode::InMechanicSelecting);
    EXPECT_EQ(Corvane::FPSHandRotator::Instance->Current_HandType, Hand_Type::Build);
    EXPECT_FALSE(hud().handPosterImageForBuild->activeSelf());
    EXPECT_FALSE(PlayerFree());

    // With the inventory up, Tab closes it and frees the player instead of bringing the tool panel
    // back.
    Tap(engine::KeyCode::Tab);
    EXPECT_FALSE(hud().Panel_Inventory->activeSelf());
    EXPECT_EQ(mode(), Mode::Free);
    EXPECT_TRUE(PlayerFree());
}

TEST_F(GamePlayToolPanelTest, AfterTheSureCloseTheNextTabOnlyFreesAndTheOneAfterOpens) {
    Start();
    Tap(engine::KeyCode::Tab);

    // This close hides the panel but leaves the mode at InMechanicSelecting. The next Tab is
    // therefore spent on returning the mode to Free, and it takes a second one to open the panel.
    tools().Toogle_Panel_MechanicSelectionForSure();
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(mode(), Mode::InMechanicSelecting);

    Tap(engine::KeyCode::Tab);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(mode(), Mode::Free);
    Tap(engine::KeyCode::Tab);
    EXPECT_TRUE(PanelOpen());
}

TEST_F(GamePlayToolPanelTest, EscapeClosesAnOpenPanel) {
    Start();
    Tap(engine::KeyCode::Tab);

    Tap(engine::KeyCode::Escape);

    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(mode(), Mode::Free);
    // The Escape that closes the panel must not also count as a request to pause.
    EXPECT_FALSE(hud().isPaused);
}

// The dusty machine stands behind the opening view (heading 0, the view 90):
// choosing a tool with the interact key held must neither turn the view for a
// frame nor look at, or clean, what is behind.
TEST_F(GamePlayToolPanelTest, ChoosingAToolWithTheInteractKeyHeldNeverLooksBehind) {
    Start();
    RunFor(1);
    const Corvane::HeroPlayerScript& hero = *Corvane::HeroPlayerScript::Instance;
    const engine::Transform& view = Corvane::CameraScript::Instance->transform();
    // Kept as the reference for the frames below. A view snapping to heading 0 would be 90 degrees
    // off, far beyond the 0.01 allowed.
    const float heading = view.eulerAngles().y;
    ASSERT_NEAR(heading, 90, 1e-2);
    engine::GameObject* machine = engine_.FindActive("Dusty Machine");
    ASSERT_NE(machine, nullptr);

    // The broom comes up twice, with Fix between, so that it is chosen again after another tool
    // has been in hand.
    for (const char* button : {"Button_Clean", "Button_Fix", "Button_Clean"}) {
        Tap(engine::KeyCode::Tab);
        // Pressed while the panel is still open, so the key is already down in the first frame
        // after the choice closes it.
        engine_.input().Press(engine::KeyCode::E);
        ASSERT_TRUE(Click(button)) << button;
        for (int frame = 0; frame < 60; ++frame) {
            engine_.Step(kDt);
            EXPECT_NEAR(view.eulerAngles().y, heading, 1e-2) << button << " frame " << frame;
            // Looking at nothing gives null, which passes because the machine was asserted to be
            // non-null.
            EXPECT_NE(hero.InteractableObject.Get() ? &hero.InteractableObject->gameObject() : nullptr, machine)
                << button << " frame " << frame;
        }
        // Let go before the next round, so that its Press is a new one.
        engine_.input().Release(engine::KeyCode::E);
        engine_.Step(kDt);
    }
    EXPECT_EQ(engine_.FindActive("Dusty Machine"), machine) << "not cleaned from behind";
}

// Paused with the tool panel up (the pause button stays on screen): the
// panel goes with the HUD under the pause menu, so none of its buttons takes
// a press, and the food list and the inventory rows wait.
TEST_F(GamePlayToolPanelTest, UnderThePauseMenuTheToolPanelAndItsListsDoNothing) {
    engine_.store().SetInt("Storage_Burger", 2);
    engine_.store().SetInt("Bench", 1);
    Start();
    Tap(engine::KeyCode::Tab);
    ASSERT_TRUE(Click("Button_Pause"));
    ASSERT_TRUE(hud().PauseMenuOpen());

    for (engine::GameObject* button : {tools().Button_Clean.Get(), tools().Button_Fix.Get(), tools().Button_Free.Get()})
        EXPECT_FALSE(engine::EventSystem::ClickOn(*button).pressed) << button->name;
    // PanelOpen() reads the panel's own active flag, which pausing leaves set, so the panel counts
    // as open even though its buttons refuse the press.
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(mode(), Mode::InMechanicSelecting);
    EXPECT_EQ(Corvane::FPSHandRotator::Instance->Current_HandType, Hand_Type::Free);
    EXPECT_FALSE(PlayerFree());
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Confined);

    std::vector<Corvane::FoodDrinkConsume*> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    // Called directly, past the click handling, so the refusal has to come from Consume() itself:
    // the stock stays at 2.
    rows[0]->Consume();
    EXPECT_EQ(engine_.store().GetInt("Storage_Burger"), 2);

    Corvane::InventoryManager& inventory = *Corvane::InventoryManager::Instance;
    inventory.LoadMyInventory();
    // The same two calls start placing a bench when the game is not paused; here they must create
    // no object and leave the mode alone.
    inventory.FindRow("Bench")->Interact();
    EXPECT_FALSE(inventory.CreatedObject);
    EXPECT_EQ(mode(), Mode::InMechanicSelecting);

    ASSERT_TRUE(Click("Button_Continue"));
    // The button that refused the press under the pause menu takes it now, so the refusal was down
    // to the pause.
    ASSERT_TRUE(Click("Button_Clean"));
    EXPECT_EQ(Corvane::FPSHandRotator::Instance->Current_HandType, Hand_Type::Clean) << "play goes on";
}

TEST_F(GamePlayToolPanelTest, OpeningThePanelWhilePlacingDropsTheHologramAndKeepsTheStock) {
    engine_.store().SetInt("Bench", 1);
    Start();
    Corvane::InventoryManager& inventory = *Corvane::InventoryManager::Instance;
    inventory.LoadMyInventory();
    inventory.FindRow("Bench")->Interact();
    ASSERT_EQ(mode(), Mode::InInventoryLocating);
    // A second reference to the piece, apart from the manager's own. Were the manager merely to
    // forget the piece, this one would still be set, so checking both shows that the object itself
    // is gone.
    const engine::Ref<engine::GameObject> hologram = inventory.CreatedObject;
    ASSERT_TRUE(hologram);

    Tap(engine::KeyCode::Tab);

    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(mode(), Mode::InMechanicSelecting);
    EXPECT_FALSE(hologram) << "no piece is left half-placed behind the panel";
    EXPECT_FALSE(inventory.CreatedObject);
    EXPECT_EQ(engine_.store().GetInt("Bench"), 1);
}

TEST_F(GamePlayToolPanelTest, TheListShowsEachStockedPortionAndEatingOneCountsItDown) {
    engine_.store().SetInt("Storage_Burger", 2);
    // An explicit zero must give no row, which leaves the burger's as the single one: two portions
    // share a row, and its text carries the count.
    engine_.store().SetInt("Storage_Soda", 0);
    Start();

    tools().Toogle_Panel_MechanicSelection();
    std::vector<Corvane::FoodDrinkConsume*> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Name, "Burger");
    EXPECT_EQ(rows[0]->text_amount->text, "2");

    // Pressed where it is drawn, beside the open tool panel, once the scene's loading cover is gone.
    RunFor(3.1);
    const engine::EventSystem::ClickResult eaten = engine::EventSystem::ClickOn(rows[0]->gameObject());
    ASSERT_TRUE(eaten.pressed) << eaten.refusal;
    // Fetched again because eating may have replaced the rows. One burger of two is left, so the
    // row stays and shows 1.
    rows = Rows();
    EXPECT_EQ(engine_.store().GetInt("Storage_Burger"), 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->text_amount->text, "1");
}

TEST_F(GamePlayToolPanelTest, TheRowsOfTheListStandOneBelowTheOtherEachWithItsOwnContents) {
    engine_.store().SetInt("Storage_Burger", 2);
    engine_.store().SetInt("Storage_Soda", 3);
    Start();

    tools().Toogle_Panel_MechanicSelection();
    engine_.ui().Resolve(engine_);
    const std::vector<Corvane::FoodDrinkConsume*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    const auto& first = *rows[0]->GetComponent<engine::RectTransform>();
    const auto& second = *rows[1]->GetComponent<engine::RectTransform>();
    // Screen y grows upwards, so the second row's top edge may reach the first row's bottom edge
    // at most, give or take 0.01.
    EXPECT_LE(second.ScreenBounds().max.y, first.ScreenBounds().min.y + 0.01f) << "the second below the first";
    EXPECT_FLOAT_EQ(first.ScreenCenter().x, second.ScreenCenter().x);
    for (const Corvane::FoodDrinkConsume* row : rows) {
        const auto& rect = *row->GetComponent<engine::RectTransform>();
        // Tests the centre of each text against its own row's rectangle, which would catch
        // contents piled up in one row or left at the template's place.
        for (const engine::Text* text : {row->text_name.Get(), row->text_amount.Get()})
            EXPECT_TRUE(rect.Contains(text->GetComponent<engine::RectTransform>()->ScreenCenter())) << row->Name;
        EXPECT_TRUE(rect.Contains(row->image->GetComponent<engine::RectTransform>()->ScreenCenter())) << row->Name;
    }
    EXPECT_FALSE(first.Contains(second.ScreenCenter()));
}

TEST_F(GamePlayToolPanelTest, WithoutHungerOrThirstTheListIsLeftAsItIs) {
    engine_.store().SetInt("Storage_Burger", 2);
    Start();
    // Both needs go off after the scene is up but before the panel opens. Two burgers are in
    // stock, so an empty list comes from these flags and not from a lack of food.
    Corvane::AdvancedGameManager::Instance->HungrinessActive = false;
    Corvane::AdvancedGameManager::Instance->ThirstActive = false;

    tools().Toogle_Panel_MechanicSelection();

    EXPECT_TRUE(Rows().empty());
}

} // namespace
