#pragma once
// Numbers shown to the player or logged use the shortest round-trip form.

#include <string>

namespace engine {

std::string FormatNumber(float value);
std::string FormatNumber(double value);
std::string FormatNumber(int value);

} // namespace engine
