// The settings files' readers (the deployment settings, the ad placements, a
// simulated network's settings, the remote values), each on the same bytes.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/run_settings.h"
#include "game/services/internet_probe.h"
#include "game/ads/ad_placements.h"
#include "sdk/ad_settings.h"
#include "sdk/json_file.h"
#include "sdk/settings_remote_config.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DropTheLog();
    const std::filesystem::path file = ScratchDirectory() / "settings.json";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    RunSettings settings;
    std::string error;
    if (!LoadRunSettings(file, settings, error) && error.empty()) abort();
    // Only an address fit to probe is ever put in use.
    if (!InternetProbeAddress().empty() && !InternetProbeProblem(InternetProbeAddress()).empty()) abort();
    if (!ReadAdPlacements(file, error) && error.empty()) abort();
    (void)sdk::ReadSimulatedAdSettings(file, {});

    nlohmann::json object;
    if (sdk::ParseJsonObject(std::string_view(reinterpret_cast<const char*>(data), size), object, error)) {
        // What the remote configuration does with a good file: write it out whole.
        (void)object.dump();
        (void)sdk::SimulatedAdSettingsFromJson(object, {});
    }
    AdPlacementsSettings() = {};
    InternetProbeAddress().clear();
    sdk::SettingsRemoteConfig::Shared().settingsPath.clear();
    return 0;
}
