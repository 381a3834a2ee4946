/*
 * Turns key codes into text and back through one table indexed by the enum's value.
 */
#include "engine/key_code.h"

#include <array>

namespace engine {
namespace {

// A name's position is its code, so the order must match KeyCode: "Space" is entry 37, after None,
// 26 letters and 10 digits. A forgotten entry still compiles and leaves an empty name at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Return", "Escape", "Tab", "Backspace",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Mouse0", "Mouse1", "Mouse2",
};

} // namespace

std::string_view KeyCodeName(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    // Count and values outside the enum read as "None".
    return i < kNames.size() ? kNames[i] : "None";
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

} // namespace engine
