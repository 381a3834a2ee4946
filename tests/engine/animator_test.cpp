/*
 * Tests the Animator in two layers. The first checks its parameters alone: floats that keep their
 * value and triggers that are counted, with a warning for a wrong name or type. The second adds
 * states and transitions on top of the same fixture, so setting a parameter and stepping moves the
 * animator between states, whose clips pose a child object. Parameters are only set by the calls;
 * the change of state shows after the next step.
 */
#include "engine/animator.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "tests/engine/test_scene_fixture.h"

namespace engine {
namespace {

class AnimatorTest : public test::SceneFixture {
protected:
    // The builder has run by the time LoadNow returns, so tests and derived fixtures can use
    // animator_ at once.
    AnimatorTest() {
        LoadNow("Stage", [this](Scene& scene) {
            animator_ = &scene.CreateObject("Walker").AddComponent<Animator>();
            animator_->AddParameter("Speed", AnimatorParameterType::Float);
            animator_->AddParameter("Wave", AnimatorParameterType::Trigger);
            animator_->AddParameter("Bow", AnimatorParameterType::Trigger);
        });
    }
    // Callers pass the parameter's name with its quotes, which keeps a name from matching inside a
    // longer word.
    int Warnings(const std::string& text) const {
        int count = 0;
        for (const auto& line : logSink.Lines())
            count += line.level == LogLevel::Warning && line.text.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, FloatsKeepTheLastValueSet) {
    EXPECT_EQ(animator_->GetFloat("Speed"), 0);
    animator_->SetFloat("Speed", 1.25f);
    Step();
    EXPECT_EQ(animator_->GetFloat("Speed"), 1.25f);
    animator_->SetFloat("Speed", 0);
    EXPECT_EQ(animator_->GetFloat("Speed"), 0);
}

TEST_F(AnimatorTest, TriggersAreCountedByNameAndTheLastOneIsKept) {
    EXPECT_EQ(animator_->LastTrigger(), "");
    animator_->SetTrigger("Wave");
    animator_->SetTrigger("Bow");
    animator_->SetTrigger("Wave");
    EXPECT_EQ(animator_->TriggerCount("Wave"), 2);
    EXPECT_EQ(animator_->TriggerCount("Bow"), 1);
    EXPECT_EQ(animator_->LastTrigger(), "Wave");
}

TEST_F(AnimatorTest, AnUndeclaredOrMistypedParameterIsWarnedAboutOnceAndIgnored) {
    // Three bad calls leave one warning for the name, so code that sets a parameter every frame
    // doesn't flood the log.
    for (int n = 0; n < 3; ++n) animator_->SetFloat("Sped", 2);
    // Speed is a float and Wave a trigger, so both of these calls have the right name and the
    // wrong type. Neither changes a value or a count.
    animator_->SetTrigger("Speed");
    animator_->SetFloat("Wave", 1);
    EXPECT_EQ(animator_->GetFloat("Sped"), 0);
    EXPECT_EQ(animator_->GetFloat("Speed"), 0);
    EXPECT_EQ(animator_->TriggerCount("Speed"), 0);
    EXPECT_EQ(animator_->LastTrigger(), "");
    EXPECT_EQ(Warnings("'Sped'"), 1);
    EXPECT_EQ(Warnings("'Speed'"), 1);
    EXPECT_EQ(Warnings("'Wave'"), 1);
    EXPECT_TRUE(animator_->HasParameter("Wave", AnimatorParameterType::Trigger));
    EXPECT_FALSE(animator_->HasParameter("Wave", AnimatorParameterType::Float));
}

// A walker that idles, walks while its speed is up and bows once on a trigger, each state
// moving the walker's "Body" its own way.
class AnimatorStatesTest : public AnimatorTest {
protected:
    AnimatorStatesTest() {
        body_ = &engine.CreateObject("Body", &animator_->transform()).transform();
        auto clip = [](const char* name, WrapMode mode, AnimatedProperty property, float length, float to) {
            return MakeAnimationClip(name, length, mode, {{"Body", property, AnimationCurve::Linear(0, 0, length, to)}});
        };
        // Idle's curve is flat at 0, but it still writes y. This is what brings the body back down
        // after a walk.
        animator_->AddState("Idle", clip("Idle", WrapMode::Loop, AnimatedProperty::PositionY, 1, 0));
        animator_->AddState("Walk", clip("Walk", WrapMode::Loop, AnimatedProperty::PositionY, 1, 1));
        // The last argument names the state that follows when the clip has run out.
        animator_->AddState("Bow", clip("Bow", WrapMode::Once, AnimatedProperty::EulerX, 0.5f, 40), "Idle");
        animator_->AddTransition({"", "Bow", "Bow", "", 0, true});
        // These two share a threshold of 0.1 and look at opposite sides of it: a speed of 1.2
        // starts the walk and 0 ends it.
        animator_->AddTransition({"Idle", "Walk", "", "Speed", 0.1f, true});
        animator_->AddTransition({"Walk", "Idle", "", "Speed", 0.1f, false});
    }
    // Angles read back within a full circle, so 350 is turned into -10 and a small tilt either way
    // stays near 0.
    float Pitch() const {
        const float x = body_->localEulerAngles().x;
        return x > 180 ? x - 360 : x;
    }
    Transform* body_ = nullptr;
};

TEST_F(AnimatorStatesTest, AFloatMovesItBetweenStatesWhoseClipsPoseTheBody) {
    Step();
    EXPECT_EQ(animator_->CurrentState(), "Idle") << "the first state added";
    animator_->SetFloat("Speed", 1.2f);
    // A step is 0.02 s, so 25 make 0.5 s, and the curve climbs 1 per second. The step that changes
    // the state already counts towards the walk.
    Step(25);
    EXPECT_EQ(animator_->CurrentState(), "Walk");
    EXPECT_NEAR(body_->localPosition.y, 0.5f, 1e-3f) << "half a second into the walk";
    animator_->SetFloat("Speed", 0);
    Step();
    EXPECT_EQ(animator_->CurrentState(), "Idle");
    EXPECT_NEAR(body_->localPosition.y, 0, 1e-5f);
}

TEST_F(AnimatorStatesTest, ATriggerPlaysItsStateOnceThenGoesOn) {
    Step();
    animator_->SetTrigger("Bow");
    // 13 steps are 0.26 s of a 0.5 s clip that reaches 40 degrees: 40 * 0.26 / 0.5 = 20.8.
    Step(13);
    EXPECT_EQ(animator_->CurrentState(), "Bow");
    EXPECT_NEAR(Pitch(), 20.8f, 0.1f) << "0.26 s into the bow";
    animator_->SetFloat("Speed", 2);
    // The 25th step ends the bow and names Idle as current. The pitch stays at 40 because neither
    // Idle nor Walk has a track for that angle.
    Step(12);
    EXPECT_NEAR(Pitch(), 40, 1e-3f) << "the speed does not cut the bow short; it ends bowed";
    EXPECT_EQ(animator_->CurrentState(), "Idle");
    Step();
    EXPECT_EQ(animator_->CurrentState(), "Walk") << "and then walks";
    Step(10);
    EXPECT_EQ(animator_->CurrentState(), "Walk") << "a trigger is taken once";
}

TEST_F(AnimatorStatesTest, ATransitionToAStateNotAddedIsLoggedAndLeftOut) {
    animator_->AddTransition({"", "Dance", "Wave", "", 0, true});
    // Wave is a declared trigger, so the missing state alone keeps the transition from happening.
    animator_->SetTrigger("Wave");
    Step(3);
    EXPECT_EQ(animator_->CurrentState(), "Idle");
    ExpectError("Animator: 'Walker' has no state for the transition from '' to 'Dance'");
}

} // namespace
} // namespace engine
