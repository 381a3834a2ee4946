#include "game/ads/ad_placements.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace {

std::string Text(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

AdPlacements& AdPlacementsSettings() {
    static AdPlacements placements;
    return placements;
}

bool ReadAdPlacements(const std::filesystem::path& file) {
    std::ifstream in(file);
    const nlohmann::json object = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!object.is_object()) {
        engine::Log::External(engine::LogLevel::Warning,
                              "Ad placements: cannot read a JSON object from '" + file.string() + "'");
        return false;
    }
    AdPlacements read;
    read.LovinSdkKey = Text(object, "LovinSdkKey");
    read.LovinBanner = Text(object, "LovinBanner");
    read.LovinBanner2 = Text(object, "LovinBanner2");
    read.LovinMRec = Text(object, "LovinMRec");
    read.LovinInterstitial = Text(object, "LovinInterstitial");
    read.LovinRewarded = Text(object, "LovinRewarded");
    read.LovinAppOpen = Text(object, "LovinAppOpen");
    const auto ids = object.find("ADMOB_ID");
    if (ids != object.end() && ids->is_object()) {
        read.ADMOB_ID.ADMOB_APP_ID = Text(*ids, "ADMOB_APP_ID");
        read.ADMOB_ID.ADMOB_BANNER_AD_ID = Text(*ids, "ADMOB_BANNER_AD_ID");
        read.ADMOB_ID.ADMOB_INTERTITIAL_AD_ID = Text(*ids, "ADMOB_INTERTITIAL_AD_ID");
        read.ADMOB_ID.ADMOB_AppOpen_AD_ID = Text(*ids, "ADMOB_AppOpen_AD_ID");
        read.ADMOB_ID.ADMOB_AppOpen_AD_ID2 = Text(*ids, "ADMOB_AppOpen_AD_ID2");
        read.ADMOB_ID.ADMOB_AppOpen_AD_ID3 = Text(*ids, "ADMOB_AppOpen_AD_ID3");
    }
    AdPlacementsSettings() = std::move(read);
    return true;
}
