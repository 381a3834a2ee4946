/*
 * Brings up SDL video, a window and its GL context in that order, and takes them down again in the
 * destructor. Open gives up at the first step that fails, undoing the steps already done and
 * leaving the reason in `error`. Once open, questions about destruction from outside go to an X11
 * guard, which may be absent.
 */
#include "platform/window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <string>

#include "platform/render/gl_driver_pin.h"
#include "platform/x_window_guard.h"

namespace platform {

namespace {
constexpr int kGlMajor = 3;
constexpr int kGlMinor = 3;
} // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    // SDL would fall back to drawing where nobody sees; say plainly what is missing.
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable set to nothing counts as unset. SDL_VIDEODRIVER skips this test, since a driver
    // such as kmsdrm needs neither display; the driver check below still judges the outcome.
    if (!(x11 && *x11) && !(wayland && *wayland) && !std::getenv("SDL_VIDEODRIVER")) {
        error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Drivers that draw where nobody sees (offscreen, dummy) are no display.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "x11" && driver != "wayland" && driver != "kmsdrm") {
        error = "no display to open a window on (the video driver is '" + driver + "')";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // With high DPI allowed the drawable can have more pixels than the window has coordinates, say
    // 2560 x 1440 for 1280 x 720, hence two size methods.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("Caretaker", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                          options.height, flags);
    if (!window) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // epoxy gives major * 10 + minor of the current context: 33 is needed here, so a 3.2 context,
    // giving 32, is turned down.
    if (epoxy_gl_version() < kGlMajor * 10 + kGlMinor) {
        error = "the display's OpenGL is older than 3.3";
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    KeepGlDriversLoaded();
    return std::unique_ptr<Window>(new Window(window, context, XWindowGuard::Watch(window)));
}

Window::Window(SDL_Window* window, void* context, std::unique_ptr<XWindowGuard> guard)
    : window_(window), context_(context), guard_(std::move(guard)) {}

// The context goes before its window, and the guard before the video subsystem, because the
// guard's destructor still syncs with SDL's X display.
Window::~Window() {
    SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
    // Tearing down a window destroyed from outside fails at the X server; the guard takes that.
    guard_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

glm::ivec2 Window::drawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

glm::ivec2 Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

// Without a guard, as on Wayland, the answer stays false. This reads a flag, with no round trip.
bool Window::destroyed() const { return guard_ && guard_->gone(); }

bool Window::destroyedNow() { return guard_ && guard_->GoneNow(); }

void Window::SetLastResort(std::function<void()> lastResort) {
    if (guard_) guard_->SetLastResort(std::move(lastResort));
}

} // namespace platform
