#include "tests/screen/screen_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace screen_check {

bool Visible(const UiElement& element) { return element.color.a > kVisibleAlpha && !element.clip.Empty(); }

double RelativeLuminance(glm::vec3 srgb) {
    auto linear = [](double c) {
        c = std::clamp(c, 0.0, 1.0);
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(srgb.r) + 0.7152 * linear(srgb.g) + 0.0722 * linear(srgb.b);
}

double ContrastRatio(glm::vec3 a, glm::vec3 b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

glm::vec3 ChannelMedian(std::vector<glm::vec3> colours) {
    glm::vec3 median(0);
    const std::size_t middle = colours.size() / 2;
    for (int channel = 0; channel < 3; ++channel) {
        std::nth_element(colours.begin(), colours.begin() + static_cast<std::ptrdiff_t>(middle), colours.end(),
                         [channel](const glm::vec3& a, const glm::vec3& b) { return a[channel] < b[channel]; });
        median[channel] = colours[middle][channel];
    }
    return median;
}

bool CentreInside(const Box& box, float x, float y) { return x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1; }

} // namespace

// Where the background is measured: the pixels of the glyph box, plus a ring
// kBackgroundRing pixels wide around it where the ring is still inside the
// text's own rectangle, all within its mask and the picture. Between the
// strokes most of a glyph box is background; the ring adds pure background
// where the rectangle is larger than the glyphs (short labels, heavy faces).
//
// Which of those pixels are background: two clusters, one centre pinned. The
// glyph centre is the text's colour as it shows, composited at its alpha over
// the current background estimate; the background centre starts at the pixel
// farthest from the text's colour. Each pixel joins the centre it is nearer
// to, the background becomes the per-channel median of its cluster, and the
// split is redone until it settles. A median, not a mean, so antialiased
// stroke edges (half-way colours) and a stray icon pixel in the ring do not
// drag the estimate towards the text. When every pixel is the text's colour
// (white on white) the background cluster is empty and the median of all
// pixels is taken: the text's own colour, a contrast of 1.
//
// Over a busy picture this finds the part of it least like the text; a text
// unreadable over only some of a photograph may pass.
bool MeasureTextColours(const UiElement& text, const Picture& screenshot, TextColours& colours) {
    const Box quad = Bounds(text.quad);
    const Box window{0, 0, static_cast<float>(screenshot.width), static_cast<float>(screenshot.height)};
    const Box glyphs = Intersection(text.textBounds, text.clip);
    const Box area = Intersection(Intersection(text.textBounds.Inflated(kBackgroundRing), text.clip), window);
    if (glyphs.Empty() || area.Empty()) return false;

    std::vector<glm::vec3> samples;
    const int xEnd = static_cast<int>(std::ceil(area.x1));
    const int yEnd = static_cast<int>(std::ceil(area.y1));
    for (int y = static_cast<int>(std::floor(area.y0)); y < yEnd; ++y)
        for (int x = static_cast<int>(std::floor(area.x0)); x < xEnd; ++x) {
            const float cx = static_cast<float>(x) + 0.5f;
            const float cy = static_cast<float>(y) + 0.5f;
            if (!CentreInside(area, cx, cy)) continue;
            if (CentreInside(glyphs, cx, cy) || CentreInside(quad, cx, cy)) samples.push_back(screenshot.At(x, y));
        }
    colours.samples = static_cast<int>(samples.size());
    if (colours.samples < kMinContrastSamples) return false;

    const glm::vec3 ink = glm::clamp(glm::vec3(text.color), glm::vec3(0), glm::vec3(1));
    const float alpha = std::clamp(text.color.a, 0.0f, 1.0f);
    glm::vec3 background = *std::max_element(samples.begin(), samples.end(), [&](const glm::vec3& a, const glm::vec3& b) {
        return glm::distance(a, ink) < glm::distance(b, ink);
    });
    // Two or three rounds settle a real picture; the cap ends one that flips
    // between two splits.
    for (int round = 0; round < 8; ++round) {
        const glm::vec3 shown = alpha * ink + (1.0f - alpha) * background;
        std::vector<glm::vec3> cluster;
        for (const glm::vec3& p : samples)
            if (glm::distance(p, background) < glm::distance(p, shown)) cluster.push_back(p);
        const glm::vec3 next = ChannelMedian(cluster.empty() ? samples : cluster);
        if (next == background) break;
        background = next;
    }
    colours.background = background;
    colours.glyphs = alpha * ink + (1.0f - alpha) * background;
    return true;
}

} // namespace screen_check

namespace {

using namespace screen_check;

std::string Format(const Box& box) {
    char text[96];
    std::snprintf(text, sizeof text, "[%g, %g, %g, %g]", box.x0, box.y0, box.x1, box.y1);
    return text;
}

// `text "Title" (#4 in "Panel_Menu"): "Welcome back"`: the kind, the name, the
// place in drawing order (names repeat), the parent and a text's words.
std::string Describe(const UiElement& element, std::size_t order) {
    std::string description = element.kind + " \"" + element.name + "\" (#" + std::to_string(order);
    if (!element.parent.empty()) description += " in \"" + element.parent + "\"";
    description += ")";
    if (element.IsText()) {
        constexpr std::size_t kShown = 40;
        description += ": \"" + element.text.substr(0, kShown) + (element.text.size() > kShown ? "...\"" : "\"");
    }
    return description;
}

bool IsStandInPicture(const UiElement& element) { return element.picture.rfind("pattern:", 0) == 0; }

// A control's picture may be its own or that of an image on it.
bool HasPicture(const std::vector<UiElement>& elements, std::size_t control) {
    if (!elements[control].sprite.empty()) return true;
    for (std::size_t j = control + 1; j < elements.size(); ++j)
        if (elements[j].parent == elements[control].name && !elements[j].sprite.empty() && Visible(elements[j])) return true;
    return false;
}

bool HasWords(const UiElement& element) {
    return element.IsText() && !element.textBounds.Empty() &&
           element.text.find_first_not_of(" \t\r\n") != std::string::npos;
}

void CheckSpill(const UiElement& text, const std::string& name, std::vector<std::string>& faults) {
    const Box quad = Bounds(text.quad);
    if (!quad.Contains(text.textBounds, kSpillTolerance))
        faults.push_back(name + ": the text spills out of its rectangle: glyphs " + Format(text.textBounds) +
                         ", rectangle " + Format(quad));
    // A mask narrower than the rectangle cuts what reaches past it.
    const bool masked = !text.clip.Contains(quad, kSpillTolerance);
    if (masked && !text.clip.Contains(text.textBounds, kSpillTolerance))
        faults.push_back(name + ": the text is cut by its mask: glyphs " + Format(text.textBounds) +
                         ", visible " + Format(text.clip));
}

void CheckContrast(const UiElement& text, const std::string& name, const Picture& screenshot,
                   std::vector<std::string>& faults) {
    TextColours colours;
    if (!MeasureTextColours(text, screenshot, colours)) return;
    const double ratio = ContrastRatio(colours.glyphs, colours.background);
    const double needed = text.fontSize >= kLargeFontSize ? kMinContrastLarge : kMinContrast;
    if (ratio >= needed) return;
    char numbers[200];
    std::snprintf(numbers, sizeof numbers,
                  ": too little contrast to read: %.2f:1 where %.1f:1 is needed at %g px (text [%.2f, %.2f, %.2f] "
                  "over background [%.2f, %.2f, %.2f])",
                  ratio, needed, text.fontSize, colours.glyphs.r, colours.glyphs.g, colours.glyphs.b,
                  colours.background.r, colours.background.g, colours.background.b);
    faults.push_back(name + numbers);
}

} // namespace

std::vector<std::string> CheckScreen(const std::vector<UiElement>& elements, const Picture& screenshot) {
    std::vector<std::string> faults;
    const bool havePicture = screenshot.width > 0 && screenshot.height > 0 &&
                             screenshot.rgba.size() == static_cast<std::size_t>(screenshot.width) * screenshot.height * 4;
    if (!havePicture)
        faults.push_back("the screenshot is empty or malformed (" + std::to_string(screenshot.width) + "x" +
                         std::to_string(screenshot.height) + "): contrast and off-screen elements cannot be checked");
    const Box window{0, 0, static_cast<float>(screenshot.width), static_cast<float>(screenshot.height)};

    for (std::size_t i = 0; i < elements.size(); ++i) {
        const UiElement& element = elements[i];
        if (!Visible(element)) continue;
        const std::string name = Describe(element, i);
        if (HasWords(element)) {
            CheckSpill(element, name, faults);
            // A covered text's pixels are those of what covers it.
            if (havePicture && !element.covered) CheckContrast(element, name, screenshot, faults);
        }
        if (element.covered) continue;
        if ((element.kind == "button" || element.kind == "toggle") && element.label.empty() && !HasPicture(elements, i))
            faults.push_back(name + ": a " + element.kind + " with neither a label nor a picture");
        if (IsStandInPicture(element))
            faults.push_back(name + ": shows the stand-in pattern of \"" + element.picture.substr(8) + "\" where a picture belongs (sprite \"" +
                             element.sprite + "\")");
        const Box bounds = Bounds(element.quad);
        if (havePicture && bounds.Area() > 0) {
            const float outside = 1.0f - Intersection(bounds, window).Area() / bounds.Area();
            if (outside > kMaxOffScreenShare)
                faults.push_back(name + ": " + std::to_string(static_cast<int>(std::lround(outside * 100))) +
                                 "% of it lies off screen: " + Format(bounds) + " in a " +
                                 std::to_string(screenshot.width) + "x" + std::to_string(screenshot.height) +
                                 " window");
        }
    }

    // Overlap counts what is left of each glyph box after its mask: a row
    // scrolled under a mask hides nothing behind it.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const UiElement& a = elements[i];
        if (!Visible(a) || a.covered || !HasWords(a)) continue;
        for (std::size_t j = i + 1; j < elements.size(); ++j) {
            const UiElement& b = elements[j];
            if (!Visible(b) || b.covered || !HasWords(b)) continue;
            const Box shared = Intersection(Intersection(a.textBounds, a.clip), Intersection(b.textBounds, b.clip));
            if (shared.Area() > kOverlapArea)
                faults.push_back(Describe(a, i) + " and " + Describe(b, j) + ": the texts are drawn over each other in " +
                                 Format(shared));
        }
    }

    // A notice and its panel must both show for one to hide the other.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const UiElement& notice = elements[i];
        if (notice.owner.empty() || !Visible(notice)) continue;
        for (std::size_t j = i + 1; j < elements.size(); ++j) {
            const UiElement& panel = elements[j];
            if (panel.name != notice.owner || !Visible(panel)) continue;
            if (Intersection(Bounds(notice.quad), Bounds(panel.quad)).Area() > 0)
                faults.push_back(Describe(notice, i) + ": drawn under the panel it belongs to, " + Describe(panel, j));
        }
    }
    return faults;
}
