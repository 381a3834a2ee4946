/*
 * Checks the mapping from a raw play time to a time within the clip, then the writing of curve
 * values onto objects. The first tests call WrapClipTime directly with numbers, the later ones
 * build a clip by hand and pass it to SampleClip with the root transform that its track paths
 * start from. Sampling happens inside that call, without an engine step, so the objects can be
 * read straight afterwards. The fixture gives each test a fresh chain of three objects, Cabinet,
 * Body and Leaf.
 */
#include "engine/animation_sampler.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

using P = AnimatedProperty;

// The name becomes the suffix of the generated test, so it has to be unique in the table and made
// of letters, digits or underscores.
struct WrapCase {
    const char* name;
    WrapMode mode;
    float time;
    float expected; // within a clip 2 s long
};

class WrapClipTimeTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapClipTimeTest, ReadsTheClipsTimeUnderItsWrapMode) {
    EXPECT_NEAR(WrapClipTime(GetParam().mode, GetParam().time, 2), GetParam().expected, 1e-5f);
}

// Once and ClampForever clamp, so 3.5 reads 2 and -1 reads 0. Loop keeps the remainder: 2.5 - 2 =
// 0.5 and -0.5 + 2 = 1.5, and exactly 2 is already the next round's 0. PingPong repeats every 4 s,
// out and back: 2.5 reads 4 - 2.5 = 1.5, and 4.5 is 0.5 into the next trip.
INSTANTIATE_TEST_SUITE_P(
    Modes, WrapClipTimeTest,
    ::testing::Values(WrapCase{"OnceWithin", WrapMode::Once, 0.5f, 0.5f},
                      WrapCase{"OnceHoldsItsEnd", WrapMode::Once, 3.5f, 2},
                      WrapCase{"OnceHoldsItsStartBackwards", WrapMode::Once, -1, 0},
                      WrapCase{"ClampForeverHoldsItsEnd", WrapMode::ClampForever, 100, 2},
                      WrapCase{"LoopStartsOver", WrapMode::Loop, 2.5f, 0.5f},
                      WrapCase{"LoopBackwards", WrapMode::Loop, -0.5f, 1.5f},
                      WrapCase{"LoopAtItsLength", WrapMode::Loop, 2, 0},
                      WrapCase{"PingPongGoing", WrapMode::PingPong, 1.5f, 1.5f},
                      WrapCase{"PingPongComingBack", WrapMode::PingPong, 2.5f, 1.5f},
                      WrapCase{"PingPongBackAtTheStart", WrapMode::PingPong, 4, 0},
                      WrapCase{"PingPongOutAgain", WrapMode::PingPong, 4.5f, 0.5f},
                      WrapCase{"NotANumberReadsTheStart", WrapMode::Loop, NAN, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// With a length of 0 there is no remainder to take, so the modes that wrap need this case handled
// apart.
TEST(WrapClipTime, AClipWithoutLengthStaysAtItsStart) {
    for (WrapMode mode : {WrapMode::Once, WrapMode::Loop, WrapMode::PingPong, WrapMode::ClampForever})
        EXPECT_EQ(WrapClipTime(mode, 3, 0), 0);
}

class SampleClipTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the log is there for the engine's
    // whole life, and each object exists before the next one takes its transform as parent.
    CapturingLogSink log;
    Engine engine;
    GameObject& root = engine.CreateObject("Cabinet");
    GameObject& body = engine.CreateObject("Body", &root.transform());
    GameObject& leaf = engine.CreateObject("Leaf", &body.transform());
};

TEST_F(SampleClipTest, EachTrackMovesItsPathAtTheCurvesValueAndLeavesOtherChannelsAlone) {
    leaf.transform().localPosition = {5, 6, 7};
    leaf.transform().localScale = {2, 2, 2};
    root.transform().localPosition = {1, 1, 1};
    // Halfway through, the linear tracks give 45 degrees, z = 8 and scale x = 2. The eased curve
    // is symmetric, so its middle is also halfway, at 2.
    AnimationClip clip{"Open", 1, WrapMode::Once,
                       {{"Body/Leaf", P::EulerY, AnimationCurve::Linear(0, 0, 1, 90)},
                        {"Body/Leaf", P::PositionZ, AnimationCurve::Linear(0, 7, 1, 9)},
                        {"Body/Leaf", P::ScaleX, AnimationCurve::Linear(0, 1, 1, 3)},
                        {"", P::PositionY, AnimationCurve::EaseInOut(0, 0, 1, 4)}}};

    ASSERT_TRUE(SampleClip(clip, 0.5f, root.transform()));
    const Transform& t = leaf.transform();
    EXPECT_NEAR(t.localEulerAngles().y, 45, 1e-3f);
    EXPECT_NEAR(t.localEulerAngles().x, 0, 1e-3f);
    EXPECT_EQ(glm::vec3(t.localPosition), glm::vec3(5, 6, 8));
    EXPECT_EQ(glm::vec3(t.localScale), glm::vec3(2, 2, 2)) << "x at 2 from the curve, y and z as they were";
    EXPECT_EQ(glm::vec3(root.transform().localPosition), glm::vec3(1, 2, 1));

    // Values are set, not added to the pose left by the first sample: z becomes 9 and the angle
    // 90.
    ASSERT_TRUE(SampleClip(clip, 1, root.transform()));
    EXPECT_NEAR(t.localEulerAngles().y, 90, 1e-3f);
    EXPECT_NEAR(t.localPosition.z, 9, 1e-5f);
}

TEST_F(SampleClipTest, AllThreeAnglesOfATargetAreWrittenTogether) {
    // Read back one at a time, 100 about x would come back as (80, 180, 180).
    AnimationClip clip{"Tumble", 1, WrapMode::Once,
                       {{"Body", P::EulerX, AnimationCurve::Linear(0, 0, 1, 100)},
                        {"Body", P::EulerY, AnimationCurve::Linear(0, 0, 1, 30)},
                        {"Body", P::EulerZ, AnimationCurve::Linear(0, 0, 1, 10)}}};
    ASSERT_TRUE(SampleClip(clip, 1, root.transform()));
    // A quaternion and its negative are the same turn, so the dot product may come out as 1 or -1.
    // Its absolute value accepts both.
    const glm::quat expected = QuaternionFromEuler({100, 30, 10});
    EXPECT_NEAR(std::abs(glm::dot(glm::quat(body.transform().localRotation), expected)), 1, 1e-5f);
}

TEST_F(SampleClipTest, ColourGoesToAGraphicElseToTheRenderersOwnMaterial) {
    auto& image = body.AddComponent<Image>();
    image.color = {1, 0, 0, 1};
    auto& renderer = leaf.AddComponent<MeshRenderer>();
    const MaterialRef shared = MakeMaterial("Leaf");
    shared->SetColor({0, 1, 0, 1});
    renderer.sharedMaterials = {shared};
    AnimationClip clip{"Fade", 1, WrapMode::Once,
                       {{"Body", P::ColorA, AnimationCurve::Linear(0, 1, 1, 0)},
                        {"Body/Leaf", P::ColorB, AnimationCurve::Linear(0, 0, 1, 1)}}};

    // A quarter of the way in, alpha has fallen from 1 to 0.75 and blue has risen from 0 to 0.25.
    // Each track changes one channel and keeps the other three.
    ASSERT_TRUE(SampleClip(clip, 0.25f, root.transform()));
    EXPECT_EQ(image.color, glm::vec4(1, 0, 0, 0.75f));
    EXPECT_EQ(renderer.material()->color(), glm::vec4(0, 1, 0.25f, 1));
    EXPECT_EQ(shared->color(), glm::vec4(0, 1, 0, 1)) << "the shared material is left alone";
}

// Two of the three tracks fail in different ways: Body has no child named Door, and Body itself
// has neither a graphic nor a renderer to colour.
TEST_F(SampleClipTest, ATrackWithNothingToMoveIsSkippedAndNamed) {
    AnimationClip clip{"Open", 1, WrapMode::Once,
                       {{"Body/Door", P::EulerY, AnimationCurve::Linear(0, 0, 1, 90)},
                        {"Body", P::PositionX, AnimationCurve::Linear(0, 0, 1, 2)},
                        {"Body", P::ColorA, AnimationCurve::Linear(0, 1, 1, 0)}}};
    std::string missing;
    EXPECT_FALSE(SampleClip(clip, 1, root.transform(), &missing));
    EXPECT_EQ(missing, "Body/Door") << "the first one";
    EXPECT_EQ(body.transform().localPosition.x, 2) << "the others still move";
}


} // namespace
} // namespace engine
