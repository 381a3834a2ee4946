/*
 * Drives images, buttons, toggles and sliders through their own methods, without a pointer, and
 * checks the state they keep and the events they raise. Tables of named cases cover the ranges and
 * the on and off states, while single tests follow a sequence of calls on one widget. The fixture
 * holds an engine of its own, so objects made in one test are gone in the next. Only the last test
 * needs a layout, and it resolves the tree itself before expecting a rectangle to contain
 * anything.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/reference_rect.h"
#include "engine/ui/ui_tree.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

class UiWidgetsTest : public ::testing::Test {
protected:
    // Puts the component on a new object without a parent. The reference is to a component on an
    // object the engine holds, so it must not be used once the engine is gone.
    template <class T>
    T& Add(const std::string& name) {
        return engine.CreateObject(name).AddComponent<T>();
    }
    Engine engine;
};

// --- image ---------------------------------------------------------------------

struct FillCase {
    const char* name;
    float amount;
    float shown;
};

class ImageFillTest : public UiWidgetsTest, public ::testing::WithParamInterface<FillCase> {};

// Amounts outside 0 to 1 are pulled to the nearer end, infinity included. Not-a-number needs its
// own case because it fails every comparison, so an ordinary clamp could let it through; it must
// come out as 0.
TEST_P(ImageFillTest, FillIsClampedToTheImage) {
    auto& image = Add<Image>("HealthBar");
    image.SetFillAmount(GetParam().amount);
    EXPECT_FLOAT_EQ(image.fillAmount(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Amounts, ImageFillTest,
                         ::testing::Values(FillCase{"Below", -0.5f, 0}, FillCase{"Empty", 0, 0},
                                           FillCase{"Partial", 0.3f, 0.3f}, FillCase{"Full", 1, 1},
                                           FillCase{"Above", 1.7f, 1},
                                           FillCase{"Infinite", std::numeric_limits<float>::infinity(), 1},
                                           FillCase{"NotANumber", std::nanf(""), 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers two separate ways of hiding a graphic: switching off the component, and switching off the
// object it is on.
TEST_F(UiWidgetsTest, GraphicsAreVisibleWhileEnabledOnAnActiveObject) {
    auto& image = Add<Image>("Icon");
    auto& text = Add<Text>("Label");
    EXPECT_EQ(image.fillAmount(), 1);
    EXPECT_TRUE(image.IsVisible());
    image.SetEnabled(false);
    EXPECT_FALSE(image.IsVisible());
    text.gameObject().SetActive(false);
    EXPECT_FALSE(text.IsVisible());
}

// --- button ----------------------------------------------------------------------

struct ClickCase {
    const char* name;
    bool interactable;
    bool enabled;
    bool objectActive;
    bool parentActive;
    bool fires;
};

class ButtonClickTest : public UiWidgetsTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClickTest, OnClickFiresOnlyWhenTheButtonCanBeUsed) {
    GameObject& panel = engine.CreateObject("Panel");
    // The button sits under a panel so that it can be out of use while its own object is still
    // switched on.
    GameObject& object = engine.CreateObject("Play", &panel.transform());
    auto& button = object.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // A second listener shows that a click reaches both, which is why a click that fires counts 2.
    button.onClick.AddListener([&] { ++clicks; });
    button.interactable = GetParam().interactable;
    button.SetEnabled(GetParam().enabled);
    object.SetActive(GetParam().objectActive);
    panel.SetActive(GetParam().parentActive);

    // Click reports whether it went through, and that answer has to agree with the listeners
    // having run.
    EXPECT_EQ(button.Click(), GetParam().fires);
    EXPECT_EQ(clicks, GetParam().fires ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(States, ButtonClickTest,
                         ::testing::Values(ClickCase{"Usable", true, true, true, true, true},
                                           ClickCase{"NotInteractable", false, true, true, true, false},
                                           ClickCase{"Disabled", true, false, true, true, false},
                                           ClickCase{"ObjectInactive", true, true, false, true, false},
                                           ClickCase{"PanelInactive", true, true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- toggle ----------------------------------------------------------------------

TEST_F(UiWidgetsTest, ToggleReportsEachChangeOnce) {
    auto& toggle = Add<Toggle>("Fog");
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

    EXPECT_TRUE(toggle.Click());
    EXPECT_TRUE(toggle.isOn());
    toggle.SetIsOn(true); // no change
    toggle.SetIsOn(false);
    EXPECT_TRUE(toggle.Click());
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));

    // Changes the state without telling the listeners; the final count of 3 relies on it.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle.isOn());
    toggle.interactable = false;
    // A refused click must leave the state alone as well as return false, which is why isOn is
    // checked again below.
    EXPECT_FALSE(toggle.Click());
    toggle.interactable = true;
    toggle.gameObject().SetActive(false);
    EXPECT_FALSE(toggle.Click());
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(changes.size(), 3u);
}

// --- slider ----------------------------------------------------------------------

struct SliderCase {
    const char* name;
    float minValue;
    float maxValue;
    bool wholeNumbers;
    float set;
    float value;
    float normalized;
};

class SliderValueTest : public UiWidgetsTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderValueTest, ValueStaysInRangeAndReportsItsChange) {
    auto& slider = Add<Slider>("Sensitivity");
    slider.minValue = GetParam().minValue;
    slider.maxValue = GetParam().maxValue;
    slider.wholeNumbers = GetParam().wholeNumbers;
    std::vector<float> changes;
    slider.onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    // Read after the range is set, because the value follows the range. It decides whether the
    // call below counts as a change.
    const float before = slider.value();

    slider.SetValue(GetParam().set);
    EXPECT_FLOAT_EQ(slider.value(), GetParam().value);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), GetParam().normalized);
    // Asking for a value is not enough to raise the event. Below asks for -3, but the value is
    // held at 0, where it already was, so nothing is reported; Above reports 1, the value kept,
    // not the 3 asked for.
    if (GetParam().value == before) {
        EXPECT_TRUE(changes.empty());
    } else {
        EXPECT_EQ(changes, std::vector<float>{GetParam().value});
    }
    // Repeats the raw request, not the adjusted one: 3.6 rounds to 4 again and must not be
    // reported a second time.
    slider.SetValue(GetParam().set);
    EXPECT_LE(changes.size(), 1u) << "setting the same value again reports nothing";
}

// The position is (value - min) / (max - min). RangeAboveZero: (3 - 2) / (6 - 2) = 0.25. It also
// holds when the range runs backwards, as in ReversedRange: (0.25 - 1) / (0 - 1) = 0.75. Rounded
// becomes 4 first, then 4 / 10 = 0.4.
INSTANTIATE_TEST_SUITE_P(Values, SliderValueTest,
                         ::testing::Values(SliderCase{"Inside", 0, 1, false, 0.25f, 0.25f, 0.25f},
                                           SliderCase{"Below", 0, 1, false, -3, 0, 0},
                                           SliderCase{"Above", 0, 1, false, 3, 1, 1},
                                           SliderCase{"Rounded", 0, 10, true, 3.6f, 4, 0.4f},
                                           SliderCase{"RangeAboveZero", 2, 6, false, 3, 3, 0.25f},
                                           SliderCase{"StartsAtTheMinimum", 2, 6, false, 2, 2, 0},
                                           SliderCase{"ReversedRange", 1, 0, false, 0.25f, 0.25f, 0.75f},
                                           SliderCase{"NotANumber", 0, 1, false, std::nanf(""), 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiWidgetsTest, SliderValueFollowsALaterRange) {
    auto& slider = Add<Slider>("Volume");
    slider.SetValue(0.8f);
    // The range is a plain field, so no setter runs here; reading the value must apply the new
    // limit itself, turning 0.8 into 0.5.
    slider.maxValue = 0.5f;
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 1);
    slider.minValue = 0.5f;
    // With both ends at 0.5 the formula would divide zero by zero, so the position has to be given
    // as 0 instead.
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0) << "an empty range";
}

// --- rect transform ----------------------------------------------------------------

TEST_F(UiWidgetsTest, RectContainsItsEdgesAndNothingBeyond) {
    GameObject& object = engine.CreateObject("Stick");
    auto& rect = object.AddComponent<RectTransform>();
    // Centre and size, so the rectangle spans 80 to 120 across and 40 to 60 up.
    engine::PlaceOnReference(rect, {100, 50}, {40, 20});
    EXPECT_FALSE(rect.Contains({100, 50})) << "nowhere before it is resolved";
    engine.ui().Resolve(engine);
    EXPECT_TRUE(rect.Contains({100, 50}));
    // This corner and the opposite one lie exactly on the edges, which belong to the rectangle; a
    // tenth of a pixel further out is already a miss.
    EXPECT_TRUE(rect.Contains({80, 40}));
    EXPECT_TRUE(rect.Contains({120, 60}));
    EXPECT_FALSE(rect.Contains({79.9f, 50}));
    EXPECT_FALSE(rect.Contains({100, 60.1f}));
}

} // namespace
} // namespace engine
