/*
 * Drives the first-person controller through simulated frames and checks its speed ramp, stick
 * dead zone, jumps, footsteps, body turn and how it copes with missing scene parts. The fixture
 * rigs the player in a hook that runs while the scene loads, so a test sets its options before
 * LoadGameplay. After that it feeds in axes, keys or a pointer, advances time with Step, and reads
 * the controller, the transforms, the audio journal and the log. The event system, the journal and
 * the random generator are reached through static calls, so their state is shared and has to be
 * reset or seeded.
 */
#include "game/player/first_person_controller.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/key_code.h"
#include "engine/objects.h"
#include "engine/physics/box_collider.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/reference_rect.h"
#include "game/hud/audio_manager.h"
#include "game/player/simple_joystick.h"
#include "game/player/touchpad.h"
#include "tests/game/gameplay_fixture.h"

namespace Corvane::testing {
namespace {

// For the tests whose expected numbers are worked out for this frame length; most others step by
// kDt.
constexpr float k60Fps = 1.0f / 60.0f;
constexpr float kTopSpeed = 4;
constexpr float kStickRange = 50; // the stick's default
constexpr const char* kFootstep = "Footstep";
constexpr const char* kJumpClip = "Audio_Jump";

// The heading of the body in degrees, in [0, 360).
float Yaw(const engine::Transform& t) { return t.eulerAngles().y; }

// The gameplay fixture's player rigged as the scene rigs it: its origin at the
// feet on the ground, the hand-bob on the hands, a footstep source, the
// effect-sound hub with its jump clip, and the look pad beside the stick.
class FirstPersonControllerTest : public GameplayFixture {
protected:
    // The hook reads start_, withHub_, withStick_ and prepare_ when the scene loads, not here. A
    // test can therefore still set them in its body, as long as it does so before LoadGameplay.
    FirstPersonControllerTest() {
        // The event system is static, so a pointer left down by an earlier test would otherwise
        // reach this test's stick.
        engine::EventSystem::Reset();
        beforeAwake_ = [this](GameplayScene& s) {
            engine::Scene& scene = engine_.activeScene();
            engine::GameObject& player = s.hero->gameObject();
            player.transform().localPosition = start_;
            // Lifts the capsule's centre one unit above the origin, which is what puts the origin
            // at the feet.
            s.mover->center = {0, 1, 0};
            s.controller->GroundedOffset = -0.14f;

            auto& handBob = s.hands->AddComponent<engine::Animation>();
            handBob.clip = engine::MakeAnimationClip("HandBob", 0.5f, true);
            s.controller->animation_Hand = &handBob;
            auto& footsteps = player.AddComponent<engine::AudioSource>();
            // At 0.3 s the clip is shorter than the shortest period between footsteps, 0.4 s, so
            // one step has ended before the next is due.
            footsteps.clip = engine::MakeAudioClip(kFootstep, 0.3f);
            s.controller->audioSourceWalk = &footsteps;

            if (withHub_) {
                engine::GameObject& hub = scene.CreateObject("AudioManager");
                hub.AddComponent<engine::AudioSource>();
                hub.AddComponent<AudioManager>().Audio_Jump = engine::MakeAudioClip(kJumpClip, 0.4f);
            }
            // Gone by the second frame, after it woke up as the scene's stick.
            if (!withStick_) engine::Destroy(s.stick->gameObject());
            // The touch look, far from the stick, so the touch scheme has all it needs.
            engine::GameObject& pad = scene.CreateObject("LookPad");
            auto& padRect = pad.AddComponent<engine::RectTransform>();
            engine::PlaceOnReference(padRect, {1500, 500}, {400, 400});
            pad.AddComponent<Touchpad>();

            // Runs last, so that a test can remove or change what was rigged above.
            if (prepare_) prepare_(s);
        };
    }
    // Deflect presses pointer 0 and does not lift it, so the press is cleared here before the next
    // test.
    ~FirstPersonControllerTest() override { engine::EventSystem::Reset(); }

    FirstPersonController& controller() { return *scene_.controller; }
    // What the controller logged at error level; other components' lines are their tests' business.
    int ControllerErrors() const {
        int count = 0;
        // rfind with position 0 can match at the start of the text alone, which makes it a prefix
        // test: a line that merely mentions the controller further in is not counted.
        for (const engine::LogLine& line : log_.Lines())
            if (line.level == engine::LogLevel::Error && line.text.rfind("FirstPersonController: ", 0) == 0) ++count;
        return count;
    }
    engine::Transform& body() { return hero().transform(); }
    engine::Transform& view() { return scene_.cameraMain->transform(); }
    engine::Animation& handBob() { return *scene_.hands->GetComponent<engine::Animation>(); }

    // Advances whole engine frames of the same length; simulated time moves by dt times frames,
    // whatever the real time taken.
    void Step(float dt, int frames = 1) {
        for (int n = 0; n < frames; ++n) engine_.Step(dt);
    }
    // The axes keep their values until they are set again, so one call holds the direction over
    // many frames and Walk(0, 0) is the release.
    void Walk(float horizontal, float vertical) {
        input().SetAxis("Horizontal", horizontal);
        input().SetAxis("Vertical", vertical);
    }
    // Space goes down for a frame; the next frame sees it come up.
    void TapSpace(float dt) {
        // The jump comes with the release, so it happens in the second of the two frames. On
        // return the controller's vertical velocity is that of the jump frame itself, with one
        // frame of gravity in it.
        input().Press(engine::KeyCode::Space);
        Step(dt);
        input().Release(engine::KeyCode::Space);
        Step(dt);
    }
    // Presses the stick at rest and drags it by `offset` screen pixels.
    void Deflect(glm::vec2 offset) {
        // The press has to land on the resting stick before the move, because the deflection is
        // measured from there. The pointer stays down, which holds the stick deflected through the
        // steps that follow.
        engine::EventSystem::PointerDown(0, kStickRest);
        engine::EventSystem::PointerMove(0, kStickRest + offset);
    }

    // Where the player's feet start. Tests that need mid-air time raise it, for instance to 60 for
    // the jump cool-down.
    glm::vec3 start_ = {0, 0, 0};
    bool withHub_ = true;
    bool withStick_ = true;
    // Further changes to the rigged scene, such as adding a wall or dropping a reference; left
    // empty by tests that need none.
    std::function<void(GameplayScene&)> prepare_;
};

// --- the speed ramp ----------------------------------------------------------

TEST_F(FirstPersonControllerTest, HoldingForwardAtSixtyFpsRampsTheSpeedAndReleasingRampsItBackTheSameWay) {
    LoadGameplay();
    // Lets the player settle without input, so that the ramp below is known to start from exactly
    // 0.
    Step(k60Fps, 10);
    ASSERT_EQ(controller().speed(), 0);

    Walk(0, 1);
    std::vector<float> rise;
    for (int frame = 0; frame < 120; ++frame) {
        Step(k60Fps);
        rise.push_back(controller().speed());
    }
    // Each frame closes a sixth of the gap to the target at this frame length: 4 / 6 = 0.6667,
    // rounded to 0.667. After six frames 4 * (1 - (5/6)^6) is about 2.660, and the rounding on the
    // way makes it 2.661.
    EXPECT_FLOAT_EQ(rise[0], 0.667f);
    EXPECT_FLOAT_EQ(rise[5], 2.661f) << "after 0.1 s";
    for (std::size_t frame = 1; frame < rise.size(); ++frame) ASSERT_GE(rise[frame], rise[frame - 1]);
    // Three decimals cannot resolve a step below half a thousandth: it settles
    // as close to 4 as that lets it.
    const float top = rise.back();
    // A sixth of the remaining gap drops below 0.0005 once the gap is under 0.003, and rounding
    // then gives back the old speed. That is where the tolerance comes from.
    EXPECT_NEAR(top, kTopSpeed, 0.003);
    EXPECT_EQ(rise[rise.size() - 30], top) << "settled a while ago";

    Walk(0, 0);
    std::vector<float> fall;
    for (int frame = 0; frame < 120; ++frame) {
        Step(k60Fps);
        fall.push_back(controller().speed());
        if (frame == 0) {
            // The bob follows the input and not the speed, which is still close to 4 in this
            // frame.
            EXPECT_FALSE(handBob().isPlaying()) << "the hand-bob stops at once";
        }
    }
    // The fall starts from top, slightly under 4, and not from 4 itself, so its steps are a little
    // smaller than those of the rise. The tolerance of 0.0025 covers that difference and the
    // rounding.
    for (std::size_t frame = 0; frame < 6; ++frame)
        EXPECT_NEAR(top - fall[frame], rise[frame], 0.0025) << "release frame " << frame;
    EXPECT_NEAR(fall.back(), 0, 0.003);
    EXPECT_EQ(fall[fall.size() - 30], fall.back());
}

TEST_F(FirstPersonControllerTest, EveryFrameTheSpeedHoldsAtMostThreeDecimalsAndTheWalkCoversIt) {
    LoadGameplay();
    Walk(0, 1);
    for (int frame = 0; frame < 40; ++frame) {
        const float x = body().position().x;
        Step(k60Fps);
        // Widened to double first, so that multiplying by 1000 adds no further float error. The
        // speed itself is a float and cannot hold most thousandths exactly, hence the small
        // tolerance instead of equality.
        const double thousandths = double(controller().speed()) * 1000;
        ASSERT_NEAR(thousandths, std::round(thousandths), 1e-3) << "frame " << frame;
        // Heading 90: forward is +x.
        ASSERT_NEAR(body().position().x - x, controller().speed() * k60Fps, 1e-4) << "frame " << frame;
    }
}

// A target speed and what is left of it after rounding to three decimals. The name becomes the
// suffix of the test case.
struct RoundingCase {
    const char* name;
    float moveSpeed;
    float expected;
};

class SpeedRoundingTest : public FirstPersonControllerTest, public ::testing::WithParamInterface<RoundingCase> {};

// A change rate that reaches the target in one frame puts the target itself
// through the rounding.
TEST_P(SpeedRoundingTest, TheSpeedIsRoundedToThousandthsWithTiesToEven) {
    LoadGameplay();
    controller().MoveSpeed = GetParam().moveSpeed;
    // The fraction of the gap closed in a frame is the rate times the frame length, here exactly
    // the whole gap.
    controller().SpeedChangeRate = 1 / kDt;
    Walk(0, 1);
    Step(kDt);
    EXPECT_FLOAT_EQ(controller().speed(), GetParam().expected);
}

// The ties have to be exact in binary to be ties at all: 0.0625 is 1/16 and 0.1875 is 3/16. They
// give 62.5 and 187.5 thousandths, which go to the even neighbours 62 and 188. Rounding halves up
// would give 63 for the first.
INSTANTIATE_TEST_SUITE_P(Ties, SpeedRoundingTest,
                         ::testing::Values(RoundingCase{"TieDownToEven", 0.0625f, 0.062f},
                                           RoundingCase{"TieUpToEven", 0.1875f, 0.188f},
                                           RoundingCase{"BelowHalf", 1.2344f, 1.234f},
                                           RoundingCase{"AboveHalf", 1.2346f, 1.235f},
                                           RoundingCase{"Exact", 2.5f, 2.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the on-screen stick's dead zone ----------------------------------------

struct DeflectionCase {
    const char* name;
    glm::vec2 deflection; // of the full range
    // Whether the deflection lies outside the dead zone and so makes the player walk.
    bool moves;
};

class StickDeflectionTest : public FirstPersonControllerTest, public ::testing::WithParamInterface<DeflectionCase> {};

TEST_P(StickDeflectionTest, BelowATenthTheStickMovesNothingAndAboveItMovesAtFullSpeed) {
    options_.controllerType = ControllerType::Mobile;
    LoadGameplay();
    // Turns the fraction into pixels: 0.09 of the range of 50 is a drag of 4.5 pixels, and 0.2 is
    // one of 10.
    Deflect(GetParam().deflection * kStickRange);
    const glm::vec3 before = body().position();
    Step(kDt, 100);

    if (GetParam().moves) {
        // Deflections of 0.2 and of 1 have to reach the same speed; past the dead zone the stick
        // gives a direction only.
        EXPECT_NEAR(controller().speed(), kTopSpeed, 0.003) << "the deflection does not scale the speed";
        EXPECT_GT(glm::distance(body().position(), before), 5);
    } else {
        EXPECT_EQ(controller().speed(), 0);
        // Compared exactly: inside the dead zone the input is zeroed, not merely small.
        EXPECT_EQ(controller().input(), glm::vec2(0, 0));
        EXPECT_LT(glm::distance(body().position(), before), 1e-4);
        EXPECT_EQ(engine::AudioJournal::CountOf(kFootstep), 0u);
    }
    EXPECT_EQ(ControllerErrors(), 0);
}

// The diagonal pair shows that the length of the deflection counts and not its parts: 0.08 on both
// axes is below a tenth on each, yet its length of 0.113 moves the player.
INSTANTIATE_TEST_SUITE_P(
    DeadZone, StickDeflectionTest,
    ::testing::Values(DeflectionCase{"ForwardNineHundredths", {0, 0.09f}, false},
                      DeflectionCase{"ForwardTwoTenths", {0, 0.2f}, true},
                      DeflectionCase{"DiagonalJustInside", {0.07f, 0.07f}, false}, // length 0.099
                      DeflectionCase{"DiagonalJustOutside", {0.08f, 0.08f}, true}, // length 0.113
                      DeflectionCase{"FullSideways", {1, 0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstPersonControllerTest, OnTouchTheKeyboardAxesAndSpaceDoNothing) {
    options_.controllerType = ControllerType::Mobile;
    LoadGameplay();
    // Settles the player on the ground first, so that the position compared below does not include
    // the landing.
    Step(kDt, 10);
    const glm::vec3 before = body().position();
    Walk(0, 1);
    TapSpace(kDt);
    Step(kDt, 30);
    EXPECT_LT(glm::distance(body().position(), before), 1e-4);
    // A jump would have started the cool-down and cleared this flag, so it shows that the tap was
    // ignored.
    EXPECT_TRUE(controller().canJump);
}

// --- jumping and gravity -----------------------------------------------------

struct JumpCase {
    const char* name;
    // Ascending, as the loop below goes through them once and in order.
    std::vector<double> releases; // seconds after the first
    int jumps;
};

class JumpCoolDownTest : public FirstPersonControllerTest, public ::testing::WithParamInterface<JumpCase> {};

// High up, so every release happens in mid-air.
TEST_P(JumpCoolDownTest, SpaceReleasesJumpOncePerSecondEvenInMidAir) {
    // The longest case lasts about a second and a half, and the height keeps the ground out of
    // reach for that time.
    start_ = {0, 60, 0};
    LoadGameplay();
    Step(kDt, 5);
    ASSERT_FALSE(controller().Grounded);

    const double first = engine::Time::time();
    std::size_t next = 0;
    int jumps = 0;
    while (next < GetParam().releases.size()) {
        // The slack of a millionth of a second keeps rounding in the summed frame times from
        // delaying a release by a whole frame.
        if (engine::Time::time() - first + 1e-6 >= GetParam().releases[next]) {
            const float before = controller().verticalVelocity();
            TapSpace(kDt);
            ++next;
            // A jump throws the player up at 6 units a second, less this frame's gravity.
            if (controller().verticalVelocity() > before) {
                ++jumps;
                EXPECT_FLOAT_EQ(controller().verticalVelocity(), 6 + controller().Gravity * kDt);
                EXPECT_FALSE(controller().canJump) << "the cool-down runs";
            }
            EXPECT_FALSE(controller().Grounded);
        } else {
            Step(kDt);
        }
    }
    EXPECT_EQ(jumps, GetParam().jumps);
    // Each jump plays its clip once and a refused release plays nothing, so the journal has to
    // agree with the count.
    EXPECT_EQ(engine::AudioJournal::CountOf(kJumpClip), static_cast<std::size_t>(GetParam().jumps));
}

// In the last case the jumps are those at 0 and 1.1. The release at 0.5 falls in the first
// cool-down and the one at 1.5 in the second, which began at 1.1.
INSTANTIATE_TEST_SUITE_P(Releases, JumpCoolDownTest,
                         ::testing::Values(JumpCase{"Once", {0}, 1},
                                           JumpCase{"TwiceWithinASecond", {0, 0.5}, 1},
                                           JumpCase{"AgainJustBeforeTheSecond", {0, 0.96}, 1},
                                           JumpCase{"AgainAfterASecond", {0, 1.1}, 2},
                                           JumpCase{"FourTimesOverTwoSeconds", {0, 0.5, 1.1, 1.5}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstPersonControllerTest, AJumpFromTheGroundRisesAboutItsHeightAndLandsAgain) {
    LoadGameplay();
    // Gives the player time to come to rest, so that the ground height is read while standing and
    // not while dropping.
    Step(kDt, 10);
    const float ground = body().position().y;
    TapSpace(kDt);
    float highest = ground;
    for (int frame = 0; frame < 60; ++frame) {
        Step(kDt);
        highest = std::max(highest, body().position().y);
    }
    // Movement goes in frame-sized steps, so the highest sampled point can miss the exact peak a
    // little.
    EXPECT_NEAR(highest - ground, controller().JumpHeight, 0.1);
    EXPECT_NEAR(body().position().y, ground, 1e-3);
    EXPECT_TRUE(controller().Grounded);
}

TEST_F(FirstPersonControllerTest, WhileGroundedTheFallSpeedIsHeldAtMinusTwoAndInTheAirItGrows) {
    LoadGameplay();
    Step(kDt, 5);
    const float feet = body().position().y;
    for (int frame = 0; frame < 100; ++frame) {
        Step(kDt);
        ASSERT_TRUE(controller().Grounded) << "frame " << frame;
        // Pressed back to -2 before this frame's gravity.
        ASSERT_FLOAT_EQ(controller().verticalVelocity(), -2 + controller().Gravity * kDt) << "frame " << frame;
    }
    EXPECT_NEAR(body().position().y, feet, 1e-5);

    // Off the ground nothing holds it.
    body().SetPosition({0, 80, 0});
    // The grounded state is worked out during a frame, so moving the body does not change it until
    // the engine has stepped.
    Step(kDt, 2);
    ASSERT_FALSE(controller().Grounded);
    const float falling = controller().verticalVelocity();
    Step(kDt, 50);
    // The fall grows in a straight line, by Gravity * kDt a frame, over these 50 frames.
    EXPECT_NEAR(controller().verticalVelocity(), falling + 50 * controller().Gravity * kDt, 1e-3);
}

// --- footsteps and the hand-bob -----------------------------------------------

// When the latest play of `clip` started.
double LastStarted(std::string_view clip) {
    // Searched from the end, because the journal also holds the earlier plays of the same clip.
    // The result is -1 if the clip has not been played.
    const auto& entries = engine::AudioJournal::Entries();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        if (entry->clip == clip) return entry->time;
    return -1;
}

// A footstep heard while walking: when it started, its pitch, and the period
// drawn for the next one.
struct Footstep {
    double time;
    // Governs the gap to the following footstep, not the one that led up to this one.
    float nextPeriod;
    float pitch;
};

class FootstepTest : public FirstPersonControllerTest, public ::testing::WithParamInterface<float> {
protected:
    std::vector<Footstep> WalkAndListen(std::uint32_t seed, double seconds) {
        // Seeded right before the walk, so that the periods and pitches drawn during it depend on
        // the seed and not on what was drawn earlier.
        engine::Random::Seed(seed);
        Walk(0, 1);
        std::vector<Footstep> steps;
        const float dt = GetParam();
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds / dt)); ++frame) {
            // A footstep shows as a rise in the journal's count across one frame. Period and pitch
            // are read in that same frame, before the next footstep overwrites them.
            const std::size_t heard = engine::AudioJournal::CountOf(kFootstep);
            Step(dt);
            if (engine::AudioJournal::CountOf(kFootstep) == heard) continue;
            const engine::AudioSource& source = *controller().audioSourceWalk;
            steps.push_back({LastStarted(kFootstep), controller().WalkSoundPeriod, source.pitch});
            EXPECT_TRUE(handBob().isPlaying());
        }
        return steps;
    }
};

TEST_P(FootstepTest, FootstepsComeAtRandomIntervalsBetweenFourAndSevenHundredthsAndNeverFaster) {
    LoadGameplay();
    const std::vector<Footstep> steps = WalkAndListen(7, 10);
    // Even if each period were 0.75 s and waited one more frame at 30 fps, a gap would be about
    // 0.783 s, and ten seconds hold 12.8 of those.
    ASSERT_GT(steps.size(), 12u);
    float shortest = 1, longest = 0;
    for (std::size_t n = 1; n < steps.size(); ++n) {
        const double interval = steps[n].time - steps[n - 1].time;
        // The period drawn with one footstep decides when the next is due, so interval n is
        // checked against the draw of step n - 1.
        const float period = steps[n - 1].nextPeriod;
        ASSERT_GE(period, 0.4f);
        ASSERT_LE(period, 0.75f);
        // The first frame past the period, never sooner.
        EXPECT_GT(interval, period - 1e-4) << "step " << n;
        // A footstep can start only on a frame, so it may come up to one frame late: with a period
        // of 0.5 s at 30 fps, at most about 0.533 s after the last.
        EXPECT_LE(interval, period + GetParam() + 1e-4) << "step " << n;
        EXPECT_GE(steps[n].pitch, 1);
        EXPECT_LE(steps[n].pitch, 1.5f);
        shortest = std::min(shortest, period);
        longest = std::max(longest, period);
    }
    // With bounds alone a constant period would pass; these two lines require short and long draws
    // to occur.
    EXPECT_LT(shortest, 0.5f) << "the periods are spread over the range";
    EXPECT_GT(longest, 0.65f);
}

TEST_P(FootstepTest, TheSameSeedWalksToTheSameFootsteps) {
    LoadGameplay();
    // Past the first period, so that both walks start with a footstep at once.
    Step(GetParam(), static_cast<int>(std::lround(1 / GetParam())));
    std::vector<Footstep> first = WalkAndListen(11, 4);
    Walk(0, 0);
    Step(GetParam(), 60);

    // The second walk gets a freshly built scene, so nothing the first one left in the controller
    // can explain equal results.
    engine_.LoadScene(kGameplayScene);
    Step(GetParam());
    std::vector<Footstep> again = WalkAndListen(11, 4);
    ASSERT_EQ(first.size(), again.size());
    ASSERT_FALSE(first.empty());
    for (std::size_t n = 0; n < first.size(); ++n) {
        EXPECT_FLOAT_EQ(first[n].nextPeriod, again[n].nextPeriod);
        EXPECT_FLOAT_EQ(first[n].pitch, again[n].pitch);
        // Engine time differs between the two walks, so the times are compared relative to the
        // first footstep of each.
        EXPECT_NEAR(first[n].time - first[0].time, again[n].time - again[0].time, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FootstepTest, ::testing::Values(1.0f / 30, 1.0f / 60, 1.0f / 144),
                         [](const auto& info) { return std::to_string(std::lround(1 / info.param)) + "fps"; });

TEST_F(FirstPersonControllerTest, StandingStillMakesNoFootstepsAndStopsTheHandBob) {
    LoadGameplay();
    Walk(0, 1);
    Step(kDt, 50);
    ASSERT_TRUE(handBob().isPlaying());
    // Taken while still walking and required to be above zero; otherwise an unchanged count below
    // would prove nothing.
    const std::size_t heard = engine::AudioJournal::CountOf(kFootstep);
    ASSERT_GT(heard, 0u);

    Walk(0, 0);
    Step(kDt);
    EXPECT_FALSE(handBob().isPlaying());
    Step(kDt, 100);
    EXPECT_EQ(engine::AudioJournal::CountOf(kFootstep), heard);
}

// --- direction and the body turn ----------------------------------------------

TEST_F(FirstPersonControllerTest, TheBodyTurnsToTheCameraHeadingAndWalksWhereItFaces) {
    LoadGameplay();
    Step(kDt, 5);
    EXPECT_NEAR(Yaw(body()), 90, 1e-3) << "the view opens on heading 90";

    // A quarter turn to the right: heading 180 looks along -z.
    input().SetAxis("Mouse X", 0.36f);
    Step(kDt);
    input().SetAxis("Mouse X", 0);
    Step(kDt, 100);
    EXPECT_NEAR(Yaw(view()), 180, 1e-2);
    EXPECT_NEAR(Yaw(body()), Yaw(view()), 1e-3);
    // Only the heading is taken over; the body stays upright.
    EXPECT_NEAR(body().eulerAngles().x, 0, 1e-3);
    EXPECT_NEAR(body().eulerAngles().z, 0, 1e-3);

    const glm::vec3 before = body().position();
    Walk(0, 1);
    Step(kDt, 50);
    const glm::vec3 walked = body().position() - before;
    EXPECT_LT(walked.z, -3);
    EXPECT_NEAR(walked.x, 0, 1e-2);

    // Strafing right at heading 180 goes along -x.
    const glm::vec3 beforeStrafe = body().position();
    Walk(1, 0);
    Step(kDt, 50);
    EXPECT_LT(body().position().x - beforeStrafe.x, -3);
}

TEST_F(FirstPersonControllerTest, TheBodyFollowsEveryFrameOfATurnWithoutTurningTheViewAgain) {
    LoadGameplay();
    // Forty frames of 5 degrees take the view from 90 to 290, short of the wrap at 360, so the
    // headings can be compared by plain difference.
    input().SetAxis("Mouse X", 0.02f); // 5 degrees a frame
    for (int frame = 0; frame < 40; ++frame) {
        const float viewBefore = Yaw(view());
        Step(kDt);
        // The body takes up the heading the camera had when the body turned.
        EXPECT_NEAR(Yaw(body()), viewBefore, 1e-3) << "frame " << frame;
    }
    input().SetAxis("Mouse X", 0);
    // A frozen look with the body still catching up: the view must stay put.
    scene_.look->SetEnabled(false);
    const glm::quat frozen = view().rotation();
    Step(kDt, 20);
    // A quaternion and its negative are the same rotation, hence the absolute value; a result near
    // 1 means that the view has not turned.
    EXPECT_GT(std::abs(glm::dot(view().rotation(), frozen)), 1 - 1e-6f);
    EXPECT_NEAR(Yaw(body()), Yaw(view()), 1e-3);
}

TEST_F(FirstPersonControllerTest, WhileDisabledThePlayerNeitherMovesFallsNorTurns) {
    start_ = {0, 20, 0};
    LoadGameplay();
    Step(kDt, 2);
    controller().SetEnabled(false);
    const glm::vec3 position = body().position();
    const float yaw = Yaw(body());

    Walk(0, 1);
    // By the 250 degrees a unit used above, 30 frames of 0.2 make 1500 degrees, which is 60 past
    // four full turns. The view therefore ends on a new heading, and the body has something to
    // catch up with once it is enabled.
    input().SetAxis("Mouse X", 0.2f);
    Step(kDt, 30);
    input().SetAxis("Mouse X", 0);
    // Exact equality is meant: a disabled controller does not move the body at all, not even by
    // gravity in mid-air.
    EXPECT_EQ(body().position(), position);
    EXPECT_EQ(Yaw(body()), yaw);

    controller().SetEnabled(true);
    Step(kDt, 5);
    EXPECT_LT(body().position().y, position.y);
    EXPECT_NE(Yaw(body()), yaw);
}

TEST_F(FirstPersonControllerTest, AWallStopsTheWalk) {
    prepare_ = [](GameplayScene&) {
        engine::GameObject& wall = engine::CreateGameObject("Wall");
        wall.tag = "Wall";
        // Centred at 3.5 and one unit thick, the wall has its near face at x = 3, across the path
        // of a player walking along +x from 0.
        wall.transform().localPosition = {3.5f, 2, 0};
        wall.AddComponent<engine::BoxCollider>().size = {1, 4, 6};
    };
    LoadGameplay();
    Walk(0, 1);
    Step(kDt, 150);
    const float x = body().position().x;
    EXPECT_LT(x, 3 - controller().GetComponent<engine::CharacterController>()->radius);
    // Shows that the player got up to the wall and was not held back earlier by something else.
    EXPECT_GT(x, 2.3f);
    Step(kDt, 20);
    EXPECT_FLOAT_EQ(body().position().x, x) << "pressed against the wall";
    EXPECT_GT(engine::AudioJournal::CountOf(kFootstep), 0u) << "the footsteps go on against the wall";
}

// --- what the scene may leave out ---------------------------------------------

struct MissingCase {
    const char* name;
    // Takes one thing out of the rigged scene before the components wake.
    std::function<void(GameplayScene&)> remove;
    // The message without the controller's prefix, which the test puts in front.
    const char* logged;
};

class MissingSceneDataTest : public FirstPersonControllerTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingSceneDataTest, IsLoggedOnceAndTheRestGoesOn) {
    prepare_ = GetParam().remove;
    LoadGameplay();
    Walk(0, 1);
    input().SetAxis("Mouse X", 0.1f);
    Step(kDt, 100);
    TapSpace(kDt);
    Step(kDt, 100);
    // More than 200 frames and a jump run into the gap, yet the message may appear once. The total
    // of 1 also rules out follow-up errors from the same gap.
    EXPECT_EQ(log_.Count(std::string("FirstPersonController: ") + GetParam().logged), 1);
    EXPECT_EQ(ControllerErrors(), 1);
    EXPECT_GT(controller().speed(), 3.9f) << "the ramp goes on";
}

// A missing animation and an animation without a clip are separate cases with messages of their
// own.
INSTANTIATE_TEST_SUITE_P(
    SceneData, MissingSceneDataTest,
    ::testing::Values(
        MissingCase{"CharacterController",
                    [](GameplayScene& s) {
                        engine::Destroy(*s.mover);
                        s.hero->characterController.Reset();
                    },
                    "no CharacterController on its object; the player does not move"},
        MissingCase{"Camera", [](GameplayScene& s) { s.controller->Camera.Reset(); },
                    "no Camera whose heading the body follows"},
        MissingCase{"HandBob", [](GameplayScene& s) { s.controller->animation_Hand.Reset(); },
                    "no animation_Hand for the hand-bob"},
        MissingCase{"HandBobClip", [](GameplayScene& s) { s.controller->animation_Hand->clip = nullptr; },
                    "animation_Hand has no clip to play"},
        MissingCase{"FootstepSource", [](GameplayScene& s) { s.controller->audioSourceWalk.Reset(); },
                    "no audioSourceWalk for the footsteps"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstPersonControllerTest, WithoutAControllerThePlayerStaysWhereItIs) {
    prepare_ = [](GameplayScene& s) {
        engine::Destroy(*s.mover);
        s.hero->characterController.Reset();
    };
    LoadGameplay();
    const glm::vec3 before = body().position();
    Walk(0, 1);
    Step(kDt, 50);
    // Neither the walk nor gravity may shift the body, so the positions must be identical.
    EXPECT_EQ(body().position(), before);
}

TEST_F(FirstPersonControllerTest, OnTouchWithoutAStickTheMissingStickIsLoggedOnceAndNothingMoves) {
    options_.controllerType = ControllerType::Mobile;
    withStick_ = false;
    LoadGameplay();
    Step(kDt, 50);
    // The stick is looked for over 50 frames, and its absence must not fill the log.
    EXPECT_EQ(log_.Count("FirstPersonController: no SimpleJoystick to walk with"), 1);
    EXPECT_EQ(controller().speed(), 0);
}

TEST_F(FirstPersonControllerTest, WithoutTheEffectSoundHubAJumpIsSilent) {
    withHub_ = false;
    LoadGameplay();
    Step(kDt, 5);
    TapSpace(kDt);
    // The jump itself still happens: just under 6 after one frame of gravity. The missing hub
    // costs the sound only and is not an error of the controller.
    EXPECT_GT(controller().verticalVelocity(), 5);
    EXPECT_EQ(engine::AudioJournal::CountOf(kJumpClip), 0u);
    EXPECT_EQ(ControllerErrors(), 0);
}

} // namespace
} // namespace Corvane::testing
