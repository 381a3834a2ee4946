#pragma once
// Numbers shown to the player or logged use the shortest round-trip form.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

std::string FormatNumber(float value);
std::string FormatNumber(double value);
std::string FormatNumber(int value);

// Bytes of the UTF-8 character that starts at `at` (at least 1), so text
// typed out a character at a time never shows half a letter.
std::size_t Utf8CharacterLength(std::string_view text, std::size_t at);

} // namespace engine
