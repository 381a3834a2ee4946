#pragma once
// Draws the UI over the 3D view as the engine's UiTree resolved it: each
// element's rectangle at its corners (turned and scaled with it), clipped by
// its masks, images (colour, sprite, fill), texts as they were laid out,
// buttons tinted by the pointer, toggles and sliders, raw images, in drawing
// order; then what components drew from OnGUI, in screen pixels. Consecutive
// pieces on one texture and clip go in one draw; every icon comes from one
// atlas, so icons do not break a batch among themselves.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"
#include "platform/render/font_atlas.h"
#include "platform/render/gl_program.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace platform {

class TextureCache;
struct UiPointer;

class UiRenderer {
public:
    explicit UiRenderer(TextureCache& textures);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Draw(engine::Engine& engine, glm::ivec2 viewport, const UiPointer& pointer);
    int drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
        float glyph; // 1: alpha from the font atlas
    };
    struct Batch {
        unsigned texture;
        std::size_t first;
        std::size_t count;
        engine::ScreenBox clip; // screen pixels: what the masks leave of the batch
    };

    void DrawNode(const engine::UiTree::Node& node, const UiPointer& pointer);
    // The textures of this frame's repaint; returns the screen's size in GUI pixels.
    glm::vec2 AddImmediateDrawing(glm::ivec2 viewport);
    void Flush(const glm::mat4& projection, bool clipped);
    void DrawImage(const engine::UiTree::Node& node, const engine::Image& image, glm::vec4 color);
    void DrawText(const engine::UiTree::Node& node, const engine::Text& text);
    // A rectangle of the node's own space, drawn where the node is on the screen.
    void Quad(const engine::UiTree::Node& node, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
              glm::vec4 color, unsigned texture, bool glyph = false);
    void Triangle(const glm::vec2 (&points)[3], const glm::vec2 (&uvs)[3], glm::vec4 color, unsigned texture);
    void UseTexture(unsigned texture);
    void SetClip(const engine::ScreenBox& clip);

    TextureCache& textures_;
    FontAtlas font_;
    GlProgram program_;
    unsigned iconAtlas_ = 0; // every icon of the picture catalogue
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    std::size_t bufferCapacity_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    engine::ScreenBox fullClip_;
    glm::vec2 pixelsPerScreen_{1, 1};
    int drawCalls_ = 0;
};

} // namespace platform
