/*
 * Turns a JSON object, or a file holding one, into the settings of a simulated ad network,
 * starting from the caller's defaults and overwriting a field only when its key holds a usable
 * value. The file reader collects the problems of reading and of the values in one place and logs
 * them, while the object parser logs nothing and reports through its `problems` argument. A bad
 * value costs no more than its own key, and the rest is still read.
 */
#include "sdk/ad_settings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "sdk/json_file.h"

namespace sdk {

SimulatedAdSettings SimulatedAdSettingsFromJson(const nlohmann::json& object, SimulatedAdSettings defaults,
                                                JsonProblems* problems) {
    // A caller that passes no list gets the same settings; the findings then go to this local and
    // are dropped.
    JsonProblems ignored;
    JsonProblems& found = problems ? *problems : ignored;
    SimulatedAdSettings settings = std::move(defaults);
    if (!object.is_object()) return settings;
    auto wrong = [&](const char* key, const nlohmann::json& value, std::string_view expected) {
        found.errors.push_back("\"" + std::string(key) + "\" must be " + std::string(expected) + ", not " +
                               JsonTypeName(value) + (value.is_number() ? " " + value.dump() : ""));
    };
    if (auto it = object.find("fillRate"); it != object.end()) {
        // NaN has to be refused before the clamp, which would hand it on as the fill chance. A
        // finite 1.5 becomes 1 and -0.2 becomes 0, both with a warning.
        if (!it->is_number() || !std::isfinite(it->get<double>())) {
            wrong("fillRate", *it, "a number from 0 to 1");
        } else {
            const double rate = it->get<double>();
            settings.fillRate = std::clamp(rate, 0.0, 1.0);
            if (settings.fillRate != rate)
                found.warnings.push_back("\"fillRate\" " + it->dump() + " is outside 0 to 1, read as " +
                                         nlohmann::json(settings.fillRate).dump());
        }
    }
    // In parsed text 7 is stored as unsigned while 7.0 and -1 are not, so those two are errors and
    // the seed stays as it was.
    if (auto it = object.find("seed"); it != object.end()) {
        // Only a whole number that fits: 4294967296 must not quietly read as 0.
        if (it->is_number_unsigned() && it->get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max())
            settings.seed = static_cast<std::uint32_t>(it->get<std::uint64_t>());
        else wrong("seed", *it, "a whole number from 0 to 4294967295");
    }
    if (auto it = object.find("revenue"); it != object.end()) {
        if (!it->is_number() || !std::isfinite(it->get<double>())) {
            wrong("revenue", *it, "a number of at least 0");
        } else if (it->get<double>() < 0) {
            settings.revenue = 0;
            found.warnings.push_back("\"revenue\" " + it->dump() + " is below 0, read as 0");
        } else {
            settings.revenue = it->get<double>();
        }
    }
    if (auto it = object.find("networkName"); it != object.end()) {
        if (it->is_string()) settings.networkName = it->get<std::string>();
        else wrong("networkName", *it, "a string");
    }
    // holdSeconds is not a key here, so it keeps the value passed in.
    WarnUnknownKeys(object, {"fillRate", "seed", "revenue", "networkName"}, "", found);
    return settings;
}

SimulatedAdSettings ReadSimulatedAdSettings(const std::filesystem::path& file, SimulatedAdSettings defaults) {
    nlohmann::json object;
    std::string error;
    JsonProblems problems;
    if (!ReadJsonObject(file, object, error, &problems)) {
        engine::Log::External(engine::LogLevel::Warning, "Ad settings: cannot read " + error + "; using the defaults");
        return defaults;
    }
    SimulatedAdSettings settings = SimulatedAdSettingsFromJson(object, std::move(defaults), &problems);
    // Errors are logged ahead of warnings, whatever the order of the keys in the file.
    for (const auto* list : {&problems.errors, &problems.warnings})
        for (const std::string& problem : *list)
            engine::Log::External(engine::LogLevel::Warning,
                                  "Ad settings: '" + file.string() + "': " + problem);
    return settings;
}

} // namespace sdk
