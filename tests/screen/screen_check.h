#pragma once
// Checks a UI report against the screenshot taken at the same moment for what
// a player would call broken: text spilling out of its box or its mask, texts
// drawn over each other, text too faint to read, a button that says nothing,
// something meant to be seen lying off screen, a notice under its own panel,
// a stand-in pattern where a picture belongs.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "tests/platform/picture.h"
#include "tests/screen/ui_report.h"

namespace screen_check {

// Below this alpha an element is not seen.
constexpr float kVisibleAlpha = 0.01f;
// How far, in pixels, laid-out glyphs may reach past their rectangle or mask
// (rounding of glyph positions).
constexpr float kSpillTolerance = 1.0f;
// Two texts' glyph boxes sharing more than this many square pixels overlap.
constexpr float kOverlapArea = 2.0f;
// WCAG 2 contrast minimums: normal text, and large text from kLargeFontSize
// on-screen pixels up.
constexpr double kMinContrast = 4.5;
constexpr double kMinContrastLarge = 3.0;
constexpr float kLargeFontSize = 24.0f;
// The ring around a glyph box also sampled for its background, inside the quad.
constexpr int kBackgroundRing = 2;
// Fewer sampled pixels than this and a text's contrast is not judged.
constexpr int kMinContrastSamples = 4;
// More than this share of an element's bounds outside the window is off screen.
constexpr float kMaxOffScreenShare = 0.5f;

// Alpha above kVisibleAlpha and something left after masks.
bool Visible(const UiElement& element);

// WCAG 2 relative luminance of an sRGB colour (0..1 channels) and the contrast
// ratio of two colours, 1 to 21.
double RelativeLuminance(glm::vec3 srgb);
double ContrastRatio(glm::vec3 a, glm::vec3 b);

// The colour behind a text's glyphs in `screenshot`, and the colour the glyphs
// show as (the text's colour over that background at the text's alpha).
// False when too few pixels of the text are on the picture to tell.
struct TextColours {
    glm::vec3 background{0};
    glm::vec3 glyphs{0};
    int samples = 0;
};
bool MeasureTextColours(const UiElement& text, const Picture& screenshot, TextColours& colours);

} // namespace screen_check

// One readable message per fault, each naming the elements involved; empty
// when the screen passes. `elements` are in drawing order, as reported.
std::vector<std::string> CheckScreen(const std::vector<UiElement>& elements, const Picture& screenshot);
