/*
 * Steps the typewriter one fixed frame at a time and compares the label after each. The component
 * takes the label's text as its message once, clears the label and types the message back, then
 * waits half a second before it shows the OK button. The first character is there as soon as
 * typing starts, so each expected frame count is one less than the message's length.
 */
#include "game/frontend/auto_type.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace {

using frontend_testing::kDt;

class AutoTypeTest : public frontend_testing::FrontendFixture {
protected:
    // A label holding `text` with its typewriter, the OK button beside it.
    void LoadTypewriter(std::string text, bool active = true, bool withSource = false) {
        // The parameters are captured by copy and the fixture by pointer, through which the
        // builder fills in the references the tests read later.
        Load([=, this](engine::Scene& scene) {
            engine::GameObject& object = scene.CreateObject("Text_Statement");
            object.AddComponent<engine::Text>().text = text;
            // Added before the typewriter, so the object already has a source when the typewriter
            // looks for one.
            if (withSource) source_ = &object.AddComponent<engine::AudioSource>();
            auto& typer = object.AddComponent<AutoType>();
            typer.sound = engine::MakeAudioClip("Typing", 5);
            ok_ = &scene.CreateObject("Button_Ok");
            typer.okButton = ok_;
            // Switched off while the scene is still being built, so typing has not begun when the
            // load is over.
            object.SetActive(active);
            typer_ = &typer;
            label_ = object.GetComponent<engine::Text>();
        });
    }
    // The label after each frame, until the OK button shows.
    std::vector<std::string> TypedUntilOk(int limit = 500) {
        std::vector<std::string> shown;
        for (int n = 0; n < limit && !ok_->activeSelf(); ++n) {
            engine_.Step(kDt);
            shown.push_back(label_->text);
        }
        return shown;
    }

    engine::Ref<AutoType> typer_;
    engine::Ref<engine::Text> label_;
    engine::Ref<engine::GameObject> ok_;
    engine::Ref<engine::AudioSource> source_;
};

TEST_F(AutoTypeTest, TypesTheLabelsTextBackOneCharacterPerPauseWithTheOkButtonHidden) {
    LoadTypewriter("Hello");
    EXPECT_EQ(typer_->message, "Hello");
    EXPECT_EQ(label_->text, "H") << "the first character comes as typing starts";
    EXPECT_FALSE(ok_->activeSelf());
    const std::vector<std::string> shown = TypedUntilOk();
    // An ASSERT, because the lines below index up to shown[3] and a shorter list would be read
    // past its end.
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown[0], "He");
    EXPECT_EQ(shown[1], "Hel");
    EXPECT_EQ(shown[3], "Hello");
    // Half a second after the last character: 25 frames of 0.02 s, give or take one.
    EXPECT_NEAR(static_cast<double>(shown.size()), 4 + 25, 1);
    EXPECT_TRUE(ok_->activeSelf());
}

// "Hi" is done after about 26 frames, roughly half a second, so the 5 s clip would still be
// playing if nothing stopped it.
TEST_F(AutoTypeTest, PlaysItsSoundOnceOnAnAddedSourceAndStopsItWhenDone) {
    LoadTypewriter("Hi");
    ASSERT_TRUE(typer_->audioSource);
    EXPECT_EQ(typer_->audioSource->gameObject().name, "Text_Statement");
    EXPECT_EQ(engine::AudioJournal::CountOf("Typing"), 1u);
    EXPECT_EQ(typer_->audioSource->ActiveOneShots(), 1u);
    TypedUntilOk();
    EXPECT_EQ(engine::AudioJournal::CountOf("Typing"), 1u) << "once, not per character";
    EXPECT_EQ(typer_->audioSource->ActiveOneShots(), 0u) << "the 5 s clip was cut at the end";
}

TEST_F(AutoTypeTest, UsesTheObjectsOwnSourceWhenItHasOne) {
    LoadTypewriter("Hi", true, true);
    EXPECT_EQ(typer_->audioSource, source_.Get());
    std::vector<engine::AudioSource*> sources;
    typer_->gameObject().GetComponents(sources);
    // A count of one shows that no second source was added beside the object's own.
    EXPECT_EQ(sources.size(), 1u);
}

TEST_F(AutoTypeTest, AnEmptyMessageShowsNothingAndTheOkButtonAfterHalfASecond) {
    LoadTypewriter("");
    const std::vector<std::string> shown = TypedUntilOk();
    for (const std::string& text : shown) EXPECT_EQ(text, "");
    // With no characters to type, the closing wait of 25 frames is all that remains.
    EXPECT_NEAR(static_cast<double>(shown.size()), 25, 1);
    EXPECT_TRUE(ok_->activeSelf());
}

TEST_F(AutoTypeTest, DisabledMidwayItTypesTheWholeMessageAgainWhenShown) {
    LoadTypewriter("Caretaker");
    // "C" is there from the start and three frames add "are".
    Frames(3);
    ASSERT_EQ(label_->text, "Care");
    typer_->gameObject().SetActive(false);
    Frames(10);
    EXPECT_EQ(label_->text, "Care") << "typing stopped with the object";
    typer_->gameObject().SetActive(true);
    // The label reads "Care" at this moment, so taking the message from it again would lose the
    // rest of the word.
    EXPECT_EQ(typer_->message, "Caretaker") << "the message is taken once, not the part typed";
    EXPECT_EQ(label_->text, "C") << "typed again from its start";
    TypedUntilOk();
    EXPECT_EQ(label_->text, "Caretaker");
}

TEST_F(AutoTypeTest, StandsStillWhileTheTimeScaleIsZero) {
    LoadTypewriter("Pool");
    Frames(1);
    engine::Time::SetTimeScale(0);
    // 200 frames would be ample to finish the word and show the button if the pauses ran on
    // unscaled time.
    Frames(200);
    EXPECT_EQ(label_->text, "Po");
    EXPECT_FALSE(ok_->activeSelf());
    engine::Time::SetTimeScale(1);
    TypedUntilOk();
    EXPECT_EQ(label_->text, "Pool");
    EXPECT_TRUE(ok_->activeSelf());
}

TEST_F(AutoTypeTest, ALetterOfSeveralBytesAppearsWhole) {
    // Three characters in four bytes: typing byte by byte would show half a letter after the first
    // frame. The z also ends the hex escape, which a letter from a to f would extend.
    LoadTypewriter("a\xC3\xA9z"); // a, e with an acute accent, z
    EXPECT_EQ(label_->text, "a");
    Frames(1);
    EXPECT_EQ(label_->text, "a\xC3\xA9");
    Frames(1);
    EXPECT_EQ(label_->text, "a\xC3\xA9z");
}

TEST_F(AutoTypeTest, WaitsForItsObjectToBeShown) {
    LoadTypewriter("Note", false);
    Frames(5);
    // Until the object is shown the label keeps its full text, as the message has not yet been
    // taken.
    EXPECT_EQ(label_->text, "Note");
    typer_->gameObject().SetActive(true);
    EXPECT_EQ(label_->text, "N");
}

TEST_F(AutoTypeTest, WithoutALabelOnItsObjectItLogsAndTypesNothing) {
    Load([](engine::Scene& scene) { scene.CreateObject("Lonely").AddComponent<AutoType>(); });
    Frames(5);
    EXPECT_EQ(Errors(), 1);
    // The missing label is reported once and no typing routine is left running.
    EXPECT_EQ(engine_.RunningRoutineCount(), 0u);
}

} // namespace
