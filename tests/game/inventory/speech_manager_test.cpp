/*
 * Shows lines on the speech panel and follows them over time: the typing, the eight seconds before
 * the panel closes, and the distance to the speaker. The constructor loads the scene, and the
 * tests then call Show_Speach and advance by frames or seconds before looking at the panel. A
 * frame count checks single letters, while RunFor checks the timers.
 */
#include "game/inventory/speech_manager.h"

#include <cmath>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/ui/text.h"
#include "tests/game/gameplay_fixture.h"

namespace Corvane::testing {
namespace {

// The gameplay fixture with the speech panel on the HUD and a speaker 3 units
// ahead of the player.
class SpeechManagerTest : public GameplayFixture {
protected:
    // Loading happens here, so a test body can no longer change what the scene finds in its hook,
    // options or store.
    SpeechManagerTest() {
        beforeAwake_ = [this](GameplayScene& s) {
            AddSpeechPanel(s.canvas->transform());
            speaker_ = &engine::CreateGameObject("Seller");
            speaker_->transform().localPosition = kPlayerStart + glm::vec3(3, 0, 0);
        };
        LoadGameplay();
    }
    SpeechManager& speech() { return *SpeechManager::instance; }
    std::string Typed() { return speech().Text_SpeechText->text; }
    bool Shown() { return speech().Panel_Speech->activeSelf(); }

    engine::Ref<engine::GameObject> speaker_;
};

TEST_F(SpeechManagerTest, ShowsAtOnceAndTypesALetterEveryFiftiethOfASecond) {
    speech().Show_Speach("Hello", "Rita", speaker_.Get());

    EXPECT_TRUE(Shown());
    EXPECT_EQ(speech().Text_Speaker->text, "Rita");
    EXPECT_EQ(Typed(), "");
    EXPECT_EQ(speech().LastSpeakerObject.Get(), speaker_.Get());
    Frames(2);
    EXPECT_EQ(Typed(), "He");
    Frames(3);
    EXPECT_EQ(Typed(), "Hello");
    // Frames beyond the last letter must add nothing.
    Frames(5);
    EXPECT_EQ(Typed(), "Hello");
}

TEST_F(SpeechManagerTest, ANewLineReplacesTheOneBeingTypedAndRestartsTheEightSeconds) {
    speech().Show_Speach("A long first line", "Rita", speaker_.Get());
    Frames(3);
    RunFor(5);

    speech().Show_Speach("Hi", "Rita", speaker_.Get());
    Frames(2);
    EXPECT_EQ(Typed(), "Hi");

    // The first line is already over 5 s old, so its own timer would run out during this wait. The
    // panel must outlast it and close between 7.9 and 8.1 s after the second line.
    RunFor(7.9);
    EXPECT_TRUE(Shown()) << "8 s after the second line, not the first";
    RunFor(0.2);
    EXPECT_FALSE(Shown());
}

TEST_F(SpeechManagerTest, ALetterOfSeveralBytesAppearsWhole) {
    speech().Show_Speach("né", "Rita", speaker_.Get());
    Frames(1);
    EXPECT_EQ(Typed(), "n");
    // In UTF-8 this letter takes two bytes; typing byte by byte would show a broken character
    // here.
    Frames(1);
    EXPECT_EQ(Typed(), "né");
}

TEST_F(SpeechManagerTest, WalkingAwayBeyondSixUnitsClosesThePanelWithinHalfASecond) {
    speech().Show_Speach("Hello", "Rita", speaker_.Get());
    hero().transform().SetPosition(speaker_->transform().position() + glm::vec3(-5.9f, 0, 0));
    RunFor(1);
    EXPECT_TRUE(Shown()) << "within six units it still hears";

    hero().transform().SetPosition(speaker_->transform().position() + glm::vec3(-6.5f, 0, 0));
    // Leaving may be noticed up to half a second late, hence the small margin.
    RunFor(0.52);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(speech().LastSpeakerObject);
}

TEST_F(SpeechManagerTest, ASpeakerGoneFromTheSceneLeavesThePanelToItsTimer) {
    speech().Show_Speach("Hello", "Rita", speaker_.Get());
    engine::Destroy(*speaker_);
    RunFor(2);
    EXPECT_TRUE(Shown());
    // With no speaker left to measure a distance to, the timer decides: 2 + 6.1 s is just past
    // eight.
    RunFor(6.1);
    EXPECT_FALSE(Shown());
}

} // namespace
} // namespace Corvane::testing
