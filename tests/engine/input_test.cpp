/*
 * Checks how keys, axes and mouse buttons reach game code. A source changes engine.input(), key
 * changes are latched once per frame, and behaviours read the result through the static Input
 * calls. Without focus, keys read as released and axes as zero, while what the source set is kept
 * for the return. The timeline tests apply actions before each step and compare what a probe saw
 * in each frame; the others press from inside a frame, read axes and mouse buttons directly, and
 * walk the key names.
 */
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/key_code.h"
#include "engine/scene.h"
#include "tests/engine/test_scene_fixture.h"

namespace engine::test {
namespace {

// Reads a key in Update as game code does: "H" held, "D" down, "U" up.
class KeyProbe : public Behaviour {
public:
    KeyCode key = KeyCode::Space;
    std::vector<std::string> frames;
    void Update() override {
        std::string seen;
        // Each position is fixed and a no is written as '-', so "HD-" means the key went down for
        // this frame and is held, and "--U" that it has just come up.
        seen += Input::GetKey(key) ? 'H' : '-';
        seen += Input::GetKeyDown(key) ? 'D' : '-';
        seen += Input::GetKeyUp(key) ? 'U' : '-';
        frames.push_back(seen);
    }
};

enum class Action { Press, Release, GoAway, ComeBack }; // away: the game lost focus (an ad over it)

// The length of expected sets how many frames run, and beforeFrame may be shorter: the remaining
// frames then get no action. HeldForTwoFrames has three action lists and four results, the last
// one showing that an up lasts a single frame.
struct TimelineCase {
    const char* name;
    std::vector<std::vector<Action>> beforeFrame; // what the source does before each frame
    std::vector<std::string> expected;
};

class KeyTimelineTest : public SceneFixture, public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(KeyTimelineTest, LatchesEachFrame) {
    const TimelineCase& c = GetParam();
    KeyProbe& probe = engine.CreateObject("Probe").AddComponent<KeyProbe>();
    for (std::size_t frame = 0; frame < c.expected.size(); ++frame) {
        if (frame < c.beforeFrame.size())
            for (Action a : c.beforeFrame[frame]) {
                switch (a) {
                case Action::Press: engine.input().Press(KeyCode::Space); break;
                case Action::Release: engine.input().Release(KeyCode::Space); break;
                case Action::GoAway: engine.SetFocus(false); break;
                case Action::ComeBack: engine.SetFocus(true); break;
                }
            }
        Step();
    }
    EXPECT_EQ(probe.frames, c.expected);
}

constexpr Action kPress = Action::Press;
constexpr Action kRelease = Action::Release;
constexpr Action kAway = Action::GoAway;
constexpr Action kBack = Action::ComeBack;

// A tap inside one frame reads "-DU": the key is no longer held, but both changes are still
// reported. Release and press in one frame reads "HDU", since the key ends up held. Pressing a
// held key gives no second down, and releasing a free one gives no up. Losing focus lets a held
// key up once, and a key still held on return goes down anew.
INSTANTIATE_TEST_SUITE_P(
    Timelines, KeyTimelineTest,
    ::testing::Values(TimelineCase{"HeldForTwoFrames", {{kPress}, {}, {kRelease}}, {"HD-", "H--", "--U", "---"}},
                      TimelineCase{"TappedWithinOneFrame", {{kPress, kRelease}}, {"-DU", "---"}},
                      TimelineCase{"ReleasedAndPressedAgainWithinOneFrame",
                                   {{kPress}, {kRelease, kPress}},
                                   {"HD-", "HDU", "H--"}},
                      TimelineCase{"PressedTwice", {{kPress}, {kPress}}, {"HD-", "H--"}},
                      TimelineCase{"ReleasedWithoutPress", {{kRelease}}, {"---"}},
                      // Away behind an ad the game hears nothing.
                      TimelineCase{"AHeldKeyLetsGoWhileAwayAndGoesDownAgainOnReturn",
                                   {{kPress}, {kAway}, {}, {kBack}},
                                   {"HD-", "--U", "---", "HD-"}},
                      TimelineCase{"ATapWhileAwayIsNotHeard", {{kAway}, {kPress, kRelease}, {kBack}}, {"---", "---", "---"}},
                      TimelineCase{"PressedWhileAwayIsHeldOnReturn",
                                   {{kAway}, {kPress}, {kBack}, {kRelease}},
                                   {"---", "---", "HD-", "--U"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A source that runs inside the frame, as the player bot does.
class MidFramePresser : public Behaviour {
public:
    // The counter rises before the tests, so the press falls in the second frame and the release
    // in the fourth.
    void Update() override {
        ++frame_;
        if (frame_ == 2) Engine::Current().input().Press(KeyCode::Space);
        if (frame_ == 4) Engine::Current().input().Release(KeyCode::Space);
    }

private:
    int frame_ = 0;
};

using InputTest = SceneFixture;

TEST_F(InputTest, ChangesMadeDuringAFrameShowFromTheNextOne) {
    engine.CreateObject("Presser").AddComponent<MidFramePresser>();
    KeyProbe& probe = engine.CreateObject("Probe").AddComponent<KeyProbe>(); // reads after the presser
    // The probe runs after the presser, yet the press of frame 2 shows in frame 3 and the release
    // of frame 4 in frame 5. The order of behaviours therefore does not change what a frame sees.
    Step(5);
    // Held, down and up agree within every frame.
    EXPECT_EQ(probe.frames, (std::vector<std::string>{"---", "---", "HD-", "H--", "--U"}));
}

TEST_F(InputTest, AxesHoldTheirValueAndUnknownAxesReadZero) {
    for (const char* axis : {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"})
        EXPECT_EQ(Input::GetAxis(axis), 0.0f) << axis;
    engine.input().SetAxis("Horizontal", -1.0f);
    engine.input().SetAxis("Mouse ScrollWheel", 0.25f);
    Step(3);
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.25f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    // Nothing set this axis, and reading it gives zero without an error.
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    // An axis is not latched as keys are: the new value reads back at once, with no Step between.
    engine.input().SetAxis("Horizontal", 0.5f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.5f);
}

// The axis is set once, before the game goes away, so the 1 read on return is the kept value and
// not a new one.
TEST_F(InputTest, AxesReadZeroWhileTheGameIsAwayAndTheirValueOnReturn) {
    engine.input().SetAxis("Vertical", 1.0f);
    Step();
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
    engine.SetFocus(false);
    Step();
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    engine.SetFocus(true);
    Step();
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
}

TEST_F(InputTest, MouseButtonsAreKeysAndUnknownButtonsAreIgnored) {
    engine.input().PressMouse(1);
    // Unlike button 1, which is the same key as KeyCode::Mouse1, button 7 maps to no key and its
    // press is dropped. It is not released later either, so anyKey reading false at the end also
    // shows that it left nothing held.
    engine.input().PressMouse(7);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_TRUE(Input::anyKey());

    engine.input().ReleaseMouse(1);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::anyKey());
}

// Casts every number from 0 up to Count, so the enum values have to run without gaps and Count has
// to stay last. A key added without a name, or with a name already in use, fails here.
TEST(KeyCodeNameTest, EveryKeyRoundTripsThroughItsName) {
    std::set<std::string_view> seen;
    for (int i = 0; i < static_cast<int>(KeyCode::Count); ++i) {
        const auto key = static_cast<KeyCode>(i);
        const std::string_view name = KeyCodeName(key);
        EXPECT_FALSE(name.empty()) << i;
        EXPECT_TRUE(seen.insert(name).second) << "duplicate name " << name;
        EXPECT_EQ(KeyCodeFromName(name), key) << name;
    }
    EXPECT_EQ(KeyCodeName(KeyCode::Space), "Space");
    EXPECT_EQ(KeyCodeName(KeyCode::Alpha1), "Alpha1");
    EXPECT_EQ(KeyCodeName(KeyCode::Mouse2), "Mouse2");
    EXPECT_EQ(KeyCodeFromName("space"), std::nullopt) << "names are case-sensitive";
    EXPECT_EQ(KeyCodeFromName(""), std::nullopt);
}

} // namespace
} // namespace engine::test
