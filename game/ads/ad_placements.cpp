/*
 * Reads ad placements from a JSON file into a local value and moves it over the shared settings
 * only after the file has parsed, so a failed read changes nothing. Wrong types and unknown keys
 * do not stop the read; they gather in one list of warnings that is logged at the end with the
 * file's name. The one-argument read wraps the other and logs its error.
 */
#include "game/ads/ad_placements.h"

#include <initializer_list>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "sdk/json_file.h"

namespace {

// A missing key gives an empty string without a warning; a wrong type gives the same with one.
// `where` is the prefix that places the warning, empty at the top level, so a number under
// ADMOB_APP_ID reads: "ADMOB_ID": "ADMOB_APP_ID" must be a string.
std::string Text(const nlohmann::json& object, const char* key, std::string_view where,
                 sdk::JsonProblems& problems) {
    const auto found = object.find(key);
    if (found == object.end()) return {};
    if (!found->is_string()) {
        problems.warnings.push_back(std::string(where) + "\"" + key + "\" must be a string, not " +
                                    sdk::JsonTypeName(*found) + " (read as empty)");
        return {};
    }
    return found->get<std::string>();
}

} // namespace

AdPlacements& AdPlacementsSettings() {
    static AdPlacements placements;
    return placements;
}

bool ReadAdPlacements(const std::filesystem::path& file) {
    std::string error;
    if (ReadAdPlacements(file, error)) return true;
    engine::Log::External(engine::LogLevel::Warning, "Ad placements: cannot read " + error);
    return false;
}

bool ReadAdPlacements(const std::filesystem::path& file, std::string& error) {
    nlohmann::json object;
    sdk::JsonProblems problems;
    if (!sdk::ReadJsonObject(file, object, error, &problems)) return false;
    AdPlacements read;
    read.LovinSdkKey = Text(object, "LovinSdkKey", "", problems);
    read.LovinBanner = Text(object, "LovinBanner", "", problems);
    read.LovinBanner2 = Text(object, "LovinBanner2", "", problems);
    read.LovinMRec = Text(object, "LovinMRec", "", problems);
    read.LovinInterstitial = Text(object, "LovinInterstitial", "", problems);
    read.LovinRewarded = Text(object, "LovinRewarded", "", problems);
    read.LovinAppOpen = Text(object, "LovinAppOpen", "", problems);
    // A key read above or below must also be named in this list, or a valid file would draw an
    // unknown-key warning.
    sdk::WarnUnknownKeys(object,
                         {"LovinSdkKey", "LovinBanner", "LovinBanner2", "LovinMRec", "LovinInterstitial",
                          "LovinRewarded", "LovinAppOpen", "ADMOB_ID"},
                         "", problems);
    const auto ids = object.find("ADMOB_ID");
    // A wrong type here costs just this section: its ids stay empty and the seven top-level
    // strings are still taken.
    if (ids != object.end() && !ids->is_object()) {
        problems.warnings.push_back("\"ADMOB_ID\" must be an object, not " + sdk::JsonTypeName(*ids) +
                                    " (read as empty)");
    } else if (ids != object.end()) {
        constexpr std::string_view kWhere = "\"ADMOB_ID\": ";
        read.ADMOB_ID.ADMOB_APP_ID = Text(*ids, "ADMOB_APP_ID", kWhere, problems);
        read.ADMOB_ID.ADMOB_BANNER_AD_ID = Text(*ids, "ADMOB_BANNER_AD_ID", kWhere, problems);
        read.ADMOB_ID.ADMOB_INTERTITIAL_AD_ID = Text(*ids, "ADMOB_INTERTITIAL_AD_ID", kWhere, problems);
        read.ADMOB_ID.ADMOB_AppOpen_AD_ID = Text(*ids, "ADMOB_AppOpen_AD_ID", kWhere, problems);
        read.ADMOB_ID.ADMOB_AppOpen_AD_ID2 = Text(*ids, "ADMOB_AppOpen_AD_ID2", kWhere, problems);
        read.ADMOB_ID.ADMOB_AppOpen_AD_ID3 = Text(*ids, "ADMOB_AppOpen_AD_ID3", kWhere, problems);
        sdk::WarnUnknownKeys(*ids,
                             {"ADMOB_APP_ID", "ADMOB_BANNER_AD_ID", "ADMOB_INTERTITIAL_AD_ID", "ADMOB_AppOpen_AD_ID",
                              "ADMOB_AppOpen_AD_ID2", "ADMOB_AppOpen_AD_ID3"},
                             kWhere, problems);
    }
    for (const std::string& warning : problems.warnings)
        engine::Log::External(engine::LogLevel::Warning, "Ad placements '" + file.string() + "': " + warning);
    // Replaces the whole value, so a key absent from this file clears what an earlier file had
    // set.
    AdPlacementsSettings() = std::move(read);
    return true;
}
