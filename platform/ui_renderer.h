#pragma once
// Draws every UI canvas over the 3D view: images (colour, sprite pattern,
// fill), texts (size, colour, alignment, wrapping), buttons tinted by the
// pointer, toggles and sliders, raw images, in hierarchy order, scaled from
// the reference screen and letterboxed; then what components drew from OnGUI,
// in screen pixels. Consecutive pieces on one texture go in one draw.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/canvas_fit.h"
#include "platform/font_atlas.h"
#include "platform/gl_program.h"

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
    };

    void DrawObject(engine::GameObject& object, const UiPointer& pointer);
    // The textures of this frame's repaint; returns the screen's size in GUI pixels.
    glm::vec2 AddImmediateDrawing(glm::ivec2 viewport);
    void Flush(const glm::mat4& projection);
    void DrawImage(const engine::Image& image, const engine::RectTransform& rect, glm::vec4 color);
    void DrawText(const engine::Text& text, const engine::RectTransform& rect);
    void Rect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color, unsigned texture,
              bool glyph = false);
    void Triangle(const glm::vec2 (&points)[3], const glm::vec2 (&uvs)[3], glm::vec4 color, unsigned texture);
    void UseTexture(unsigned texture);
    float LineWidth(std::size_t first, std::size_t last, float scale) const;

    TextureCache& textures_;
    FontAtlas font_;
    GlProgram program_;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    std::size_t bufferCapacity_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<char32_t> characters_;
    struct Line {
        std::size_t first;
        std::size_t last; // one past
        float width;
    };
    std::vector<Line> lines_;
    int drawCalls_ = 0;
};

} // namespace platform
