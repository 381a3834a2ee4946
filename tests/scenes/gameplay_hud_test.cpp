// The gameplay HUD as a player meets it in "GamePlay": the money notice that
// comes and goes, and the look-sensitivity slider of the pause menu's settings.

#include <cmath>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/enums.h"
#include "game/player/advanced_game_manager.h"
#include "tests/engine/ui/pointer_gestures.h"
#include "tests/scenes/gameplay_scene_fixture.h"

namespace {

using Corvane::AdvancedGameManager;
using Corvane::CollactableType;

class GameplayHudTest : public GamePlaySceneFixture {
protected:
    bool Shown(const char* name) { return engine_.FindActive(name) != nullptr; }
    std::string TextOf(const char* name) {
        engine::GameObject* object = engine_.FindActive(name);
        const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : std::string();
    }
    void Gain(int money) { AdvancedGameManager::Instance->Get(CollactableType::Money, money); }
    // Until the loading cover of the start has gone.
    void StartPlaying() {
        Start();
        for (int n = 0; n < 500 && Shown("LoadingScreenPanal"); ++n) Frames(1);
        ASSERT_FALSE(Shown("LoadingScreenPanal"));
    }
};

// --- the money notice ---------------------------------------------------------------

TEST_F(GameplayHudTest, TheMoneyNoticeLeavesTheScreenWhenItsClipEnds) {
    Start();
    RunFor(2);
    ASSERT_FALSE(Shown("Panel_SpendGetNotification"));

    Gain(100);
    Frames(1);
    EXPECT_TRUE(Shown("Panel_SpendGetNotification"));
    EXPECT_EQ(TextOf("Text_SpendGetNotification"), "+100");
    RunFor(1.4);
    EXPECT_TRUE(Shown("Panel_SpendGetNotification")) << "up for its clip's 1.5 s";
    RunFor(0.2);
    EXPECT_FALSE(Shown("Panel_SpendGetNotification"));

    // A second gain while the first shows starts the time over.
    Gain(100);
    RunFor(1);
    Gain(50);
    RunFor(1);
    EXPECT_EQ(TextOf("Text_SpendGetNotification"), "+50");
    RunFor(0.6);
    EXPECT_FALSE(Shown("Panel_SpendGetNotification"));
    EXPECT_EQ(TextOf("Text_Money"), std::to_string(1000 + 250));
}

// --- the look-sensitivity slider ------------------------------------------------------

class LookSensitivitySliderTest : public GameplayHudTest {
protected:
    // The pause menu's settings, as the pause and settings buttons open them.
    engine::Slider& OpenSettings() {
        EXPECT_TRUE(Click("Button_Pause"));
        Frames(1);
        EXPECT_TRUE(Click("Button_Settings"));
        Frames(1);
        EXPECT_EQ(TextOf("Slider_LookSensitivity_Label"), "Look sensitivity");
        engine::GameObject& object = Find("Slider_LookSensitivity");
        // The pointer reaches it where it is drawn: nothing lies over it.
        EXPECT_EQ(engine::test::ReceiverAtMiddleOf(engine_, object), &object);
        return *object.GetComponent<engine::Slider>();
    }
    void CloseSettings() {
        EXPECT_TRUE(Click("Button_Close_Settings"));
        EXPECT_TRUE(Click("Button_Continue"));
        Frames(1);
    }
    // The heading the view settles at after one frame of "Mouse X".
    double TurnFor(float mouseX) {
        const double before = Heading();
        engine_.input().SetAxis("Mouse X", mouseX);
        Frames(1);
        engine_.input().SetAxis("Mouse X", 0);
        Frames(200);
        return std::remainder(Heading() - before, 360.0);
    }
    static double Heading() {
        const glm::vec3 forward = engine::Camera::main()->transform().forward();
        return glm::degrees(std::atan2(double(forward.x), double(forward.z)));
    }
};

TEST_F(LookSensitivitySliderTest, MovingTheSliderStoresItAndTheLookTurnsFurther) {
    StartPlaying();
    const double atOne = TurnFor(0.02f);
    EXPECT_NEAR(atOne, 5, 0.05);

    engine::Slider& slider = OpenSettings();
    EXPECT_FLOAT_EQ(slider.value(), 1) << "the default when nothing is stored";
    EXPECT_FLOAT_EQ(slider.minValue, 0.2f);
    EXPECT_FLOAT_EQ(slider.maxValue, 3);
    EXPECT_FALSE(engine_.store().HasKey("MouseSensivity")) << "opening stores nothing";
    // 2.5 of 0.2 to 3, dragged to where it shows.
    engine::test::DragSlider(engine_, slider.gameObject(), (2.5f - 0.2f) / (3 - 0.2f));
    EXPECT_FLOAT_EQ(engine_.store().GetFloat("MouseSensivity", 0), 2.5f);
    CloseSettings();

    EXPECT_NEAR(TurnFor(0.02f), atOne * 2.5, 0.1);
}

struct StoredCase {
    const char* name;
    bool stored;
    float value;
    float shown;
};

class LookSensitivityShownTest : public LookSensitivitySliderTest, public ::testing::WithParamInterface<StoredCase> {};

// The slider shows the stored value each time the panel opens; one out of its
// range shows at the nearest end and stays as stored.
TEST_P(LookSensitivityShownTest, TheSliderShowsTheStoredValueWhenThePanelOpens) {
    const StoredCase& c = GetParam();
    if (c.stored) engine_.store().SetFloat("MouseSensivity", c.value);
    StartPlaying();
    EXPECT_FLOAT_EQ(OpenSettings().value(), c.shown);
    CloseSettings();
    if (c.stored) EXPECT_FLOAT_EQ(engine_.store().GetFloat("MouseSensivity", 0), c.value);
    else EXPECT_FALSE(engine_.store().HasKey("MouseSensivity"));

    engine_.store().SetFloat("MouseSensivity", 0.5f); // changed elsewhere, the menu's panel say
    EXPECT_FLOAT_EQ(OpenSettings().value(), 0.5f) << "read again on the next opening";
}

INSTANTIATE_TEST_SUITE_P(Stored, LookSensitivityShownTest,
                         ::testing::Values(StoredCase{"Nothing", false, 0, 1}, StoredCase{"Two", true, 2, 2},
                                           StoredCase{"BelowTheRange", true, 0.05f, 0.2f},
                                           StoredCase{"AboveTheRange", true, 5, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
