#pragma once
// The deployment settings that `--settings` names: a JSON object whose keys
// are all optional:
//   "adPlacements":  path of the ad placements file (SDK key, ad units)
//   "remoteConfig":  path of the remote configuration's values
//   "mediation", "secondNetwork": how each simulated ad network behaves
//                    ({"fillRate": 0.9, "seed": 3, "revenue": 0.002})
//   "webPages":      {"gameStorePage", "developerPage", "privacyPolicyPage"}
//   "internetProbe": the http(s) address the menu's internet check sends a HEAD
//                    to; empty (as it starts): no probe, the device's word is taken
//   "adHoldSeconds": game seconds a full-screen ad of either network stays up
//                    unless closed first (0 to 600; default 5)
// Paths are relative to the settings file.

#include <filesystem>
#include <optional>
#include <string>

#include "game/ads/ad_placements.h"
#include "game/frontend/menu_web_pages.h"
#include "sdk/ad_settings.h"

struct RunSettings {
    // Set when the file says how that network behaves or how long its ads stay.
    std::optional<sdk::SimulatedAdSettings> mediation;
    std::optional<sdk::SimulatedAdSettings> secondNetwork;
    // The remote configuration's values file; empty when the file names none.
    std::filesystem::path remoteValues;
};

// Reads the file and puts the placements, the web pages and the probe
// address in use; the two networks and the remote configuration's file come
// back for the caller to install.
// False, with `error` set, when the file or the placements it names cannot be
// read, or a value has the wrong type.
[[nodiscard]] bool LoadRunSettings(const std::filesystem::path& file, RunSettings& settings, std::string& error);

// What LoadRunSettings puts in use (the placements, the web pages, the probe
// address), as it stood when
// this was made: put back when it goes, so a run leaves the process's
// settings as it found them for whatever runs next in it.
class RunSettingsInUse {
public:
    RunSettingsInUse();
    ~RunSettingsInUse();
    RunSettingsInUse(const RunSettingsInUse&) = delete;
    RunSettingsInUse& operator=(const RunSettingsInUse&) = delete;

private:
    AdPlacements placements_;
    MenuWebPages pages_;
    std::string probe_;
};
