/*
 * Checks the text timeline that feeds input to the engine, first how its lines are read and then
 * what the events do. The parsing tests give text or a file to an InputTimeline and compare its
 * events() or its error string, using one-line tables for the good and bad forms. The later tests
 * parse a timeline, call ApplyDue with rising times and look at the engine's input, focus,
 * network, scene objects or log. The timeline remembers how far it has got, so each call continues
 * after the last. Keys and axes are read after an engine Step, while clicks and touches need their
 * scene loaded before ApplyDue.
 */
#include "app/input_timeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/app/temp_dir.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/key_code.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/reference_rect.h"
#include "engine/ui/mask.h"
#include "engine/ui/image.h"

namespace {

using Kind = TimelineEvent::Kind;
using engine::KeyCode;

// One accepted line and the event it gives. Fields that a kind does not use still have expected
// values: KeyCode::None, an empty name or 0, so a value leaking from one kind into another fails
// the test.
struct GoodLine {
    const char* line;
    double time;
    Kind kind;
    KeyCode key;
    const char* name;
    float value;
};

class TimelineGoodLineTest : public ::testing::TestWithParam<GoodLine> {};

// Every case is a text of one line, which is why the event's line number must be 1: numbering
// starts at one, not zero.
TEST_P(TimelineGoodLineTest, ReadsTheEvent) {
    const GoodLine& expected = GetParam();
    InputTimeline timeline;
    std::string error;
    ASSERT_TRUE(timeline.Parse(expected.line, "timeline.txt", error)) << error;
    // The count is a fatal check because the next line indexes the first event.
    ASSERT_EQ(timeline.events().size(), 1u);
    const TimelineEvent& event = timeline.events()[0];
    // Exact equality works here because 1e-1 and 0.1 read as the same double, and the axis values
    // used (1, -0.25, 0.5) have exact float forms.
    EXPECT_EQ(event.time, expected.time);
    EXPECT_EQ(event.kind, expected.kind);
    EXPECT_EQ(event.key, expected.key);
    EXPECT_EQ(event.name, expected.name);
    EXPECT_EQ(event.value, expected.value);
    EXPECT_EQ(event.line, 1);
}

// Besides the plain forms, these cases fix the loose ones: runs of spaces and tabs, a trailing
// carriage return and a trailing # comment are all dropped. Names may hold spaces. For an axis the
// last word is the value and the words between are the name, so "Mouse X -0.25" gives "Mouse X"
// and -0.25.
INSTANTIATE_TEST_SUITE_P(
    Lines, TimelineGoodLineTest,
    ::testing::Values(GoodLine{"0.5 key down E", 0.5, Kind::KeyDown, KeyCode::E, "", 0},
                      GoodLine{"2 key up LeftShift", 2, Kind::KeyUp, KeyCode::LeftShift, "", 0},
                      GoodLine{"  0\t key   down  Mouse0  ", 0, Kind::KeyDown, KeyCode::Mouse0, "", 0},
                      GoodLine{"1 axis Horizontal 1", 1, Kind::Axis, KeyCode::None, "Horizontal", 1},
                      GoodLine{"1.5 axis Mouse X -0.25", 1.5, Kind::Axis, KeyCode::None, "Mouse X", -0.25f},
                      GoodLine{"1e-1 axis Mouse ScrollWheel 0.5", 0.1, Kind::Axis, KeyCode::None,
                               "Mouse ScrollWheel", 0.5f},
                      GoodLine{"3.0 click Button_Sound   # presses it", 3, Kind::Click, KeyCode::None,
                               "Button_Sound", 0},
                      GoodLine{"4 click Main Camera", 4, Kind::Click, KeyCode::None, "Main Camera", 0},
                      GoodLine{"6 key down Escape\r", 6, Kind::KeyDown, KeyCode::Escape, "", 0},
                      GoodLine{"7 network offline", 7, Kind::NetworkOffline, KeyCode::None, "", 0},
                      GoodLine{"8 network online # back", 8, Kind::NetworkOnline, KeyCode::None, "", 0}));

// A refused line with the message it must give, without the "file:line: " prefix, which the test
// adds itself.
struct BadLine {
    const char* line;
    const char* problem;
};

class TimelineBadLineTest : public ::testing::TestWithParam<BadLine> {};

// The bad line comes after a comment and a blank line, so the number is its own.
TEST_P(TimelineBadLineTest, IsAnErrorNamingTheFileAndTheLine) {
    const BadLine& bad = GetParam();
    InputTimeline timeline;
    std::string error;
    const std::string text = "# warm-up\n\n" + std::string(bad.line) + "\n9 key down E\n";
    EXPECT_FALSE(timeline.Parse(text, "timeline.txt", error));
    EXPECT_EQ(error, "timeline.txt:3: " + std::string(bad.problem));
    EXPECT_TRUE(timeline.events().empty());
}

// The cases go by the stage that refuses the line: the time, the event word, the shape of its
// arguments, then their values. "nan" and "inf" are refused although number parsers commonly
// accept them, and None is refused as a key although KeyCode has it. The comment is cut off before
// the shape is checked, so a click followed only by a comment counts as a click with no name.
INSTANTIATE_TEST_SUITE_P(
    Lines, TimelineBadLineTest,
    ::testing::Values(
        BadLine{"soon key down E", "'soon' is not a time in seconds (a number, 0 or more)"},
        BadLine{"-1 key down E", "'-1' is not a time in seconds (a number, 0 or more)"},
        BadLine{"nan key down E", "'nan' is not a time in seconds (a number, 0 or more)"},
        BadLine{"inf key down E", "'inf' is not a time in seconds (a number, 0 or more)"},
        BadLine{"1.5s key down E", "'1.5s' is not a time in seconds (a number, 0 or more)"},
        BadLine{"1", "no event after the time (expected key, axis, click, touch, network or focus)"},
        BadLine{"1 press E", "unknown event 'press' (expected key, axis, click, touch, network or focus)"},
        BadLine{"1 key down", "expected 'key down <KEY>' or 'key up <KEY>'"},
        BadLine{"1 key hold E", "expected 'key down <KEY>' or 'key up <KEY>'"},
        BadLine{"1 key down E F", "expected 'key down <KEY>' or 'key up <KEY>'"},
        BadLine{"1 key down Enter", "unknown key 'Enter'"},
        BadLine{"1 key down None", "unknown key 'None'"},
        BadLine{"1 axis Horizontal", "expected 'axis <NAME> <VALUE>'"},
        BadLine{"1 axis Mouse X left", "'left' is not an axis value"},
        BadLine{"1 click", "expected 'click <OBJECT NAME>' or 'click <X> <Y>'"},
        BadLine{"1 click # the name went into the comment", "expected 'click <OBJECT NAME>' or 'click <X> <Y>'"},
        BadLine{"1 touch down 10", "expected 'touch down|move|up <X> <Y>'"},
        BadLine{"1 touch tap 10 20", "expected 'touch down|move|up <X> <Y>'"},
        BadLine{"1 touch up 10 20 30", "expected 'touch down|move|up <X> <Y>'"},
        BadLine{"1 touch move 10 up", "the touch point '10 up' is not two numbers"},
        BadLine{"1 touch move nan 5", "the touch point 'nan 5' is not two numbers"},
        BadLine{"1 network", "expected 'network offline' or 'network online'"},
        BadLine{"1 network down", "expected 'network offline' or 'network online'"},
        BadLine{"1 network offline now", "expected 'network offline' or 'network online'"},
        BadLine{"1 focus", "expected 'focus lost' or 'focus gained'"},
        BadLine{"1 focus regained", "expected 'focus lost' or 'focus gained'"},
        BadLine{"1 focus lost now", "expected 'focus lost' or 'focus gained'"}));

// Coordinates may be fractional or negative, so a point outside the window, such as y -10, is
// still a valid line.
TEST(InputTimelineTest, ReadsTouchesWithTheirPoints) {
    InputTimeline timeline;
    std::string error;
    ASSERT_TRUE(timeline.Parse("1 touch down 250 250\n1.5 touch move 250.5 -10\n2 touch up 1920 1080 # lifted\n", "t",
                               error))
        << error;
    ASSERT_EQ(timeline.events().size(), 3u);
    EXPECT_EQ(timeline.events()[0].kind, Kind::TouchDown);
    EXPECT_EQ(timeline.events()[0].point, glm::vec2(250, 250));
    EXPECT_EQ(timeline.events()[1].kind, Kind::TouchMove);
    EXPECT_EQ(timeline.events()[1].point, glm::vec2(250.5f, -10));
    EXPECT_EQ(timeline.events()[2].kind, Kind::TouchUp);
    EXPECT_EQ(timeline.events()[2].point, glm::vec2(1920, 1080));
}

// The window's focus, as the player switching away and back gives it: each
// reaches the engine's focus listeners when its time comes.
TEST(InputTimelineTest, FocusEventsReachTheEngineInTheirOrder) {
    InputTimeline timeline;
    std::string error;
    ASSERT_TRUE(timeline.Parse("1 focus lost\n2 focus gained # back\n", "t", error)) << error;
    ASSERT_EQ(timeline.events().size(), 2u);
    EXPECT_EQ(timeline.events()[0].kind, Kind::FocusLost);
    EXPECT_EQ(timeline.events()[1].kind, Kind::FocusGained);

    // A new engine starts with focus, so the first check shows that nothing was applied early, at
    // 0.5. The later calls use exactly 1 and 2: an event is due when the time equals its own, not
    // only once it has passed.
    engine::Engine engine;
    timeline.ApplyDue(0.5, engine);
    EXPECT_TRUE(engine.hasFocus());
    timeline.ApplyDue(1, engine);
    EXPECT_FALSE(engine.hasFocus());
    timeline.ApplyDue(2, engine);
    EXPECT_TRUE(engine.hasFocus());
}

TEST(InputTimelineTest, SortsByTimeAndKeepsTheFileOrderOfEqualTimes) {
    InputTimeline timeline;
    std::string error;
    ASSERT_TRUE(timeline.Parse("2 key up E\n1 key down E\n1 axis Vertical 1\n0 click Start\n", "t", error)) << error;
    std::vector<int> lines;
    for (const TimelineEvent& event : timeline.events()) lines.push_back(event.line);
    EXPECT_EQ(lines, (std::vector<int>{4, 2, 3, 1}));
}

// The second text has a valid first line, so events must not be kept until the whole text has been
// read. The surviving event is the one from the first Parse.
TEST(InputTimelineTest, AFailedParseLeavesTheTimelineAsItWas) {
    InputTimeline timeline;
    std::string error;
    ASSERT_TRUE(timeline.Parse("1 key down E\n", "first", error));
    EXPECT_FALSE(timeline.Parse("1 key down E\n2 jump\n", "second", error));
    EXPECT_EQ(error, "second:2: unknown event 'jump' (expected key, axis, click, touch, network or focus)");
    ASSERT_EQ(timeline.events().size(), 1u);
    EXPECT_EQ(timeline.events()[0].key, KeyCode::E);
}

TEST(InputTimelineTest, LoadNamesTheFileInItsErrors) {
    TempDir dir;
    const auto path = dir / "bad.txt";
    WriteFile(path, "0 key down E\r\n0.5 key sideways E\r\n");
    InputTimeline timeline;
    std::string error;
    EXPECT_FALSE(timeline.Load(path, error));
    EXPECT_EQ(error, path.string() + ":2: expected 'key down <KEY>' or 'key up <KEY>'");

    // A file that cannot be opened has no line to name, so the message carries the path and the
    // system's reason instead.
    EXPECT_FALSE(timeline.Load(dir / "missing.txt", error));
    EXPECT_EQ(error, "cannot read the input timeline '" + (dir / "missing.txt").string() +
                         "': No such file or directory");
}

// Shared state for the tests that apply events. Members are built in declaration order and
// destroyed in reverse, so the log sink exists before the engine and outlives it.
class TimelineApplyTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it; the test then carries
    // on with whatever timeline it has.
    void Parse(const char* text) {
        std::string error;
        ASSERT_TRUE(timeline_.Parse(text, "timeline.txt", error)) << error;
    }
    engine::CapturingLogSink log_;
    engine::Engine engine_;
    InputTimeline timeline_;
};

TEST_F(TimelineApplyTest, AppliesWhatTheFrameTimeReachesAndNothingLater) {
    Parse("0.5 key down E\n0.5 axis Mouse X -0.25\n1 key up E\n");
    // 0.48 is a whole 0.02 frame short of the first events, well outside the rounding slack tried
    // below, so E must stay up.
    timeline_.ApplyDue(0.48, engine_);
    engine_.Step(0.02f);
    EXPECT_FALSE(engine_.input().GetKey(KeyCode::E));

    // 25 float steps of 0.02 add up to a hair below 0.5: that still reaches it.
    timeline_.ApplyDue(0.4999999, engine_);
    // ApplyDue comes before Step so that the frame sees the events. The key-down and key-up checks
    // follow their Step directly, since those states belong to a single frame.
    engine_.Step(0.02f);
    EXPECT_TRUE(engine_.input().GetKeyDown(KeyCode::E));
    EXPECT_EQ(engine_.input().GetAxis("Mouse X"), -0.25f);
    EXPECT_FALSE(timeline_.finished());

    // A jump far past the last event is fine: what remains is applied, and finished() turns true
    // only then. It was false above because the key up at 1 was still waiting.
    timeline_.ApplyDue(5, engine_);
    engine_.Step(0.02f);
    EXPECT_TRUE(engine_.input().GetKeyUp(KeyCode::E));
    EXPECT_TRUE(timeline_.finished());
}

// A slow frame on the wall clock can reach a pulse and its end at once: each
// value the axis takes still reaches a frame, in order, and what follows waits.
TEST_F(TimelineApplyTest, AnAxisPulseReachesAFrameHoweverLongTheFrame) {
    // All four times are already reached by the first frame, at 5.7. That frame takes only -0.22,
    // because the next line sets the same axis again. The second frame, at 5.8, takes the 0 and,
    // with it, the key and the other axis. The third has nothing left and Mouse X stays 0.
    Parse("5.6 axis Mouse X -0.22\n5.62 axis Mouse X 0\n5.62 key down E\n5.64 axis Mouse Y 1\n");
    std::vector<float> seen;
    for (const double frameEnd : {5.7, 5.8, 5.9}) {
        timeline_.ApplyDue(frameEnd, engine_);
        engine_.Step(0.1f);
        seen.push_back(engine_.input().GetAxis("Mouse X"));
        // E is listed after the pulse's end, so it must be held back with it; applying it early
        // would swap the order of the events.
        if (seen.size() == 1) {
            EXPECT_FALSE(engine_.input().GetKey(KeyCode::E)) << "after the pulse's end, not before";
        }
    }
    EXPECT_EQ(seen, (std::vector<float>{-0.22f, 0, 0}));
    EXPECT_TRUE(engine_.input().GetKey(KeyCode::E));
    EXPECT_EQ(engine_.input().GetAxis("Mouse Y"), 1.0f) << "another axis goes with it";
    EXPECT_TRUE(timeline_.finished());
}

// The device goes offline and back as the timeline says, whatever the
// machine said before: a source the run read from is dropped.
TEST_F(TimelineApplyTest, NetworkEventsChangeWhatTheDeviceReportsFromTheirTimeOn) {
    struct Online final : engine::ReachabilitySource {
        engine::NetworkReachability Read() override { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; }
    };
    // The source is installed first, so the reading at 0.5 comes from it and shows that the
    // timeline leaves the network alone until its first event.
    engine_.network.ReadFrom(std::make_unique<Online>());
    Parse("1 network offline\n3 network online\n");
    const struct {
        double time;
        engine::NetworkReachability reads;
    } steps[] = {{0.5, engine::NetworkReachability::ReachableViaLocalAreaNetwork},
                 {1, engine::NetworkReachability::NotReachable},
                 {2.9, engine::NetworkReachability::NotReachable},
                 {3, engine::NetworkReachability::ReachableViaLocalAreaNetwork}};
    for (const auto& step : steps) {
        timeline_.ApplyDue(step.time, engine_);
        EXPECT_EQ(engine::Application::internetReachability(), step.reads) << "at " << step.time;
    }
    // The source and "network online" both report the local network, so the reading at 3 cannot
    // tell them apart. This check does: the source is no longer consulted.
    EXPECT_FALSE(engine_.network.readsSource());
}

// A click presses where the object is drawn, through the hit test, and is
// refused, with why, where a player could not press it.
TEST_F(TimelineApplyTest, ClicksTheButtonWhereItIsDrawnAndSaysWhyWhenAPlayerCouldNot) {
    int clicks = 0;
    // Builds a 100 by 60 button around a centre and adds each press to the shared counter. It
    // returns the object so that a case can change it afterwards, as the locked button does.
    auto button = [&](engine::Scene& scene, const char* name, glm::vec2 centre, engine::Transform* parent = nullptr) {
        engine::GameObject& object = scene.CreateObject(name, parent);
        engine::PlaceOnReference(object.AddComponent<engine::RectTransform>(), centre, {100, 60});
        object.AddComponent<engine::Image>();
        object.AddComponent<engine::Button>().onClick.AddListener([&] { ++clicks; });
        return &object;
    };
    engine_.scenes().Add("Buttons", [&](engine::Scene& scene) {
        button(scene, "Big Button", {300, 300});
        engine::GameObject& label = scene.CreateObject("Plain Label");
        engine::PlaceOnReference(label.AddComponent<engine::RectTransform>(), {600, 300}, {100, 60});
        button(scene, "Locked Button", {900, 300})->GetComponent<engine::Button>()->interactable = false;
        // Panel is created after this button and spans x 1050 to 1350 around the same centre, so
        // it covers the button completely and takes the hit.
        button(scene, "Behind", {1200, 300});
        engine::GameObject& panel = scene.CreateObject("Panel");
        engine::PlaceOnReference(panel.AddComponent<engine::RectTransform>(), {1200, 300}, {300, 300});
        panel.AddComponent<engine::Image>();
        button(scene, "Far Away", {2600, 300});
        engine::GameObject& list = scene.CreateObject("List");
        // The mask spans y 750 to 850 while its child button is centred at y 1000, so no part of
        // the button shows through.
        engine::PlaceOnReference(list.AddComponent<engine::RectTransform>(), {300, 800}, {200, 100});
        list.AddComponent<engine::RectMask2D>();
        button(scene, "Scrolled Off", {300, 1000}, &list.transform());
    });
    engine_.LoadSceneNow("Buttons");
    Parse("1 click Big Button\n2 click Nobody\n3 click Plain Label\n4 click Locked Button\n5 click Behind\n"
          "6 click Far Away\n7 click Scrolled Off\n8 click 300 780\n9 click 10 10\n");
    // One call applies all nine clicks with no Step between them; unlike repeated values of one
    // axis, clicks do not wait for a frame.
    timeline_.ApplyDue(10, engine_);

    EXPECT_EQ(clicks, 2) << "the button by name, and by its point in the window (x 300, 780 from the top)";
    for (const char* said : {"Input timeline line 2 (t=2): no active object named 'Nobody' to click",
                             "Input timeline line 3 (t=3): cannot click: 'Plain Label' has nothing to press",
                             "Input timeline line 4 (t=4): cannot click: the button of 'Locked Button' cannot be used now",
                             "Input timeline line 5 (t=5): cannot click: 'Behind' is under 'Panel'",
                             "Input timeline line 6 (t=6): cannot click: 'Far Away' is off screen",
                             "Input timeline line 7 (t=7): cannot click: 'Scrolled Off' is masked out of view"})
        EXPECT_TRUE(log_.Contains(said)) << said;
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Warning), 6) << "a click on nothing is no fault";
}

// Writes down the pointer events it gets.
class FingerRecorder final : public engine::Behaviour,
                             public engine::IPointerDownHandler,
                             public engine::IDragHandler,
                             public engine::IPointerUpHandler {
public:
    // Kept in order of arrival, one text such as "down 300,300" for each event.
    std::vector<std::string> events;
    void OnPointerDown(const engine::PointerEventData& data) override { Note("down", data); }
    void OnDrag(const engine::PointerEventData& data) override { Note("drag", data); }
    void OnPointerUp(const engine::PointerEventData& data) override { Note("up", data); }

private:
    // The cast to int cuts off any fraction, so the expected texts hold whole numbers only.
    void Note(const char* what, const engine::PointerEventData& data) {
        events.push_back(std::string(what) + " " + std::to_string(static_cast<int>(data.position.x)) + "," +
                         std::to_string(static_cast<int>(data.position.y)));
    }
};

TEST_F(TimelineApplyTest, ATouchPressesDragsAndReleasesAndATapOnAButtonClicksIt) {
    // Set while the scene is being built and owned by the Pad object, so it may be used only after
    // the load and while that scene lives.
    FingerRecorder* pad = nullptr;
    int clicks = 0;
    engine_.scenes().Add("Touch", [&](engine::Scene& scene) {
        engine::GameObject& padObject = scene.CreateObject("Pad");
        auto& padRect = padObject.AddComponent<engine::RectTransform>();
        engine::PlaceOnReference(padRect, {400, 400}, {400, 400});
        pad = &padObject.AddComponent<FingerRecorder>();
        engine::GameObject& buttonObject = scene.CreateObject("Tap Me");
        auto& buttonRect = buttonObject.AddComponent<engine::RectTransform>();
        engine::PlaceOnReference(buttonRect, {1500, 200}, {100, 100});
        buttonObject.AddComponent<engine::Button>().onClick.AddListener([&] { ++clicks; });
    });
    engine_.LoadSceneNow("Touch");
    // Touch points count y upwards from the bottom, unlike click points: 1500 200 is the centre of
    // the button placed at {1500, 200}. The first gesture leaves the pad, which spans 200 to 600
    // both ways, yet the pad still gets the drag and the release at 900,900, since it took the
    // press.
    Parse("1 touch down 300 300\n1.1 touch move 350 320\n1.2 touch move 900 900\n1.3 touch up 900 900\n"
          "2 touch down 1500 200\n2.1 touch up 1510 190\n"
          "3 touch down 1500 200\n3.1 touch move 1800 200\n3.2 touch up 1800 200\n");
    timeline_.ApplyDue(1.5, engine_);
    EXPECT_EQ(pad->events, (std::vector<std::string>{"down 300,300", "drag 350,320", "drag 900,900", "up 900,900"}));
    // The finger lifts at 1510 190, a little off the press but inside the button's 1450 to 1550 by
    // 150 to 250, so it counts as a click. The third gesture lifts at x 1800, outside it.
    timeline_.ApplyDue(2.5, engine_);
    EXPECT_EQ(clicks, 1);
    timeline_.ApplyDue(3.5, engine_);
    EXPECT_EQ(clicks, 1) << "a finger that slid off the button does not press it";
    // Still the four events of the first gesture: touches that begin on the button never reach the
    // pad.
    EXPECT_EQ(pad->events.size(), 4u);
}

} // namespace
