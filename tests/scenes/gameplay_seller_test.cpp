/*
 * Drives the seller's conversation and shop through a running "GamePlay" scene. The fixture starts
 * the game and lets the opening seconds pass, so each test begins at a point where the seller can
 * be used. Talks go straight to the seller's item script and the game is then stepped by hand, so
 * speech, shop panel and mode are read after a known stretch of game time. Progress lives in the
 * store and in the game's singletons, which makes the number and order of talks matter: the first
 * three introduce the seller, the fourth opens the shop.
 */
#include "scenes/gameplay_seller.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/key_code.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "game/core/enums.h"
#include "game/hud/game_canvas.h"
#include "game/inventory/seller_script.h"
#include "game/inventory/speech_manager.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/camera_script.h"
#include "game/player/hero_player_script.h"
#include "game/player/item_script.h"
#include "tests/scenes/gameplay_scene_fixture.h"

namespace {

class GamePlaySellerTest : public GamePlaySceneFixture {
protected:
    GamePlaySellerTest() {
        Start();
        // Past the player's guard on uses, which opens 5.5 s into the game.
        Frames(279);
    }
    // One use of the seller, as the look-at loop makes it, then the line typed out.
    std::string TalkToTheSeller() {
        engine::GameObject* seller = engine_.FindActive("Seller");
        EXPECT_NE(seller, nullptr);
        seller->GetComponent<Corvane::ItemScript>()->Interact();
        // 200 steps are 4 s, enough for the line to be typed out and short of the eight after
        // which the speech panel closes.
        for (int n = 0; n < 200; ++n) engine_.Step(kDt);
        return Corvane::SpeechManager::instance->Text_SpeechText->text;
    }
    bool ShopOpen() { return Corvane::GameCanvas::Instance->Panel_Inventory->activeSelf(); }
};

TEST_F(GamePlaySellerTest, TheSellerIntroducesItselfOverThreeTalksAndThenOpensTheShop) {
    EXPECT_NE(TalkToTheSeller().find("Omar"), std::string::npos);
    EXPECT_EQ(Corvane::SpeechManager::instance->Text_Speaker->text, "Omar");
    TalkToTheSeller();
    TalkToTheSeller();
    // The third talk has stored the meeting by now, yet the shop stays shut until the next one.
    EXPECT_EQ(engine_.store().GetInt(Corvane::SellerScript::kMetKey), 1);
    EXPECT_FALSE(ShopOpen());

    TalkToTheSeller();
    EXPECT_TRUE(ShopOpen());
    EXPECT_EQ(Corvane::AdvancedGameManager::Instance->CurrentMode, Corvane::Mode::InSellerList);

    ASSERT_TRUE(Click("Button_CloseShop"));
    EXPECT_FALSE(ShopOpen());
    EXPECT_EQ(Corvane::AdvancedGameManager::Instance->CurrentMode, Corvane::Mode::Free);
}

// The seller's words as the shop closes fit the visit: thanks after a purchase,
// the old farewell without one, however the meeting ended.
struct ClosingCase {
    std::string name;
    int money;
    // Whether a row is pressed, not whether the purchase succeeds: TooLittleMoney presses with 0
    // and still expects the farewell.
    bool buy;
    std::string line;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const ClosingCase& c, std::ostream* os) { *os << c.name; }

class GamePlaySellerClosingTest : public GamePlaySellerTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(GamePlaySellerClosingTest, TheClosingLineFitsWhatWasBought) {
    const ClosingCase& c = GetParam();
    // The game is already running here, so the sum has to be in the store before the row is
    // pressed.
    engine_.store().SetInt("Money", c.money);
    for (int talk = 0; talk < 4; ++talk) TalkToTheSeller();
    ASSERT_TRUE(ShopOpen());
    if (c.buy) {
        ASSERT_TRUE(Click("EquipmentRow"));
    }

    ASSERT_TRUE(Click("Button_CloseShop"));
    // The comparison below is with the whole line, so a half-typed one would fail it.
    for (int n = 0; n < 200; ++n) engine_.Step(kDt);

    EXPECT_EQ(Corvane::SpeechManager::instance->Text_SpeechText->text, c.line);
    EXPECT_TRUE(Corvane::SpeechManager::instance->Panel_Speech->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Visits, GamePlaySellerClosingTest,
    ::testing::Values(
        ClosingCase{"APurchase", 1000, true, "Thank you! Place it in the shop area, it will look fine there."},
        ClosingCase{"NothingBought", 1000, false, "Come back any time you have the money."},
        ClosingCase{"TooLittleMoney", 0, true, "Come back any time you have the money."}),
    [](const auto& info) { return info.param.name; });

TEST_F(GamePlaySellerTest, TheSpeechPanelClosesEightSecondsAfterTheLine) {
    TalkToTheSeller(); // 4 s of it gone
    engine::GameObject& panel = *Corvane::SpeechManager::instance->Panel_Speech;
    EXPECT_TRUE(panel.activeSelf());

    // 210 steps add 4.2 s to the 4 s spent in the talk: 8.2 s, just past the eight.
    for (int n = 0; n < 210; ++n) engine_.Step(kDt);

    EXPECT_FALSE(panel.activeSelf());
}

// The dusty machine stands behind the opening view: closing the shop with the
// interact key held must not turn the view, or look at what is behind, for a frame.
TEST_F(GamePlaySellerTest, ClosingTheShopKeepsTheViewWhereItWas) {
    const engine::Transform& view = Corvane::CameraScript::Instance->transform();
    // A copied number, while view is a reference that gives the current angle at each read.
    const float heading = view.eulerAngles().y;
    const engine::GameObject* machine = engine_.FindActive("Dusty Machine");
    ASSERT_NE(machine, nullptr);
    Corvane::GameCanvas::Instance->Show_Panel_SellerShop();
    Frames(2);
    // Pressed before the shop closes and not released in the loop, so the key counts as held from
    // the first free frame.
    engine_.input().Press(engine::KeyCode::E);

    ASSERT_TRUE(Click("Button_CloseShop"));
    for (int frame = 0; frame < 30; ++frame) {
        engine_.Step(kDt);
        // Checked on each frame, since a turn that swung back would be lost in a single check at
        // the end.
        EXPECT_NEAR(view.eulerAngles().y, heading, 1e-2) << "frame " << frame;
        const Corvane::HeroPlayerScript& hero = *Corvane::HeroPlayerScript::Instance;
        // With nothing in view the left side is null, which differs from the machine because that
        // was asserted to exist.
        EXPECT_NE(hero.InteractableObject ? &hero.InteractableObject->gameObject() : nullptr, machine) << frame;
    }
    EXPECT_FALSE(ShopOpen());
}

} // namespace
