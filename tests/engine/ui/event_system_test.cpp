/*
 * Checks how pointer input reaches UI widgets: which one a press lands on, how drags and the
 * release stay with it, and how a screen point maps onto a rectangle's plane. Recorder components
 * append what they receive to a log vector in the fixture, and most tests compare that log, in
 * order, with "Widget.Kind" strings. EventSystem is static, so its pointer state would outlive a
 * test; the fixture resets it on both sides. The screen is fixed at 1920 by 1080, which lets
 * layout coordinates and pointer coordinates be the same numbers.
 */
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/reference_rect.h"
#include "engine/ui/rect_transform_utility.h"
#include "tests/engine/test_scene_fixture.h"

namespace engine::test {
namespace {

// One delivered event. The data is held by value, so an entry still shows what the handler saw
// after the pointer has moved on.
struct Received {
    std::string widget;
    std::string kind;
    PointerEventData data;
};

// A widget that writes down every pointer event it gets.
class PointerRecorder : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    // The log is borrowed, not owned: it has to outlive any event delivered to this component.
    // Several components may share one log, which is what makes the order between widgets
    // testable.
    explicit PointerRecorder(std::vector<Received>* log) : received(log) {}
    std::vector<Received>* received;

    void OnPointerDown(const PointerEventData& d) override { received->push_back({name(), "Down", d}); }
    void OnDrag(const PointerEventData& d) override { received->push_back({name(), "Drag", d}); }
    void OnPointerUp(const PointerEventData& d) override { received->push_back({name(), "Up", d}); }
};

// Only drags, as a look pad that needs nothing else might.
class DragOnly : public Behaviour, public IDragHandler {
public:
    explicit DragOnly(std::vector<Received>* log) : received(log) {}
    std::vector<Received>* received;
    // The kind differs from the recorder's "Drag" so that the two can be told apart when both sit
    // on one object.
    void OnDrag(const PointerEventData& d) override { received->push_back({name(), "DragOnly", d}); }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

class EventSystemTest : public SceneFixture {
protected:
    // The old size is saved before it is replaced, since TearDown has to put it back for whatever
    // test runs next in the process.
    void SetUp() override {
        EventSystem::Reset();
        savedWidth_ = Screen::width();
        savedHeight_ = Screen::height();
        Screen::SetSize(1920, 1080);
    }
    void TearDown() override {
        EventSystem::Reset();
        Screen::SetSize(savedWidth_, savedHeight_);
        SceneFixture::TearDown();
    }

    // The rectangle alone handles no events; a caller adds a handler, an Image or nothing,
    // depending on what the press should find. The center and size are in reference units, so
    // center 200 and size 400 span 0 to 400.
    GameObject& CreateRect(const std::string& name, glm::vec2 center, glm::vec2 size) {
        GameObject& object = engine.CreateObject(name);
        auto& rect = object.AddComponent<RectTransform>();
        engine::PlaceOnReference(rect, center, size);
        return object;
    }
    // Widgets overlap in creation order, the later one on top, so the order of these calls is part
    // of a test's setup.
    PointerRecorder& CreateWidget(const std::string& name, glm::vec2 center, glm::vec2 size) {
        return CreateRect(name, center, size).AddComponent<PointerRecorder>(&received);
    }
    // "Widget.Kind" per event, in order.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const Received& r : received) out.push_back(r.widget + "." + r.kind);
        return out;
    }

    // Recorders hold this vector's address. It may be cleared in mid-test, but it has to stay the
    // same object.
    std::vector<Received> received;

private:
    int savedWidth_ = 0;
    int savedHeight_ = 0;
};

// --- who gets the press ---------------------------------------------------------------

struct PressCase {
    // Also becomes the test's name suffix, so it must be unique in the list and made of letters,
    // digits or underscores.
    const char* name;
    glm::vec2 point;
    const char* widget; // empty: nobody
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PressCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class EventSystemPressTest : public EventSystemTest, public ::testing::WithParamInterface<PressCase> {
protected:
    // Back covers (0..400)^2 and Front (200..400)^2, created later and so on
    // top. Front's label passes its presses to Front; the disabled widget and
    // the hidden one lie on top of Front but cannot catch a press; a plain
    // picture over Back's corner stops what reaches it.
    void SetUp() override {
        EventSystemTest::SetUp();
        CreateWidget("Back", {200, 200}, {400, 400});
        PointerRecorder& front = CreateWidget("Front", {300, 300}, {200, 200});
        // A child of Front with a picture but no handler: a press on 250..350 hits the label first
        // and has to climb to its parent to find a widget.
        GameObject& label = engine.CreateObject("Label", &front.transform());
        engine::PlaceOnReference(label.AddComponent<RectTransform>(), {300, 300}, {100, 100});
        label.AddComponent<Image>();
        // Covers 20..80 on both axes. It has neither a handler nor a parent to climb to, so a
        // press there ends with nobody instead of falling through to Back.
        CreateRect("Cover", {50, 50}, {60, 60}).AddComponent<Image>();
        CreateWidget("Disabled", {350, 350}, {50, 50}).SetEnabled(false);
        // This switches off the whole object, while the widget before it has just its component
        // disabled. The two are separate paths to being skipped: 225..275 here, 325..375 there.
        CreateWidget("Hidden", {250, 250}, {50, 50}).gameObject().SetActive(false);
        CreateWidget("JumpButton", {1700, 200}, {160, 160});
    }
};

TEST_P(EventSystemPressTest, ThePressGoesToTheTopmostWidgetUnderThePointer) {
    const PressCase& c = GetParam();
    const std::string expected = c.widget;
    GameObject* target = EventSystem::WidgetAt(c.point);
    EXPECT_EQ(target ? target->name : "", expected);

    // The lookup above must not press anything itself; the press then has to arrive at the same
    // object that the lookup named.
    EventSystem::PointerDown(0, c.point);
    if (expected.empty()) {
        EXPECT_TRUE(received.empty());
        EXPECT_EQ(EventSystem::PressedWidget(0), nullptr);
    } else {
        EXPECT_EQ(Events(), std::vector<std::string>{expected + ".Down"});
        EXPECT_EQ(EventSystem::PressedWidget(0), target);
    }
    // Holds in both branches: a pointer counts as down even when its press found no widget.
    EXPECT_TRUE(EventSystem::IsPointerDown(0));
}

// For example, (330, 220) lies in Back's 0..400 and Front's 200..400, and Front wins as the later
// one. (400, 400) is the far corner of both, so edges count as inside. (1700, 260) falls within
// JumpButton's 120..280 in y.
INSTANTIATE_TEST_SUITE_P(Points, EventSystemPressTest,
                         ::testing::Values(PressCase{"OnlyTheBackOne", {100, 100}, "Back"},
                                           PressCase{"WhereBothOverlap", {330, 220}, "Front"},
                                           PressCase{"OnItsLabel", {300, 300}, "Front"},
                                           PressCase{"UnderAPlainPicture", {50, 50}, ""},
                                           PressCase{"OnTheSharedEdge", {400, 400}, "Front"},
                                           PressCase{"UnderADisabledWidget", {350, 350}, "Front"},
                                           PressCase{"UnderAHiddenWidget", {250, 250}, "Front"},
                                           PressCase{"AButtonOfItsOwn", {1700, 260}, "JumpButton"},
                                           PressCase{"OverNothing", {900, 700}, ""},
                                           PressCase{"OffTheScreen", {-10, 200}, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fader is created first, covers the whole screen and survives the second load. Stick spans
// 50..350, so (200, 200) lies on both and goes to Stick, while (1000, 800) is on the fader alone.
TEST_F(EventSystemTest, TheActiveScenesWidgetsLieAboveThePersistentOnes) {
    LoadNow("Menu", [&](Scene& scene) {
        GameObject& fader = scene.CreateObject("Fader");
        fader.AddComponent<RectTransform>().sizeDelta = {1920, 1080};
        fader.AddComponent<PointerRecorder>(&received);
        DontDestroyOnLoad(fader);
    });
    LoadNow("GamePlay", [&](Scene&) { CreateWidget("Stick", {200, 200}, {300, 300}); });
    EventSystem::PointerDown(0, {200, 200});
    // A second pointer id is used because pressing pointer 0 again would first release it and add
    // a "Stick.Up" to the log.
    EventSystem::PointerDown(1, {1000, 800});
    EXPECT_EQ(Events(), (std::vector<std::string>{"Stick.Down", "Fader.Down"}));
}

// --- drags and the release --------------------------------------------------------------

TEST_F(EventSystemTest, DragsAndTheReleaseGoToThePressedWidgetWherever) {
    // Spans 900..1900 in x and the full height, so the press at (1000, 500) is on it and the move
    // to (10, 20) is well outside.
    CreateWidget("LookPad", {1400, 540}, {1000, 1080});
    CreateWidget("MapButton", {1800, 1000}, {100, 100}); // on top of the pad

    EventSystem::PointerDown(3, {1000, 500});
    EventSystem::PointerMove(3, {1010, 505});
    EventSystem::PointerMove(3, {1010, 505}); // no movement: no drag
    EventSystem::PointerMove(3, {990, 505});
    EventSystem::PointerMove(3, {10, 20});    // off the pad
    EventSystem::PointerUp(3, {1800, 1000});  // over the map button

    EXPECT_EQ(Events(), (std::vector<std::string>{"LookPad.Down", "LookPad.Drag", "LookPad.Drag", "LookPad.Drag",
                                                  "LookPad.Up"}));
    // A delta is measured from the pointer's last position, and the release has one too: from (10,
    // 20) to (1800, 1000) is (1790, 980). The repeated move leaves no entry, and the press itself
    // has delta zero.
    const std::vector<glm::vec2> deltas = {{0, 0}, {10, 5}, {-20, 0}, {-980, -485}, {1790, 980}};
    const std::vector<glm::vec2> positions = {{1000, 500}, {1010, 505}, {990, 505}, {10, 20}, {1800, 1000}};
    // Fatal on purpose: a different count would make the loop index past the end of the expected
    // lists.
    ASSERT_EQ(received.size(), deltas.size());
    for (std::size_t i = 0; i < received.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(received[i].data.delta, deltas[i]);
        EXPECT_EQ(received[i].data.position, positions[i]);
        EXPECT_EQ(received[i].data.pressPosition, glm::vec2(1000, 500));
        EXPECT_EQ(received[i].data.pointerId, 3);
        EXPECT_EQ(received[i].data.pressEventCamera, nullptr);
    }

    EXPECT_FALSE(EventSystem::IsPointerDown(3));
    EventSystem::PointerMove(3, {1000, 500});
    EventSystem::PointerUp(3, {1000, 500});
    EXPECT_EQ(received.size(), 5u) << "a pointer that is up delivers nothing";
}

TEST_F(EventSystemTest, APressOverNothingDeliversNothingUntilTheNextPress) {
    CreateWidget("Stick", {200, 200}, {300, 300});
    EventSystem::PointerDown(0, {900, 900});
    // Stick spans 50..350, so the pointer is now over it, yet a widget is chosen at the press and
    // not when a held pointer slides onto it.
    EventSystem::PointerMove(0, {200, 200});
    EventSystem::PointerUp(0, {200, 200});
    EXPECT_TRUE(received.empty());

    EventSystem::PointerDown(0, {200, 200});
    EXPECT_EQ(Events(), std::vector<std::string>{"Stick.Down"});
}

TEST_F(EventSystemTest, TwoFingersDriveTwoWidgetsAtOnce) {
    CreateWidget("Stick", {200, 200}, {300, 300});
    CreateWidget("LookPad", {1400, 540}, {1000, 1080});

    // The two pointers are interleaved so that a position or target shared between ids would show
    // up as a wrong widget or delta.
    EventSystem::PointerDown(0, {200, 200});
    EventSystem::PointerDown(1, {1400, 500});
    EventSystem::PointerMove(1, {1450, 500});
    EventSystem::PointerMove(0, {230, 200});
    EventSystem::PointerUp(0, {230, 200});
    EventSystem::PointerMove(1, {1460, 490});
    EventSystem::PointerUp(1, {1460, 490});

    EXPECT_EQ(Events(), (std::vector<std::string>{"Stick.Down", "LookPad.Down", "LookPad.Drag", "Stick.Drag",
                                                  "Stick.Up", "LookPad.Drag", "LookPad.Up"}));
    // Entry 5 is the pad's second drag, (1450, 500) to (1460, 490). Pointer 0 moved and was
    // released in between without disturbing pointer 1's last position.
    EXPECT_EQ(received[5].data.delta, glm::vec2(10, -10));
    EXPECT_EQ(received[5].data.pressPosition, glm::vec2(1400, 500));
}

TEST_F(EventSystemTest, EveryEnabledHandlerOfTheWidgetGetsItsEvents) {
    PointerRecorder& pad = CreateWidget("LookPad", {500, 500}, {400, 400});
    pad.gameObject().AddComponent<DragOnly>(&received);

    EventSystem::PointerDown(0, {500, 500});
    EventSystem::PointerMove(0, {510, 500});
    // Disables the recorder component, not the object, so the press stays captured. The next move
    // reaches DragOnly alone, and the release finds no enabled handler for it, which leaves four
    // entries.
    pad.SetEnabled(false);
    EventSystem::PointerMove(0, {520, 500});
    EventSystem::PointerUp(0, {520, 500});
    EXPECT_EQ(Events(), (std::vector<std::string>{"LookPad.Down", "LookPad.Drag", "LookPad.DragOnly",
                                                  "LookPad.DragOnly"}));

    // A widget whose only handler is a drag handler still catches the press.
    received.clear();
    GameObject& zone = CreateRect("TouchZone", {1500, 500}, {200, 200});
    zone.AddComponent<DragOnly>(&received);
    // Leaves no entry, as the zone has no press handler, but it still captures the pointer. The
    // move after it is a single pixel: no minimum distance is needed for a drag.
    EventSystem::PointerDown(0, {1500, 500});
    EventSystem::PointerMove(0, {1501, 500});
    EXPECT_EQ(Events(), std::vector<std::string>{"TouchZone.DragOnly"});
}

TEST_F(EventSystemTest, AWidgetDestroyedDuringADragGetsNothingMore) {
    PointerRecorder& stick = CreateWidget("Stick", {200, 200}, {300, 300});
    EventSystem::PointerDown(0, {200, 200});
    // Destruction is deferred to the end of the frame, so the move that follows still reaches the
    // widget. After Step the pressed widget reads as null and both the move and the release are
    // dropped.
    Destroy(stick.gameObject());
    EventSystem::PointerMove(0, {210, 200});
    EXPECT_EQ(Events(), (std::vector<std::string>{"Stick.Down", "Stick.Drag"})) << "readable until the frame ends";
    Step();
    EXPECT_EQ(EventSystem::PressedWidget(0), nullptr);
    EventSystem::PointerMove(0, {220, 200});
    EventSystem::PointerUp(0, {220, 200});
    EXPECT_EQ(received.size(), 2u);
}

TEST_F(EventSystemTest, APressOfAPointerAlreadyDownReleasesItFirst) {
    CreateWidget("Stick", {200, 200}, {300, 300});
    CreateWidget("JumpButton", {1700, 200}, {160, 160});
    EventSystem::PointerDown(0, {200, 200});
    EventSystem::PointerMove(0, {250, 200});
    EventSystem::PointerDown(0, {1700, 200});
    EXPECT_EQ(Events(), (std::vector<std::string>{"Stick.Down", "Stick.Drag", "Stick.Up", "JumpButton.Down"}));
    // The implied release happens where the pointer was last seen, (250, 200), and not at the new
    // press's (1700, 200).
    EXPECT_EQ(received[2].data.position, glm::vec2(250, 200));
    EXPECT_TRUE(logSink.ContainsSubstring("pointer 0 went down again"));
}

// --- screen points on a rectangle ----------------------------------------------------------

using EventSystemRectPointTest = EventSystemTest;

TEST_F(EventSystemRectPointTest, OverTheScreenTheWorldPointIsTheScreenPointAtTheRectanglesDepth) {
    GameObject& base = CreateRect("JoystickBase", {200, 200}, {300, 300});
    base.transform().localPosition = {0, 0, 5};
    const RectTransform& rect = *base.GetComponent<RectTransform>();
    // Starts at a value neither check expects, so a call that left it untouched would fail. The
    // second call must likewise overwrite the first result with zero when it returns false.
    glm::vec3 world{-1};
    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, {640, 90}, nullptr, world));
    ExpectNear(world, {640, 90, 5}); // outside the rectangle's bounds too

    // Turned a quarter about y, the plane runs parallel to the line of sight along z, so a screen
    // point has no single place on it.
    base.transform().SetEulerAngles({0, 90, 0}); // edge-on to the screen
    EXPECT_FALSE(RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, {640, 90}, nullptr, world));
    ExpectNear(world, {0, 0, 0});
}

TEST_F(EventSystemRectPointTest, ThroughACameraTheWorldPointIsWhereItsRayMeetsThePlane) {
    // The panel's pivot is where the layout puts it: (960, 540) in canvas units.
    GameObject& panel = CreateRect("WorldPanel", {960, 540}, {400, 400});
    panel.transform().SetEulerAngles({0, 30, 0}); // turned away a little
    RectTransform& rect = *panel.GetComponent<RectTransform>();
    const glm::vec3 pivot = rect.position();
    ExpectNear(pivot, {960, 540, 0});
    GameObject& cameraObject = engine.CreateObject("UICamera");
    // Ten units in front of the panel on its pivot's axis. The pivot is at the screen's middle,
    // (960, 540), so the ray through that pixel meets the plane exactly at the pivot.
    cameraObject.transform().localPosition = pivot + glm::vec3(0, 0, -10);
    auto& camera = cameraObject.AddComponent<Camera>();

    glm::vec3 world{0};
    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, {960, 540}, &camera, world));
    ExpectNear(world, pivot);

    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, {1300, 200}, &camera, world));
    const glm::vec3 normal = panel.transform().forward();
    EXPECT_NEAR(glm::dot(world - pivot, normal), 0, 1e-3f) << "on the plane";
    // The round trip back to pixels proves the point is on the right ray, while the dot product
    // proves it is on the plane; neither check is enough alone. The pixel tolerance is looser
    // because projection magnifies small errors.
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    EXPECT_NEAR(screen.x, 1300, 0.05f);
    EXPECT_NEAR(screen.y, 200, 0.05f);

    // The camera is at z -10 and the panel now at -20, so the plane is met only backwards along
    // the ray, which counts as a miss.
    panel.transform().localPosition = pivot + glm::vec3(0, 0, -20); // behind the camera
    EXPECT_FALSE(RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, {960, 540}, &camera, world));
}

TEST_F(EventSystemRectPointTest, MovingARectangleToAWorldPointMovesWherePressesFindIt) {
    GameObject& stick = CreateRect("Stick", {200, 200}, {100, 100});
    stick.transform().localPosition = {0, 0, 2};
    stick.AddComponent<PointerRecorder>(&received);
    RectTransform& rect = *stick.GetComponent<RectTransform>();
    // The rectangle moves from 150..250 to 210..310 in x and 180..280 in y. The probe at (300,
    // 270) is inside the new place and outside the old one.
    rect.SetPosition({260, 230, 2});
    ExpectNear(rect.position(), {260, 230, 2});
    EXPECT_EQ(EventSystem::WidgetAt({300, 270}), &stick);
    EXPECT_EQ(rect.ScreenCenter(), glm::vec2(260, 230)) << "the resolve keeps where it was moved to";
    ExpectNear(rect.position(), {260, 230, 2});
}

// An on-screen stick in miniature: the knob follows the finger's world point
// on its own rectangle, as the HUD's stick does.
class FollowFinger : public Behaviour, public IPointerDownHandler, public IDragHandler {
public:
    void OnPointerDown(const PointerEventData& d) override { Follow(d); }
    void OnDrag(const PointerEventData& d) override { Follow(d); }

private:
    // Puts the pivot right under the finger with no grab offset, so the knob jumps on the press.
    // It needs a RectTransform on the same object. The point is uninitialised until the call
    // succeeds, and on failure the knob stays where it is.
    void Follow(const PointerEventData& d) {
        RectTransform& rect = *GetComponent<RectTransform>();
        glm::vec3 world;
        if (RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, d.position, d.pressEventCamera, world))
            rect.SetPosition(world);
    }
};

TEST_F(EventSystemRectPointTest, AKnobDraggedOverTheScreenFollowsTheFinger) {
    GameObject& knob = CreateRect("Stick", {200, 200}, {80, 80});
    knob.AddComponent<FollowFinger>();
    EventSystem::PointerDown(0, {220, 190});
    // The press moved the knob to 180..260 by 150..230, so this point is already off it. The drag
    // arrives because the press was captured.
    EventSystem::PointerMove(0, {300, 260});
    EventSystem::PointerMove(0, {420, 330});
    EXPECT_EQ(EventSystem::WidgetAt({420, 330}), &knob);
    EXPECT_EQ(knob.GetComponent<RectTransform>()->ScreenCenter(), glm::vec2(420, 330));
    EXPECT_EQ(EventSystem::WidgetAt({200, 200}), nullptr);
}

} // namespace
} // namespace engine::test
