#pragma once
// Watches the game's X window for being destroyed from outside the game
// (`xdotool windowclose`, a client killing it). Xlib's default error handler
// would end the process at the first request naming the gone window, before
// the quit that saves the store; here that error, or the window's
// DestroyNotify, marks the window gone, and the game quits as when it is
// closed.

#include <functional>
#include <memory>

struct SDL_Window;

namespace platform {

class XWindowGuard {
public:
    // Null when the window is not an X11 one (Wayland, KMS/DRM): nothing to guard.
    static std::unique_ptr<XWindowGuard> Watch(SDL_Window* window);
    // Takes the errors still on their way (those of tearing down a gone
    // window), then leaves the display's errors to the handler from before.
    ~XWindowGuard();
    XWindowGuard(const XWindowGuard&) = delete;
    XWindowGuard& operator=(const XWindowGuard&) = delete;

    bool gone() const;
    // Asks the server now (a round trip) and takes what it has sent, so a
    // window destroyed since the last events is known before the next frame
    // draws to it: the driver, once a request of its own fails on the gone
    // window, goes on with a drawable it no longer has.
    bool GoneNow();
    // When the first news of the loss is an error of a request on the
    // window (it was destroyed while a frame was drawn or shown), the driver
    // that made the request cannot be returned to: this is called from the
    // error handler instead, to save what must be saved and end the process.
    void SetLastResort(std::function<void()> lastResort);

    // The window and display watched; X's types stay in the source.
    struct Watched;

private:
    explicit XWindowGuard(std::unique_ptr<Watched> watched);

    std::unique_ptr<Watched> watched_;
};

} // namespace platform
