#pragma once
// An OpenGL 3.3 core context with no window: EGL on Mesa's surfaceless
// platform, so screenshots need no display. Drawing goes to a RenderTarget.

#include <memory>
#include <string>

namespace platform {

class OffscreenContext {
public:
    // Null, with the reason in `error`, when EGL or OpenGL 3.3 is missing.
    static std::unique_ptr<OffscreenContext> Open(std::string& error);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    OffscreenContext(void* display, void* context) : display_(display), context_(context) {}

    void* display_;
    void* context_;
};

} // namespace platform
