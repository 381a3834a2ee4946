#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context made current on
// the calling thread.

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace platform {

class XWindowGuard;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
};

class Window {
public:
    // Null, with the reason in `error`, when there is no display or no
    // OpenGL 3.3.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size in pixels that drawing covers.
    glm::ivec2 drawableSize() const;
    // The size in window coordinates, as the mouse reports them.
    glm::ivec2 size() const;
    void Present();
    SDL_Window* handle() const { return window_; }
    // The window was destroyed from outside the game: it is gone, as if closed.
    bool destroyed() const;
    // The same, asked of the display now: drawing goes only to a window that is there.
    bool destroyedNow();
    // Called instead of going back into the driver when the window is found
    // destroyed by a request of its own (see XWindowGuard::SetLastResort).
    void SetLastResort(std::function<void()> lastResort);

private:
    Window(SDL_Window* window, void* context, std::unique_ptr<XWindowGuard> guard);

    SDL_Window* window_;
    void* context_;
    std::unique_ptr<XWindowGuard> guard_;
};

} // namespace platform
