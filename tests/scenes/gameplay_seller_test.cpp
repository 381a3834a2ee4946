#include "scenes/gameplay_seller.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "game/core/enums.h"
#include "game/hud/game_canvas.h"
#include "game/inventory/seller_script.h"
#include "game/inventory/speech_manager.h"
#include "game/player/advanced_game_manager.h"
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
    EXPECT_EQ(engine_.store().GetInt(Corvane::SellerScript::kMetKey), 1);
    EXPECT_FALSE(ShopOpen());

    TalkToTheSeller();
    EXPECT_TRUE(ShopOpen());
    EXPECT_EQ(Corvane::AdvancedGameManager::Instance->CurrentMode, Corvane::Mode::InSellerList);

    ASSERT_TRUE(Click("Button_CloseShop"));
    EXPECT_FALSE(ShopOpen());
    EXPECT_EQ(Corvane::AdvancedGameManager::Instance->CurrentMode, Corvane::Mode::Free);
}

TEST_F(GamePlaySellerTest, TheSpeechPanelClosesEightSecondsAfterTheLine) {
    TalkToTheSeller(); // 4 s of it gone
    engine::GameObject& panel = *Corvane::SpeechManager::instance->Panel_Speech;
    EXPECT_TRUE(panel.activeSelf());

    for (int n = 0; n < 210; ++n) engine_.Step(kDt);

    EXPECT_FALSE(panel.activeSelf());
}

} // namespace
