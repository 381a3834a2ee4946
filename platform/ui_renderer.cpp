/*
 * Turns the UI's objects into one list of coloured, textured triangles and draws it in batches.
 * Draw visits the objects, DrawObject emits each one's parts through Rect and Triangle, and these
 * append vertices and extend the current batch. Flush then uploads the list and draws it. This
 * happens twice a frame, for the canvases and then for OnGUI, with the shared lists cleared before
 * each pass because the two use different projections.
 */
#include "platform/ui_renderer.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "platform/texture_cache.h"
#include "platform/ui_pointer.h"
#include "platform/ui_walk.h"

namespace platform {

namespace {

const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGlyph;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
out float vGlyph;
void main() {
    vUv = aUv;
    vColor = aColor;
    vGlyph = aGlyph;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// All three corners of a triangle carry the same glyph flag, so it reaches the fragment as 0 or 1.
// For glyphs the red channel of the atlas is coverage and scales only the alpha; the colour is the
// vertex's own.
const char* const kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in float vGlyph;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    fragColor = vGlyph > 0.5 ? vec4(vColor.rgb, vColor.a * texel.r) : vColor * texel;
}
)";

constexpr std::size_t kInitialVertices = 16384;
constexpr float kLineSpacing = 1.2f;
constexpr int kRadialSteps = 48;
const glm::vec4 kCheckColor = {0.15f, 0.15f, 0.15f, 1};
const glm::vec4 kSliderFill = {0.3f, 0.65f, 1, 1};
const glm::vec4 kSliderHandle = {0.95f, 0.95f, 0.95f, 1};

// Decodes UTF-8; a broken sequence reads as '?'.
void Decode(const std::string& text, std::vector<char32_t>& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the number of bytes that follow, and -1 marks a byte that
        // cannot start a sequence. The test below also turns a sequence cut off by the end of the
        // text into '?', then moves on by one byte.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back('?');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload, and each further byte adds six bits. For C3 A9,
        // extra is 1, C3 & 1F gives 3, and 3 << 6 | 29 gives E9.
        char32_t code = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
}

// The result multiplies the object's own colours, so white means no change, as for an object
// without an enabled button.
glm::vec4 Tint(const engine::GameObject& object, const UiPointer& pointer) {
    const auto* button = object.GetComponent<engine::Button>();
    if (!button || !button->IsEnabled()) return {1, 1, 1, 1};
    if (!button->interactable) return button->disabledColor;
    // A held button shows its pressed colour only while the pointer is still over it. Dragged off,
    // it goes back to normal, though it is still the pressed one.
    if (pointer.pressed.Get() == &object) return pointer.hovered.Get() == &object ? button->pressedColor : button->normalColor;
    if (pointer.hovered.Get() == &object && pointer.present) return button->highlightedColor;
    return button->normalColor;
}

} // namespace

UiRenderer::UiRenderer(TextureCache& textures) : textures_(textures), program_("ui", kVertex, kFragment) {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    bufferCapacity_ = kInitialVertices;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferCapacity_ * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, glyph)));
    glBindVertexArray(0);
    vertices_.reserve(kInitialVertices);
    batches_.reserve(256);
    // Scratch space for DrawText, kept between texts so that a frame does not allocate for each
    // one.
    characters_.reserve(1024);
    lines_.reserve(64);
}

UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

// Opens an empty batch when the texture changes. The caller must append its vertices straight
// after and add their number to the batch's count, or they will not be drawn.
void UiRenderer::UseTexture(unsigned texture) {
    if (batches_.empty() || batches_.back().texture != texture) batches_.push_back({texture, vertices_.size(), 0});
}

void UiRenderer::Rect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color,
                      unsigned texture, bool glyph) {
    // Leaving before UseTexture matters: an invisible piece neither adds an empty batch nor splits
    // the one in progress.
    if (color.a <= 0 || max.x <= min.x || max.y <= min.y) return;
    // A plain colour is drawn from a single point of the font atlas instead of the white texture,
    // so boxes and text share a batch. Until the font is loaded, the white texture itself is used.
    if (texture == textures_.white() && font_.loaded()) {
        texture = font_.texture();
        glyph = true;
        uvMin = uvMax = font_.solidUv();
    }
    UseTexture(texture);
    const float g = glyph ? 1.0f : 0.0f;
    const Vertex a{min, uvMin, color, g};
    const Vertex b{{max.x, min.y}, {uvMax.x, uvMin.y}, color, g};
    const Vertex c{max, uvMax, color, g};
    const Vertex d{{min.x, max.y}, {uvMin.x, uvMax.y}, color, g};
    for (const Vertex& v : {a, b, c, a, c, d}) vertices_.push_back(v);
    batches_.back().count += 6;
}

// Makes the same swap to the font atlas as Rect, so a radial fill without a sprite also batches
// with text. The winding does not matter, since Flush turns culling off.
void UiRenderer::Triangle(const glm::vec2 (&points)[3], const glm::vec2 (&uvs)[3], glm::vec4 color,
                          unsigned texture) {
    const bool solid = texture == textures_.white() && font_.loaded();
    UseTexture(solid ? font_.texture() : texture);
    for (int i = 0; i < 3; ++i)
        vertices_.push_back({points[i], solid ? font_.solidUv() : uvs[i], color, solid ? 1.0f : 0.0f});
    batches_.back().count += 3;
}

void UiRenderer::DrawImage(const engine::Image& image, const engine::RectTransform& rect, glm::vec4 color) {
    const unsigned texture = image.sprite ? textures_.Get(image.sprite->name) : textures_.white();
    const glm::vec2 min = rect.center - rect.size * 0.5f;
    const glm::vec2 max = rect.center + rect.size * 0.5f;
    const float fill = image.fillAmount();
    if (fill <= 0) return;
    if (fill >= 1) return Rect(min, max, {0, 0}, {1, 1}, color, texture);
    switch (image.fillMethod) {
    case engine::FillMethod::Horizontal: {
        // The picture is cut, not squeezed, because the uvs shrink with the rectangle. At fill 0.3
        // a width of 100 shows 30 pixels: u from 0 to 0.3 at the left, or from 0.7 to 1 at the
        // right when fillOrigin is 1.
        const float cut = rect.size.x * fill;
        if (image.fillOrigin == 1) return Rect({max.x - cut, min.y}, max, {1 - fill, 0}, {1, 1}, color, texture);
        return Rect(min, {min.x + cut, max.y}, {0, 0}, {fill, 1}, color, texture);
    }
    case engine::FillMethod::Vertical: {
        const float cut = rect.size.y * fill;
        if (image.fillOrigin == 1) return Rect({min.x, max.y - cut}, max, {0, 1 - fill}, {1, 1}, color, texture);
        return Rect(min, {max.x, min.y + cut}, {0, 0}, {1, fill}, color, texture);
    }
    case engine::FillMethod::Radial360: {
        // Clockwise from the top, as a fan about the centre clipped to the rectangle.
        const int steps = std::max(1, static_cast<int>(std::ceil(kRadialSteps * fill)));
        // Half the diagonal reaches the corners, so every point of the circle lies on or outside
        // the rectangle's border and the clamp brings it onto that border.
        const float radius = glm::length(rect.size) * 0.5f;
        auto at = [&](float turn) {
            const float angle = glm::half_pi<float>() - glm::two_pi<float>() * turn;
            glm::vec2 p = rect.center + radius * glm::vec2(std::cos(angle), std::sin(angle));
            return glm::clamp(p, min, max);
        };
        auto uv = [&](glm::vec2 p) { return (p - min) / rect.size; };
        // The number of steps follows the fill, so the triangles keep about the same angle: fill
        // 0.25 gives 12 steps of 7.5 degrees.
        for (int i = 0; i < steps; ++i) {
            const glm::vec2 p0 = at(fill * static_cast<float>(i) / steps);
            const glm::vec2 p1 = at(fill * static_cast<float>(i + 1) / steps);
            Triangle({rect.center, p0, p1}, {uv(rect.center), uv(p0), uv(p1)}, color, texture);
        }
        return;
    }
    }
}

float UiRenderer::LineWidth(std::size_t first, std::size_t last, float scale) const {
    float width = 0;
    for (std::size_t i = first; i < last; ++i) width += font_.Get(characters_[i]).advance * scale;
    return width;
}

// Works in three stages: decode to code points, split these into lines held as index ranges, then
// place each line's glyphs from the top down. Text that runs past the rectangle is not cut off.
void UiRenderer::DrawText(const engine::Text& text, const engine::RectTransform& rect) {
    if (text.text.empty() || !font_.loaded() || text.fontSize <= 0) return;
    Decode(text.text, characters_);
    const float scale = static_cast<float>(text.fontSize) / kFontBaseSize;
    const float maxWidth = rect.size.x;

    // Break at newlines, and at spaces where a line would run past the width.
    lines_.clear();
    std::size_t start = 0;
    // The test includes the end itself, so a text ending in a newline gets a last, empty line,
    // which counts towards the block's height.
    while (start <= characters_.size()) {
        std::size_t end = start;
        std::size_t lastSpace = std::string::npos;
        float width = 0;
        while (end < characters_.size() && characters_[end] != '\n') {
            const float advance = font_.Get(characters_[end]).advance * scale;
            // Asking for end > start lets each line take at least one character, however narrow
            // the rectangle; otherwise the outer loop would never advance.
            if (text.wrap && width + advance > maxWidth && end > start) {
                if (characters_[end] == ' ') break;
                // Go back to the last space so the word moves whole to the next line. With no
                // space on this line, the word is split right here.
                if (lastSpace != std::string::npos) {
                    end = lastSpace;
                    break;
                }
                break;
            }
            if (characters_[end] == ' ') lastSpace = end;
            width += advance;
            ++end;
        }
        // The width is measured again because the line may have been cut back to a space, and the
        // running width would still include the dropped word.
        lines_.push_back({start, end, LineWidth(start, end, scale)});
        if (end >= characters_.size()) break;
        // Past the newline or the space the line broke at; a word too long for a line goes on.
        start = (characters_[end] == '\n' || characters_[end] == ' ') ? end + 1 : end;
    }

    const float lineHeight = static_cast<float>(text.fontSize) * kLineSpacing;
    const float blockHeight = lineHeight * static_cast<float>(lines_.size());
    // The alignment counts along rows of three: 4 gives column 1 and row 1, the centre both ways.
    const int column = static_cast<int>(text.alignment) % 3;
    const int row = static_cast<int>(text.alignment) / 3;
    const glm::vec2 min = rect.center - rect.size * 0.5f;
    const glm::vec2 max = rect.center + rect.size * 0.5f;
    float top = row == 0 ? max.y : row == 1 ? rect.center.y + blockHeight * 0.5f : min.y + blockHeight;
    // The extra line spacing is split above and below the text. At size 20 a line is 24 high, so
    // the baseline sits 2 lower than the scaled ascender alone would put it.
    const float ascent = font_.ascender() * scale + (lineHeight - static_cast<float>(text.fontSize)) * 0.5f;
    for (const Line& line : lines_) {
        float x = column == 0 ? min.x : column == 1 ? rect.center.x - line.width * 0.5f : max.x - line.width;
        const float baseline = top - ascent;
        for (std::size_t i = line.first; i < line.last; ++i) {
            const Glyph& glyph = font_.Get(characters_[i]);
            const glm::vec2 topLeft = {x + glyph.bearing.x * scale, baseline + glyph.bearing.y * scale};
            const glm::vec2 size = glyph.size * scale;
            // Screen y goes up while the glyph's v goes down from its top, so the bottom edge
            // takes uvMax.y and the top edge uvMin.y.
            Rect({topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}, {glyph.uvMin.x, glyph.uvMax.y},
                 {glyph.uvMax.x, glyph.uvMin.y}, text.color, font_.texture(), true);
            x += glyph.advance * scale;
        }
        top -= lineHeight;
    }
}

// Parts of one object are layered by the order of the calls: image, raw image, toggle, slider,
// text. The tint reaches the images, the toggle's box and the slider's handle, but not the check
// mark, the slider's bar or the text.
void UiRenderer::DrawObject(engine::GameObject& object, const UiPointer& pointer) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return;
    const glm::vec4 tint = Tint(object, pointer);
    const auto* image = object.GetComponent<engine::Image>();
    if (image && image->IsEnabled()) DrawImage(*image, *rect, image->color * tint);
    if (const auto* raw = object.GetComponent<engine::RawImage>(); raw && raw->IsEnabled()) {
        const unsigned texture = raw->texture ? textures_.Get(raw->texture->name) : textures_.white();
        Rect(rect->center - rect->size * 0.5f, rect->center + rect->size * 0.5f, {0, 0}, {1, 1}, raw->color * tint,
             texture);
    }

    const glm::vec2 min = rect->center - rect->size * 0.5f;
    const glm::vec2 max = rect->center + rect->size * 0.5f;
    if (const auto* toggle = object.GetComponent<engine::Toggle>(); toggle && toggle->IsEnabled()) {
        // A box at the left end, checked while on.
        const float side = std::min(rect->size.y, rect->size.x) * 0.6f;
        // On a 160 by 20 toggle the side is 12 and the box starts 4 from the left; the check mark
        // covers 2.4 to 9.6 of it.
        const glm::vec2 boxMin = {min.x + rect->size.y * 0.2f, rect->center.y - side * 0.5f};
        Rect(boxMin, boxMin + side, {0, 0}, {1, 1}, glm::vec4(0.95f, 0.95f, 0.95f, 1) * tint, textures_.white());
        if (toggle->isOn())
            Rect(boxMin + side * 0.2f, boxMin + side * 0.8f, {0, 0}, {1, 1}, kCheckColor, textures_.white());
    }
    if (const auto* slider = object.GetComponent<engine::Slider>(); slider && slider->IsEnabled()) {
        const float t = slider->normalizedValue();
        const float barHeight = rect->size.y * 0.35f;
        const glm::vec2 barMin = {min.x, rect->center.y - barHeight * 0.5f};
        // At t = 0 the bar has no width and Rect drops it. On a 200 by 20 slider at t = 0.25 the
        // bar is 50 wide and 7 high.
        Rect(barMin, {min.x + rect->size.x * t, barMin.y + barHeight}, {0, 0}, {1, 1}, kSliderFill, textures_.white());
        const float handle = rect->size.y * 0.5f;
        const float hx = min.x + rect->size.x * t;
        // The handle is centred on the value, so at either end a quarter of the slider's height
        // sticks out past the rectangle.
        Rect({hx - handle * 0.5f, rect->center.y - handle}, {hx + handle * 0.5f, rect->center.y + handle}, {0, 0},
             {1, 1}, kSliderHandle * tint, textures_.white());
    }
    (void)max;
    const auto* text = object.GetComponent<engine::Text>();
    if (text && text->IsEnabled()) DrawText(*text, *rect);
}

void UiRenderer::Draw(engine::Engine& engine, glm::ivec2 viewport, const UiPointer& pointer) {
    drawCalls_ = 0;
    vertices_.clear();
    batches_.clear();
    VisitUi(engine, [&](engine::GameObject& object) { DrawObject(object, pointer); });
    if (!vertices_.empty()) {
        const CanvasFit fit = CanvasFit::For(viewport);
        // The viewport covers just the fitted canvas, so what lies beyond the reference rectangle
        // is clipped away.
        glViewport(static_cast<int>(fit.offset.x), static_cast<int>(fit.offset.y),
                   static_cast<int>(fit.reference.x * fit.scale), static_cast<int>(fit.reference.y * fit.scale));
        Flush(glm::ortho(0.0f, fit.reference.x, 0.0f, fit.reference.y));
    }
    // What components drew from OnGUI goes over the canvases, in screen pixels.
    vertices_.clear();
    batches_.clear();
    const glm::vec2 screen = AddImmediateDrawing(viewport);
    // Set even when nothing follows, so the viewport is the whole window again after the canvases'
    // narrower one.
    glViewport(0, 0, viewport.x, viewport.y);
    // The bottom and top are swapped against the canvases' projection, since here y runs down from
    // the top edge.
    if (!vertices_.empty()) Flush(glm::ortho(0.0f, screen.x, screen.y, 0.0f));
}

void UiRenderer::Flush(const glm::mat4& projection) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha blends with its own factors so the target's coverage adds up properly: a
    // half-transparent piece over an opaque pixel leaves alpha at 1, where the colour factors
    // would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniformMatrix4fv(program_.Uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(program_.Uniform("uTexture"), 0);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Fresh storage every time: the canvases' draws may still be reading the
    // buffer when the OnGUI textures follow.
    bufferCapacity_ = std::max(bufferCapacity_, vertices_.capacity());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferCapacity_ * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data());
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& batch : batches_) {
        if (batch.count == 0) continue;
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
        // Counts on through both passes of a frame, since only Draw sets it back to zero.
        ++drawCalls_;
    }
    glBindVertexArray(0);
}

} // namespace platform
