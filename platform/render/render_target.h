#pragma once
// A framebuffer of its own (colour and depth) to draw into without a window.

#include <glm/glm.hpp>

namespace platform {

class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    void Bind() const;
    glm::ivec2 size() const { return size_; }

private:
    glm::ivec2 size_;
    unsigned framebuffer_ = 0;
    unsigned color_ = 0;
    unsigned depth_ = 0;
};

} // namespace platform
