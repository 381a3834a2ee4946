#pragma once
// How a simulated ad network behaves: the share of loads that fill, the seed
// of its draws, what an impression pays and how long a full-screen ad stays. Read from a JSON object such as
// {"fillRate": 0.8, "seed": 7, "revenue": 0.002, "networkName": "..."}; keys
// that are missing keep the defaults given.

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace sdk {

inline constexpr float kDefaultAdHoldSeconds = 5;

struct SimulatedAdSettings {
    double fillRate = 1;     // 0..1, the chance that a load fills
    std::uint32_t seed = 1;  // the same seed gives the same fills
    double revenue = 0.001;  // USD per paid impression
    std::string networkName; // the network that served the ad
    // Game seconds a full-screen ad stays up unless the player closes it
    // first; set for both networks by the run's settings ("adHoldSeconds").
    float holdSeconds = kDefaultAdHoldSeconds;
};

struct JsonProblems;

// A key of the wrong type or out of range keeps its default and is an error
// in `problems`; an unknown key is a warning there.
SimulatedAdSettings SimulatedAdSettingsFromJson(const nlohmann::json& object, SimulatedAdSettings defaults,
                                                JsonProblems* problems = nullptr);
// A file that cannot be read or is not a JSON object is logged and the
// defaults come back.
SimulatedAdSettings ReadSimulatedAdSettings(const std::filesystem::path& file, SimulatedAdSettings defaults);

} // namespace sdk
