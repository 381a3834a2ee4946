#pragma once
// The keyboard and mouse of a window as the game's input: keys to key codes,
// WASD and the arrows to "Horizontal" and "Vertical" (rising and falling
// gradually, as a keyboard axis does), mouse motion to "Mouse X" and
// "Mouse Y", the wheel to "Mouse ScrollWheel", presses to the mouse keys and,
// on the UI, to the event system and the control under the pointer. Axes are
// only written when the player moves them, so a timeline's values stand
// otherwise.

#include <glm/glm.hpp>

#include "platform/input/ui_pointer.h"

union SDL_Event;

namespace engine {
class Engine;
class Slider;
} // namespace engine

namespace platform {

class Window;

// Mouse axes read pixels moved this frame times this: with the look's heading
// gain of 250 a pixel turns 0.15 degrees at sensitivity 1, so a hand's sweep
// across the desk is a turn, not a spin.
inline constexpr float kMouseAxisPerPixel = 0.0006f;

// "Mouse X" and "Mouse Y" for a frame's motion in window pixels (y down): up is positive.
inline glm::vec2 MouseAxes(glm::vec2 motionPixels) {
    return {motionPixels.x * kMouseAxisPerPixel, -motionPixels.y * kMouseAxisPerPixel};
}

class LiveInput {
public:
    explicit LiveInput(Window& window);

    // Takes every waiting event; `dt` moves the keyboard axes.
    void Poll(engine::Engine& engine, float dt);
    // Follows the game's cursor lock and visibility; call after each frame.
    void ApplyCursor(engine::Engine& engine);
    // Closed by the player, or its window destroyed from outside.
    bool closed() const { return closed_; }
    const UiPointer& pointer() const { return pointer_; }

private:
    struct KeyAxis {
        const char* name;
        float value = 0;
        float written = 0;
    };

    void Handle(engine::Engine& engine, const SDL_Event& event);
    void PointerAt(glm::vec2 windowPoint);
    void Press();
    void Release();
    void MoveAxis(engine::Engine& engine, KeyAxis& axis, float target, float dt);

    Window& window_;
    UiPointer pointer_;
    bool relative_ = false;
    bool confined_ = false;
    bool cursorShown_ = true;
    bool closed_ = false;
    glm::vec2 motion_{0, 0};
    float wheel_ = 0;
    bool mouseWritten_ = false;
    bool wheelWritten_ = false;
    KeyAxis horizontal_{"Horizontal"};
    KeyAxis vertical_{"Vertical"};
};

} // namespace platform
