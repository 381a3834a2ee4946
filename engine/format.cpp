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

} // namespace engine
