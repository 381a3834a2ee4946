// Screenshots of fixed moments, drawn offscreen (EGL on Mesa's surfaceless
// platform), checked by what must be on them.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "app/runner.h"
#include "engine/game_object.h"
#include "engine/ui/reference_rect.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/render/offscreen_context.h"
#include "tests/platform/picture.h"
#include "tests/platform/screenshot_fixture.h"

namespace {

// The first look at the complex: sky above, ground below, the crosshair in
// the middle and the vitals and money on the HUD.
TEST_F(ScreenshotTest, TheGameplayStartShowsSkyGroundCrosshairBarsAndMoney) {
    const Picture shot = Play("GamePlay", 3);
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);

    // The top rows between the HUD's buttons and labels, and the bottom rows under the touch pads.
    EXPECT_GT(shot.Share(0, 0, shot.width, 4, IsSky), 0.5);
    EXPECT_GT(shot.Share(0, shot.height - 4, shot.width, shot.height, IsGrass), 0.9);

    const engine::RectTransform& crosshair = RectOf("Crosshair");
    const glm::vec4 crosshairColor = Find("Crosshair").GetComponent<engine::Image>()->color;
    const glm::ivec2 centre = shot.FromReference(engine::ReferenceRectOf(crosshair).center);
    EXPECT_EQ(centre, glm::ivec2(640, 360));
    EXPECT_TRUE(Near(shot.At(centre.x, centre.y), glm::vec3(crosshairColor)));

    for (const char* bar : {"Image_Health", "Image_Stamina"}) {
        const engine::RectTransform& rect = RectOf(bar);
        const auto& image = *Find(bar).GetComponent<engine::Image>();
        const glm::ivec2 min = shot.FromReference(engine::ReferenceRectOf(rect).center + glm::vec2(-engine::ReferenceRectOf(rect).size.x, engine::ReferenceRectOf(rect).size.y) * 0.5f);
        const glm::ivec2 max = shot.FromReference(engine::ReferenceRectOf(rect).center + glm::vec2(engine::ReferenceRectOf(rect).size.x, -engine::ReferenceRectOf(rect).size.y) * 0.5f);
        // The filled part, inside the edges.
        const int filledRight = min.x + static_cast<int>((max.x - min.x) * image.fillAmount());
        EXPECT_GT(shot.Share(min.x + 2, min.y + 2, filledRight - 2, max.y - 2,
                             [&](glm::vec3 c) { return Near(c, glm::vec3(image.color)); }),
                  0.98)
            << bar;
        // Just outside the rectangle is something else.
        EXPECT_FALSE(Near(shot.At(max.x + 6, (min.y + max.y) / 2), glm::vec3(image.color))) << bar;
    }

    const auto& money = *Find("Text_Money").GetComponent<engine::Text>();
    ASSERT_FALSE(money.text.empty());
    const engine::RectTransform& moneyRect = RectOf("Text_Money");
    const glm::ivec2 min = shot.FromReference(engine::ReferenceRectOf(moneyRect).center + glm::vec2(-engine::ReferenceRectOf(moneyRect).size.x, engine::ReferenceRectOf(moneyRect).size.y) * 0.5f);
    const glm::ivec2 max = shot.FromReference(engine::ReferenceRectOf(moneyRect).center + glm::vec2(engine::ReferenceRectOf(moneyRect).size.x, -engine::ReferenceRectOf(moneyRect).size.y) * 0.5f);
    const double inked =
        shot.Share(min.x, min.y, max.x, max.y, [&](glm::vec3 c) { return Near(c, glm::vec3(money.color), 0.25f); });
    const double pixels = (max.x - min.x) * (max.y - min.y);
    EXPECT_GT(inked * pixels, 15) << "the money text '" << money.text << "' is not drawn";
    EXPECT_LT(inked, 0.5);
}

// Strafed clear of the poster board, then walked up to the lobby wall: the
// wall is all the middle of the view shows.
TEST_F(ScreenshotTest, WalkingUpToAWallFillsTheCentreWithItsColour) {
    const Picture shot = Play("GamePlay", 6,
                              "0.5 axis Horizontal 1\n"
                              "1.2 axis Horizontal 0\n"
                              "1.5 axis Vertical 1\n"
                              "5.0 axis Vertical 0\n");
    const auto* renderer = Find("Wall_Lobby").GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    const glm::vec3 wall = renderer->sharedMaterial()->color();
    EXPECT_GT(shot.Share(520, 260, 760, 460, [&](glm::vec3 c) { return SameHue(c, wall); }), 0.97)
        << runner_->elapsed();
}

// Turned to face the dusty machine, the crosshair just over it (so it does not
// glow): it is drawn where the camera projects its middle.
TEST_F(ScreenshotTest, TheDustyMachineIsDrawnWhereTheCameraProjectsIt) {
    const Picture shot = Play("GamePlay", 3,
                              "0.5 axis Mouse X -0.072\n0.5 axis Mouse Y 0.01\n0.6 axis Mouse X 0\n0.6 axis Mouse Y 0\n");
    engine::GameObject& machine = Find("Dusty Machine");
    const glm::vec3 dust = machine.GetComponent<engine::MeshRenderer>()->sharedMaterial()->color();
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 screen = camera->WorldToScreenPoint(machine.transform().position());
    ASSERT_GT(screen.z, 0) << "the machine is behind the camera";
    const glm::ivec2 at = shot.FromReference(glm::vec2(screen) * (1920.0f / static_cast<float>(camera->pixelWidth())));
    ASSERT_TRUE(at.x > 20 && at.x < shot.width - 20 && at.y > 20 && at.y < shot.height - 20) << at.x << "," << at.y;
    EXPECT_GT(shot.Share(at.x - 6, at.y - 6, at.x + 6, at.y + 6, [&](glm::vec3 c) { return SameHue(c, dust); }), 0.9);
}

// The clock reaches midnight 450 s after the 08:00 start (128 game seconds a second).
TEST_F(ScreenshotTest, NightIsDarkerThanNoon) {
    const Picture noon = Play("GamePlay", 112.5);
    const Picture night = Play("GamePlay", 450);
    // The whole view, HUD and all, and the sky alone.
    EXPECT_LT(night.Luminance(0, 0, night.width, night.height), noon.Luminance(0, 0, noon.width, noon.height) * 0.7f);
    EXPECT_LT(night.Luminance(640, 0, 800, 6), noon.Luminance(640, 0, 800, 6) * 0.5f);
}

// The menu's first panel: the play button stands at its rectangle.
TEST_F(ScreenshotTest, TheMainMenuShowsItsPlayButtonAtItsRectangle) {
    const Picture shot = Play("MainMenu", 1);
    const engine::RectTransform& rect = RectOf("Button_Play");
    const glm::vec3 face = glm::vec3(Find("Button_Play").GetComponent<engine::Image>()->color);
    const glm::ivec2 min = shot.FromReference(engine::ReferenceRectOf(rect).center + glm::vec2(-engine::ReferenceRectOf(rect).size.x, engine::ReferenceRectOf(rect).size.y) * 0.5f);
    const glm::ivec2 max = shot.FromReference(engine::ReferenceRectOf(rect).center + glm::vec2(engine::ReferenceRectOf(rect).size.x, -engine::ReferenceRectOf(rect).size.y) * 0.5f);
    // Its face, label aside, fills the rectangle and stops at its edges.
    EXPECT_GT(shot.Share(min.x + 2, min.y + 2, max.x - 2, max.y - 2, [&](glm::vec3 c) { return Near(c, face, 0.1f); }),
              0.8);
    EXPECT_FALSE(Near(shot.At(min.x - 4, (min.y + max.y) / 2), face, 0.1f));
    EXPECT_FALSE(Near(shot.At((min.x + max.x) / 2, max.y + 4), face, 0.1f));
}

} // namespace
