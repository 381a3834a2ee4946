/*
 * Drives the HUD's menus frame by frame and checks which panels, flags, mode, cursor state and
 * time scale they leave behind. The fixture adds a tool panel and an inventory to the gameplay
 * scene through a hook, so a test calls Load first and touches toolPanel_ or inventory_ after
 * that. Input arrives either as a key tapped over two frames or as a direct call to the canvas
 * method behind a button. The tests tell apart three things that look alike: the isPaused flag,
 * the open pause menu and stopped time. The parameterized suites run one body over named cases, so
 * a new mode or combination usually needs just a row.
 */
#include "game/hud/game_canvas.h"

#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/key_code.h"
#include "engine/objects.h"
#include "engine/render/render_settings.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "engine/prefab.h"
#include "game/inventory/equipment_script.h"
#include "game/inventory/inventory_manager.h"
#include "game/player/mechanic_selection_manager.h"
#include "game/player/note_script.h"
#include "tests/game/gameplay_fixture.h"

namespace Corvane::testing {
namespace {

using engine::CursorLockMode;
using engine::KeyCode;

// The gameplay HUD with its tool panel and an inventory without goods, and
// fog on as the complex has it.
class GameCanvasMenusTest : public GameplayFixture {
protected:
    // Stores the hook and builds nothing yet. The lambda runs during loading, when the canvas
    // exists to hang objects on, and it captures this to fill toolPanel_ and inventory_, so both
    // are empty until Load has run.
    GameCanvasMenusTest() {
        beforeAwake_ = [this](GameplayScene& s) {
            engine::Scene& scene = engine_.activeScene();
            engine::Transform& hud = s.canvas->transform();
            auto& tools = scene.CreateObject("MechanicSelectionManager", &hud).AddComponent<MechanicSelectionManager>();
            tools.Panel_MechanicSelection = &scene.CreateObject("Panel_MechanicSelection", &hud);
            // Starts closed, so the first toggle of a test opens it and ToolPanelOpen() is false
            // after Load.
            tools.Panel_MechanicSelection->SetActive(false);
            toolPanel_ = &tools;
            auto& inventory = scene.CreateObject("InventoryManager").AddComponent<InventoryManager>();
            // The prefab is a name with a function that builds the row, so the inventory has a
            // template to make rows from and no asset has to be loaded.
            inventory.EquipmentUITemplate = std::make_shared<engine::Prefab>(
                "EquipmentRow", [](engine::Scene& at, engine::Transform* parent) -> engine::GameObject& {
                    engine::GameObject& row = at.CreateObject("EquipmentRow", parent);
                    row.AddComponent<EquipmentScript>();
                    return row;
                });
            inventory.Panel_LocatingInfo = &scene.CreateObject("Panel_LocatingInfo", &hud);
            inventory_ = &inventory;
        };
    }

    // Fog is set after the scene is loaded and starts out on. The map tests look for it going off
    // and coming back, which would show nothing if it were off from the start.
    void Load() {
        LoadGameplay();
        engine::RenderSettings::SetFog(true);
    }
    // Down in one frame, up in the next.
    void Tap(KeyCode key) {
        // The two steps give the press and the release a frame of their own. Both matter: the note
        // closes on the release of the interact key, so a tap without the second step would leave
        // it open.
        input().Press(key);
        engine_.Step(kDt);
        input().Release(key);
        engine_.Step(kDt);
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->activeSelf(); }
    // True when both components are enabled, so a false result may come from either one. A test
    // that cares which of them is off has to ask for it directly.
    bool PlayerCanWalk() const { return scene_.controller->IsEnabled() && scene_.mover->IsEnabled(); }
    bool LookEnabled() const { return scene_.look->IsEnabled(); }
    // Not the opposite of CursorLocked(): a confined but hidden cursor satisfies neither.
    // EXPECT_FALSE(CursorLocked()) is therefore a weaker check than EXPECT_TRUE(CursorFree()).
    static bool CursorFree() {
        return engine::Cursor::lockState() == CursorLockMode::Confined && engine::Cursor::visible();
    }
    static bool CursorLocked() {
        return engine::Cursor::lockState() == CursorLockMode::Locked && !engine::Cursor::visible();
    }
    // A note as the note itself leaves things when it is read.
    void ReadNote(const std::string& text) {
        // Sets the note and the mode by hand, so no item has to be approached and no key pressed.
        // The short run lets frames pass before the caller looks at the panel or pauses over it.
        engine::GameObject& object = engine::CreateGameObject("Note");
        canvas().CurrentNote = &object.AddComponent<NoteScript>();
        manager().CurrentMode = Mode::ReadingNote;
        canvas().Show_Note(text);
        RunFor(0.3);
    }

    bool ToolPanelOpen() const { return toolPanel_->Panel_MechanicSelection->activeSelf(); }
    // A piece being placed, as taking one out of the inventory leaves it.
    void StartPlacing() {
        // Writes the three pieces of state directly and skips the inventory's own way of starting
        // a placement, so no goods are needed. Escape has to undo all three.
        inventory_->CreatedObject = &engine::CreateGameObject("Hologram");
        inventory_->Panel_LocatingInfo->SetActive(true);
        manager().CurrentMode = Mode::InInventoryLocating;
    }
    // Needs both the piece and the help panel, so it turns false as soon as one of them is gone.
    bool Placing() const { return inventory_->CreatedObject && inventory_->Panel_LocatingInfo->activeSelf(); }

    engine::Ref<MechanicSelectionManager> toolPanel_;
    engine::Ref<InventoryManager> inventory_;
};

// --- Escape by mode ---------------------------------------------------------------

struct EscapeCase {
    std::string name;
    Mode mode;
    bool toolPanelOpen; // before Escape
    bool placing;       // before Escape
    Mode modeAfter;
};

// Without this GoogleTest would print a failing parameter as raw bytes. With it the message names
// the case.
std::ostream& operator<<(std::ostream& out, const EscapeCase& c) { return out << c.name; }

class GameCanvasEscapeTest : public GameCanvasMenusTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(GameCanvasEscapeTest, EscapeEndsWhatTheModeHasOpenWithoutPausing) {
    const EscapeCase& c = GetParam();
    Load();
    // Uses the panel's own toggle, so the panel is really open when Escape comes and has something
    // to close.
    if (c.toolPanelOpen) toolPanel_->Toogle_Panel_MechanicSelection();
    if (c.placing) StartPlacing();
    // Set last, because opening the tool panel and StartPlacing() write a mode of their own. For
    // the shop and note rows this line is the whole arrangement: no panel is opened, and Escape
    // has to act on the mode alone.
    manager().CurrentMode = c.mode;

    Tap(KeyCode::Escape);

    EXPECT_FALSE(ToolPanelOpen());
    EXPECT_FALSE(Placing());
    // Placing() is already false once the piece is dropped, even with the help still up, so the
    // help panel gets a check of its own.
    if (c.placing) {
        EXPECT_FALSE(inventory_->Panel_LocatingInfo->activeSelf()) << "the locating help stays up";
    }
    EXPECT_EQ(manager().CurrentMode, c.modeAfter);
    // From here on the checks make sure that the same key press did not also fall through to the
    // pause that Escape brings in free play.
    EXPECT_FALSE(Shown(canvas().Panel_Pause));
    EXPECT_FALSE(canvas().isPaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

// The name function turns each row into a readable test name, such as the one ending in
// /ToolPanel. GoogleTest wants these names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, GameCanvasEscapeTest,
    ::testing::Values(
        // The tool panel closes and the piece being placed is dropped; each sets the mode back itself.
        EscapeCase{"ToolPanel", Mode::InMechanicSelecting, true, false, Mode::Free},
        EscapeCase{"Placing", Mode::InInventoryLocating, false, true, Mode::Free},
        EscapeCase{"SellerShop", Mode::InSellerList, false, false, Mode::Free},
        EscapeCase{"ReadingNote", Mode::ReadingNote, false, false, Mode::Free}),
    [](const ::testing::TestParamInfo<EscapeCase>& info) { return info.param.name; });

TEST_F(GameCanvasMenusTest, EscapeInPlayPausesAndASecondEscapeResumes) {
    Load();

    Tap(KeyCode::Escape);

    EXPECT_TRUE(canvas().isPaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(Shown(canvas().Panel_Pause));
    EXPECT_FALSE(Shown(canvas().Panel_GameUI));
    EXPECT_TRUE(CursorFree());
    EXPECT_FALSE(PlayerCanWalk());
    EXPECT_FALSE(LookEnabled());

    // Time stands still at this point, yet the key must act: menu input has to be read per frame
    // and not depend on scaled time, or the player could not leave the pause.
    Tap(KeyCode::Escape);

    EXPECT_FALSE(canvas().isPaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(Shown(canvas().Panel_Pause));
    EXPECT_TRUE(Shown(canvas().Panel_GameUI));
    EXPECT_TRUE(CursorLocked());
    EXPECT_TRUE(PlayerCanWalk());
    EXPECT_TRUE(LookEnabled());
}

TEST_F(GameCanvasMenusTest, ContinueHidesTheSettingsTooAndSettingsSwapWithThePausePanel) {
    Load();
    canvas().Click_Pause();

    canvas().Click_Settings();
    EXPECT_TRUE(Shown(canvas().Panel_Settings));
    EXPECT_FALSE(Shown(canvas().Panel_Pause));
    canvas().Click_Close_Settings();
    EXPECT_FALSE(Shown(canvas().Panel_Settings));
    EXPECT_TRUE(Shown(canvas().Panel_Pause));

    // Opens the settings a second time so that Continue is pressed with them on top. The pause
    // panel is hidden at that moment, and Continue must close the settings without bringing it
    // back.
    canvas().Click_Settings();
    canvas().Click_Continue();
    EXPECT_FALSE(Shown(canvas().Panel_Settings));
    EXPECT_FALSE(Shown(canvas().Panel_Pause));
    EXPECT_TRUE(Shown(canvas().Panel_GameUI));
}

TEST_F(GameCanvasMenusTest, UnderTouchThePauseFreesTheCursorAndContinueLeavesIt) {
    // Chosen before Load so that the scene starts under the touch scheme. The same holds for the
    // other options_ a test changes.
    options_.controllerType = ControllerType::Mobile;
    Load();

    canvas().Click_ButtonPause();
    EXPECT_TRUE(CursorFree());
    EXPECT_TRUE(canvas().isPaused);

    // The button is a toggle: the second click resumes. Unlike the resume by Escape in the test
    // above, which locks the cursor again, this one leaves it free for touch.
    canvas().Click_ButtonPause();
    EXPECT_FALSE(canvas().isPaused);
    EXPECT_TRUE(CursorFree());
    EXPECT_TRUE(PlayerCanWalk());
}

// --- game over ---------------------------------------------------------------------

TEST_F(GameCanvasMenusTest, AfterGameOverEscapeAndTabDoNothingButTheMapStillOpens) {
    Load();
    canvas().Show_GameOverPanel();
    // Just past the four seconds the panel waits. Time is stopped once it is up, but Tap steps
    // frames all the same, so the keys below do reach the HUD.
    RunFor(4.1);
    // An ASSERT, since the checks below would say nothing about game over if the panel had not
    // come up.
    ASSERT_TRUE(Shown(canvas().Panel_GameOver));

    Tap(KeyCode::Escape);
    Tap(KeyCode::Tab);
    EXPECT_FALSE(canvas().isPaused);
    EXPECT_FALSE(Shown(canvas().Panel_Pause));
    EXPECT_FALSE(ToolPanelOpen());

    Tap(KeyCode::M);
    EXPECT_TRUE(Shown(canvas().MapPanel));
}

// --- the tool panel: the Tab key and the button ---------------------------------------

TEST_F(GameCanvasMenusTest, TheTabKeyTogglesEveryPressAndTheButtonOncePerQuarterSecond) {
    Load();
    RunFor(0.3); // the button's guard counts from time 0

    Tap(KeyCode::Tab);
    EXPECT_TRUE(ToolPanelOpen());
    EXPECT_EQ(manager().CurrentMode, Mode::InMechanicSelecting);
    Tap(KeyCode::Tab);
    EXPECT_FALSE(ToolPanelOpen());
    EXPECT_EQ(manager().CurrentMode, Mode::Free);

    // Say this click falls at time t. The next one at t + 0.2 is inside the quarter second and
    // ignored, and the one at t + 0.3 closes the panel. That last click comes only 0.1 s after the
    // ignored one, so an ignored click must not restart the wait.
    canvas().Click_Tab();
    EXPECT_TRUE(ToolPanelOpen());
    RunFor(0.2);
    canvas().Click_Tab();
    EXPECT_TRUE(ToolPanelOpen()) << "a second click within a quarter second";
    RunFor(0.1);
    canvas().Click_Tab();
    EXPECT_FALSE(ToolPanelOpen());
}

// A state in which the tool button has to do nothing. The function runs after loading and gets the
// canvas and the manager, so a row can set up either of them.
struct TabButtonCase {
    std::string name;
    std::function<void(GameCanvas&, AdvancedGameManager&)> arrange;
};

std::ostream& operator<<(std::ostream& out, const TabButtonCase& c) { return out << c.name; }

class GameCanvasTabButtonTest : public GameCanvasMenusTest, public ::testing::WithParamInterface<TabButtonCase> {};

TEST_P(GameCanvasTabButtonTest, TheButtonIsIgnoredOutsidePlay) {
    Load();
    // Lets the quarter-second guard run out first. Otherwise the click could be refused for coming
    // too early, and a row would pass without its own reason being tested.
    RunFor(0.3);
    GetParam().arrange(canvas(), manager());

    canvas().Click_Tab();

    EXPECT_FALSE(ToolPanelOpen());
}

// The rows differ in how much they set up. GameOver and Placing write just the flag or the mode,
// without the panel's delay or a real piece. The last row sets the click time to now, so 0 s have
// passed where a quarter second is needed.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameCanvasTabButtonTest,
    ::testing::Values(
        TabButtonCase{"Paused", [](GameCanvas& hud, AdvancedGameManager&) { hud.Click_Pause(); }},
        TabButtonCase{"GameOver", [](GameCanvas& hud, AdvancedGameManager&) { hud.isGameOver = true; }},
        TabButtonCase{"Placing", [](GameCanvas&, AdvancedGameManager& m) {
                          m.CurrentMode = Mode::InInventoryLocating;
                      }},
        TabButtonCase{"InTheShop", [](GameCanvas& hud, AdvancedGameManager&) {
                          hud.Show_Panel_SellerShop();
                      }},
        TabButtonCase{"CameraOff", [](GameCanvas&, AdvancedGameManager& m) {
                          m.CameraMain->SetActive(false);
                      }},
        TabButtonCase{"TooSoonAfterTheLast", [](GameCanvas& hud, AdvancedGameManager&) {
                          hud.lastTabClick = static_cast<float>(engine::Time::time());
                      }}),
    [](const ::testing::TestParamInfo<TabButtonCase>& info) { return info.param.name; });

// Under the pause menu, and under its settings, no key but Escape acts.
TEST_F(GameCanvasMenusTest, UnderThePauseMenuOnlyEscapeActsAndItResumes) {
    Load();
    // Opened before the pause so that the interact key has something it would close in play. With
    // no note up, the check on that key would pass whatever the key did.
    ReadNote("Back in five minutes");
    canvas().Click_ButtonPause();
    // The first pass is under the menu itself, the second with the settings in its place. The
    // settings stay open after the loop.
    for (bool settings : {false, true}) {
        if (settings) canvas().Click_Settings();
        for (KeyCode key : {KeyCode::Tab, KeyCode::M, KeyCode::E}) Tap(key);

        EXPECT_FALSE(ToolPanelOpen());
        EXPECT_FALSE(Shown(canvas().MapPanel));
        EXPECT_TRUE(Shown(canvas().Panel_Note)) << "the interact key does not close the note";
        EXPECT_FALSE(PlayerCanWalk());
        EXPECT_FALSE(LookEnabled());
        EXPECT_TRUE(CursorFree());
        EXPECT_TRUE(canvas().isPaused);
    }

    Tap(KeyCode::Escape);
    EXPECT_FALSE(Shown(canvas().Panel_Note)) << "the note over the menu closes first";
    EXPECT_TRUE(canvas().isPaused);
    // One press resumes from the settings directly. It does not step back to the pause panel
    // first, which is why two presses are enough here: one for the note, one for the menu.
    Tap(KeyCode::Escape);
    EXPECT_FALSE(canvas().isPaused);
    EXPECT_FALSE(Shown(canvas().Panel_Pause));
    EXPECT_FALSE(Shown(canvas().Panel_Settings));
    EXPECT_TRUE(PlayerCanWalk());
}

// Escape under the pause menu closes what is open over it, topmost first, one
// thing a press, and resumes only when nothing else is open.
struct EscapeUnderPauseCase {
    std::string name;
    bool note;     // read before the pause button is pressed
    bool map;      // opened before the pause button is pressed
    bool settings; // the pause menu's settings panel instead of the menu
    // One for the menu plus one for a note and one for a map. Settings add nothing, as they close
    // together with the menu: MapUnderSettings gives 1 + 1 = 2, NoteAndMap 1 + 1 + 1 = 3.
    int escapesToResume;
};

std::ostream& operator<<(std::ostream& out, const EscapeUnderPauseCase& c) { return out << c.name; }

class GameCanvasEscapeUnderPauseTest : public GameCanvasMenusTest,
                                       public ::testing::WithParamInterface<EscapeUnderPauseCase> {};

TEST_P(GameCanvasEscapeUnderPauseTest, EachEscapeClosesOneThingAndTheLastResumes) {
    const EscapeUnderPauseCase& c = GetParam();
    Load();
    if (c.note) ReadNote("Back in five minutes");
    if (c.map) canvas().ToogleMap();
    // Comes after the note and the map, since both must already be open when the menu goes up. The
    // two asserts below confirm that pausing has not closed them.
    canvas().Click_ButtonPause();
    if (c.settings) canvas().Click_Settings();
    ASSERT_EQ(Shown(canvas().Panel_Note), c.note);
    ASSERT_EQ(Shown(canvas().MapPanel), c.map);

    // Covers all presses but the last, so with escapesToResume at 1 the body is skipped and the
    // single press after the loop is the whole test.
    for (int escape = 1; escape < c.escapesToResume; ++escape) {
        SCOPED_TRACE("escape " + std::to_string(escape));
        // Taken before the press, because what the press may close depends on what was open at
        // that moment.
        const bool noteBefore = Shown(canvas().Panel_Note);
        const bool mapBefore = Shown(canvas().MapPanel);
        Tap(KeyCode::Escape);
        // The note first, as Escape closes it in play; then the map.
        EXPECT_FALSE(Shown(canvas().Panel_Note));
        // The map survives a press only if a note was there to take it. In NoteAndMap the first
        // press finds both and leaves the map, and the second finds the map alone and closes it.
        EXPECT_EQ(Shown(canvas().MapPanel), noteBefore && mapBefore);
        EXPECT_TRUE(canvas().isPaused) << "still paused";
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
        EXPECT_EQ(Shown(canvas().Panel_Settings), c.settings);
        EXPECT_EQ(Shown(canvas().Panel_Pause), !c.settings);
        EXPECT_FALSE(Shown(canvas().Panel_GameUI)) << "the menu covers the HUD";
        EXPECT_FALSE(PlayerCanWalk());
        EXPECT_FALSE(LookEnabled());
        EXPECT_TRUE(CursorFree());
    }

    Tap(KeyCode::Escape);
    EXPECT_FALSE(Shown(canvas().Panel_Note));
    EXPECT_FALSE(Shown(canvas().MapPanel));
    EXPECT_FALSE(canvas().isPaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(Shown(canvas().Panel_Pause));
    EXPECT_FALSE(Shown(canvas().Panel_Settings));
    EXPECT_TRUE(Shown(canvas().Panel_GameUI));
    EXPECT_TRUE(PlayerCanWalk());
    EXPECT_TRUE(LookEnabled());
    // Holds for the note rows too: closing the note has to end the ReadingNote mode, even though
    // it happened under the menu.
    EXPECT_EQ(manager().CurrentMode, Mode::Free);
}

INSTANTIATE_TEST_SUITE_P(
    Open, GameCanvasEscapeUnderPauseTest,
    ::testing::Values(EscapeUnderPauseCase{"Nothing", false, false, false, 1},
                      EscapeUnderPauseCase{"NothingUnderSettings", false, false, true, 1},
                      EscapeUnderPauseCase{"Note", true, false, false, 2},
                      EscapeUnderPauseCase{"Map", false, true, false, 2},
                      EscapeUnderPauseCase{"MapUnderSettings", false, true, true, 2},
                      EscapeUnderPauseCase{"NoteAndMap", true, true, false, 3}),
    [](const ::testing::TestParamInfo<EscapeUnderPauseCase>& info) { return info.param.name; });

// The shop sets isPaused as well, so the key cannot go by that flag alone and has to tell the shop
// from the pause menu. The tool button differs from the key here: it is ignored in the shop.
TEST_F(GameCanvasMenusTest, InTheSellerShopTheTabKeyStillTogglesTheToolPanel) {
    Load();
    canvas().Show_Panel_SellerShop();

    Tap(KeyCode::Tab);

    EXPECT_TRUE(ToolPanelOpen()) << "the shop is no pause menu";
}

// --- the map ------------------------------------------------------------------------

TEST_F(GameCanvasMenusTest, MOpensTheMapAndClosesIt) {
    Load();
    const Mode modeBefore = manager().CurrentMode;

    Tap(KeyCode::M);

    EXPECT_TRUE(Shown(canvas().MapPanel));
    EXPECT_TRUE(Shown(canvas().MapPanelCamera));
    EXPECT_FALSE(engine::RenderSettings::fog());
    EXPECT_TRUE(CursorFree());
    EXPECT_FALSE(PlayerCanWalk());
    EXPECT_FALSE(LookEnabled());
    // The map has no mode of its own. It freezes the player and frees the cursor while isPaused
    // stays false and time runs on, so code that must know about the map has to look at its panel.
    EXPECT_EQ(manager().CurrentMode, modeBefore);
    EXPECT_FALSE(canvas().isPaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    Tap(KeyCode::M);

    EXPECT_FALSE(Shown(canvas().MapPanel));
    EXPECT_FALSE(Shown(canvas().MapPanelCamera));
    EXPECT_TRUE(engine::RenderSettings::fog());
    EXPECT_TRUE(CursorLocked());
    EXPECT_TRUE(PlayerCanWalk());
    EXPECT_TRUE(LookEnabled());
}

// The two ways out of the map differ in the cursor: M locks it again, while Escape gives walking
// and looking back but leaves it free.
TEST_F(GameCanvasMenusTest, EscapeClosesTheMapButLeavesTheCursorFree) {
    Load();
    Tap(KeyCode::M);

    Tap(KeyCode::Escape);

    EXPECT_FALSE(Shown(canvas().MapPanel));
    EXPECT_TRUE(engine::RenderSettings::fog());
    EXPECT_TRUE(PlayerCanWalk());
    EXPECT_TRUE(LookEnabled());
    EXPECT_TRUE(CursorFree());
    EXPECT_FALSE(canvas().isPaused); // closing the map is all that Escape did
}

// --- the seller shop and the inventory panel ----------------------------------------------

TEST_F(GameCanvasMenusTest, TheSellerShopFreezesThePlayerButNotTime) {
    Load();
    // Starts from the other list, so the check below sees a change that opening the shop made.
    inventory_->inventoryMode = InventoryMode::PlayerInventoryIsOpen;

    canvas().Show_Panel_SellerShop();

    EXPECT_TRUE(Shown(canvas().Panel_Inventory));
    EXPECT_EQ(manager().CurrentMode, Mode::InSellerList);
    EXPECT_EQ(inventory_->inventoryMode, InventoryMode::SellerShopIsOpen) << "the seller's goods are listed";
    EXPECT_TRUE(canvas().isPaused);
    // Asks for the controller by itself, as PlayerCanWalk() would also be false with just the
    // mover off.
    EXPECT_FALSE(scene_.controller->IsEnabled());
    EXPECT_FALSE(LookEnabled());
    EXPECT_TRUE(CursorFree());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    canvas().Hide_Panel_SellerShop();

    EXPECT_FALSE(Shown(canvas().Panel_Inventory));
    EXPECT_EQ(manager().CurrentMode, Mode::Free);
    EXPECT_FALSE(canvas().isPaused);
    EXPECT_TRUE(PlayerCanWalk());
    EXPECT_TRUE(LookEnabled());
    EXPECT_TRUE(CursorLocked());
}

TEST_F(GameCanvasMenusTest, ThePauseButtonInTheShopPausesAndResumingKeepsTheShopsHold) {
    Load();
    canvas().Show_Panel_SellerShop();

    canvas().Click_ButtonPause();

    // isPaused would prove nothing here, since the shop has already set it. PauseMenuOpen() is
    // what separates the menu from the shop.
    EXPECT_TRUE(canvas().PauseMenuOpen());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(PlayerCanWalk());
    EXPECT_FALSE(LookEnabled());

    canvas().Click_ButtonPause();

    EXPECT_FALSE(canvas().PauseMenuOpen());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(Shown(canvas().Panel_Inventory));
    EXPECT_EQ(manager().CurrentMode, Mode::InSellerList);
    // Resuming must give back the state from before the pause and not that of free play: time runs
    // again, but the shop still holds the player.
    EXPECT_FALSE(PlayerCanWalk());
    EXPECT_FALSE(LookEnabled());
    EXPECT_TRUE(canvas().isPaused) << "the shop's own pause of the menus";
    EXPECT_FALSE(CursorLocked());
}

// Shares Panel_Inventory with the shop but not its side effects. What differs is the
// inventoryMode, which picks the list, and that mode and cursor stay as they were.
TEST_F(GameCanvasMenusTest, TheInventoryPanelListsTheStockAndLeavesModeAndCursor) {
    Load();
    const Mode modeBefore = manager().CurrentMode;

    canvas().Show_Inventory();

    EXPECT_TRUE(Shown(canvas().Panel_Inventory));
    EXPECT_EQ(inventory_->inventoryMode, InventoryMode::PlayerInventoryIsOpen) << "the player's stock is listed";
    EXPECT_EQ(manager().CurrentMode, modeBefore);
    EXPECT_TRUE(CursorLocked());

    canvas().Hide_Inventory();
    EXPECT_FALSE(Shown(canvas().Panel_Inventory));
}

// --- notes ---------------------------------------------------------------------------

TEST_F(GameCanvasMenusTest, ReleasingTheInteractKeyClosesAShownNote) {
    Load();
    ReadNote("Meet me at the pool");
    ASSERT_TRUE(Shown(canvas().Panel_Note));

    // Press and release both happen within this tap, and it is the release that closes the note.
    Tap(KeyCode::E);

    EXPECT_FALSE(Shown(canvas().Panel_Note));
    EXPECT_EQ(manager().CurrentMode, Mode::Free);
    EXPECT_TRUE(Shown(canvas().Panel_GameUI));
}

TEST_F(GameCanvasMenusTest, ShowingANoteByButtonHidesTheGameUiAndFreezesThePlayer) {
    Load();

    canvas().Click_ShowNote();

    EXPECT_FALSE(Shown(canvas().Panel_GameUI));
    EXPECT_FALSE(PlayerCanWalk());
    canvas().Show_GameUI();
    EXPECT_TRUE(Shown(canvas().Panel_GameUI));
    canvas().Hide_GameUI();
    EXPECT_FALSE(Shown(canvas().Panel_GameUI));
}

// --- leaving -------------------------------------------------------------------------

TEST_F(GameCanvasMenusTest, RestartReloadsTheSceneWithFreshFlags) {
    Load();
    canvas().Show_GameOverPanel();
    RunFor(4.1);
    // Makes sure time is really stopped, so that the running clock at the end can be put down to
    // the restart.
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0);

    canvas().Click_Restart();
    // The reload is given two frames to take effect and is not expected inside the click. The
    // checks after it ask canvas() anew and keep no reference from before the reload.
    engine_.Step(kDt);
    engine_.Step(kDt);

    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kGameplayScene);
    EXPECT_FALSE(canvas().isGameOver);
    EXPECT_FALSE(Shown(canvas().Panel_GameOver));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1); // the hero's start runs time again
}

TEST_F(GameCanvasMenusTest, TheMenuButtonLoadsTheMainMenuAndQuitEndsTheApplication) {
    Load();
    canvas().Click_Pause();
    // Pausing first stops time, which gives BacktoMainMenu something to undo. The scale is checked
    // before the next frame, so the call itself has to restore it.
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0);

    canvas().BacktoMainMenu();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "the menu must not open frozen";
    engine_.Step(kDt);
    // There is no main menu in this build of scenes: the load is refused and logged.
    EXPECT_TRUE(log_.ContainsSubstring("MainMenu"));
    EXPECT_FALSE(engine_.quitRequested());

    // The two names are close but the effects are not: BacktoMainMenu asks for the menu scene,
    // whereas Click_BacktoMenu ends the application. The check just above shows that the first one
    // did not ask to quit.
    canvas().Click_BacktoMenu();
    EXPECT_TRUE(engine_.quitRequested());
}

} // namespace
} // namespace Corvane::testing
