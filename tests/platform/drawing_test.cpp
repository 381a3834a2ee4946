// What steers the player, on screenshots: the outline of the item under the
// crosshair, the guide line, the target arrow, the map's view from above and
// the rain.

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/ui/reference_rect.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/rect_transform.h"
#include "game/player/outline_effect.h"
#include "platform/render/picture_catalog.h"
#include "platform/render/texture_pattern.h"
#include "tests/platform/picture.h"
#include "tests/platform/screenshot_fixture.h"

namespace {

using DrawingTest = ScreenshotTest;

constexpr const char* kFaceTheMachine = "0.5 axis Mouse X -0.072\n0.6 axis Mouse X 0\n";

// A world point in the picture's pixels (the screen is the picture's size).
glm::ivec2 OnPicture(const engine::Camera& camera, glm::vec3 world, const Picture& shot) {
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    const float scale = static_cast<float>(shot.width) / static_cast<float>(camera.pixelWidth());
    return {static_cast<int>(screen.x * scale), shot.height - 1 - static_cast<int>(screen.y * scale)};
}

// Down the picture's column `x` from under the HUD's top row to the first
// pixel that is not sky: the top edge of what stands there.
int FirstBelowTheSky(const Picture& shot, int x, int from = 60) {
    for (int y = from; y < shot.height; ++y)
        if (!IsSky(shot.At(x, y))) return y;
    return shot.height;
}

// Faced, the machine under the crosshair has a line of its glow colour along
// its top edge; with the crosshair lifted just over it, its edge is its own.
TEST_F(DrawingTest, TheMachineUnderTheCrosshairIsOutlinedAndNotOnceTheViewTurnsAway) {
    struct Case {
        const char* timeline;
        bool outlined;
    };
    const Case cases[] = {
        {kFaceTheMachine, true},
        {"0.5 axis Mouse X -0.072\n0.5 axis Mouse Y 0.01\n0.6 axis Mouse X 0\n0.6 axis Mouse Y 0\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeline);
        const Picture shot = Play("GamePlay", 3, c.timeline);
        engine::GameObject& machine = Find("Dusty Machine");
        const auto* effect = machine.GetComponent<Corvane::OutlineEffect>();
        ASSERT_NE(effect, nullptr);
        ASSERT_EQ(effect->IsOutlined(), c.outlined);
        const glm::vec3 glow = glm::vec3(effect->endColor);

        const engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        const glm::ivec2 middle = OnPicture(*camera, machine.transform().position(), shot);
        // Beside the crosshair and the prompt, on three columns.
        for (const int dx : {-80, 60, 100}) {
            const int x = middle.x + dx;
            const int top = FirstBelowTheSky(shot, x);
            ASSERT_LT(top, shot.height - 4) << "column " << x;
            int lined = 0;
            for (int y = top; y < top + 3; ++y) lined += Near(shot.At(x, y), glow, 0.1f) ? 1 : 0;
            if (c.outlined) EXPECT_GE(lined, 2) << "column " << x << " from row " << top;
            else EXPECT_EQ(lined, 0) << "column " << x << " from row " << top;
        }
    }
}

// Looking down the first task's way: the ribbon runs from the player's feet
// towards the guide point, in the line's colour and as wide as the line.
TEST_F(DrawingTest, TheGuideLineIsDrawnFromThePlayerTowardsTheTarget) {
    const Picture shot = Play("GamePlay", 3,
                              "0.5 axis Mouse X -0.072\n0.5 axis Mouse Y -0.05\n0.6 axis Mouse X 0\n0.6 axis Mouse Y 0\n");
    const auto* line = Find("GuideLine").GetComponent<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    ASSERT_GE(line->positionCount(), 2);
    const glm::vec3 colour = glm::vec3(line->sharedMaterial()->color());
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);

    const glm::vec3 from = line->GetPosition(0);
    const glm::vec3 to = line->GetPosition(line->positionCount() - 1);
    int checked = 0;
    for (float t = 0; t <= 1; t += 0.02f) {
        const glm::vec3 point = glm::mix(from, to, t);
        const glm::ivec2 at = OnPicture(*camera, point, shot);
        // Below the prompt and the buttons, above the foot of the view.
        if (at.y < 650 || at.y > shot.height - 10 || at.x < 10 || at.x > shot.width - 10) continue;
        ++checked;
        EXPECT_TRUE(Near(shot.At(at.x, at.y), colour, 0.1f))
            << "at " << t << " of the line, " << at.x << "," << at.y << ": " << shot.At(at.x, at.y).r << " "
            << shot.At(at.x, at.y).g << " " << shot.At(at.x, at.y).b;
        // As wide as the line there: the ribbon turns to face the eye, which looks down on it.
        const glm::vec3 across = glm::normalize(glm::cross(to - from, glm::vec3(0, 1, 0))) * (line->startWidth * 0.5f);
        const int expected = std::abs(OnPicture(*camera, point + across, shot).x - OnPicture(*camera, point - across, shot).x);
        int left = at.x;
        while (left > 0 && Near(shot.At(left - 1, at.y), colour, 0.1f)) --left;
        int right = at.x;
        while (right < shot.width - 1 && Near(shot.At(right + 1, at.y), colour, 0.1f)) ++right;
        EXPECT_NEAR(right - left + 1, expected, std::max(4, expected / 5)) << "at " << t << " of the line";
        EXPECT_TRUE(IsGrass(shot.At(std::max(0, left - 30), at.y)));
    }
    EXPECT_GE(checked, 3) << "the line is not in view";
}

// Turned so the task's marker is behind the player and to one side: the
// arrow is drawn on the screen's edge, in the arrow picture's colour.
TEST_F(DrawingTest, TheTargetArrowSitsAtTheScreenEdgeWhenTheTargetIsBehind) {
    const Picture shot = Play("GamePlay", 3, "0.5 axis Mouse X 0.1\n0.6 axis Mouse X 0\n");
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const auto& drawn = engine::GUI::Drawn();
    ASSERT_EQ(drawn.size(), 1u) << "no arrow drawn";
    ASSERT_TRUE(drawn[0].texture);
    const auto* marker = Find("Main Camera").GetComponent<engine::Camera>();
    ASSERT_NE(marker, nullptr);

    const float scale = static_cast<float>(shot.width) / static_cast<float>(camera->pixelWidth());
    const glm::vec2 centre = drawn[0].Center() * scale;
    const float half = drawn[0].rect.width * 0.5f * scale;
    const float toEdge = std::min({centre.x, centre.y, shot.width - centre.x, shot.height - centre.y});
    EXPECT_NEAR(toEdge, half, 2.0f) << centre.x << "," << centre.y;

    const platform::CatalogPicture* picture = platform::FindCatalogPicture(drawn[0].texture->name);
    ASSERT_NE(picture, nullptr) << drawn[0].texture->name << " is no picture";
    const glm::vec3 arrow = picture->icon.colour;
    const int r = static_cast<int>(half * 0.6f);
    const glm::ivec2 c = glm::ivec2(centre);
    // An arrow, not a square: its stroke covers about an eighth of the box round its middle.
    EXPECT_GT(shot.Share(c.x - r, c.y - r, c.x + r, c.y + r, [&](glm::vec3 p) { return Near(p, arrow, 0.12f); }), 0.1);
}

// M opens the map: its image shows the ground from straight above (no sky),
// something of the complex on it, and the player's red mark at the middle.
TEST_F(DrawingTest, TheOpenMapShowsTheComplexFromAboveWithThePlayersMarker) {
    const Picture shot = Play("GamePlay", 3, "1.0 key down M\n1.1 key up M\n");
    const engine::RectTransform& rect = RectOf("MapView");
    const glm::ivec2 min = shot.FromReference(engine::ReferenceRectOf(rect).center + glm::vec2(-engine::ReferenceRectOf(rect).size.x, engine::ReferenceRectOf(rect).size.y) * 0.5f);
    const glm::ivec2 max = shot.FromReference(engine::ReferenceRectOf(rect).center + glm::vec2(engine::ReferenceRectOf(rect).size.x, -engine::ReferenceRectOf(rect).size.y) * 0.5f);
    auto share = [&](auto test) { return shot.Share(min.x + 4, min.y + 4, max.x - 4, max.y - 4, test); };

    EXPECT_GT(share(IsGrass), 0.4);
    // A view along the ground would have sky along its top (left of the zoom
    // buttons, whose blue face stands in the map's top-right corner).
    EXPECT_LT(shot.Share(min.x + 4, min.y + 4, max.x - 90, min.y + 40, IsSky), 0.01);
    EXPECT_GT(share([](glm::vec3 c) { return !IsGrass(c); }), 0.03) << "nothing of the complex";

    const glm::ivec2 middle = (min + max) / 2;
    const auto reddish = [](glm::vec3 c) { return c.r > c.g + 0.2f && c.r > c.b + 0.2f; };
    // The mark is an arrowhead, not a square: it covers less than half of the box round its middle.
    EXPECT_GT(shot.Share(middle.x - 8, middle.y - 8, middle.x + 8, middle.y + 8, reddish), 0.4);
    // Only there: the mark is not all over the map.
    EXPECT_LT(share(reddish), 0.05);
}

// The weather turning to rain draws falling streaks over the view, the same
// at the same game time; a dry run at that time has none.
TEST_F(DrawingTest, RainDrawsParticlesWhenTheWeatherTurnsToRain) {
    auto weather = [&](bool rain) {
        return PlayActing("GamePlay", 3, "", 1.0, [rain](Runner& runner) {
            engine::GameObject* object = runner.engine().FindActive("Rain");
            ASSERT_NE(object, nullptr);
            auto* effect = object->GetComponent<engine::ParticleSystem>();
            ASSERT_NE(effect, nullptr);
            // From dry, whatever the first weather draw of this run was.
            effect->Stop();
            if (rain) effect->Play();
        });
    };
    const Picture dry = weather(false);
    const Picture wet = weather(true);
    const Picture again = weather(true);

    // The open sky left of the lobby, under the HUD's bars and task card.
    const int x0 = 20, y0 = 180, x1 = 220, y1 = 300;
    int streaks = 0;
    int differences = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const glm::vec3 d = dry.At(x, y);
            const glm::vec3 w = wet.At(x, y);
            EXPECT_TRUE(IsSky(d)) << x << "," << y;
            // Paler than the sky behind.
            if (glm::dot(w - d, glm::vec3(1)) > 0.15f) ++streaks;
            if (w != again.At(x, y)) ++differences;
        }
    EXPECT_GT(streaks, 100);
    EXPECT_EQ(differences, 0);
}

} // namespace
