/*
 * Turns SDL's events and keyboard state into the engine's keys, axes and UI pointer calls. Poll
 * drains the queue through Handle, which passes on keys and presses at once but only sums mouse
 * motion and wheel; Poll then writes the axes from those sums and the held keys. ApplyCursor
 * switches SDL's mouse mode to what the game asked for, and the relative_ flag it sets decides
 * whether later mouse events also move the UI pointer.
 */
#include "platform/input/live_input.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

#include "engine/engine.h"
#include "engine/key_code.h"
#include "engine/log.h"
#include "engine/ui/event_system.h"
#include "platform/window.h"

namespace platform {

namespace {

using engine::KeyCode;

// Units per second a keyboard axis moves towards the keys, and back to rest.
constexpr float kAxisSensitivity = 3;
constexpr float kAxisGravity = 3;
// One wheel notch reads as 0.1 on the axis.
constexpr float kWheelAxisScale = 0.1f;
// The mouse is a single pointer, so press, move and release must all pass this same id.
constexpr int kPointerId = 0;

// The ranges work by offset and need both enums in the same order: C is A + 2. Scancodes name
// places on the keyboard, so the keys stay put under another layout.
KeyCode FromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
    // SDL places 0 after 9, so it cannot join the range that starts at 1.
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_RETURN: return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    default: return KeyCode::None;
    }
}

KeyCode MouseKey(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return KeyCode::Mouse0;
    case SDL_BUTTON_RIGHT: return KeyCode::Mouse1;
    case SDL_BUTTON_MIDDLE: return KeyCode::Mouse2;
    default: return KeyCode::None;
    }
}

// Two keys for one direction still give 1, and the callers subtract the opposite pair, so holding
// both sides gives 0.
float Held(const Uint8* keys, SDL_Scancode a, SDL_Scancode b) { return keys[a] || keys[b] ? 1.0f : 0.0f; }

} // namespace

LiveInput::LiveInput(Window& window) : window_(window) {}

void LiveInput::MoveAxis(engine::Engine& engine, KeyAxis& axis, float target, float dt) {
    // Turning to the other side starts from rest, as a keyboard axis snaps.
    if (target != 0 && axis.value != 0 && (target > 0) != (axis.value > 0)) axis.value = 0;
    const float rate = target != 0 ? kAxisSensitivity : kAxisGravity;
    // With dt 0.1 the step is 0.3, so a held key reads 0.3, 0.6, 0.9, then 1; the min and max
    // below stop it from overshooting the target.
    const float step = rate * dt;
    if (axis.value < target) axis.value = std::min(axis.value + step, target);
    else if (axis.value > target) axis.value = std::max(axis.value - step, target);
    // Arriving at 0 is itself a change, so the return to rest is written once and the axis is then
    // left alone.
    if (axis.value != axis.written) {
        engine.input().SetAxis(axis.name, axis.value);
        axis.written = axis.value;
    }
}

void LiveInput::Poll(engine::Engine& engine, float dt) {
    // Both are sums over one poll and must be cleared before the events are handled.
    motion_ = {0, 0};
    wheel_ = 0;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(engine, event);
    // Checked after the queue is drained, so a close that came as an event is not logged as a
    // destroyed window; closed_ also keeps the message to one.
    if (!closed_ && window_.destroyed()) {
        closed_ = true;
        engine::Log::Info("The window was destroyed from outside the game; quitting as on closing it");
    }

    // Read after the event loop, because polling is what brings this state up to date.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    // With Ctrl or Alt held the target is 0, so a shortcut such as Ctrl+A does not steer and a
    // moving axis falls back to rest.
    const bool typing = (SDL_GetModState() & (KMOD_CTRL | KMOD_ALT)) != 0;
    const float right = typing ? 0 : Held(keys, SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) - Held(keys, SDL_SCANCODE_A, SDL_SCANCODE_LEFT);
    const float forward = typing ? 0 : Held(keys, SDL_SCANCODE_W, SDL_SCANCODE_UP) - Held(keys, SDL_SCANCODE_S, SDL_SCANCODE_DOWN);
    MoveAxis(engine, horizontal_, right, dt);
    MoveAxis(engine, vertical_, forward, dt);

    // Mouse axes measure this frame's movement: written while it moves, and
    // once more as 0 when it stops.
    if (motion_ != glm::vec2(0) || mouseWritten_) {
        // 100 pixels right and 50 down give 0.06 and -0.03.
        const glm::vec2 axes = MouseAxes(motion_);
        engine.input().SetAxis("Mouse X", axes.x);
        engine.input().SetAxis("Mouse Y", axes.y);
        mouseWritten_ = motion_ != glm::vec2(0);
    }
    if (wheel_ != 0 || wheelWritten_) {
        engine.input().SetAxis("Mouse ScrollWheel", wheel_ * kWheelAxisScale);
        wheelWritten_ = wheel_ != 0;
    }
    // The UI gets the wheel's own amount, not the scaled axis value.
    if (wheel_ != 0 && pointer_.present) engine::EventSystem::Scroll(pointer_.position, wheel_);
    // Looked up again on each poll, since the UI can change under a pointer that stays still.
    if (pointer_.present && !pointer_.pressed.Get()) pointer_.hovered = engine::EventSystem::HoveredAt(pointer_.position);
}

void LiveInput::PointerAt(glm::vec2 windowPoint) {
    pointer_.position = ScreenPointOf(windowPoint, window_.size());
    pointer_.present = !relative_;
    pointer_.hovered = pointer_.present ? engine::EventSystem::HoveredAt(pointer_.position) : nullptr;
}

// A press with the pointer outside the window or locked reaches no control. The widget is asked
// for after PointerDown, which is what decides it.
void LiveInput::Press() {
    if (!pointer_.present) return;
    engine::EventSystem::PointerDown(kPointerId, pointer_.position);
    pointer_.pressed = engine::EventSystem::PressedWidget(kPointerId);
}

// Does not test for presence as Press does: a press begun on the UI must end even if the pointer
// has since left or been locked.
void LiveInput::Release() {
    pointer_.pressed = nullptr;
    // The event system clicks what the press and the release were both over.
    if (engine::EventSystem::IsPointerDown(kPointerId)) engine::EventSystem::PointerUp(kPointerId, pointer_.position);
}

void LiveInput::Handle(engine::Engine& engine, const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetFocus(false);
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocus(true);
        else if (event.window.event == SDL_WINDOWEVENT_LEAVE) pointer_.present = false;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A held key sends repeated key-down events; only the first counts as a press.
        if (event.key.repeat) break;
        const KeyCode key = FromScancode(event.key.keysym.scancode);
        if (key == KeyCode::None) break;
        if (event.type == SDL_KEYDOWN) engine.input().Press(key);
        else engine.input().Release(key);
        break;
    }
    case SDL_MOUSEMOTION:
        // Summed, as one poll can bring several motions: 3 and then 4 pixels count as 7. This
        // happens in relative mode too, where the pointer itself stays still.
        motion_ += glm::vec2(event.motion.xrel, event.motion.yrel);
        if (!relative_) {
            PointerAt({event.motion.x, event.motion.y});
            if (engine::EventSystem::IsPointerDown(kPointerId))
                engine::EventSystem::PointerMove(kPointerId, pointer_.position);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const KeyCode key = MouseKey(event.button.button);
        if (key == KeyCode::None) break;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // The game's input gets the button even when the UI is under the pointer; only the left
        // one goes on to the UI.
        if (down) engine.input().Press(key);
        else engine.input().Release(key);
        if (key != KeyCode::Mouse0) break;
        // The event's own position is used, so a click lands where it was made even without a
        // motion before it.
        if (!relative_) PointerAt({event.button.x, event.button.y});
        if (down) Press();
        else Release();
        break;
    }
    case SDL_MOUSEWHEEL: wheel_ += event.wheel.preciseY; break;
    default: break;
    }
}

// Each setting is compared with the one last applied, so SDL is called only on a change.
void LiveInput::ApplyCursor(engine::Engine& engine) {
    const engine::InputState& input = engine.input();
    const bool locked = input.lockState == engine::CursorLockMode::Locked;
    if (locked != relative_) {
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
        relative_ = locked;
        if (locked) {
            // After unlocking, the pointer stays absent until a motion or left button event gives
            // it a position again.
            pointer_.present = false;
            pointer_.hovered = nullptr;
        }
    }
    const bool confined = input.lockState == engine::CursorLockMode::Confined;
    if (confined != confined_) {
        SDL_SetWindowGrab(window_.handle(), confined ? SDL_TRUE : SDL_FALSE);
        confined_ = confined;
    }
    // A locked cursor is hidden whatever cursorVisible says.
    const bool shown = !locked && input.cursorVisible;
    if (shown != cursorShown_) {
        SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
        cursorShown_ = shown;
    }
}

} // namespace platform
