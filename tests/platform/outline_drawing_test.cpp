// The mark of the open tab: an outline of its colour drawn around the tab,
// and only around the open one, as the player sees it in the screenshot.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "tests/screen/screen_capture.h"

namespace {

std::string Timeline(const char* moment) {
    std::ifstream file(std::filesystem::path(CARETAKER_EXAMPLES) / "screens" / (std::string(moment) + ".timeline"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool Gold(glm::vec3 c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.45f; }

// The share of gold pixels on a ring just outside the element's bounds.
double GoldAround(const ScreenCapture& capture, const std::string& name) {
    for (const UiElement& e : capture.elements) {
        if (e.name != name) continue;
        const Box b = Bounds(e.quad);
        int gold = 0;
        int all = 0;
        auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < capture.screenshot.width && y < capture.screenshot.height; };
        // A point of the ring counts when it or its outward neighbour is gold:
        // the border is under 3 pixels wide at this size.
        auto sample = [&](int x, int y, int dx, int dy) {
            if (!inside(x, y) || !inside(x + dx, y + dy)) return;
            ++all;
            if (Gold(capture.screenshot.At(x, y)) || Gold(capture.screenshot.At(x + dx, y + dy))) ++gold;
        };
        const int x0 = static_cast<int>(b.x0), x1 = static_cast<int>(b.x1), y0 = static_cast<int>(b.y0),
                  y1 = static_cast<int>(b.y1);
        for (int x = x0 + 4; x < x1 - 4; x += 4) {
            sample(x, y0 - 1, 0, -1);
            sample(x, y1, 0, 1);
        }
        for (int y = y0 + 4; y < y1 - 4; y += 4) {
            sample(x0 - 1, y, -1, 0);
            sample(x1, y, 1, 0);
        }
        return all ? static_cast<double>(gold) / all : 0;
    }
    ADD_FAILURE() << name << " is not in the report";
    return 0;
}

TEST(OutlineDrawingTest, TheOpenTabIsMarkedAndTheOtherIsNot) {
    for (const auto& [moment, open, closed] : {std::tuple{"shop-decorations", "Tab_Decoration", "Tab_Poster"},
                                               std::tuple{"shop-posters", "Tab_Poster", "Tab_Decoration"}}) {
        TempDir dir;
        ScreenMoment at;
        at.timeline = Timeline(moment);
        at.seconds = 19.5;
        const ScreenCapture capture = CaptureScreen(dir, at);
        ASSERT_TRUE(capture.Ok()) << capture.error;
        EXPECT_GT(GoldAround(capture, open), 0.8) << moment << ": the open tab's mark";
        EXPECT_LT(GoldAround(capture, closed), 0.1) << moment << ": no mark on the other";
    }
}

} // namespace
