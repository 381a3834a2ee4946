#include "app/run_settings.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "game/ads/ad_placements.h"
#include "game/frontend/menu_web_pages.h"
#include "sdk/settings_remote_config.h"

namespace {

using nlohmann::json;

bool ReadPath(const json& object, const char* key, const std::filesystem::path& base, std::filesystem::path& path,
              std::string& error) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_string()) {
        error = std::string("\"") + key + "\" must be a path";
        return false;
    }
    path = base / found->get<std::string>();
    return true;
}

void ReadPage(const json& pages, const char* key, std::string& page) {
    if (const auto found = pages.find(key); found != pages.end() && found->is_string()) page = found->get<std::string>();
}

} // namespace

bool LoadRunSettings(const std::filesystem::path& file, RunSettings& settings, std::string& error) {
    std::ifstream stream(file);
    if (!stream) {
        error = "cannot read the settings file '" + file.string() + "'";
        return false;
    }
    const json object = json::parse(stream, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        error = "the settings file '" + file.string() + "' is not a JSON object";
        return false;
    }
    const std::filesystem::path base = file.parent_path();

    std::filesystem::path placements;
    std::filesystem::path remoteValues;
    if (!ReadPath(object, "adPlacements", base, placements, error) ||
        !ReadPath(object, "remoteConfig", base, remoteValues, error))
        return false;
    if (!placements.empty() && !ReadAdPlacements(placements)) {
        error = "cannot read the ad placements '" + placements.string() + "'";
        return false;
    }
    if (!remoteValues.empty()) sdk::SettingsRemoteConfig::Shared().settingsPath = remoteValues.string();

    for (auto [key, network] : {std::pair{"mediation", &settings.mediation}, std::pair{"secondNetwork", &settings.secondNetwork}}) {
        const auto found = object.find(key);
        if (found == object.end()) continue;
        if (!found->is_object()) {
            error = std::string("\"") + key + "\" must be an object";
            return false;
        }
        *network = sdk::SimulatedAdSettingsFromJson(*found, {});
    }
    if (const auto pages = object.find("webPages"); pages != object.end()) {
        if (!pages->is_object()) {
            error = "\"webPages\" must be an object";
            return false;
        }
        MenuWebPages& inUse = WebPagesSettings();
        ReadPage(*pages, "gameStorePage", inUse.gameStorePage);
        ReadPage(*pages, "developerPage", inUse.developerPage);
        ReadPage(*pages, "privacyPolicyPage", inUse.privacyPolicyPage);
    }
    return true;
}
