/*
 * Plays a finger on an on-screen stick and compares where base and knob are drawn with the values
 * the stick reports. A value is the finger's offset from the knob's rest point divided by
 * MovementRange, held to a length of at most 1. A test that needs other settings fills prepare_
 * before Load, which builds the scene through it; press, drag and lift then go through the static
 * EventSystem as pointer 0. Base() and Knob() resolve the layout before they read a position.
 */
#include "game/player/simple_joystick.h"

#include <functional>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/ui_tree.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/reference_rect.h"

namespace Corvane {
namespace {

constexpr float kDt = 0.02f;
// 50 units of travel give a full value of 1, so an offset of (25, -10) reads (0.5, -0.2).
constexpr float kRange = 50;
constexpr glm::vec2 kBaseRest = {250, 250};
constexpr glm::vec2 kStickRest = {250, 260}; // the knob sits a little above the base's centre
// With a size of 800 by 800 around this point the zone spans 0 to 800 on both axes, and the
// presses in the tests fall inside it.
constexpr glm::vec2 kZoneCenter = {400, 400};

// The stick as a HUD holds it: a touch zone carrying the component, with the
// base and the knob as images below it, drawn over the screen.
class SimpleJoystickTest : public ::testing::Test {
protected:
    SimpleJoystickTest() {
        // The EventSystem is static and outlives a test, so it is reset before and again after; a
        // finger left down by one test could otherwise reach the next.
        engine::EventSystem::Reset();
        // This just registers the builder. It runs at Load, which is why a test can still fill
        // prepare_ after the fixture is constructed.
        engine_.scenes().Add("Stick", [this](engine::Scene& scene) {
            engine::GameObject& zone = UiObject(scene, "Joystick", nullptr, kZoneCenter, {800, 800});
            auto& stick = zone.AddComponent<SimpleJoystick>();
            stick.MovementRange = kRange;
            engine::GameObject& base = UiObject(scene, "Base", &zone, kBaseRest, {200, 200});
            stick.JoystickBase = &base.AddComponent<engine::Image>();
            stick.Stick = &UiObject(scene, "Knob", &base, kStickRest, {100, 100}).AddComponent<engine::Image>();
            if (prepare_) prepare_(stick);
            stick_ = &stick;
        });
    }
    ~SimpleJoystickTest() override { engine::EventSystem::Reset(); }

    // `center` is a point on the screen even for a child: at rest Base() and Knob() read back the
    // same numbers that were passed here.
    static engine::GameObject& UiObject(engine::Scene& scene, const char* name, engine::GameObject* parent,
                                        glm::vec2 center, glm::vec2 size) {
        engine::GameObject& object = scene.CreateObject(name, parent ? &parent->transform() : nullptr);
        auto& rect = object.AddComponent<engine::RectTransform>();
        engine::PlaceOnReference(rect, center, size);
        return object;
    }

    void Load() {
        engine_.LoadSceneNow("Stick");
        engine_.Step(kDt);
    }

    SimpleJoystick& stick() { return *stick_; }
    glm::vec2 Base() { return Resolved(*stick().JoystickBase).ScreenCenter(); }
    glm::vec2 Knob() { return Resolved(*stick().Stick).ScreenCenter(); }
    // Where the player sees it now.
    const engine::RectTransform& Resolved(engine::Component& t) {
        // Brings the layout up to date first, so that a move made since the last step shows in the
        // position read.
        engine_.ui().Resolve(engine_);
        return *t.GetComponent<engine::RectTransform>();
    }
    glm::vec2 Values() { return {stick().HorizontalValue, stick().VerticalValue}; }

    void Press(glm::vec2 at) {
        // Kept so that Lift releases the finger where it last was.
        finger_ = at;
        engine::EventSystem::PointerDown(0, at);
    }
    void DragTo(glm::vec2 at) {
        finger_ = at;
        engine::EventSystem::PointerMove(0, at);
    }
    void Lift() { engine::EventSystem::PointerUp(0, finger_); }

    engine::CapturingLogSink log_;
    engine::Engine engine_;
    std::function<void(SimpleJoystick&)> prepare_;
    engine::Ref<SimpleJoystick> stick_;
    glm::vec2 finger_ = {0, 0};
};

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
}

TEST_F(SimpleJoystickTest, IsTheInstanceOnceCreatedAndReadsZeroAtRest) {
    Load();
    EXPECT_EQ(SimpleJoystick::Instance.Get(), &stick());
    EXPECT_EQ(Values(), glm::vec2(0, 0));
    ExpectNear(Base(), kBaseRest, "base");
    ExpectNear(Knob(), kStickRest, "knob");
}

TEST_F(SimpleJoystickTest, APressPutsBaseAndKnobUnderTheFingerWithoutMovingTheValues) {
    Load();
    const glm::vec2 finger = {120, 500};
    Press(finger);
    ExpectNear(Base(), finger, "base");
    ExpectNear(Knob(), finger, "knob");
    EXPECT_EQ(Values(), glm::vec2(0, 0));

    // The knob's rest point for this touch is where it snapped to.
    DragTo(finger + glm::vec2(25, -10));
    ExpectNear(Values(), {0.5f, -0.2f}, "values");
    ExpectNear(Base(), finger, "the base stays within the range");
}

TEST_F(SimpleJoystickTest, AFingerPastTheRangeDrawsTheBaseAlongAndTheValuesStayOnTheUnitCircle) {
    Load();
    const glm::vec2 finger = {300, 300};
    Press(finger);
    DragTo(finger + glm::vec2(80, 0)); // 30 past the range
    ExpectNear(Values(), {1, 0}, "full right");
    ExpectNear(Knob(), finger + glm::vec2(80, 0), "the knob stays under the finger");
    ExpectNear(Base(), finger + glm::vec2(30, 0), "the base followed by what lies past the range");

    // The rest point is now (330, 300) and the finger is at (360, 340). The offset (30, 40) has
    // length 50, exactly the range, so the base stays and the values are 30 / 50 and 40 / 50.
    DragTo(finger + glm::vec2(60, 40)); // (30, 40) from the rest point the base brought along
    ExpectNear(Values(), {0.6f, 0.8f}, "measured from the new rest point");
    ExpectNear(Base(), finger + glm::vec2(30, 0), "within the range the base stays");

    // The finger is at (240, 260), an offset of (-90, -40) from the rest point and about 98 long.
    // That is past the range, so the values are cut to length 1 with both signs negative.
    DragTo(finger + glm::vec2(-60, -40)); // back across: the base follows again
    const glm::vec2 values = Values();
    EXPECT_NEAR(glm::length(values), 1, 1e-4);
    EXPECT_LT(values.x, 0);
    EXPECT_LT(values.y, 0);
}

// Both flags true is the following base of the test above; the three other pairs are listed below.
struct ClampCase {
    const char* name;
    bool moveBase;
    bool snapsToFinger;
};

class SimpleJoystickClampTest : public SimpleJoystickTest, public ::testing::WithParamInterface<ClampCase> {};

// The base follows only when it may move and the stick snaps to the finger;
// otherwise the knob is held at the edge of the range.
TEST_P(SimpleJoystickClampTest, WithoutBaseFollowingTheKnobStopsAtTheRange) {
    prepare_ = [](SimpleJoystick& s) {
        s.MoveBase = GetParam().moveBase;
        s.SnapsToFinger = GetParam().snapsToFinger;
    };
    Load();
    // With snapping the rest point is the press itself. Without it the knob's own place (250, 260)
    // counts, and the base stays at (250, 250).
    const glm::vec2 rest = GetParam().snapsToFinger ? glm::vec2(300, 300) : kStickRest;
    const glm::vec2 baseBefore = GetParam().snapsToFinger ? rest : kBaseRest;
    Press(GetParam().snapsToFinger ? rest : kStickRest);
    // 200 up is four times the range, so the knob stops 50 above its rest point and the values
    // read (0, 50 / 50).
    DragTo(rest + glm::vec2(0, 200));
    ExpectNear(Knob(), rest + glm::vec2(0, kRange), "knob at the edge");
    ExpectNear(Base(), baseBefore, "base");
    ExpectNear(Values(), {0, 1}, "full up");
}

INSTANTIATE_TEST_SUITE_P(Settings, SimpleJoystickClampTest,
                         ::testing::Values(ClampCase{"FixedBase", false, true}, ClampCase{"NoSnapping", true, false},
                                           ClampCase{"Neither", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimpleJoystickTest, WithoutSnappingAPressIsADragFromTheKnobsRestPoint) {
    prepare_ = [](SimpleJoystick& s) { s.SnapsToFinger = false; };
    Load();
    // The offset counts from the press on: -20 / 50 = -0.4 and 10 / 50 = 0.2.
    Press(kStickRest + glm::vec2(-20, 10));
    ExpectNear(Base(), kBaseRest, "the base stays");
    ExpectNear(Knob(), kStickRest + glm::vec2(-20, 10), "the knob goes to the finger");
    ExpectNear(Values(), {-0.4f, 0.2f}, "values at once");
}

struct MaskCase {
    const char* name;
    ControlMovementDirection mask;
    glm::vec2 values;
};

class SimpleJoystickMaskTest : public SimpleJoystickTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(SimpleJoystickMaskTest, AnAxisOutOfTheMaskKeepsTheKnobOnItsRestLineAndReadsZero) {
    prepare_ = [](SimpleJoystick& s) { s.JoystickMoveAxis = GetParam().mask; };
    Load();
    const glm::vec2 finger = {300, 300};
    Press(finger);
    // (30, -40) is exactly 50 long, so neither the limit nor a following base gets mixed into the
    // result. With the Horizontal mask the y part drops out and the knob lands at (330, 300).
    DragTo(finger + glm::vec2(30, -40));
    ExpectNear(Values(), GetParam().values, "values");
    ExpectNear(Knob(), finger + GetParam().values * kRange, "knob");
}

INSTANTIATE_TEST_SUITE_P(Axes, SimpleJoystickMaskTest,
                         ::testing::Values(MaskCase{"Horizontal", ControlMovementDirection::Horizontal, {0.6f, 0}},
                                           MaskCase{"Vertical", ControlMovementDirection::Vertical, {0, -0.8f}},
                                           MaskCase{"Both", ControlMovementDirection::Both, {0.6f, -0.8f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimpleJoystickTest, LiftingTheFingerPutsEverythingBackAndReadsZero) {
    Load();
    Press({150, 600});
    // An offset of (250, 100) is far past the range, so the base has been dragged away and Lift
    // has something to put back.
    DragTo({400, 700});
    ASSERT_NE(Values(), glm::vec2(0, 0));
    Lift();
    EXPECT_EQ(Values(), glm::vec2(0, 0));
    ExpectNear(Base(), kBaseRest, "base");
    ExpectNear(Knob(), kStickRest, "knob");

    // The next touch measures from its own press again, not from where the base was dragged to.
    Press({500, 500});
    // 10 / 50 = 0.2; a rest point left over from the earlier drag would give another value.
    DragTo({510, 500});
    ExpectNear(Values(), {0.2f, 0}, "values");
}

TEST_F(SimpleJoystickTest, HideOnReleaseShowsBaseAndKnobOnlyWhileTouched) {
    prepare_ = [](SimpleJoystick& s) { s.HideOnRelease = true; };
    Load();
    EXPECT_FALSE(stick().JoystickBase->IsVisible());
    EXPECT_FALSE(stick().Stick->IsVisible());

    Press({300, 300});
    EXPECT_TRUE(stick().JoystickBase->IsVisible());
    EXPECT_TRUE(stick().Stick->IsVisible());
    DragTo({300, 330});
    ExpectNear(Values(), {0, 0.6f}, "works while shown");

    Lift();
    EXPECT_FALSE(stick().JoystickBase->IsVisible());
    EXPECT_FALSE(stick().Stick->IsVisible());
}

TEST_F(SimpleJoystickTest, WithoutItsImagesTheStickIsLoggedOnceAndReadsZero) {
    prepare_ = [](SimpleJoystick& s) { s.Stick.Reset(); };
    Load();
    // Two whole touches follow, so the count of 1 shows that the message is not repeated per
    // touch.
    Press({300, 300});
    DragTo({340, 300});
    Lift();
    Press({300, 300});
    DragTo({340, 300});
    EXPECT_EQ(Values(), glm::vec2(0, 0));
    EXPECT_EQ(log_.Count("SimpleJoystick: the Stick or the JoystickBase image has no rectangle; the stick does not move"),
              1);
}

TEST_F(SimpleJoystickTest, ARangeOfZeroIsLoggedAndReadsZeroInsteadOfDividingByIt) {
    prepare_ = [](SimpleJoystick& s) { s.MovementRange = 0; };
    Load();
    Press({300, 300});
    // An offset of 40 that would have to be divided by the zero range.
    DragTo({340, 300});
    EXPECT_EQ(Values(), glm::vec2(0, 0));
    EXPECT_TRUE(log_.Contains("SimpleJoystick: MovementRange must be above 0; the stick reads 0"));
}

} // namespace
} // namespace Corvane
