#pragma once
// The touch-input layer: keys and mouse buttons held, down and up this frame,
// named axes, and the cursor. A source (test, timeline, bot) writes through the
// Press/Release/SetAxis side; the frame latches what is held and what went
// down or up, so a frame reads one consistent state.

#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/key_code.h"

namespace engine {

enum class CursorLockMode { None, Locked, Confined };

class InputState {
public:
    InputState();

    // --- the source side ---
    void Press(KeyCode key);
    void Release(KeyCode key);
    // Axis values stay until set again.
    void SetAxis(std::string_view axis, float value);
    void PressMouse(int button) { Press(MouseKey(button)); }
    void ReleaseMouse(int button) { Release(MouseKey(button)); }

    // --- the frame ---
    // Start of frame: what went down or up since the last latch. A game that
    // does not hear (away behind an ad, or unfocused) reads every key up and
    // every axis 0; what the source does meanwhile is dropped, and keys still
    // held when it hears again go down then.
    void Latch(bool heard = true);

    // --- the game side ---
    bool GetKey(KeyCode key) const { return held_[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return down_[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return up_[Index(key)]; }
    bool GetMouseButton(int button) const { return GetKey(MouseKey(button)); }
    bool GetMouseButtonDown(int button) const { return GetKeyDown(MouseKey(button)); }
    bool GetMouseButtonUp(int button) const { return GetKeyUp(MouseKey(button)); }
    bool anyKey() const;
    // Unknown axes read 0.
    float GetAxis(std::string_view axis) const;

    CursorLockMode lockState = CursorLockMode::None;
    bool cursorVisible = true;

private:
    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key) % kKeys; }
    static KeyCode MouseKey(int button);

    std::bitset<kKeys> sourceHeld_; // as the source has it now; held_ follows at the latch
    std::bitset<kKeys> held_;
    std::bitset<kKeys> down_;
    std::bitset<kKeys> up_;
    std::bitset<kKeys> pendingDown_;
    std::bitset<kKeys> pendingUp_;
    bool changed_ = false; // the source wrote since the last latch
    bool heard_ = true;    // as of the last latch
    struct Axis {
        std::string name;
        float value;
    };
    std::vector<Axis> axes_;
};

} // namespace engine

namespace engine::Input {
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
float GetAxis(std::string_view axis);
bool anyKey();
} // namespace engine::Input

namespace engine::Cursor {
CursorLockMode lockState();
void SetLockState(CursorLockMode mode);
bool visible();
void SetVisible(bool visible);
} // namespace engine::Cursor
