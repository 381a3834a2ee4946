/*
 * Drives the player's look through mouse axes or a finger on a touch pad and compares two results:
 * the target angles h and v, which follow the input at once, and the camera's actual rotation,
 * which eases towards them over later frames. The fixture prepares the scene in a hook, so flags,
 * options and the prepare_ callback must be set before LoadGameplay. Tests then set input, step
 * frames of a chosen length and measure angles. Further groups cover the damage shake, which moves
 * the camera without turning it, and the behaviour when the camera, pad or manager is absent.
 */
#include "game/player/camera_script.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/objects.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/reference_rect.h"
#include "game/player/touchpad.h"
#include "tests/game/gameplay_fixture.h"

namespace Corvane::testing {
namespace {

constexpr float k60Fps = 1.0f / 60.0f;
constexpr float k30Fps = 1.0f / 30.0f;
// The 800 by 800 pad placed here spans x from 1100 to 1900 and y from 0 to 800.
constexpr glm::vec2 kPadCenter = {1500, 400};
// The pad's turn per pixel on the 1920-pixel-wide screen: a third of it is 90 degrees.
constexpr double kPadDegreesPerPixel = 90.0 / 640.0;

// Heading of a direction in degrees, 0 along +z and 90 along +x.
double HeadingOf(glm::vec3 forward) { return glm::degrees(std::atan2(double(forward.x), double(forward.z))); }
// Compares headings across the seam where atan2 jumps from 180 to -180: a raw difference of -350
// becomes 10.
double Wrapped(double degrees) { return std::remainder(degrees, 360.0); } // into (-180, 180]
// The dot product of two unit quaternions is the cosine of half the angle between them, hence the
// doubling: 90 degrees apart gives 0.7071, whose arc cosine is 45. The absolute value is needed
// because q and -q are the same rotation, and the cap at 1 keeps rounding from handing acos a
// value that yields NaN.
double AngleBetween(const glm::quat& a, const glm::quat& b) {
    const double d = std::min(1.0, std::abs(double(glm::dot(glm::normalize(a), glm::normalize(b)))));
    return glm::degrees(2 * std::acos(d));
}

// The gameplay fixture's camera made a real main camera, with the look pad of
// the touch scheme over the right of the screen.
class CameraScriptTest : public GameplayFixture {
protected:
    // The hook captures this and reads the flags when it runs, not when the fixture is
    // constructed, so a test body can still change them. prepare_ comes last and therefore sees
    // the finished camera and pad and can override them. The event system is static, so it is
    // reset here and again in the destructor; otherwise a finger left down by one test would still
    // be down in the next.
    CameraScriptTest() {
        engine::EventSystem::Reset();
        beforeAwake_ = [this](GameplayScene& s) {
            engine::GameObject& cameraObject = *s.cameraMain;
            if (withMainCamera_) {
                cameraObject.tag = "MainCamera";
                cameraObject.AddComponent<engine::Camera>();
            }
            if (withPad_) {
                engine::GameObject& padObject = cameraObject.scene().CreateObject("LookPad");
                auto& rect = padObject.AddComponent<engine::RectTransform>();
                engine::PlaceOnReference(rect, kPadCenter, {800, 800});
                pad_ = &padObject.AddComponent<Touchpad>();
            }
            if (prepare_) prepare_(s);
        };
    }
    ~CameraScriptTest() override { engine::EventSystem::Reset(); }

    CameraScript& look() { return *scene_.look; }
    engine::Transform& view() { return scene_.cameraMain->transform(); }
    double Heading() { return HeadingOf(view().forward()); }
    // Positive means looking up, the opposite sign of look().v: a view raised by 60 degrees has v
    // at -60.
    double PitchUp() { return glm::degrees(std::asin(double(view().forward().y))); }

    void Step(float dt, int frames = 1) {
        for (int n = 0; n < frames; ++n) engine_.Step(dt);
    }
    // The axes keep their values from frame to frame, so every later step turns again until a test
    // sets them back to zero.
    void Mouse(float x, float y) {
        input().SetAxis("Mouse X", x);
        input().SetAxis("Mouse Y", y);
    }
    // One drag of the finger on the look pad, pressing it first if it is up.
    void Drag(glm::vec2 delta) {
        if (!engine::EventSystem::IsPointerDown(0)) {
            fingerAt_ = kPadCenter;
            engine::EventSystem::PointerDown(0, fingerAt_);
        }
        // The position accumulates, so each delta is relative to the last one and repeated drags
        // move the finger steadily. A finger that is already down is not pressed again.
        fingerAt_ += delta;
        engine::EventSystem::PointerMove(0, fingerAt_);
    }
    void Lift() { engine::EventSystem::PointerUp(0, fingerAt_); }

    bool withMainCamera_ = true;
    bool withPad_ = true;
    std::function<void(GameplayScene&)> prepare_;
    engine::Ref<Touchpad> pad_;
    glm::vec2 fingerAt_ = kPadCenter;
};

TEST_F(CameraScriptTest, EveryLoadOpensOnHeading90WithALevelPitch) {
    prepare_ = [](GameplayScene& s) {
        // The camera starts pitched, turned and rolled, so the level heading of 90 checked below
        // cannot be left over from the scene.
        s.cameraMain->transform().SetEulerAngles({25, 200, 10});
        s.look->viewTarget = &s.hands->transform();
    };
    LoadGameplay();

    EXPECT_FLOAT_EQ(look().h, 90);
    EXPECT_FLOAT_EQ(look().v, 0);
    EXPECT_NEAR(Heading(), 90, 1e-3);
    EXPECT_NEAR(PitchUp(), 0, 1e-3);
    EXPECT_NEAR(view().eulerAngles().z, 0, 1e-3);
    EXPECT_EQ(look().cameraTransform.Get(), &view());
    EXPECT_EQ(look().camera.Get(), scene_.cameraMain->GetComponent<engine::Camera>());
    EXPECT_EQ(CameraScript::Instance.Get(), &look());

    // Clearing the target first shows that ReAssign finds the hands again by itself, not merely
    // that it leaves an existing reference alone.
    look().viewTarget = nullptr;
    look().ReAssign();
    EXPECT_EQ(look().viewTarget.Get(), &scene_.hands->transform()) << "the scene's view target was kept";
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Error), 0);
}

struct PitchCase {
    std::string name;
    ControllerType scheme;
    float push; // mouse units or pad pixels per frame, up when positive
    float expectedPitch;
};
void PrintTo(const PitchCase& c, std::ostream* os) { *os << c.name; }

class CameraPitchTest : public CameraScriptTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(CameraPitchTest, PitchNeverLeavesSixtyDegreesHoweverFarItIsPushed) {
    options_.controllerType = GetParam().scheme;
    LoadGameplay();

    for (int frame = 0; frame < 120; ++frame) {
        // A mouse push of 5 units is worth 750 degrees of pitch at 150 degrees per unit, so a
        // single frame asks for more than two full turns and still must end within the limits.
        if (GetParam().scheme == ControllerType::PC) Mouse(0, GetParam().push);
        else Drag({0, GetParam().push});
        Step(k60Fps);
        ASSERT_GE(look().v, -60) << "frame " << frame;
        ASSERT_LE(look().v, 60) << "frame " << frame;
        ASSERT_LE(std::abs(PitchUp()), 60 + 1e-3) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(look().v, -GetParam().expectedPitch);
    Mouse(0, 0);
    // The target is at its limit at once but the view lags behind it. With about 15 percent of the
    // gap covered per frame, 120 frames leave nothing measurable.
    Step(k60Fps, 120);
    EXPECT_NEAR(PitchUp(), GetParam().expectedPitch, 1e-2);
    EXPECT_NEAR(Heading(), 90, 1e-2) << "pitch alone leaves the heading";
}

INSTANTIATE_TEST_SUITE_P(Pushes, CameraPitchTest,
                         ::testing::Values(PitchCase{"MouseUp", ControllerType::PC, 5, 60},
                                           PitchCase{"MouseDown", ControllerType::PC, -5, -60},
                                           PitchCase{"PadUp", ControllerType::Mobile, 400, 60},
                                           PitchCase{"PadDown", ControllerType::Mobile, -400, -60}),
                         [](const auto& info) { return info.param.name; });

struct SensitivityCase {
    std::string name;
    ControllerType scheme;
    // False leaves the key unwritten, which must act like a sensitivity of 1; the sensitivity
    // field is then ignored.
    bool stored;
    float sensitivity;
    float expectedTurn; // degrees after one frame of input at 60 fps
};
void PrintTo(const SensitivityCase& c, std::ostream* os) { *os << c.name; }

class CameraSensitivityTest : public CameraScriptTest, public ::testing::WithParamInterface<SensitivityCase> {};

// One frame of 0.1 mouse units, or a drag left across a third of the screen, then the view settles.
TEST_P(CameraSensitivityTest, TheStoredSensitivityScalesTheTurn) {
    const SensitivityCase& c = GetParam();
    options_.controllerType = c.scheme;
    // Written before the scene loads, so the very first frame of input already uses it.
    if (c.stored) store().SetFloat("MouseSensivity", c.sensitivity);
    LoadGameplay();

    if (c.scheme == ControllerType::PC) Mouse(0.1f, 0);
    else Drag({-640, 0});
    Step(k60Fps);
    // At sensitivity 1 the mouse turns 250 degrees per unit, so 0.1 gives 25. The target is
    // checked right after the one frame, the eased view only after it has settled.
    EXPECT_NEAR(look().h, 90 + c.expectedTurn, 1e-3);

    Mouse(0, 0);
    pad_->PreserveInertia = false; // the lifted finger stops the turn at once
    if (c.scheme == ControllerType::Mobile) Lift();
    Step(k60Fps, 150);
    EXPECT_NEAR(Wrapped(Heading() - (90 + c.expectedTurn)), 0, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(
    Stored, CameraSensitivityTest,
    ::testing::Values(SensitivityCase{"PcNothingStored", ControllerType::PC, false, 0, 25},
                      SensitivityCase{"PcOne", ControllerType::PC, true, 1, 25},
                      SensitivityCase{"PcTwo", ControllerType::PC, true, 2, 50},
                      SensitivityCase{"PcHalf", ControllerType::PC, true, 0.5f, 12.5f},
                      SensitivityCase{"PadNothingStored", ControllerType::Mobile, false, 0, -90},
                      SensitivityCase{"PadTwo", ControllerType::Mobile, true, 2, -180},
                      SensitivityCase{"PadHalf", ControllerType::Mobile, true, 0.5f, -45}),
    [](const auto& info) { return info.param.name; });

TEST_F(CameraScriptTest, ASensitivityChangeAppliesOnTheNextFrame) {
    LoadGameplay();
    Mouse(0.1f, 0.1f);

    Step(k60Fps);
    // The heading gains 0.1 * 250 = 25 while the pitch moves 0.1 * 150 = 15, negative because the
    // push is upward.
    EXPECT_NEAR(look().h, 115, 1e-3);
    EXPECT_NEAR(look().v, -15, 1e-3);

    store().SetFloat("MouseSensivity", 2); // as the settings slider writes it, unsaved
    Step(k60Fps);
    // Doubled sensitivity adds 50 and -30 to the previous values of 115 and -15. The same axes are
    // still set, so only the stored number has changed.
    EXPECT_NEAR(look().h, 165, 1e-3);
    EXPECT_NEAR(look().v, -45, 1e-3);

    store().DeleteKey("MouseSensivity");
    // With the key deleted the turn falls back to 25 degrees, from 165 to 190, without a reload.
    Step(k60Fps);
    EXPECT_NEAR(look().h, 190, 1e-3);
    EXPECT_NEAR(look().v, -60, 1e-3) << "clamped";
}

// The view's heading after each of `frames` frames of the same input.
class CameraFrameRateTest : public CameraScriptTest {
protected:
    // Appends two entries per frame: the target h at even indices and the eased view heading at
    // odd ones, so a comparison covers input and easing together. Each call loads the scene afresh
    // and starts from 90, and it releases the input at the end so that the next call does not
    // inherit it.
    std::vector<double> Headings(float dt, int frames) {
        LoadGameplay();
        std::vector<double> headings;
        for (int n = 0; n < frames; ++n) {
            if (options_.controllerType == ControllerType::PC) Mouse(0.02f, 0);
            else Drag({3, 0});
            Step(dt);
            headings.push_back(look().h);
            headings.push_back(Heading());
        }
        Mouse(0, 0);
        if (engine::EventSystem::IsPointerDown(0)) Lift();
        return headings;
    }
};

TEST_F(CameraFrameRateTest, MouseLookTurnsAsFarPerFrameAtThirtyAsAtSixtyFps) {
    const std::vector<double> at60 = Headings(k60Fps, 20);
    const std::vector<double> at30 = Headings(k30Fps, 20);

    ASSERT_EQ(at60.size(), at30.size());
    for (std::size_t n = 0; n < at60.size(); ++n) EXPECT_NEAR(at60[n], at30[n], 1e-4) << "entry " << n;
    // The second to last entry is the target after the final frame: 20 frames of 5 degrees take it
    // from 90 to 190.
    EXPECT_NEAR(at60[at60.size() - 2], 90 + 20 * 0.02 * 250, 1e-3);
}

TEST_F(CameraFrameRateTest, PadLookTurnsAsFarPerFrameAtThirtyAsAtSixtyFps) {
    options_.controllerType = ControllerType::Mobile;
    const std::vector<double> at60 = Headings(k60Fps, 10);
    const std::vector<double> at30 = Headings(k30Fps, 10);

    ASSERT_EQ(at60.size(), at30.size());
    for (std::size_t n = 0; n < at60.size(); ++n) EXPECT_NEAR(at60[n], at30[n], 1e-4) << "entry " << n;
    // Steps over the even entries only, since the eased ones lag. Each frame adds 3 * 90/640,
    // about 0.42 degrees, so the tenth stands at about 4.22.
    for (std::size_t n = 0; n < at60.size(); n += 2)
        EXPECT_NEAR(at60[n] - 90, double(n / 2 + 1) * 3 * kPadDegreesPerPixel, 1e-3) << "frame " << n / 2;
}

struct EasingCase {
    std::string name;
    float rotationDampening;
    double share; // of the remaining angle covered per frame
};
void PrintTo(const EasingCase& c, std::ostream* os) { *os << c.name; }

class CameraEasingTest : public CameraScriptTest, public ::testing::WithParamInterface<EasingCase> {};

// After one jump of 90 degrees in heading, each frame covers the same share of
// what is left, whatever the frame time.
TEST_P(CameraEasingTest, EachFrameCoversAFixedShareOfTheRemainingAngle) {
    const float dampening = GetParam().rotationDampening;
    prepare_ = [dampening](GameplayScene& s) { s.look->rotationDampening = dampening; };
    LoadGameplay();

    // 0.36 units times 250 is exactly the 90 degree jump, from 90 to 180. The input is cleared
    // after one frame so that the target stays put while the view approaches it.
    Mouse(0.36f, 0);
    Step(k60Fps);
    Mouse(0, 0);
    ASSERT_NEAR(look().h, 180, 1e-3);
    const glm::quat target = engine::QuaternionFromEuler({0, 180, 0});
    double remaining = AngleBetween(view().rotation(), target);
    // The frame that took the input has already eased once: with a share of 0.1525 about 76.3 of
    // the 90 degrees are left.
    EXPECT_NEAR(remaining, 90 * (1 - GetParam().share), 2e-2);

    // The times range from 5 ms to 100 ms in mixed order, so easing scaled by frame time would
    // miss the fixed share in some of them.
    const float frameTimes[] = {k60Fps, k30Fps, 0.1f, k60Fps, 0.005f, k30Fps};
    for (float dt : frameTimes) {
        Step(dt);
        const double now = AngleBetween(view().rotation(), target);
        EXPECT_NEAR(1 - now / remaining, GetParam().share, 2e-3) << "dt " << dt;
        remaining = now;
    }
}

INSTANTIATE_TEST_SUITE_P(Dampenings, CameraEasingTest,
                         ::testing::Values(EasingCase{"Default", 0.75f, 0.1525},
                                           EasingCase{"Half", 0.5f, 0.40564},
                                           EasingCase{"Two", 2.0f, 0.032862}),
                         [](const auto& info) { return info.param.name; });

TEST(CameraScriptEasing, TheDefaultDampingGivesAboutFifteenPercentPerFrame) {
    // 100 divided by the dampening is the argument, here about 133.3, and the result is the share
    // used by the Default easing case.
    EXPECT_NEAR(CameraScript::TimeSignature(100 / 0.75f), 0.1525, 5e-5);
}

struct ClampCase {
    float angle, min, max, expected;
};

TEST(CameraScriptClampAngle, UnwrapsOnceByAFullTurnThenClamps) {
    // One turn is added or removed only beyond plus or minus 360, and only once. So -400 becomes
    // -40, while -800 becomes -440 and is clamped to -360. 360 itself is not unwrapped, and 300 is
    // within a turn, so it is clamped to 60 instead of being read as -60. With the limits reversed
    // the lower one wins.
    const ClampCase cases[] = {
        {30, -60, 60, 30},      {-75, -60, 60, -60},   {75, -60, 60, 60},       {-400, -360, 360, -40},
        {400, -360, 360, 40},   {-800, -360, 360, -360}, {725, -360, 360, 360}, {360, -360, 360, 360},
        {-360, -360, 360, -360}, {300, -60, 60, 60},   {10, 60, -60, 60}, // limits the wrong way round
    };
    for (const ClampCase& c : cases)
        EXPECT_FLOAT_EQ(CameraScript::ClampAngle(c.angle, c.min, c.max), c.expected)
            << c.angle << " in [" << c.min << ", " << c.max << "]";
}

TEST_F(CameraScriptTest, TurningInCirclesKeepsTheHeadingBoundedWithoutAJump) {
    LoadGameplay();
    Mouse(0.04f, 0); // 10 degrees a frame

    double previous = Heading();
    for (int frame = 0; frame < 200; ++frame) {
        Step(k60Fps);
        ASSERT_GE(look().h, -360);
        ASSERT_LE(look().h, 360);
        // The view's heading passes from 180 to -180 several times, so the raw difference must be
        // wrapped. The view trails the target until 15.25 percent of the gap equals the 10 degrees
        // added per frame, a lag of about 66 degrees. Its step therefore approaches 10 from below
        // and never turns backwards.
        const double step = Wrapped(Heading() - previous);
        ASSERT_GT(step, 0) << "frame " << frame;
        ASSERT_LT(step, 10.01) << "frame " << frame;
        previous = Heading();
    }
    Mouse(0, 0);
    Step(k60Fps, 150);
    // 200 frames of 10 degrees take 90 to 2090, which is the same heading as -70; Wrapped removes
    // the whole turns.
    EXPECT_NEAR(Wrapped(Heading() - (90 + 2000)), 0, 1e-2);
}

TEST_F(CameraScriptTest, ADisabledLookFreezesTheViewAndResumesFromIt) {
    LoadGameplay();
    Mouse(0.02f, -0.02f);
    Step(k60Fps, 5);
    look().SetEnabled(false);
    const float frozenH = look().h;
    const float frozenV = look().v;
    const glm::quat frozenView = view().rotation();

    // The mouse axes stay set during these 30 frames, so any look still reading input would drift.
    Step(k60Fps, 30);
    EXPECT_FLOAT_EQ(look().h, frozenH);
    EXPECT_FLOAT_EQ(look().v, frozenV);
    EXPECT_LT(AngleBetween(view().rotation(), frozenView), 1e-3);

    look().SetEnabled(true);
    Step(k60Fps);
    // Just one frame's worth is added, 0.02 * 250 and 0.02 * 150; the input of the disabled frames
    // is not made up for.
    EXPECT_NEAR(look().h, frozenH + 5, 1e-3);
    EXPECT_NEAR(look().v, frozenV + 3, 1e-3);
}

// Damage sets the shake to 0.2; at 60 fps it dies away in 44 frames.
class CameraShakeTest : public CameraScriptTest {
protected:
    // The camera's offset from where it stood when the shake began.
    glm::vec3 ShakeWithSeed(std::uint32_t seed) {
        LoadGameplay();
        const glm::vec3 before = view().localPosition;
        // Seeded after loading and just before the damage, so random numbers drawn while the scene
        // loads cannot shift the shake's sequence.
        engine::Random::Seed(seed);
        hero().GetDamage(10);
        Step(k60Fps, 44);
        return view().localPosition - before;
    }
};

TEST_F(CameraShakeTest, DamageShakesForFortyFourFramesAtSixtyFpsAndLeavesTheCameraDisplaced) {
    LoadGameplay();
    const glm::vec3 before = view().localPosition;
    engine::Random::Seed(11);
    hero().GetDamage(10);
    ASSERT_FLOAT_EQ(look().fCamShakeImpulse, 0.2f);

    double bound = 0; // the largest offset the shake could add up to, per axis
    float impulse = 0.2f;
    for (int frame = 1; frame <= 43; ++frame) {
        Step(k60Fps);
        // A frame may move each axis by at most a quarter of the impulse it began with, so the
        // bound uses the value read before the step, and only then is the new one stored.
        bound += 0.25 * impulse;
        impulse = look().fCamShakeImpulse;
        ASSERT_GT(impulse, 0) << "still shaking after frame " << frame;
    }
    // The last frame still starts with a positive impulse, so it adds to the bound as well before
    // the impulse reaches zero.
    Step(k60Fps);
    bound += 0.25 * impulse;
    EXPECT_EQ(look().fCamShakeImpulse, 0) << "stopped after frame 44";

    const glm::vec3 shaken = view().localPosition;
    const glm::vec3 offset = shaken - before;
    EXPECT_GT(glm::length(offset), 1e-3) << "the offsets are not undone";
    for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(offset[axis]), bound + 1e-6);

    Step(k60Fps, 30);
    EXPECT_EQ(view().localPosition, shaken) << "no shake once it stopped";
    EXPECT_NEAR(Heading(), 90, 1e-3) << "the shake moves, it does not turn";
}

TEST_F(CameraShakeTest, TheSameSeedShakesTheSameWay) {
    const glm::vec3 first = ShakeWithSeed(3);
    const glm::vec3 again = ShakeWithSeed(3);
    const glm::vec3 other = ShakeWithSeed(4);

    // Exact equality is intended: the same numbers applied from the same starting position give
    // the same floats.
    EXPECT_EQ(first, again);
    EXPECT_GT(glm::length(first - other), 1e-4);
}

TEST_F(CameraShakeTest, WithoutAMainCameraTheShakeIsLoggedOnceAndStillDiesAway) {
    withMainCamera_ = false;
    LoadGameplay();
    const glm::vec3 before = view().localPosition;

    hero().GetDamage(10);
    // The full 44 frames show that the impulse runs down on its own, even though no frame can move
    // the camera, and that the message is not repeated.
    Step(k60Fps, 44);

    EXPECT_EQ(look().fCamShakeImpulse, 0);
    EXPECT_EQ(view().localPosition, before);
    EXPECT_EQ(log_.Count("CameraScript: no main camera to shake"), 1);
}

TEST_F(CameraScriptTest, TouchLookWithoutALookPadIsLoggedOnceAndTheViewStays) {
    options_.controllerType = ControllerType::Mobile;
    withPad_ = false;
    LoadGameplay();
    Mouse(0.1f, 0.1f); // the mouse is not the touch scheme's input

    Step(k60Fps, 20);

    EXPECT_FLOAT_EQ(look().h, 90);
    EXPECT_FLOAT_EQ(look().v, 0);
    EXPECT_NEAR(Heading(), 90, 1e-3);
    EXPECT_EQ(log_.Count("CameraScript: no Touchpad to look with"), 1);
}

// The touch scheme is chosen first, so a turn by mouse shows that the look falls back to it once
// the manager holding the choice is gone.
TEST_F(CameraScriptTest, WithoutTheEconomyManagerTheMouseTurnsTheView) {
    options_.controllerType = ControllerType::Mobile;
    LoadGameplay();
    engine::Destroy(manager().gameObject());
    Step(k60Fps);
    ASSERT_FALSE(AdvancedGameManager::Instance);

    Mouse(0.1f, 0);
    Step(k60Fps);
    EXPECT_NEAR(look().h, 115, 1e-3);
}

TEST_F(CameraScriptTest, AGoneCameraTransformIsLoggedOnceAndSkipped) {
    LoadGameplay();
    engine::GameObject& other = engine::CreateGameObject("Other");
    // Pointing the reference at an object that is then destroyed leaves it empty, while the real
    // camera survives to show that it is not turned.
    look().cameraTransform = &other.transform();
    engine::Destroy(other);
    Step(k60Fps);
    ASSERT_FALSE(look().cameraTransform);
    const glm::quat before = view().rotation();

    Mouse(0.1f, 0);
    Step(k60Fps, 3);

    // Three frames of 25 degrees on top of 90.
    EXPECT_NEAR(look().h, 165, 1e-3) << "the look still follows the input";
    EXPECT_LT(AngleBetween(view().rotation(), before), 1e-3);
    EXPECT_EQ(log_.Count("CameraScript: no cameraTransform to turn"), 1);
}

} // namespace
} // namespace Corvane::testing
