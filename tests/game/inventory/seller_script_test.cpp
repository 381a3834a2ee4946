/*
 * Walks a seller through its meeting lines and on to its shop, checking the speech panel, the
 * inventory panel and the flag stored under kMetKey. Load places the panel and the seller through
 * the beforeAwake_ hook and then loads the scene, so anything the scene should find in the store
 * has to be written before it. Talk moves the conversation on, and Spoken lets time pass before
 * the text is read.
 */
#include "game/inventory/seller_script.h"

#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/ui/text.h"
#include "game/inventory/speech_manager.h"
#include "tests/game/gameplay_fixture.h"

namespace Corvane::testing {
namespace {

// The gameplay fixture with the speech panel and a seller of three meeting lines.
class SellerScriptTest : public GameplayFixture {
protected:
    void Load() {
        beforeAwake_ = [this](GameplayScene& s) {
            AddSpeechPanel(s.canvas->transform());
            auto& seller = engine::CreateGameObject("Seller").AddComponent<SellerScript>();
            seller.Name = "Omar";
            seller.MeetingConversations = {"One", "Two", "Three"};
            // Two units from the player's start, well inside the six units beyond which the speech
            // panel closes.
            seller.transform().localPosition = kPlayerStart + glm::vec3(2, 0, 0);
            seller_ = &seller;
        };
        LoadGameplay();
    }
    // The line on the panel once it is typed out.
    std::string Spoken() {
        // The text is typed letter by letter, so reading it at once would give an empty string.
        // The longest line here, "Three", needs five fiftieths of a second, or 0.1 s.
        RunFor(0.2);
        return SpeechManager::instance->Text_SpeechText->text;
    }
    bool ShopOpen() { return canvas().Panel_Inventory->activeSelf(); }

    engine::Ref<SellerScript> seller_;
};

TEST_F(SellerScriptTest, TheFirstMeetingSpeaksEachLineInTurnThenTheShopOpens) {
    Load();

    seller_->Talk();
    EXPECT_EQ(Spoken(), "One");
    EXPECT_EQ(SpeechManager::instance->Text_Speaker->text, "Omar");
    seller_->Talk();
    EXPECT_EQ(Spoken(), "Two");
    // Two of three lines do not count as a meeting: the flag turns to 1 with the last line.
    EXPECT_EQ(store().GetInt(SellerScript::kMetKey), 0);
    seller_->Talk();
    EXPECT_EQ(Spoken(), "Three");
    EXPECT_EQ(store().GetInt(SellerScript::kMetKey), 1);
    EXPECT_FALSE(ShopOpen());

    seller_->Talk();
    EXPECT_TRUE(ShopOpen());
    EXPECT_EQ(manager().CurrentMode, Mode::InSellerList);
    seller_->Leave();
    EXPECT_FALSE(ShopOpen());
    EXPECT_EQ(manager().CurrentMode, Mode::Free);
}

TEST_F(SellerScriptTest, OnceMetEveryTalkOpensTheShopAndStillTurnsTheSeller) {
    store().SetInt(SellerScript::kMetKey, 1);
    Load();

    seller_->Talk();

    EXPECT_TRUE(ShopOpen());
    EXPECT_TRUE(seller_->isRotating);
    EXPECT_EQ(Spoken(), "") << "no meeting line once met";
    EXPECT_EQ(seller_->MeetingConversationIndex, 0);
}

TEST_F(SellerScriptTest, TheTurnTakesASecondToAFixedHeading) {
    Load();
    // Starts away from 270 degrees, so the final heading can only come from the turn.
    seller_->transform().SetEulerAngles({0, 40, 0});

    seller_->Talk();
    RunFor(0.5);
    EXPECT_TRUE(seller_->isRotating);
    // 0.5 + 0.52 = 1.02 s, just past the one-second turn.
    RunFor(0.52);

    EXPECT_FALSE(seller_->isRotating);
    EXPECT_NEAR(seller_->transform().eulerAngles().y, 270, 1e-3);
}

TEST_F(SellerScriptTest, ASellerWithoutLinesIsLoggedAndOpensNothing) {
    Load();
    seller_->MeetingConversations.clear();

    seller_->Talk();

    EXPECT_TRUE(log_.ContainsSubstring("has no meeting line 0"));
    EXPECT_FALSE(ShopOpen());
    EXPECT_EQ(store().GetInt(SellerScript::kMetKey), 0);
}

} // namespace
} // namespace Corvane::testing
