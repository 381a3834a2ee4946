// A person's pose follows what it does: the stride and swing of its walk by
// the distance its transform moved, still legs while standing, and a talking
// pose while its line is on the speech panel. Judged by the posed parts.
#include "scenes/person_pose.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/model.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "game/inventory/speech_manager.h"
#include "scenes/look.h"
#include "scenes/models/models.h"
#include "tests/scenes/person_parts.h"

namespace {

using engine::PoseChannel;

// Drives a civilian model frame by frame in a real engine and reads the result in two ways: as
// channel values in the mesh filter's pose, and as part transforms worked out from that pose. The
// fixture builds a scene with one walker and a speech manager, and its Walk helper moves the
// walker and then steps the engine. A test sets up a motion or a shown line, lets some frames pass
// and compares. Speed and stride come from how far the transform moved between steps, so a move
// must be followed by its own step.
constexpr float kDt = 0.02f;

class PersonPoseTest : public ::testing::Test {
protected:
    PersonPoseTest() {
        // The scene callback below asks for the civilian model, so the models are registered
        // before the scene is loaded.
        RegisterModels();
        engine_.scenes().Add("Walk", [this](engine::Scene& scene) {
            engine::GameObject& walker = scene.CreateObject("Walker");
            SetModel(walker, model::kCivilian, {0.8f, 1.8f, 0.8f}, look::kRed);
            walker.AddComponent<PersonPose>();
            walker_ = &walker;
            engine::GameObject& panel = scene.CreateObject("Panel_Speech");
            auto& speech = scene.CreateObject("SpeechManager").AddComponent<Corvane::SpeechManager>();
            // The panel starts hidden and no speaker is named, so the walker idles until a test
            // sets both.
            speech.Panel_Speech = &panel;
            panel.SetActive(false);
            speech_ = &speech;
        });
        engine_.LoadSceneNow("Walk");
        engine_.Step(kDt);
    }
    // Moves the walker `step` along its heading each frame.
    void Walk(glm::vec3 step, int frames) {
        // The move comes before the step, so a frame sees exactly one `step` of movement: 0.022 m
        // in 0.02 s reads as 1.1 m/s.
        for (int n = 0; n < frames; ++n) {
            walker_->transform().SetPosition(walker_->transform().position() + step);
            engine_.Step(kDt);
        }
    }
    // This is the live pose, which later steps change; a test that compares before and after takes
    // a copy.
    engine::ModelPose& Pose() { return walker_->GetComponent<engine::MeshFilter>()->pose; }
    std::vector<engine::PosedPart> Parts() { return people_test::Posed(*walker_); }

    // Declared ahead of the two references, so it is destroyed after them.
    engine::Engine engine_;
    engine::Ref<engine::GameObject> walker_;
    engine::Ref<Corvane::SpeechManager> speech_;
};

TEST_F(PersonPoseTest, TheStrideAdvancesByTheDistanceWalkedAndTheSpeedIsTheDistanceOverTheStep) {
    const struct {
        const char* what;
        glm::vec3 step;
        int frames;
        // Metres per second over the ground. The walk covers sqrt(0.02² + 0.0137²) = 0.02424 m a
        // frame, which over 0.02 s is 1.2121.
        float speed;
    } cases[] = {
        {"a stroll", {0, 0, 0.01f}, 50, 0.5f},
        {"a walk", {0.02f, 0, -0.0137f}, 40, 1.2121f},
        {"up a slope: only the ground covered counts", {0, 0.02f, 0.022f}, 30, 1.1f},
        {"standing", {0, 0, 0}, 20, 0},
    };
    for (const auto& c : cases) {
        // The rows share one walker and the stride runs on from row to row, so the expected value
        // starts from the current stride, not from zero.
        const float before = Pose().Get(PoseChannel::Stride);
        Walk(c.step, c.frames);
        const float walked = glm::length(glm::vec2(c.step.x, c.step.z)) * static_cast<float>(c.frames);
        // One step length advances the stride by pi, so two steps make a full cycle and bring it
        // back to its start.
        const float expected = std::fmod(before + walked * glm::pi<float>() / PersonPose::kStepLength,
                                         glm::two_pi<float>());
        EXPECT_NEAR(Pose().Get(PoseChannel::Stride), expected, 1e-3f) << c.what;
        EXPECT_NEAR(Pose().Get(PoseChannel::Speed), c.speed, 1e-3f) << c.what;
        EXPECT_LT(Pose().Get(PoseChannel::Stride), glm::two_pi<float>()) << c.what << ": kept wrapped";
    }
}

TEST_F(PersonPoseTest, AJumpToANewPlaceIsNoStepAndAPausedGameHoldsThePose) {
    Walk({0, 0, 0.022f}, 10);
    const engine::ModelPose walking = Pose();
    // Set down elsewhere, as a civilian is at its spawn point.
    walker_->transform().SetPosition({30, 0, 30});
    // The walker is now tens of metres away after a single frame. Taken as walking, that would
    // spin the stride and give a huge speed.
    engine_.Step(kDt);
    EXPECT_FLOAT_EQ(Pose().Get(PoseChannel::Stride), walking.Get(PoseChannel::Stride));
    EXPECT_FLOAT_EQ(Pose().Get(PoseChannel::Speed), 0);

    Walk({0, 0, 0.022f}, 10);
    const engine::ModelPose before = Pose();
    engine::Time::SetTimeScale(0);
    // The transform still moves 0.022 m a frame during the pause; only the pose has to stand
    // still. The time scale is global, so it is set back to 1 before the check.
    Walk({0, 0, 0.022f}, 5);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(Pose().values, before.values);
}

TEST_F(PersonPoseTest, LegsSwingOppositeEachOtherAtAWalkAndHangStraightStanding) {
    float widest = 0;
    // A single frame could catch the legs passing each other near zero degrees, so the widest
    // angle is gathered over 60 frames, or 1.32 m of ground.
    for (int n = 0; n < 60; ++n) {
        Walk({0, 0, 0.022f}, 1);
        const auto parts = Parts();
        const float left = people_test::LegAngle(parts, people_test::kLeftLeg);
        const float right = people_test::LegAngle(parts, people_test::kRightLeg);
        EXPECT_NEAR(left, -right, 0.5f) << "frame " << n;
        widest = std::max(widest, std::abs(left));
    }
    EXPECT_GT(widest, 20) << "degrees at a 1.1 m/s walk";

    // Two still frames must be enough: the swing goes with the speed and does not wait for the
    // stride to finish its cycle.
    Walk({0, 0, 0}, 2);
    const auto standing = Parts();
    EXPECT_NEAR(people_test::LegAngle(standing, people_test::kLeftLeg), 0, 1e-3f);
    EXPECT_NEAR(people_test::LegAngle(standing, people_test::kRightLeg), 0, 1e-3f);
}

TEST_F(PersonPoseTest, WhileItsLineIsShownItTalksWithARaisedHandAndANodThatIdlingHasNot) {
    // Gives the largest z among the skin-coloured parts, or -1 if there are none. The nose stays
    // under 0.15 and a raised hand passes 0.35, so one number tells the two poses apart.
    auto handAhead = [](const std::vector<engine::PosedPart>& parts) {
        float ahead = -1;
        for (const auto& part : parts)
            if (part.color == look::kSkin) ahead = std::max(ahead, glm::vec3(part.local[3]).z);
        return ahead;
    };
    Walk({0, 0, 0}, 30);
    const auto idle = Parts();
    EXPECT_FLOAT_EQ(Pose().Get(PoseChannel::Talk), 0);
    EXPECT_LT(handAhead(idle), 0.15f) << "the nose is the skin furthest ahead";
    const glm::vec3 idleHead = people_test::HeadTop(idle);
    Walk({0, 0, 0}, 10);
    EXPECT_NEAR(glm::length(people_test::HeadTop(Parts()) - idleHead), 0, 1e-4f) << "idling, the head keeps still";

    speech_->Panel_Speech->SetActive(true);
    // The visible panel is not enough: the walker must also be the last speaker. Further down,
    // clearing the speaker alone ends the talking pose.
    speech_->LastSpeakerObject = walker_.Get();
    Walk({0, 0, 0}, 1);
    EXPECT_FLOAT_EQ(Pose().Get(PoseChannel::Talk), 1);
    const auto talking = Parts();
    EXPECT_EQ(talking.size(), idle.size()) << "one arm swapped for its talking pose";
    EXPECT_GT(handAhead(talking), 0.35f) << "a hand raised before the chest";
    const glm::vec3 nodFrom = people_test::HeadTop(talking);
    Walk({0, 0, 0}, 20);
    EXPECT_GT(glm::length(people_test::HeadTop(Parts()) - nodFrom), 0.005f) << "the head nods as it talks";

    // Someone else's line: back to idling.
    speech_->LastSpeakerObject.Reset();
    Walk({0, 0, 0}, 1);
    EXPECT_FLOAT_EQ(Pose().Get(PoseChannel::Talk), 0);
    EXPECT_LT(handAhead(Parts()), 0.15f);
}

TEST_F(PersonPoseTest, StandingItBreathesTheChestRisingAndFalling) {
    // Both start outside the chest's possible height, so the first frame replaces them. The 200
    // frames give the breath 4 s to show its range.
    float lowest = 10, highest = -10;
    for (int n = 0; n < 200; ++n) {
        Walk({0, 0, 0}, 1);
        const float chest = glm::vec3(Parts()[people_test::kChest].local[3]).y;
        lowest = std::min(lowest, chest);
        highest = std::max(highest, chest);
    }
    EXPECT_GT(highest - lowest, 0.015f);
    EXPECT_LT(highest - lowest, 0.05f) << "a slight bob, not a jump";
}

} // namespace
