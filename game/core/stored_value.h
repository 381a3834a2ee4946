#pragma once
// Values read back from the store are whatever the file held: a count can be
// two billion, a float NaN. These read one within the range the game can work
// with; anything outside reads as the nearest value in range (a non-finite
// float as the fallback), with a warning naming the key.

#include <string_view>

int ReadStoredInt(std::string_view key, int fallback, int minimum, int maximum);
float ReadStoredFiniteFloat(std::string_view key, float fallback);
