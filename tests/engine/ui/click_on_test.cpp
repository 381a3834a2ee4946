// ClickOn presses a control where the player sees it, or says why it cannot;
// presses whose receiver goes away, and handlers that move the UI, mid-event.

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/objects.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

// A full-screen frame with a button of 200 x 80 at its middle.
class ClickOnFixture : public UiFixture {
public:
    using UiFixture::Rect;
    using UiFixture::RectAt;
    using UiFixture::engine;

protected:
    void SetUp() override {
        UiFixture::SetUp();
        frame = &Rect("Frame");
        frame->Stretch();
        // On the 1920 x 1080 screen the button covers 860..1060 by 500..580, with its middle at
        // (960, 540), the point the mid-event tests press.
        button = &RectAt("Play", Anchor::Center, {0, 0}, {200, 80}, &frame->transform());
        button->gameObject().AddComponent<Image>();
        button->gameObject().AddComponent<Button>().onClick.AddListener([this] { ++clicks; });
    }

public:
    // Set by SetUp and public, because the arrange functions in the table are plain lambdas that
    // reach the fixture only through their argument.
    RectTransform* frame = nullptr;
    RectTransform* button = nullptr;
    int clicks = 0;
};

// One row of the table: `arrange` changes the UI after SetUp has built it, and `refusal` is a part
// of the expected message, not the whole of it.
struct ClickCase {
    const char* name;
    std::function<void(ClickOnFixture&)> arrange;
    const char* refusal; // empty: pressed
};
// Lets a failing case print its name; GoogleTest would otherwise have no readable form for a
// struct holding a std::function.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ClickOnTest : public ClickOnFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickOnTest, PressesWhereThePlayerSeesItOrSaysWhyNot) {
    const ClickCase& c = GetParam();
    c.arrange(*this);
    const EventSystem::ClickResult result = EventSystem::ClickOn(button->gameObject());
    const std::string refusal = c.refusal;
    if (refusal.empty()) {
        EXPECT_TRUE(result.pressed) << result.refusal;
        EXPECT_EQ(clicks, 1);
    } else {
        EXPECT_FALSE(result.pressed);
        EXPECT_NE(result.refusal.find(refusal), std::string::npos) << result.refusal;
        EXPECT_EQ(clicks, 0);
    }
    // Pressed or refused, ClickOn may not leave pointer 0 down, or the next press would start from
    // a wrong state.
    EXPECT_FALSE(EventSystem::IsPointerDown(0));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClickOnTest,
    ::testing::Values(
        ClickCase{"Shown", [](ClickOnFixture&) {}, ""},
        ClickCase{"Hidden", [](ClickOnFixture& t) { t.button->gameObject().SetActive(false); }, "'Play' is not shown"},
        ClickCase{"ParentHidden", [](ClickOnFixture& t) { t.frame->gameObject().SetActive(false); },
                  "'Play' is not shown"},
        ClickCase{"NotInteractable",
                  [](ClickOnFixture& t) { t.button->gameObject().GetComponent<Button>()->interactable = false; },
                  "cannot be used now"},
        ClickCase{"OffScreen", [](ClickOnFixture& t) { t.button->anchoredPosition = {1200, 0}; }, "'Play' is off screen"},
        ClickCase{"MaskedAway",
                  [](ClickOnFixture& t) {
                      t.frame->gameObject().AddComponent<RectMask2D>();
                      t.frame->anchorMax = {0.25f, 1}; // the frame: 0..480 wide, its middle at 240
                      // The middle lands at 240 + 600 = 840, so the button covers 740..940, on the
                      // screen but wholly outside the mask's 0..480.
                      t.button->anchoredPosition = {600, 0};
                  },
                  "'Play' is masked out of view"},
        ClickCase{"PartlyMasked",
                  [](ClickOnFixture& t) {
                      t.frame->gameObject().AddComponent<RectMask2D>();
                      t.frame->anchorMax = {0.25f, 1};
                      // The button's middle lies right on the mask's edge, so the press has to
                      // find a point in the part still seen, 380..480.
                      t.button->anchoredPosition = {240, 0}; // 380..580, seen up to 480
                  },
                  ""},
        ClickCase{"UnderAModal",
                  [](ClickOnFixture& t) {
                      // Made after the frame at the same level, so it lies over the button. Its
                      // being partly see-through does not matter: an image takes the pointer
                      // whatever its alpha of 0.6 lets the player see.
                      t.Rect("Modal").Stretch();
                      t.engine.FindActive("Modal")->AddComponent<Image>().color = {0, 0, 0, 0.6f};
                  },
                  "'Play' is under 'Modal'"},
        ClickCase{"UnderACanvasOfHigherOrder",
                  [](ClickOnFixture& t) {
                      // The overlay covers only 940..980 by 520..560 of the much larger button.
                      // Being under something at its middle is enough for a refusal; ClickOn does
                      // not go looking for an uncovered corner.
                      GameObject& overlay = t.RectAt("Overlay", Anchor::Center, {0, 0}, {40, 40}).gameObject();
                      overlay.AddComponent<Image>();
                      overlay.AddComponent<Canvas>().sortingOrder = 3;
                  },
                  "'Play' is under 'Overlay'"},
        ClickCase{"ALaterCanvasOfLowerOrderLiesBelowIt",
                  [](ClickOnFixture& t) {
                      // Made later and large enough to cover the whole button, so only its sorting
                      // order of -1 puts it below.
                      GameObject& backdrop = t.RectAt("Backdrop", Anchor::Center, {0, 0}, {400, 400}).gameObject();
                      backdrop.AddComponent<Image>();
                      backdrop.AddComponent<Canvas>().sortingOrder = -1;
                  },
                  ""},
        ClickCase{"ClearPictureOverItLetsThrough",
                  [](ClickOnFixture& t) {
                      GameObject& glass = t.Rect("Glass").gameObject();
                      glass.GetComponent<RectTransform>()->Stretch();
                      // The image still covers the button, but without raycastTarget it is passed
                      // over when looking for what the pointer hits.
                      glass.AddComponent<Image>().raycastTarget = false;
                  },
                  ""},
        ClickCase{"PartlyOffScreenOnASmallScreen",
                  [](ClickOnFixture& t) {
                      // The layout stays 1920 units wide and is scaled by 1280 / 1920 = 2/3, so an
                      // offset of 960 units is 640 pixels and the middle lands at 640 + 640 =
                      // 1280. Only the left half can be pressed.
                      Screen::SetSize(1280, 720);
                      t.button->anchoredPosition = {960, 0}; // its middle on the right edge
                  },
                  ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A toggle or a slider that cannot be used now is refused as a button is,
// rather than pressed to no effect.
TEST_F(ClickOnFixture, AToggleOrSliderThatCannotBeUsedIsRefused) {
    RectTransform& sound = RectAt("Sound", Anchor::BottomLeft, {100, 100}, {80, 80});
    sound.gameObject().AddComponent<Image>();
    auto& toggle = sound.gameObject().AddComponent<Toggle>();
    RectTransform& volume = RectAt("Volume", Anchor::BottomLeft, {300, 100}, {300, 40});
    volume.gameObject().AddComponent<Image>();
    auto& slider = volume.gameObject().AddComponent<Slider>();

    toggle.interactable = false;
    slider.interactable = false;
    EventSystem::ClickResult result = EventSystem::ClickOn(sound.gameObject());
    EXPECT_FALSE(result.pressed);
    // The whole message is compared here, so the kind of control and the object's name are both
    // part of what is checked.
    EXPECT_EQ(result.refusal, "the toggle of 'Sound' cannot be used now");
    result = EventSystem::ClickOn(volume.gameObject());
    EXPECT_FALSE(result.pressed);
    EXPECT_EQ(result.refusal, "the slider of 'Volume' cannot be used now");
    EXPECT_FALSE(toggle.isOn());

    // Only the flag changes between the two presses, so it alone caused the refusal.
    toggle.interactable = true;
    EXPECT_TRUE(EventSystem::ClickOn(sound.gameObject()).pressed);
    EXPECT_TRUE(toggle.isOn());
}

// --- mid-event ------------------------------------------------------------------------------

class ActionOnDown : public Behaviour, public IPointerDownHandler {
public:
    // Runs a given action in the middle of a press, after the pointer went down and before its
    // release; the action gets the object the behaviour sits on.
    explicit ActionOnDown(std::function<void(GameObject&)> action) : act(std::move(action)) {}
    std::function<void(GameObject&)> act;
    void OnPointerDown(const PointerEventData&) override { act(gameObject()); }
};

class ClickOnMidEventTest : public ClickOnFixture {};

TEST_F(ClickOnMidEventTest, AReceiverDestroyedByItsPressIsNotClickedOnRelease) {
    // Destroy takes the object away with the next frame, not at once, so the release inside the
    // same ClickOn still finds it there. It has to be passed over because it is marked, not
    // because it is missing.
    button->gameObject().AddComponent<ActionOnDown>([](GameObject& self) { Destroy(self); });
    const EventSystem::ClickResult result = EventSystem::ClickOn(button->gameObject());
    EXPECT_TRUE(result.pressed);
    EXPECT_EQ(clicks, 0) << "a control on its way out takes no click";
    Step();
    EXPECT_EQ(engine.FindActive("Play"), nullptr);
}

TEST_F(ClickOnMidEventTest, AReceiverFreedBeforeTheReleaseGetsNothingMore) {
    const glm::vec2 middle{960, 540};
    // Down and up are sent by hand because ClickOn does both in one call, which leaves no room for
    // the frame that frees the button.
    EventSystem::PointerDown(0, middle);
    ASSERT_EQ(EventSystem::PressedWidget(0), &button->gameObject());
    // Destroying the frame takes the button along as its child, so the pressed widget goes without
    // being destroyed itself.
    Destroy(frame->gameObject());
    Step();
    // The widget is forgotten, but the pointer still counts as down until its own PointerUp; the
    // move and the release below then have no receiver.
    EXPECT_EQ(EventSystem::PressedWidget(0), nullptr);
    EXPECT_TRUE(EventSystem::IsPointerDown(0));
    EventSystem::PointerMove(0, middle + glm::vec2(5, 5));
    EventSystem::PointerUp(0, middle);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(EventSystem::IsPointerDown(0));
}

// A handler that moves the UI and asks for it to be laid out again: the
// release sees where things are now.
TEST_F(ClickOnMidEventTest, AHandlerThatResolvesTheUiMidPressIsSeenByTheRelease) {
    button->gameObject().AddComponent<ActionOnDown>([this](GameObject&) {
        // The middle moves to 960 + 500 = 1460 and the button now covers 1360..1560, so a release
        // at 960 misses it. Extra takes the old place.
        button->anchoredPosition = {500, 0};
        RectAt("Extra", Anchor::Center, {0, 0}, {10, 10}).gameObject().AddComponent<Image>();
        // Lays the UI out at once; the release comes within the same ClickAt, with no frame in
        // between to do it.
        engine.ui().Resolve(engine);
    });
    EventSystem::ClickAt({960, 540});
    EXPECT_EQ(clicks, 0) << "released where the button no longer is";
    EXPECT_EQ(engine.ui().HitTest({1460, 540}).receiver, &button->gameObject());
    EXPECT_EQ(engine.ui().HitTest({960, 540}).target, engine.FindActive("Extra"));
}

TEST_F(ClickOnMidEventTest, AHandlerThatClicksAnotherControlMidPress) {
    RectTransform& other = RectAt("Other", Anchor::BottomLeft, {100, 100}, {100, 100});
    other.gameObject().AddComponent<Image>();
    int otherClicks = 0;
    other.gameObject().AddComponent<Button>().onClick.AddListener([&] { ++otherClicks; });
    // The inner click uses pointer 1 because pointer 0 is still down on the outer button. The two
    // presses are kept apart by pointer, so each control gets exactly one click.
    button->gameObject().AddComponent<ActionOnDown>(
        [&](GameObject&) { EXPECT_TRUE(EventSystem::ClickOn(other.gameObject(), 1).pressed); });
    EXPECT_TRUE(EventSystem::ClickOn(button->gameObject()).pressed);
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace engine::test
