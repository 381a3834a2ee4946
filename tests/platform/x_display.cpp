#include "tests/platform/x_display.h"

#include <chrono>
#include <string>
#include <thread>

#include <X11/Xlib.h>

namespace {
// A window can go between listing it and asking for its name (another game
// closing, a probe window of SDL's). Xlib's default handler would end the test
// process there, leaving its game running to catch the next test's events.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }
} // namespace

std::unique_ptr<XDisplay> XDisplay::Open() {
    XSetErrorHandler(IgnoreXError);
    Display* display = XOpenDisplay(nullptr);
    return display ? std::unique_ptr<XDisplay>(new XDisplay(display)) : nullptr;
}

XDisplay::~XDisplay() { XCloseDisplay(static_cast<Display*>(display_)); }

unsigned long XDisplay::FindGameWindow() const {
    auto* display = static_cast<Display*>(display_);
    // A sanitized build on a busy machine can take over ten seconds to open it.
    for (int attempt = 0; attempt < 300; ++attempt) {
        Window root = DefaultRootWindow(display);
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (XQueryTree(display, root, &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count && !found; ++i) {
                char* name = nullptr;
                XWindowAttributes attributes;
                if (XFetchName(display, children[i], &name) && name && std::string(name) == "Caretaker" &&
                    XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
                    found = children[i];
                if (name) XFree(name);
            }
            if (children) XFree(children);
        }
        if (found) return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
}

void XDisplay::RequestClose(unsigned long window) const {
    auto* display = static_cast<Display*>(display_);
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &close);
    XFlush(display);
}
