/*
 * Reads numbers from the preferences and corrects them on the way out. The store itself is not
 * rewritten, so a bad value warns again at each read.
 */
#include "game/core/stored_value.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/format.h"
#include "engine/log.h"
#include "engine/prefs.h"

int ReadStoredInt(std::string_view key, int fallback, int minimum, int maximum) {
    const int stored = engine::Prefs().GetInt(key, fallback);
    // Needs minimum <= maximum. The fallback is clamped as well: with no stored key, a fallback of
    // 0 and a range of 1 to 10, the result is 1 and a warning is logged.
    const int sane = std::clamp(stored, minimum, maximum);
    if (sane != stored)
        engine::Log::External(engine::LogLevel::Warning, "Stored '" + std::string(key) + "' " +
                                                             engine::FormatNumber(stored) + " is out of range, read as " +
                                                             engine::FormatNumber(sane));
    return sane;
}

float ReadStoredFiniteFloat(std::string_view key, float fallback) {
    const float stored = engine::Prefs().GetFloat(key, fallback);
    // Only NaN and the infinities are turned away; a huge finite value passes unchanged.
    if (std::isfinite(stored)) return stored;
    engine::Log::External(engine::LogLevel::Warning, "Stored '" + std::string(key) + "' " +
                                                         engine::FormatNumber(stored) + " is not a finite number, read as " +
                                                         engine::FormatNumber(fallback));
    return fallback;
}
