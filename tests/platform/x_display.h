#pragma once
// The X server the window tests play on, kept apart from the test code, whose
// names X's macros would clash with.

#include <memory>

class XDisplay {
public:
    // Null when there is no X display to connect to.
    static std::unique_ptr<XDisplay> Open();
    ~XDisplay();

    // The game's mapped window, waiting up to thirty seconds for it; 0 when it never shows.
    unsigned long FindGameWindow() const;
    // Asks the window to close, as a window manager's close button does.
    void RequestClose(unsigned long window) const;

private:
    explicit XDisplay(void* display) : display_(display) {}
    void* display_;
};
