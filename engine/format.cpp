/*
 * Turns numbers into text without regard to locale, and measures UTF-8 characters.
 */
#include "engine/format.h"

#include <charconv>

namespace engine {
namespace {
template <class T>
std::string ToChars(T value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "?";
    return std::string(buffer, end);
}
} // namespace

std::string FormatNumber(float value) { return ToChars(value); }
std::string FormatNumber(double value) { return ToChars(value); }
std::string FormatNumber(int value) { return ToChars(value); }

std::size_t Utf8CharacterLength(std::string_view text, std::size_t at) {
    // Continuation bytes have the top bits 10: for C3 A9, A9 & C0 is 80, so the length is 2.
    std::size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
    return length;
}

} // namespace engine
