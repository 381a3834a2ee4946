/*
 * Draws the UI as coloured, textured triangles collected on the CPU and sent to GL in batches.
 * Draw walks the resolved tree, where DrawNode turns each element's components into quads and
 * triangles; Quad and Triangle append to vertices_, while SetClip and UseTexture open a new batch
 * when the clip or the texture changes. Flush then uploads the vertices and issues one call per
 * batch in the order collected, so later elements cover earlier ones. The canvases go first,
 * clipped; immediate drawing follows in a second, unclipped flush. There is no depth test, so
 * order alone decides what is on top.
 */
#include "platform/render/ui_renderer.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "platform/render/icon_atlas.h"
#include "platform/render/texture_upload.h"
#include "platform/render/picture_catalog.h"
#include "platform/render/texture_cache.h"
#include "platform/input/ui_pointer.h"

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

// A font texture carries coverage in its red channel, so for glyphs red scales the alpha and the
// vertex gives the colour. Other textures are multiplied by the vertex colour. The choice travels
// with the vertex, so it needs no uniform change between batches.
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

// Room for 2730 quads before the buffer has to grow.
constexpr std::size_t kInitialVertices = 16384;
constexpr int kRadialSteps = 48;
const glm::vec4 kCheckColor = {0.15f, 0.15f, 0.15f, 1};
const glm::vec4 kSliderTrack = {0.15f, 0.2f, 0.3f, 0.9f};
const glm::vec4 kSliderFill = {0.3f, 0.65f, 1, 1};
const glm::vec4 kSliderHandle = {0.95f, 0.95f, 0.95f, 1};

glm::vec4 Tint(const engine::GameObject& object, const UiPointer& pointer) {
    const auto* button = object.GetComponent<engine::Button>();
    // White leaves the colour it is multiplied with unchanged, so an element without an active
    // button looks as it was set.
    if (!button || !button->IsEnabled()) return {1, 1, 1, 1};
    if (!button->interactable) return button->disabledColor;
    // Checked before hover: a button pressed and then dragged off shows its normal colour, and
    // gets the pressed one again when the pointer returns.
    if (pointer.pressed.Get() == &object) return pointer.hovered.Get() == &object ? button->pressedColor : button->normalColor;
    if (pointer.hovered.Get() == &object && pointer.present) return button->highlightedColor;
    return button->normalColor;
}

// Clamped, so filtering at the atlas border does not pull in texels from the opposite side.
unsigned UploadIconAtlas() {
    return UploadTexture(IconAtlas::Shared().levels(), TextureTexels::Rgba, TextureEdges::Clamp);
}

// The part of the icon atlas a sprite name's icon lies in, as UVs; false for
// a name that is no icon (a file, a drawn picture, a surface, a pattern).
bool IconUv(std::string_view name, glm::vec2& from, glm::vec2& size) {
    const CatalogPicture* picture = FindCatalogPicture(name);
    if (!picture || picture->kind != CatalogPicture::Kind::Icon) return false;
    const AtlasRect* rect = IconAtlas::Shared().Find(picture->icon.glyph);
    if (!rect) return false;
    constexpr float kSide = IconAtlas::kSize;
    // From atlas texels to the 0 to 1 range that texture coordinates use.
    from = glm::vec2(rect->x, rect->y) / kSide;
    size = glm::vec2(rect->width, rect->height) / kSide;
    return true;
}

} // namespace

// Needs a current GL context, for the program, the atlas and the buffers. The attribute pointers
// are recorded in the vertex array together with the buffer bound at that moment, so Flush only
// has to bind the array to draw; locations 0 to 3 must match those in the vertex shader.
UiRenderer::UiRenderer(TextureCache& textures)
    : textures_(textures), program_("ui", kVertex, kFragment), iconAtlas_(UploadIconAtlas()) {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    bufferCapacity_ = kInitialVertices;
    // Reserves storage without contents; Flush fills it.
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
}

UiRenderer::~UiRenderer() {
    glDeleteTextures(1, &iconAtlas_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

// Takes corners in the node's local space and transforms each one, so a rotated or scaled element
// keeps its shape. Nothing is added for a clear colour or an empty rectangle, which lets callers
// pass bars of zero length or glyphs without ink.
void UiRenderer::Quad(const engine::UiTree::Node& node, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                      glm::vec4 color, unsigned texture, bool glyph) {
    if (color.a <= 0 || max.x <= min.x || max.y <= min.y) return;
    // Plain colour is taken from a solid texel of the font texture once there is a font, so panels
    // and the text on them can share a batch. Both UV corners are that one texel, and the glyph
    // flag makes the shader read it as coverage.
    if (texture == textures_.white() && font_.loaded()) {
        texture = font_.texture();
        glyph = true;
        uvMin = uvMax = font_.solidUv();
    }
    UseTexture(texture);
    const float g = glyph ? 1.0f : 0.0f;
    auto at = [&](glm::vec2 p) { return glm::vec2(node.screenFromLocal * glm::vec3(p, 1)); };
    const Vertex a{at(min), uvMin, color, g};
    const Vertex b{at({max.x, min.y}), {uvMax.x, uvMin.y}, color, g};
    const Vertex c{at(max), uvMax, color, g};
    const Vertex d{at({min.x, max.y}), {uvMin.x, uvMax.y}, color, g};
    for (const Vertex& v : {a, b, c, a, c, d}) vertices_.push_back(v);
    // UseTexture has made sure that a batch exists. Its count must grow by exactly what was
    // pushed, since Flush draws by first and count.
    batches_.back().count += 6;
}

// Unlike Quad, this takes points already in screen space. Plain white is swapped for the font's
// solid texel in the same way.
void UiRenderer::Triangle(const glm::vec2 (&points)[3], const glm::vec2 (&uvs)[3], glm::vec4 color,
                          unsigned texture) {
    const bool solid = texture == textures_.white() && font_.loaded();
    UseTexture(solid ? font_.texture() : texture);
    for (int i = 0; i < 3; ++i)
        vertices_.push_back({points[i], solid ? font_.solidUv() : uvs[i], color, solid ? 1.0f : 0.0f});
    batches_.back().count += 3;
}

void UiRenderer::DrawImage(const engine::UiTree::Node& node, const engine::Image& image, glm::vec4 color) {
    // An icon is drawn from the one atlas, so the icons of a screen share a batch.
    glm::vec2 uvFrom(0), uvSize(1);
    unsigned texture = textures_.white();
    if (image.sprite)
        texture = IconUv(image.sprite->name, uvFrom, uvSize) ? iconAtlas_ : textures_.Get(image.sprite->name);
    // Turns a place in the picture, 0 to 1 each way, into one in the texture: unchanged for a
    // texture of its own, inside the icon's rectangle for the atlas.
    auto uvOf = [&](glm::vec2 uv) { return uvFrom + uv * uvSize; };
    const glm::vec2 min = node.localMin;
    const glm::vec2 max = node.localMax;
    const glm::vec2 size = max - min;
    const float fill = image.fillAmount();
    if (fill <= 0) return;
    if (fill >= 1) return Quad(node, min, max, uvOf(glm::vec2{0, 0}), uvOf(glm::vec2{1, 1}), color, texture);
    switch (image.fillMethod) {
    case engine::FillMethod::Horizontal: {
        const float cut = size.x * fill;
        // Origin 1 fills from the far side. The UVs are cut by the same share as the rectangle, so
        // the picture is uncovered and not squeezed: at fill 0.25 and a width of 200, the quad is
        // the last 50 units and shows u from 0.75 to 1.
        if (image.fillOrigin == 1) return Quad(node, {max.x - cut, min.y}, max, uvOf(glm::vec2{1 - fill, 0}), uvOf(glm::vec2{1, 1}), color, texture);
        return Quad(node, min, {min.x + cut, max.y}, uvOf(glm::vec2{0, 0}), uvOf(glm::vec2{fill, 1}), color, texture);
    }
    case engine::FillMethod::Vertical: {
        const float cut = size.y * fill;
        if (image.fillOrigin == 1) return Quad(node, {min.x, max.y - cut}, max, uvOf(glm::vec2{0, 1 - fill}), uvOf(glm::vec2{1, 1}), color, texture);
        return Quad(node, min, {max.x, min.y + cut}, uvOf(glm::vec2{0, 0}), uvOf(glm::vec2{1, fill}), color, texture);
    }
    case engine::FillMethod::Radial360: {
        // Clockwise from the top, as a fan about the centre clipped to the rectangle.
        const int steps = std::max(1, static_cast<int>(std::ceil(kRadialSteps * fill)));
        const glm::vec2 centre = (min + max) * 0.5f;
        // Half the diagonal reaches the corners, so no point of the circle lies inside the
        // rectangle and the clamp brings each one onto its border.
        const float radius = glm::length(size) * 0.5f;
        auto at = [&](float turn) {
            // Turn 0 is 90 degrees, straight up; subtracting makes it run clockwise, so turn 0.25
            // points to the right.
            const float angle = glm::half_pi<float>() - glm::two_pi<float>() * turn;
            return glm::clamp(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)), min, max);
        };
        auto uv = [&](glm::vec2 p) { return uvOf((p - min) / size); };
        auto screen = [&](glm::vec2 p) { return glm::vec2(node.screenFromLocal * glm::vec3(p, 1)); };
        // A full turn has 48 steps, so a fill of 0.25 takes 12 triangles of 7.5 degrees each. Ends
        // are computed from i and i + 1, so neighbours share an edge exactly.
        for (int i = 0; i < steps; ++i) {
            const glm::vec2 p0 = at(fill * static_cast<float>(i) / steps);
            const glm::vec2 p1 = at(fill * static_cast<float>(i + 1) / steps);
            Triangle({screen(centre), screen(p0), screen(p1)}, {uv(centre), uv(p0), uv(p1)}, color, texture);
        }
        return;
    }
    }
}

// Places the glyphs of a finished layout: a pen starts at each line's origin and moves on by the
// advance of each glyph. Nothing is drawn until a font is loaded.
void UiRenderer::DrawText(const engine::UiTree::Node& node, const engine::Text& text) {
    const engine::TextLayout& layout = text.layout();
    if (layout.lines.empty() || !font_.loaded() || layout.fontSize <= 0) return;
    // Glyph measures are for the base size; a layout at twice that size doubles bearing, size and
    // advance.
    const float scale = layout.fontSize / kFontBaseSize;
    for (std::size_t l = 0; l < layout.lines.size(); ++l) {
        const engine::TextLine& line = layout.lines[l];
        glm::vec2 pen = engine::LineOrigin(layout, l, node.localMin, node.localMax, text.alignment);
        for (std::uint32_t i = line.first; i < line.last; ++i) {
            const Glyph& glyph = font_.Get(layout.glyphs[i]);
            const glm::vec2 topLeft = {pen.x + glyph.bearing.x * scale, pen.y + glyph.bearing.y * scale};
            const glm::vec2 size = glyph.size * scale;
            // Quad wants the lower left corner first, so the height is taken off the top. The v
            // coordinates are swapped to match, as a glyph's uvMin.y belongs to its top edge.
            Quad(node, {topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}, {glyph.uvMin.x, glyph.uvMax.y},
                 {glyph.uvMax.x, glyph.uvMin.y}, text.color, font_.texture(), true);
            pen.x += glyph.advance * scale;
        }
    }
}

// Draws one element's components from back to front: image, raw image, toggle, slider, text,
// outline. The order of the blocks is the order on screen, so moving one changes what covers what.
void UiRenderer::DrawNode(const engine::UiTree::Node& node, const UiPointer& pointer) {
    const engine::RectTransform* rect = node.rect.Get();
    if (!rect) return;
    const engine::GameObject& object = rect->gameObject();
    // Has to come before the first quad, which joins whatever batch is last and takes its clip.
    SetClip(rect->clip());
    const glm::vec4 tint = Tint(object, pointer);
    const auto* image = object.GetComponent<engine::Image>();
    if (image && image->IsEnabled()) DrawImage(node, *image, image->color * tint);
    if (const auto* raw = object.GetComponent<engine::RawImage>(); raw && raw->IsEnabled()) {
        const unsigned texture = raw->texture ? textures_.Get(raw->texture->name) : textures_.white();
        Quad(node, node.localMin, node.localMax, {0, 0}, {1, 1}, raw->color * tint, texture);
    }

    const glm::vec2 min = node.localMin;
    const glm::vec2 size = node.localMax - node.localMin;
    const float middle = min.y + size.y * 0.5f;
    if (const auto* toggle = object.GetComponent<engine::Toggle>(); toggle && toggle->IsEnabled()) {
        // A box at the left end, checked while on.
        const float side = std::min(size.y, size.x) * 0.6f;
        // For an element of 100 x 20 the side is 12: the box starts 4 in from the left and spans 4
        // to 16 in height, and the check mark is inset by 2.4 on each side.
        const glm::vec2 boxMin = {min.x + size.y * 0.2f, middle - side * 0.5f};
        Quad(node, boxMin, boxMin + side, {0, 0}, {1, 1}, glm::vec4(0.95f, 0.95f, 0.95f, 1) * tint, textures_.white());
        if (toggle->isOn())
            Quad(node, boxMin + side * 0.2f, boxMin + side * 0.8f, {0, 0}, {1, 1}, kCheckColor, textures_.white());
    }
    if (const auto* slider = object.GetComponent<engine::Slider>(); slider && slider->IsEnabled()) {
        const float t = slider->normalizedValue();
        const float barHeight = size.y * 0.35f;
        // The fill lies over the track from the same corner and is cut at t, so at 0 it is empty
        // and Quad drops it.
        const glm::vec2 barMin = {min.x, middle - barHeight * 0.5f};
        Quad(node, barMin, {min.x + size.x, barMin.y + barHeight}, {0, 0}, {1, 1}, kSliderTrack, textures_.white());
        Quad(node, barMin, {min.x + size.x * t, barMin.y + barHeight}, {0, 0}, {1, 1}, kSliderFill, textures_.white());
        const float handle = size.y * 0.5f;
        const float hx = min.x + size.x * t;
        // As tall as the element and half as wide as that, centred on the value, so at either end
        // of the range half of the handle sticks out past the bar.
        Quad(node, {hx - handle * 0.5f, middle - handle}, {hx + handle * 0.5f, middle + handle}, {0, 0}, {1, 1},
             kSliderHandle * tint, textures_.white());
    }
    const auto* text = object.GetComponent<engine::Text>();
    if (text && text->IsEnabled()) DrawText(node, *text);
    if (const auto* outline = object.GetComponent<engine::Outline>(); outline && outline->IsEnabled()) {
        // A border just outside the element, over what it drew.
        const float d = outline->effectDistance;
        const glm::vec2 lo = node.localMin - d;
        const glm::vec2 hi = node.localMax + d;
        const unsigned white = textures_.white();
        // Two strips run the full width, corners included, and the other two fit between them. No
        // spot is covered twice, which would show as a darker patch with a half-clear colour.
        Quad(node, lo, {hi.x, node.localMin.y}, {0, 0}, {1, 1}, outline->effectColor, white);
        Quad(node, {lo.x, node.localMax.y}, hi, {0, 0}, {1, 1}, outline->effectColor, white);
        Quad(node, {lo.x, node.localMin.y}, {node.localMin.x, node.localMax.y}, {0, 0}, {1, 1}, outline->effectColor, white);
        Quad(node, {node.localMax.x, node.localMin.y}, {hi.x, node.localMax.y}, {0, 0}, {1, 1}, outline->effectColor, white);
    }
}

// Starts a batch when the clip differs from the last one. The texture is carried over as a
// placeholder, and UseTexture replaces it while the batch is still empty.
void UiRenderer::SetClip(const engine::ScreenBox& clip) {
    if (!batches_.empty() && batches_.back().clip.min == clip.min && batches_.back().clip.max == clip.max) return;
    batches_.push_back({batches_.empty() ? 0u : batches_.back().texture, vertices_.size(), 0, clip});
}

// Makes sure the last batch uses this texture, so the caller can append vertices right after. With
// no batch yet, as when nothing has set a clip, it opens one that covers the whole screen.
void UiRenderer::UseTexture(unsigned texture) {
    if (batches_.empty()) {
        batches_.push_back({texture, vertices_.size(), 0, fullClip_});
        return;
    }
    if (batches_.back().texture == texture) return;
    // Retargeting an empty batch avoids leaving one behind for each element whose texture differs
    // from the one before.
    if (batches_.back().count == 0) {
        batches_.back().texture = texture;
        return;
    }
    batches_.push_back({texture, vertices_.size(), 0, batches_.back().clip});
}

// Collects and flushes twice, because the two kinds of drawing use different projections. The
// vectors are cleared but keep their memory, so a steady screen does not allocate for them every
// frame.
void UiRenderer::Draw(engine::Engine& engine, glm::ivec2 viewport, const UiPointer& pointer) {
    drawCalls_ = 0;
    vertices_.clear();
    batches_.clear();
    engine::UiTree& ui = engine.ui();
    // Comes before the size and the nodes are read, so both belong to this frame's layout.
    ui.EnsureResolved(engine);
    const glm::vec2 screen = ui.screenSize();
    fullClip_ = {{0, 0}, screen};
    for (const engine::UiTree::Node& node : ui.nodes()) DrawNode(node, pointer);
    glViewport(0, 0, viewport.x, viewport.y);
    // Flush needs this for the scissor box, which GL takes in pixels: a UI screen of 1600 x 900
    // shown at 3200 x 1800 gives 2 each way.
    pixelsPerScreen_ = glm::vec2(viewport) / screen;
    if (!vertices_.empty()) Flush(glm::ortho(0.0f, screen.x, 0.0f, screen.y), true);
    // What components drew from OnGUI goes over the canvases, in screen pixels.
    vertices_.clear();
    batches_.clear();
    fullClip_ = {{0, 0}, screen};
    const glm::vec2 gui = AddImmediateDrawing(viewport);
    // Top and bottom are exchanged against the canvases' projection: here y runs down from the
    // upper edge.
    if (!vertices_.empty()) Flush(glm::ortho(0.0f, gui.x, gui.y, 0.0f), false);
}

// Sets the GL state it depends on, uploads the collected vertices and draws the batches. It leaves
// blending on and depth test and culling off, so whatever draws next has to set its own.
void UiRenderer::Flush(const glm::mat4& projection, bool clipped) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends by alpha as usual, but alpha itself is added at full weight, so the target's
    // coverage builds up: 0.5 over 0.5 gives 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniformMatrix4fv(program_.Uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(program_.Uniform("uTexture"), 0);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Fresh storage every time: the canvases' draws may still be reading the
    // buffer when the OnGUI textures follow.
    bufferCapacity_ = std::max(bufferCapacity_, vertices_.capacity());
    // Sized by the largest capacity so far and not by this flush, so the size settles after a few
    // frames; only the part in use is copied in.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferCapacity_ * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data());
    glActiveTexture(GL_TEXTURE0);
    if (clipped) glEnable(GL_SCISSOR_TEST);
    for (const Batch& batch : batches_) {
        // SetClip leaves empty batches for elements that drew nothing.
        if (batch.count == 0) continue;
        if (clipped) {
            if (batch.clip.empty()) continue;
            // Rounded outwards, so a pixel the clip covers in part is still drawn: 10.4 to 20.2
            // becomes 10 to 21. Both the canvases' projection and the scissor box count y from the
            // bottom, so no flip is needed.
            const glm::ivec2 low = glm::ivec2(glm::floor(batch.clip.min * pixelsPerScreen_));
            const glm::ivec2 high = glm::ivec2(glm::ceil(batch.clip.max * pixelsPerScreen_));
            glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        }
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
        ++drawCalls_;
    }
    // Left on, the scissor would also cut the unclipped pass and later clears to the last batch's
    // box.
    if (clipped) glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

} // namespace platform
