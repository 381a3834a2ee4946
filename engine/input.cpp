/*
 * Collects key changes as they arrive and turns them into per-frame key states when Latch runs.
 * Press and Release touch only the source and pending sets, so held, down and up stay the same
 * between two latches. Axis values skip this step and can be read at once.
 */
#include "engine/input.h"

namespace engine {

InputState::InputState() {
    for (const char* name : {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"})
        axes_.push_back({name, 0.0f});
}

KeyCode InputState::MouseKey(int button) {
    switch (button) {
    case 0: return KeyCode::Mouse0;
    case 1: return KeyCode::Mouse1;
    case 2: return KeyCode::Mouse2;
    default: return KeyCode::None;
    }
}

void InputState::Press(KeyCode key) {
    if (key == KeyCode::None) return;
    const auto i = Index(key);
    // A repeated press of a key that is still held does not count as a new one.
    if (!sourceHeld_[i]) pendingDown_[i] = true;
    sourceHeld_[i] = true;
    changed_ = true;
}

void InputState::Release(KeyCode key) {
    if (key == KeyCode::None) return;
    const auto i = Index(key);
    if (sourceHeld_[i]) pendingUp_[i] = true;
    sourceHeld_[i] = false;
    changed_ = true;
}

void InputState::SetAxis(std::string_view axis, float value) {
    for (auto& a : axes_)
        if (a.name == axis) {
            a.value = value;
            return;
        }
    axes_.push_back({std::string(axis), value});
}

void InputState::Latch(bool heard) {
    if (!heard) {
        up_ = held_; // what was held lets go on the first frame away
        held_.reset();
        down_.reset();
        pendingDown_.reset();
        pendingUp_.reset();
        heard_ = false;
        return;
    }
    if (!heard_) {
        heard_ = true;
        // Keys already held when input is heard again count as pressed on this frame, and older
        // pending changes are dropped.
        held_ = sourceHeld_;
        down_ = sourceHeld_;
        up_.reset();
        pendingDown_.reset();
        pendingUp_.reset();
        changed_ = false;
        return;
    }
    if (!changed_) { // the common frame: nothing pressed or released
        down_.reset();
        up_.reset();
        return;
    }
    // A key pressed and released between two latches shows in both down_ and up_ but not in held_,
    // so a quick tap is not lost.
    changed_ = false;
    held_ = sourceHeld_;
    down_ = pendingDown_;
    up_ = pendingUp_;
    pendingDown_.reset();
    pendingUp_.reset();
}

bool InputState::anyKey() const {
    return held_.any();
}

float InputState::GetAxis(std::string_view axis) const {
    if (!heard_) return 0.0f;
    for (const auto& a : axes_)
        if (a.name == axis) return a.value;
    return 0.0f;
}

} // namespace engine
