#pragma once
// The deployment's ad placements: the mediation SDK key, its six ad units and
// the second network's identifiers. They are settings, read from a JSON file
// ({"LovinSdkKey": "...", "LovinBanner": "...", ..., "ADMOB_ID": {...}}); a
// new ad manager takes the placements in use.

#include <filesystem>
#include <string>

#include "game/ads/ad_types.h"

struct AdPlacements {
    std::string LovinSdkKey;
    std::string LovinBanner;
    std::string LovinBanner2;
    std::string LovinMRec;
    std::string LovinInterstitial;
    std::string LovinRewarded;
    std::string LovinAppOpen;
    AdmobId ADMOB_ID;
};

// The placements in use; empty until a file is read.
AdPlacements& AdPlacementsSettings();
// False, logged, when the file cannot be read or is not a JSON object; the
// placements in use are then left as they were. Missing keys read empty.
[[nodiscard]] bool ReadAdPlacements(const std::filesystem::path& file);
// The same, with why it failed in `error` instead of the log. A value that is
// not a string, or a key the placements do not have, is a warning.
[[nodiscard]] bool ReadAdPlacements(const std::filesystem::path& file, std::string& error);
