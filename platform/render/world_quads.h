#pragma once
// Flat, unlit pieces of the world built on the CPU each frame: the ribbons of
// line renderers, sprites and particle billboards. Quads on one texture in a
// row go in one draw; they are fogged like the meshes. The buffers keep their
// size from frame to frame and grow only when a frame needs more.

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/gl_program.h"

namespace platform {

struct FogLook {
    bool on = false;
    glm::vec3 color{0};
    float density = 0;
};

// Where a camera looks from, for pieces that turn to face it.
struct ViewPoint {
    glm::vec3 eye{0};
    glm::vec3 forward{0, 0, 1};
    glm::vec3 right{1, 0, 0};
    glm::vec3 up{0, 1, 0};
    bool orthographic = false;
    int cullingMask = ~0;

    bool Shows(int layer) const { return layer >= 0 && layer < 32 && ((static_cast<unsigned>(cullingMask) >> layer) & 1u); }
    // From `point` towards the viewer.
    glm::vec3 ToViewer(glm::vec3 point) const { return orthographic ? -forward : eye - point; }
};

class WorldQuads {
public:
    WorldQuads();
    ~WorldQuads();
    WorldQuads(const WorldQuads&) = delete;
    WorldQuads& operator=(const WorldQuads&) = delete;

    void Begin();
    // Corners in order around the quad; uvs (0, 0), (1, 0), (1, 1), (0, 1).
    void Quad(const glm::vec3 (&corners)[4], glm::vec4 color, unsigned texture);
    // Blended over what is drawn, depth-tested but not written. Returns the draws made.
    int Draw(const glm::mat4& viewProjection, glm::vec3 eye, const FogLook& fog);
    std::size_t quadCount() const { return vertices_.size() / 6; }

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    struct Batch {
        unsigned texture;
        std::size_t first;
        std::size_t count;
    };

    GlProgram program_;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    std::size_t bufferCapacity_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

} // namespace platform
