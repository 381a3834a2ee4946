/*
 * Paints the logo, the title and the sunset in code and hands them over as 8-bit RGBA images.
 * DrawPicture makes a Canvas of fixed size, has the Draw functions layer shapes on it from back to
 * front, and lets Finish convert the result. Shapes are signed distance functions, negative
 * inside, which Fill turns into antialiased coverage. Lettering is the exception: FreeType renders
 * it into a coverage buffer that is blended in twice, as rim and as face. Canvas coordinates are
 * pixels with y growing downwards.
 */
#include "platform/render/picture_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <glm/glm.hpp>

#include "engine/log.h"

namespace platform {

namespace {

constexpr glm::vec3 kGold = {1.0f, 0.78f, 0.2f};
constexpr glm::vec3 kNavy = {0.09f, 0.16f, 0.32f};
constexpr glm::vec3 kInk = {0.04f, 0.05f, 0.08f};
constexpr glm::vec3 kLawn = {0.3f, 0.75f, 0.35f};
constexpr const char* kLetteringFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kGameName = "CARETAKER";

// Drawn with row 0 at the top; Finish turns it the way textures are read.
struct Canvas {
    int width;
    int height;
    std::vector<glm::vec4> pixels; // straight alpha

    Canvas(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), glm::vec4(0)) {}

    // Lays a colour over what is there, weighting the old colour by its own alpha because the
    // pixels aren't premultiplied. Alpha 0.5 over alpha 0.5 gives 0.75, with the new colour
    // counting two thirds. Returning early on zero alpha also keeps the division by `a` away from
    // zero on an empty pixel.
    void Blend(int x, int y, glm::vec3 colour, float alpha) {
        if (x < 0 || y < 0 || x >= width || y >= height || alpha <= 0) return;
        glm::vec4& p = pixels[static_cast<std::size_t>(y * width + x)];
        const float a = alpha + p.a * (1 - alpha);
        const glm::vec3 rgb = (colour * alpha + glm::vec3(p) * p.a * (1 - alpha)) / a;
        p = glm::vec4(rgb, a);
    }

    // Every pixel whose centre's coverage `inside` gives, antialiased over about one pixel.
    template <typename Distance> void Fill(glm::vec3 colour, Distance signedDistance) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const float d = signedDistance(glm::vec2(x + 0.5f, y + 0.5f));
                // The distance is in pixels: -0.5 or less covers fully, 0 on the edge covers half,
                // 0.5 or more not at all. A distance function in another scale would blur or
                // harden the edge.
                Blend(x, y, colour, std::clamp(0.5f - d, 0.0f, 1.0f));
            }
    }

    void Finish(GeneratedImage& image) const {
        image.width = width;
        image.height = height;
        image.rgba.assign(static_cast<std::size_t>(width * height) * 4, 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const glm::vec4 p = glm::clamp(pixels[static_cast<std::size_t>(y * width + x)], 0.0f, 1.0f);
                // Rows are flipped here: in an image 256 high, canvas row 0 lands in row 255.
                std::uint8_t* out = &image.rgba[static_cast<std::size_t>((height - 1 - y) * width + x) * 4];
                for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(std::lround(p[i] * 255));
            }
    }
};

float Circle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

// `q` is how far the point lies beyond each pair of sides. Outside, the positive parts make the
// distance: 3 past one side and 4 past the other gives 5. Inside, the first term is zero and the
// nearer side gives a negative value.
float Box(glm::vec2 p, glm::vec2 min, glm::vec2 max) {
    const glm::vec2 c = (min + max) * 0.5f;
    const glm::vec2 h = (max - min) * 0.5f;
    const glm::vec2 q = glm::abs(p - c) - h;
    return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f);
}

// A roof: the triangle over `base` (its left and right ends) up to `apex`.
float Roof(glm::vec2 p, glm::vec2 left, glm::vec2 right, glm::vec2 apex) {
    // The normal points out of the triangle only when the corners are taken in the order left,
    // apex, right with y downwards; swapping two of them turns the shape inside out.
    auto edge = [&](glm::vec2 a, glm::vec2 b) {
        const glm::vec2 n = glm::normalize(glm::vec2(b.y - a.y, a.x - b.x));
        return glm::dot(p - a, n);
    };
    // Inside means behind all three edges, so the largest distance decides.
    return std::max({edge(left, apex), edge(apex, right), edge(right, left)});
}

// The emblem in a square of `side` at `origin`: a gold ring round a navy
// disc, a white pavilion on a green lawn in it.
void DrawEmblem(Canvas& canvas, glm::vec2 origin, float side) {
    const glm::vec2 c = origin + side * 0.5f;
    const float r = side * 0.47f;
    // Offsets below are in 256ths of the side, so the emblem scales as a whole: at side 240 the
    // roof's half width of 78 becomes about 73 pixels.
    const float u = side / 256.0f;
    canvas.Fill(kInk, [&](glm::vec2 p) { return Circle(p, c + glm::vec2(0, 3 * u), r); }); // shadow
    canvas.Fill(kGold, [&](glm::vec2 p) { return Circle(p, c, r); });
    canvas.Fill(kNavy, [&](glm::vec2 p) { return Circle(p, c, r * 0.84f); });
    // The lawn: the disc's lower part.
    canvas.Fill(kLawn, [&](glm::vec2 p) { return std::max(Circle(p, c, r * 0.84f), (c.y + 52 * u) - p.y); });
    const glm::vec3 white = {0.97f, 0.97f, 0.95f};
    canvas.Fill(white, [&](glm::vec2 p) {
        return Roof(p, c + glm::vec2(-78, -8) * u, c + glm::vec2(78, -8) * u, c + glm::vec2(0, -70) * u);
    });
    canvas.Fill(white, [&](glm::vec2 p) { return Box(p, c + glm::vec2(-56, -10) * u, c + glm::vec2(56, 56) * u); });
    // The door and two windows, cut in navy.
    canvas.Fill(kNavy, [&](glm::vec2 p) { return Box(p, c + glm::vec2(-14, 16) * u, c + glm::vec2(14, 56) * u); });
    // Each window is 18 wide, so they span -40 to -22 and 22 to 40, mirrored about the door.
    for (float x : {-40.0f, 22.0f})
        canvas.Fill(kNavy, [&](glm::vec2 p) { return Box(p, c + glm::vec2(x, 6) * u, c + glm::vec2(x + 18, 26) * u); });
    // A sun over the roof.
    canvas.Fill(kGold, [&](glm::vec2 p) { return Circle(p, c + glm::vec2(52, -62) * u, 16 * u); });
}

// The game's name in bold capitals, fitted into `box`, gold with a dark rim.
void DrawLettering(Canvas& canvas, glm::vec2 min, glm::vec2 max) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face is opened only if the library started; on failure just the library, if there is
    // one, needs releasing.
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, kLetteringFont, 0, &face) != 0) {
        engine::Log::Warning(std::string("No font at '") + kLetteringFont + "'; the title shows its emblem alone");
        if (library) FT_Done_FreeType(library);
        return;
    }
    const std::string text = kGameName;
    // Measure at a trial size, then set the size that fills the box's width.
    auto measure = [&](int pixels) {
        // Width 0 tells FreeType to use the height for both. Advances come in 64ths of a pixel.
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
        float width = 0;
        for (char ch : text)
            if (FT_Load_Char(face, static_cast<unsigned char>(ch), FT_LOAD_DEFAULT) == 0) width += face->glyph->advance.x / 64.0f;
        return width;
    };
    const float boxWidth = max.x - min.x;
    const float boxHeight = max.y - min.y;
    // Width grows about in step with size: a name 800 wide at size 100 needs 93 for a box 744
    // wide. The box's height sets the other limit, and the floor of 1 prevents dividing by zero if
    // no letter loads.
    int pixels = static_cast<int>(std::min(boxHeight * 0.9f, 100.0f * boxWidth / std::max(1.0f, measure(100))));
    // Measuring again gives the width for centring, and also leaves the face set to the final
    // size, which the rendering loop relies on.
    const float width = measure(pixels);
    // Coverage of the words, row 0 at the top of the canvas.
    std::vector<float> ink(static_cast<std::size_t>(canvas.width * canvas.height), 0.0f);
    float penX = min.x + (boxWidth - width) * 0.5f;
    // Puts the baseline below the middle by half a capital's height, taken as 0.72 of the size.
    const float baseline = min.y + boxHeight * 0.5f + pixels * 0.36f;
    for (char ch : text) {
        if (FT_Load_Char(face, static_cast<unsigned char>(ch), FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot g = face->glyph;
        for (unsigned row = 0; row < g->bitmap.rows; ++row)
            for (unsigned column = 0; column < g->bitmap.width; ++column) {
                const int x = static_cast<int>(penX) + g->bitmap_left + static_cast<int>(column);
                // `bitmap_top` counts upwards from the baseline, hence the minus.
                const int y = static_cast<int>(baseline) - g->bitmap_top + static_cast<int>(row);
                if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) continue;
                // Bitmap rows lie `pitch` bytes apart, which need not equal the width.
                ink[static_cast<std::size_t>(y * canvas.width + x)] =
                    g->bitmap.buffer[static_cast<std::ptrdiff_t>(row) * g->bitmap.pitch + column] / 255.0f;
            }
        penX += g->advance.x / 64.0f;
    }
    // The glyph slot belongs to the face, but the coverage is already copied into `ink`. The face
    // goes before its library.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    // A dark rim a few pixels wide under the gold, so it reads on any ground.
    const int rim = std::max(2, pixels / 24);
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            // Takes the strongest ink within a circle of radius `rim`, which swells the letters by
            // that much. The work grows with the square of the rim: at 3, 49 samples for every
            // canvas pixel.
            float around = 0;
            for (int dy = -rim; dy <= rim; ++dy)
                for (int dx = -rim; dx <= rim; ++dx) {
                    const int sx = x + dx;
                    const int sy = y + dy;
                    if (dx * dx + dy * dy > rim * rim || sx < 0 || sy < 0 || sx >= canvas.width || sy >= canvas.height) continue;
                    around = std::max(around, ink[static_cast<std::size_t>(sy * canvas.width + sx)]);
                }
            canvas.Blend(x, y, kInk, around);
        }
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            // Lighter at the top of the letters, deeper gold at their foot.
            const float t = std::clamp((y - min.y) / boxHeight, 0.0f, 1.0f);
            // Drawn after the whole rim, so the gold covers its middle and only the swollen border
            // stays dark.
            canvas.Blend(x, y, glm::mix(glm::vec3(1.0f, 0.9f, 0.45f), kGold * 0.9f, t), ink[static_cast<std::size_t>(y * canvas.width + x)]);
        }
}

void DrawSunset(Canvas& canvas) {
    const float w = static_cast<float>(canvas.width);
    const float h = static_cast<float>(canvas.height);
    const float horizon = h * 0.62f;
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            glm::vec3 colour;
            if (y < horizon) {
                const float t = y / horizon;
                // Squaring `t` holds the violet longer: halfway down the sky the mix is only a
                // quarter orange.
                colour = glm::mix(glm::vec3(0.28f, 0.16f, 0.45f), glm::vec3(1.0f, 0.55f, 0.25f), t * t);
            } else {
                const float t = (y - horizon) / (h - horizon);
                colour = glm::mix(glm::vec3(0.2f, 0.18f, 0.4f), glm::vec3(0.06f, 0.1f, 0.25f), t);
            }
            canvas.Blend(x, y, colour, 1);
        }
    const glm::vec2 sun = {w * 0.5f, horizon};
    // The larger of the two distances intersects the shapes, keeping the part of the disc above
    // the horizon.
    canvas.Fill({1.0f, 0.85f, 0.35f}, [&](glm::vec2 p) { return std::max(Circle(p, sun, w * 0.2f), p.y - horizon); });
    // The sun's road on the water: bars that narrow towards the viewer's feet.
    for (int i = 0; i < 6; ++i) {
        // Dividing by 6.5 keeps the sixth bar on the canvas: at height 256 it starts near 241.5
        // and is 4 tall. Half widths shrink from 0.16 to 0.06 of the canvas width.
        const float y = horizon + 8 + i * (h - horizon) / 6.5f;
        const float half = w * (0.16f - i * 0.02f);
        canvas.Fill({1.0f, 0.7f, 0.3f}, [&](glm::vec2 p) { return Box(p, {sun.x - half, y}, {sun.x + half, y + 4}); });
    }
}

} // namespace

void DrawPicture(DrawnPicture picture, GeneratedImage& image) {
    switch (picture) {
    case DrawnPicture::Logo: {
        Canvas canvas(256, 256);
        DrawEmblem(canvas, {0, 0}, 256);
        return canvas.Finish(image);
    }
    case DrawnPicture::Title: {
        Canvas canvas(1024, 256);
        DrawEmblem(canvas, {8, 8}, 240);
        // The emblem ends at x = 248, leaving a gap of 24 before the lettering's box. If the font
        // can't be opened, the canvas is still finished with the emblem on it.
        DrawLettering(canvas, {272, 24}, {1016, 232});
        return canvas.Finish(image);
    }
    case DrawnPicture::Sunset: {
        Canvas canvas(256, 256);
        DrawSunset(canvas);
        return canvas.Finish(image);
    }
    }
}

} // namespace platform
