/*
 * Drives a look pad with simulated pointer events and engine steps, then checks the two axis
 * values it leaves after a frame. A test loads a scene holding just the pad, sends press, drag and
 * lift events at a remembered finger position, and steps the engine so the pad can turn them into
 * movement per frame. While the finger is down the values are its movement since the last frame;
 * after the lift they may glide on, shrinking by friction. Settings needed before the first frame
 * go through a hook that runs while the scene is built.
 */
#include "game/player/touchpad.h"

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/reference_rect.h"

namespace Corvane {
namespace {

constexpr float kDt = 0.02f;
constexpr glm::vec2 kPadCenter = {300, 300};

// A scene with nothing but the look pad over a square of the screen.
class TouchpadTest : public ::testing::Test {
protected:
    TouchpadTest() {
        // The event system is reached through static calls, not through engine_, so it is reset
        // before and after each test; several tests end with the finger still down.
        engine::EventSystem::Reset();
        engine_.scenes().Add("LookPad", [this](engine::Scene& scene) {
            engine::GameObject& object = scene.CreateObject("LookPad");
            auto& rect = object.AddComponent<engine::RectTransform>();
            engine::PlaceOnReference(rect, kPadCenter, {400, 400});
            pad_ = &object.AddComponent<Touchpad>();
            // Runs while the scene is being built, so prepare_ has to be set before Load; setting
            // it afterwards changes nothing for this pad.
            if (prepare_) prepare_(*pad_);
        });
    }
    ~TouchpadTest() override { engine::EventSystem::Reset(); }

    void Load() {
        engine_.LoadSceneNow("LookPad");
        engine_.Step(kDt);
    }
    void Frames(int count, float dt = kDt) {
        for (int n = 0; n < count; ++n) engine_.Step(dt);
    }
    void Press() {
        fingerAt_ = kPadCenter;
        engine::EventSystem::PointerDown(0, fingerAt_);
    }
    // Takes a step, not a position: the steps add up in fingerAt_, and Lift then reports that same
    // last point, so lifting adds no movement of its own.
    void Drag(glm::vec2 delta) {
        fingerAt_ += delta;
        engine::EventSystem::PointerMove(0, fingerAt_);
    }
    void Lift() { engine::EventSystem::PointerUp(0, fingerAt_); }
    glm::vec2 Values() const { return {pad_->HorizontalValue, pad_->VerticalValue}; }

    engine::CapturingLogSink log_;
    engine::Engine engine_;
    std::function<void(Touchpad&)> prepare_;
    engine::Ref<Touchpad> pad_;
    glm::vec2 fingerAt_ = kPadCenter;
};

TEST_F(TouchpadTest, PublishesItselfAndStartsStill) {
    Load();
    EXPECT_EQ(Touchpad::Instance.Get(), pad_.Get());
    EXPECT_EQ(Values(), glm::vec2(0, 0));
    EXPECT_TRUE(pad_->PreserveInertia);
    EXPECT_FLOAT_EQ(pad_->Friction, 3);
    EXPECT_EQ(pad_->ControlMoveAxis, ControlMovementDirection::Both);

    engine::Destroy(pad_->gameObject());
    Frames(1);
    EXPECT_FALSE(Touchpad::Instance);
}

struct MaskCase {
    std::string name;
    ControlMovementDirection mask;
    glm::vec2 afterPress; // over values of 9 on both axes
    glm::vec2 afterDrag;  // of (12, -7)
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the case.
void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

class TouchpadMaskTest : public TouchpadTest, public ::testing::WithParamInterface<MaskCase> {};

// A press is a drag that has not moved yet; the axes outside the mask keep
// whatever they held.
TEST_P(TouchpadMaskTest, ADragSetsTheMaskedAxesToTheFingersMovement) {
    const ControlMovementDirection mask = GetParam().mask;
    prepare_ = [mask](Touchpad& pad) { pad.ControlMoveAxis = mask; };
    Load();
    // Neither a press nor the drag gives 9 here, so a 9 that survives shows an axis left alone:
    // with the Horizontal mask (9, 9) becomes (0, 9), then (12, 9).
    pad_->HorizontalValue = 9;
    pad_->VerticalValue = 9;

    Press();
    Frames(1);
    EXPECT_EQ(Values(), GetParam().afterPress);
    Drag({12, -7});
    Frames(1);
    EXPECT_EQ(Values(), GetParam().afterDrag);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, TouchpadMaskTest,
    ::testing::Values(MaskCase{"Horizontal", ControlMovementDirection::Horizontal, {0, 9}, {12, 9}},
                      MaskCase{"Vertical", ControlMovementDirection::Vertical, {9, 0}, {9, -7}},
                      MaskCase{"Both", ControlMovementDirection::Both, {0, 0}, {12, -7}}),
    [](const auto& info) { return info.param.name; });

// The values are the distance moved since the last frame, never a stale one.
TEST_F(TouchpadTest, AFingerHeldStillReadsZeroAndLiftedAfterARestDoesNotGlide) {
    Load();
    Press();
    Drag({10, 4});
    Frames(1);
    EXPECT_EQ(Values(), glm::vec2(10, 4));
    Frames(1);
    EXPECT_EQ(Values(), glm::vec2(0, 0)) << "held still";

    Drag({-6, 2});
    Frames(1);
    EXPECT_EQ(Values(), glm::vec2(-6, 2)) << "moving again";

    Frames(3); // a rest of 0.06 s
    Lift();
    for (int frame = 0; frame < 10; ++frame) {
        Frames(1);
        ASSERT_EQ(Values(), glm::vec2(0, 0)) << "frame " << frame << " after the lift";
    }
}

TEST_F(TouchpadTest, MovesWithinOneFrameAddUp) {
    Load();
    Press();
    Drag({10, 0});
    Drag({15, -3});
    Drag({-5, 1});
    Frames(1);
    EXPECT_EQ(Values(), glm::vec2(20, -2));
}

// The default friction of 3 would turn 5 into 4.7 in a frame of 0.02 s; it must not touch the
// values while the finger is down.
TEST_F(TouchpadTest, AFingerThatKeepsMovingKeepsItsValuesWithoutFriction) {
    Load();
    Press();
    for (int frame = 0; frame < 30; ++frame) {
        Drag({5, -1});
        Frames(1);
        ASSERT_EQ(Values(), glm::vec2(5, -1)) << "frame " << frame;
    }
}

// Moves every other frame are the speed of one move over two frames: the
// glide after the lift is no faster than the finger went.
TEST_F(TouchpadTest, TheGlideKeepsTheFingersSpeedWhenItsMovesComeLessOftenThanFrames) {
    Load();
    Press();
    Frames(1);
    for (int move = 0; move < 5; ++move) {
        Frames(1);
        Drag({10, -4});
        Frames(1);
        ASSERT_EQ(Values(), glm::vec2(10, -4)) << "move " << move;
    }
    // The last move came in the frame just stepped, yet the glide starts from (10, -4) / 2 = (5,
    // -2) per frame. One frame of friction keeps 1 - 3 * 0.02 = 0.94 of that, giving 4.7 and
    // -1.88; starting from the last value alone would give 9.4.
    Lift();
    Frames(1);
    EXPECT_NEAR(pad_->HorizontalValue, 5 * 0.94f, 1e-4);
    EXPECT_NEAR(pad_->VerticalValue, -2 * 0.94f, 1e-4);
}

struct InertiaCase {
    std::string name;
    bool preserveInertia;
    float friction;
    float dt;
    float keptAtRelease; // share of the values left as the finger lifts
    // Follows 1 - friction * dt held between 0 and 1: 1 - 3 * 0.1 = 0.7, 1 - 100 * 0.02 = -1
    // becomes 0, and 1 + 2 * 0.02 = 1.04 becomes 1, so a negative friction does not speed the
    // glide up.
    float keptPerFrame;  // share left after each frame that follows
};
void PrintTo(const InertiaCase& c, std::ostream* os) { *os << c.name; }

class TouchpadInertiaTest : public TouchpadTest, public ::testing::WithParamInterface<InertiaCase> {};

// Drag by (40, -20) in one frame and lift: the pad carries on at that speed,
// slowed each frame by the friction's share of it.
TEST_P(TouchpadInertiaTest, AfterTheFingerLiftsTheValuesDieAwayByFriction) {
    const InertiaCase& c = GetParam();
    prepare_ = [c](Touchpad& pad) {
        pad.PreserveInertia = c.preserveInertia;
        pad.Friction = c.friction;
    };
    Load();
    Press();
    Drag({40, -20});

    // No frame runs between the drag and the lift, so the pad still has to show the whole drag for
    // one frame before the glide begins.
    Lift();
    Frames(1, c.dt);
    EXPECT_EQ(Values(), glm::vec2(40, -20)) << "the drag itself";

    float expected = c.keptAtRelease;
    for (int frame = 1; frame <= 10; ++frame) {
        Frames(1, c.dt);
        expected *= c.keptPerFrame;
        ASSERT_NEAR(pad_->HorizontalValue, 40 * expected, 1e-3) << "frame " << frame;
        ASSERT_NEAR(pad_->VerticalValue, -20 * expected, 1e-3) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frictions, TouchpadInertiaTest,
    ::testing::Values(InertiaCase{"Default", true, 3, 0.02f, 1, 0.94f},
                      InertiaCase{"SlowFrames", true, 3, 0.1f, 1, 0.7f},
                      InertiaCase{"StrongFrictionStopsInAFrame", true, 100, 0.02f, 1, 0},
                      InertiaCase{"NegativeFrictionHolds", true, -2, 0.02f, 1, 1},
                      InertiaCase{"NoInertiaStopsAtRelease", false, 3, 0.02f, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(TouchpadTest, TimeStoodStillLeavesTheInertiaAlone) {
    Load();
    Press();
    Drag({40, 0});
    Frames(1);
    Lift();
    engine::Time::SetTimeScale(0);

    for (int frame = 0; frame < 10; ++frame) {
        Frames(1);
        EXPECT_EQ(Values(), glm::vec2(0, 0)) << "nothing glides while time stands";
    }
    engine::Time::SetTimeScale(1);
    Frames(1);
    // One frame of friction is due, 40 * 0.94 = 37.6; had the ten standing frames counted too,
    // about 20.3 would be left.
    EXPECT_NEAR(pad_->HorizontalValue, 40 * 0.94f, 1e-3) << "the glide goes on as it would have";
}

} // namespace
} // namespace Corvane
