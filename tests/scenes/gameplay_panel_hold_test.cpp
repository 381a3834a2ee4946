// While a panel is up the world behind it is neither looked at nor used: the
// broom in view at the start stays where it lies whatever keys are pressed.

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/key_code.h"
#include "game/core/enums.h"
#include "game/hud/game_canvas.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/fps_hand_rotator.h"
#include "game/player/hero_player_script.h"
#include "game/player/item_script.h"
#include "game/player/note_script.h"
#include "tests/scenes/gameplay_scene_fixture.h"

namespace {

using Corvane::Hand_Type;

class GamePlayPanelHoldTest : public GamePlaySceneFixture {
public:
    void TapKey(engine::KeyCode key) { Tap(key); }
    bool Press(const char* name) { return Click(name); }

protected:
    GamePlayPanelHoldTest() {
        Start();
        Frames(279); // past the guard on uses at 5.5 s
        // Turned towards the broom as examples/first-task.timeline turns.
        engine_.input().SetAxis("Mouse X", -0.22f);
        Frames(1);
        engine_.input().SetAxis("Mouse X", 0);
        RunFor(1);
    }
public:
    Corvane::GameCanvas& hud() { return *Corvane::GameCanvas::Instance; }

protected:
    std::string LookedAt() {
        const Corvane::ItemScript* item = Corvane::HeroPlayerScript::Instance->InteractableObject.Get();
        return item ? item->Name : "";
    }
    bool BroomTaken() { return Corvane::FPSHandRotator::Instance->Current_HandType == Hand_Type::Clean; }
    // A note read as the item dispatcher reads one.
    void ReadANote() {
        auto& note = engine_.CreateObject("Test Note").AddComponent<Corvane::NoteScript>();
        note.noteText = "Sweep before noon.";
        note.Read();
    }
};

struct PanelCase {
    std::string name;
    std::function<void(GamePlayPanelHoldTest&)> open;
    std::function<bool(GamePlayPanelHoldTest&)> isOpen;
};
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class GamePlayPanelHoldCaseTest : public GamePlayPanelHoldTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(GamePlayPanelHoldCaseTest, TheBroomBehindThePanelIsNotTaken) {
    ASSERT_EQ(LookedAt(), "Broom");
    ASSERT_FALSE(BroomTaken());
    GetParam().open(*this);
    ASSERT_TRUE(GetParam().isOpen(*this));

    Tap(engine::KeyCode::E);
    Tap(engine::KeyCode::R);
    Frames(30);

    EXPECT_TRUE(GetParam().isOpen(*this)) << "the keys went to the world, not the panel";
    EXPECT_FALSE(BroomTaken());
}

INSTANTIATE_TEST_SUITE_P(
    Panels, GamePlayPanelHoldCaseTest,
    ::testing::Values(
        PanelCase{"ToolPanel", [](GamePlayPanelHoldTest& t) { t.TapKey(engine::KeyCode::Tab); },
                  [](GamePlayPanelHoldTest&) {
                      return Corvane::AdvancedGameManager::Instance->CurrentMode ==
                             Corvane::Mode::InMechanicSelecting;
                  }},
        PanelCase{"Inventory",
                  [](GamePlayPanelHoldTest& t) {
                      t.TapKey(engine::KeyCode::Tab);
                      ASSERT_TRUE(t.Press("Button_Build"));
                  },
                  [](GamePlayPanelHoldTest& t) { return t.hud().Panel_Inventory->activeSelf(); }},
        PanelCase{"Shop", [](GamePlayPanelHoldTest& t) { t.hud().Show_Panel_SellerShop(); },
                  [](GamePlayPanelHoldTest& t) { return t.hud().Panel_Inventory->activeSelf(); }},
        PanelCase{"Map", [](GamePlayPanelHoldTest& t) { t.TapKey(engine::KeyCode::M); },
                  [](GamePlayPanelHoldTest& t) { return t.hud().MapPanel->activeSelf(); }}),
    [](const auto& info) { return info.param.name; });

// The interact key's release closes the note; the same release takes nothing
// behind it, and the next one takes the broom as play goes on.
TEST_F(GamePlayPanelHoldTest, TheReleaseThatClosesANoteIsTheNotesAlone) {
    ASSERT_EQ(LookedAt(), "Broom");
    ReadANote();
    RunFor(0.5);
    ASSERT_TRUE(hud().Panel_Note->activeSelf());

    Tap(engine::KeyCode::E);
    EXPECT_FALSE(hud().Panel_Note->activeSelf());
    EXPECT_FALSE(BroomTaken());

    Frames(30); // past the dispatcher's half second between uses
    Tap(engine::KeyCode::E);
    EXPECT_TRUE(BroomTaken());
}

} // namespace
