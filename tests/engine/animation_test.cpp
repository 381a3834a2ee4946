/*
 * Runs the Animation component through whole engine steps and checks the clip time it reaches. A
 * test adds a component with a default clip, may change the speed on that clip's state, calls Play
 * and then steps the engine. The state found by name holds the time and speed, and it stays
 * readable after the clip has ended or been stopped. Clip time follows the global time scale,
 * which the first test changes and sets back to 1.
 */
#include "engine/animation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/time.h"

namespace engine {
namespace {

// Every duration used with StepFor is a multiple of this step, so the expected times are reached
// on a step and not between two.
constexpr float kDt = 0.05f;

class AnimationTest : public ::testing::Test {
protected:
    Animation& AddAnimation(AnimationClipRef defaultClip = nullptr) {
        auto& animation = engine.CreateObject("Door").AddComponent<Animation>();
        animation.clip = std::move(defaultClip);
        return animation;
    }
    // Adding 0.5 before the cast rounds to the nearest count. A quotient such as 0.6 / 0.05 may
    // land just under 12 in floating point, and a bare cast would then drop a step.
    void StepFor(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5f); i < n; ++i) engine.Step(kDt);
    }

    CapturingLogSink log;
    Engine engine;
};

TEST_F(AnimationTest, DefaultClipPlaysToItsEndOnScaledTime) {
    Animation& animation = AddAnimation(MakeAnimationClip("Open", 1.0f));
    ASSERT_TRUE(animation.Play());
    EXPECT_TRUE(animation.isPlaying());
    EXPECT_TRUE(animation.IsPlaying("Open"));
    EXPECT_FALSE(animation.IsPlaying("Close"));

    Time::SetTimeScale(0.5f);
    // One second at half scale moves the clip by 0.5 s, half its length.
    StepFor(1.0f);
    ASSERT_NE(animation.State("Open"), nullptr);
    EXPECT_NEAR(animation.State("Open")->time, 0.5f, 1e-4f);
    EXPECT_TRUE(animation.isPlaying());

    // A scale of 0 freezes the clip without ending it.
    Time::SetTimeScale(0);
    StepFor(1.0f);
    EXPECT_NEAR(animation.State("Open")->time, 0.5f, 1e-4f);

    Time::SetTimeScale(1);
    // The 0.6 s overshoots the 0.5 s that were left. The time is held at the clip's length, and
    // the state outlives the playing.
    StepFor(0.6f);
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_EQ(animation.Playing(), nullptr);
    EXPECT_FLOAT_EQ(animation.State("Open")->time, 1.0f);
    EXPECT_EQ(animation.PlayCount(), 1);
}

TEST_F(AnimationTest, AHugeStepWrapsALoopingClipAtOnce) {
    Animation& animation = AddAnimation(MakeAnimationClip("Idle", 2.0f, true));
    animation.Play();
    // One step now moves the clip by 0.05 * 1e30 = 5e28 s. Taking 2 off a float that large leaves
    // it unchanged, so the wrap has to be done by remainder. The result lies from 0 up to, but not
    // including, the length.
    animation.State("Idle")->speed = 1e30f;
    engine.Step(kDt);
    const float time = animation.State("Idle")->time;
    EXPECT_GE(time, 0.0f);
    EXPECT_LT(time, 2.0f);
}

TEST_F(AnimationTest, PlayWithoutADefaultClipFails) {
    Animation& animation = AddAnimation();
    EXPECT_FALSE(animation.Play());
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_EQ(animation.PlayCount(), 0);
}

TEST_F(AnimationTest, NamedClipsPlayFromTheirStartAndUnknownNamesAreLogged) {
    Animation& animation = AddAnimation(MakeAnimationClip("Idle", 2.0f, true));
    animation.AddClip(MakeAnimationClip("Wave", 0.5f));
    // Adding null is accepted quietly: no error has been logged by the check further down.
    animation.AddClip(nullptr);
    ASSERT_NE(animation.State("Wave"), nullptr);
    EXPECT_FLOAT_EQ(animation.State("Wave")->length(), 0.5f);
    EXPECT_FLOAT_EQ(animation.State("Idle")->length(), 2.0f);
    EXPECT_EQ(animation.State("Dance"), nullptr);

    ASSERT_TRUE(animation.Play("Wave"));
    StepFor(0.3f);
    ASSERT_TRUE(animation.Play("Wave")); // again: back to the start
    EXPECT_EQ(animation.State("Wave")->time, 0);
    EXPECT_TRUE(animation.IsPlaying("Wave"));

    ASSERT_TRUE(animation.Play("Idle")); // one clip at a time
    EXPECT_FALSE(animation.IsPlaying("Wave"));
    EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 0);

    // A failed Play leaves the running clip alone and is not counted. The 3 below are Wave twice
    // and Idle once.
    EXPECT_FALSE(animation.Play("Dance"));
    EXPECT_TRUE(animation.IsPlaying("Idle"));
    EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("Dance"));
    EXPECT_EQ(animation.PlayCount(), 3);
}

TEST_F(AnimationTest, SpeedScalesTimeAndNegativeSpeedPlaysBackward) {
    Animation& animation = AddAnimation(MakeAnimationClip("Open", 1.0f));
    // This reference is held across several calls of Play, which therefore have to change the
    // state in place.
    AnimationState& state = *animation.State("Open");
    state.speed = 2;
    animation.Play();
    StepFor(0.25f);
    EXPECT_NEAR(state.time, 0.5f, 1e-4f);
    // Another 0.3 s at speed 2 adds 0.6 to the 0.5 reached so far, which passes the end at 1.
    StepFor(0.3f);
    EXPECT_FALSE(animation.isPlaying());

    // Closing the door: the same clip backward, from where the opening ended.
    state.speed = -1;
    animation.Play("Open");
    EXPECT_FLOAT_EQ(state.time, 1.0f);
    StepFor(0.4f);
    EXPECT_NEAR(state.time, 0.6f, 1e-4f);
    EXPECT_TRUE(animation.isPlaying());
    // 0.6 - 0.7 falls below the start, so the clip stops and its time is held at exactly 0.
    StepFor(0.7f);
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_EQ(state.time, 0);

    // Backward from the start means from the end.
    animation.Play("Open");
    EXPECT_FLOAT_EQ(state.time, 1.0f);
}

TEST_F(AnimationTest, BackwardFromMidwayCarriesOnFromThere) {
    Animation& animation = AddAnimation(MakeAnimationClip("Open", 1.0f));
    AnimationState& state = *animation.State("Open");
    animation.Play();
    StepFor(0.3f);
    state.speed = -1;
    // Forward, a second Play goes back to 0. With a negative speed it keeps a time that lies
    // inside the clip, here 0.3, so a door turned round halfway doesn't jump.
    animation.Play("Open");
    EXPECT_NEAR(state.time, 0.3f, 1e-4f);
}

struct LoopCase {
    const char* name;
    float speed;
    float seconds;
    float expectedTime;
};

// Deriving from both classes gives the parameterised test the helpers of the plain fixture.
class AnimationLoopTest : public AnimationTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(AnimationLoopTest, LoopingClipsWrapAndNeverStop) {
    Animation& animation = AddAnimation(MakeAnimationClip("Spin", 1.0f, true));
    animation.State("Spin")->speed = GetParam().speed;
    animation.Play();
    StepFor(GetParam().seconds);
    EXPECT_TRUE(animation.isPlaying());
    EXPECT_NEAR(animation.State("Spin")->time, GetParam().expectedTime, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Loops, AnimationLoopTest,
                         ::testing::Values(LoopCase{"Forward", 1, 2.25f, 0.25f}, LoopCase{"Fast", 3, 0.5f, 0.5f},
                                           LoopCase{"Backward", -1, 1.25f, 0.75f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationTest, StopAndDisableHoldTheClip) {
    Animation& animation = AddAnimation(MakeAnimationClip("Open", 1.0f));
    animation.Play();
    StepFor(0.2f);
    animation.SetEnabled(false);
    StepFor(0.5f);
    EXPECT_NEAR(animation.State("Open")->time, 0.2f, 1e-4f);
    // Enabling again is enough to carry on from 0.2, without a new Play. Stop also keeps the time,
    // but further steps no longer move it.
    animation.SetEnabled(true);
    StepFor(0.2f);
    EXPECT_NEAR(animation.State("Open")->time, 0.4f, 1e-4f);

    animation.Stop();
    EXPECT_FALSE(animation.isPlaying());
    StepFor(0.2f);
    EXPECT_NEAR(animation.State("Open")->time, 0.4f, 1e-4f);
}

TEST_F(AnimationTest, PlayAutomaticallyStartsTheDefaultClipWhenCreated) {
    engine.scenes().Add("Hall", [](Scene& s) {
        auto& animation = s.CreateObject("Banner").AddComponent<Animation>();
        animation.clip = MakeAnimationClip("Flutter", 2.0f, true);
        // The flag is set after AddComponent has returned, so the automatic start has to come
        // later in the scene's loading. It needs no engine step: the clip is already playing when
        // LoadSceneNow returns.
        animation.playAutomatically = true;
        auto& still = s.CreateObject("Sign").AddComponent<Animation>();
        still.clip = MakeAnimationClip("Swing", 1.0f);
    });
    engine.LoadSceneNow("Hall");
    EXPECT_TRUE(engine.FindActive("Banner")->GetComponent<Animation>()->IsPlaying("Flutter"));
    EXPECT_FALSE(engine.FindActive("Sign")->GetComponent<Animation>()->isPlaying());
    EXPECT_NE(engine.FindActive("Sign")->GetComponent<Animation>()->State("Swing"), nullptr);
}

} // namespace
} // namespace engine
