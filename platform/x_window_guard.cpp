#include "platform/x_window_guard.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

namespace platform {

namespace {
// GLX's protocol errors, counted from the extension's first error code.
constexpr int kGlxBadDrawable = 2;
constexpr int kGlxBadCurrentWindow = 5;
constexpr int kGlxBadWindow = 12;
} // namespace

struct XWindowGuard::Watched {
    Display* display = nullptr;
    ::Window window = 0;
    int glxFirstError = -1;
    XErrorHandler previous = nullptr;
    Uint8 wmEventsBefore = SDL_DISABLE;
    bool gone = false;
    std::function<void()> lastResort;
};

namespace {

// An error handler is the process's, not a display's: one guarded window at a time.
XWindowGuard::Watched* guarded = nullptr;

bool NamesTheWindowAsGone(const XWindowGuard::Watched& watched, const XErrorEvent& error) {
    if (error.resourceid != watched.window) return false;
    if (error.error_code == BadWindow || error.error_code == BadDrawable) return true;
    if (watched.glxFirstError < 0) return false;
    const int glx = error.error_code - watched.glxFirstError;
    return glx == kGlxBadDrawable || glx == kGlxBadCurrentWindow || glx == kGlxBadWindow;
}

int OnXError(Display* display, XErrorEvent* error) {
    XWindowGuard::Watched* watched = guarded;
    if (watched && display == watched->display) {
        if (watched->gone) return 0; // what was made for it fails too: the same loss
        if (NamesTheWindowAsGone(*watched, *error)) {
            watched->gone = true;
            // Destroyed under a request of the frame: Mesa goes on with buffers
            // of a drawable it no longer has, so it is not returned to.
            if (watched->lastResort) watched->lastResort();
            return 0;
        }
    }
    return watched && watched->previous ? watched->previous(display, error) : 0;
}

int OnSdlEvent(void* userdata, SDL_Event* event) {
    auto* watched = static_cast<XWindowGuard::Watched*>(userdata);
    if (event->type != SDL_SYSWMEVENT || event->syswm.msg->subsystem != SDL_SYSWM_X11) return 1;
    const XEvent& x = event->syswm.msg->msg.x11.event;
    if (x.type == DestroyNotify && x.xdestroywindow.window == watched->window) watched->gone = true;
    return 1;
}

} // namespace

XWindowGuard::XWindowGuard(std::unique_ptr<Watched> watched) : watched_(std::move(watched)) {}

std::unique_ptr<XWindowGuard> XWindowGuard::Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || guarded) return nullptr;
    auto watched = std::make_unique<Watched>();
    watched->display = info.info.x11.display;
    watched->window = info.info.x11.window;
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    if (XQueryExtension(watched->display, "GLX", &opcode, &firstEvent, &firstError))
        watched->glxFirstError = firstError;
    guarded = watched.get();
    watched->previous = XSetErrorHandler(OnXError);
    // SDL hands on every X event as a window-system event while these are on.
    watched->wmEventsBefore = SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_AddEventWatch(OnSdlEvent, watched.get());
    return std::unique_ptr<XWindowGuard>(new XWindowGuard(std::move(watched)));
}

XWindowGuard::~XWindowGuard() {
    watched_->lastResort = nullptr; // tearing down a gone window fails as it should
    SDL_DelEventWatch(OnSdlEvent, watched_.get());
    SDL_EventState(SDL_SYSWMEVENT, watched_->wmEventsBefore);
    XSync(watched_->display, False);
    XSetErrorHandler(watched_->previous);
    guarded = nullptr;
}

bool XWindowGuard::gone() const { return watched_->gone; }

void XWindowGuard::SetLastResort(std::function<void()> lastResort) { watched_->lastResort = std::move(lastResort); }

bool XWindowGuard::GoneNow() {
    if (!watched_->gone) {
        XSync(watched_->display, False);
        SDL_PumpEvents(); // its DestroyNotify reaches the watch above
    }
    return watched_->gone;
}

} // namespace platform
