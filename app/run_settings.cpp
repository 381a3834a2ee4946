/*
 * Reads a JSON settings file, checks it, and spreads its values over the RunSettings it fills and
 * the settings shared by the whole process. LoadRunSettings works on local copies and stops at the
 * first error with the reason in `error`; the pages, the probe address and the output are assigned
 * together at the end. RunSettingsInUse saves the shared settings when built and puts them back
 * when destroyed, so it has to exist before the load whose changes it is to undo.
 */
#include "app/run_settings.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "game/ads/ad_placements.h"
#include "game/frontend/menu_web_pages.h"
#include "game/services/internet_probe.h"
#include "sdk/json_file.h"
#include "sdk/settings_remote_config.h"

namespace {

using nlohmann::json;

// Ten minutes: longer is a mistake, not an ad.
constexpr double kMostAdHoldSeconds = 600;

// An absent key is success and leaves `path` untouched, so the caller recognises it by the path
// still being empty; an empty string in the file is refused, so the two cannot be confused.
bool ReadPath(const json& object, const char* key, const std::filesystem::path& base, std::filesystem::path& path,
              std::string& error) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_string() || found->get<std::string>().empty()) {
        error = std::string("\"") + key + "\" must be a path, not " + sdk::JsonTypeName(*found);
        return false;
    }
    // A relative path counts from the settings file's folder: ads.json in conf/run.json becomes
    // conf/ads.json. An absolute path replaces the base, as operator/ does.
    path = base / found->get<std::string>();
    return true;
}

// Unlike ReadPath, this accepts an empty string, and an absent key keeps the text the caller put
// in `page`.
bool ReadPage(const json& pages, const char* key, std::string& page, std::string& error) {
    const auto found = pages.find(key);
    if (found == pages.end()) return true;
    if (!found->is_string()) {
        error = std::string("\"webPages\": \"") + key + "\" must be a string, not " + sdk::JsonTypeName(*found);
        return false;
    }
    page = found->get<std::string>();
    return true;
}

void LogWarnings(const std::filesystem::path& file, const std::vector<std::string>& warnings) {
    for (const std::string& warning : warnings)
        engine::Log::External(engine::LogLevel::Warning, "Settings '" + file.string() + "': " + warning);
}

} // namespace

bool LoadRunSettings(const std::filesystem::path& file, RunSettings& settings, std::string& error) {
    json object;
    std::string why;
    sdk::JsonProblems problems;
    if (!sdk::ReadJsonObject(file, object, why, &problems)) {
        error = "cannot read the settings file " + why;
        return false;
    }
    sdk::WarnUnknownKeys(object,
                         {"adPlacements", "remoteConfig", "mediation", "secondNetwork", "webPages", "internetProbe",
                          "adHoldSeconds"},
                         "",
                         problems);
    const std::filesystem::path base = file.parent_path();
    auto fail = [&](const std::string& problem) {
        error = "the settings file '" + file.string() + "': " + problem;
        return false;
    };

    std::filesystem::path placements;
    std::filesystem::path remoteValues;
    if (!ReadPath(object, "adPlacements", base, placements, why) ||
        !ReadPath(object, "remoteConfig", base, remoteValues, why))
        return fail(why);
    if (!remoteValues.empty()) {
        // Read once now so a mistake is a message at start, not a quiet default
        // later; what it holds is judged as the game reads it, at the fetch.
        json values;
        if (!sdk::ReadJsonObject(remoteValues, values, why)) {
            error = "cannot read the remote configuration " + why;
            return false;
        }
    }
    if (!placements.empty() && !ReadAdPlacements(placements, why)) {
        error = "cannot read the ad placements " + why;
        return false;
    }

    RunSettings read;
    // Pointers let one loop fill both members. A key missing from the file leaves its member
    // unset, which the adHoldSeconds step below tests for.
    for (auto [key, network] : {std::pair{"mediation", &read.mediation}, std::pair{"secondNetwork", &read.secondNetwork}}) {
        const auto found = object.find(key);
        if (found == object.end()) continue;
        if (!found->is_object()) return fail(std::string("\"") + key + "\" must be an object, not " + sdk::JsonTypeName(*found));
        sdk::JsonProblems networkProblems;
        *network = sdk::SimulatedAdSettingsFromJson(*found, {}, &networkProblems);
        // Only the first error is reported, while the warnings are all kept, prefixed with the
        // key, and logged once the file has passed.
        if (!networkProblems.errors.empty()) return fail(std::string("\"") + key + "\": " + networkProblems.errors.front());
        for (const std::string& warning : networkProblems.warnings)
            problems.warnings.push_back(std::string("\"") + key + "\": " + warning);
    }
    // This has to follow the network loop, because it overrides a holdSeconds read there and
    // creates default settings for a network the file left out. A file with only "adHoldSeconds":
    // 5 thus sets both networks, each with holdSeconds 5.
    if (const auto found = object.find("adHoldSeconds"); found != object.end()) {
        // is_number comes first since get<double> throws on a string or an object.
        if (!found->is_number() || !std::isfinite(found->get<double>()) || found->get<double>() < 0 ||
            found->get<double>() > kMostAdHoldSeconds)
            return fail("\"adHoldSeconds\" must be a number of seconds from 0 to 600, not " +
                        (found->is_number() ? found->dump() : sdk::JsonTypeName(*found)));
        const float hold = found->get<float>();
        for (auto* network : {&read.mediation, &read.secondNetwork}) {
            if (!*network) *network = sdk::SimulatedAdSettings{};
            (*network)->holdSeconds = hold;
        }
    }
    // Starting from the pages in use means a key the file omits keeps its present value.
    MenuWebPages pages = WebPagesSettings();
    if (const auto found = object.find("webPages"); found != object.end()) {
        if (!found->is_object()) return fail("\"webPages\" must be an object, not " + sdk::JsonTypeName(*found));
        if (!ReadPage(*found, "gameStorePage", pages.gameStorePage, why) ||
            !ReadPage(*found, "developerPage", pages.developerPage, why) ||
            !ReadPage(*found, "privacyPolicyPage", pages.privacyPolicyPage, why))
            return fail(why);
        sdk::WarnUnknownKeys(*found, {"gameStorePage", "developerPage", "privacyPolicyPage"}, "\"webPages\": ",
                             problems);
    }

    std::string probe = InternetProbeAddress();
    if (const auto found = object.find("internetProbe"); found != object.end()) {
        if (!found->is_string()) return fail("\"internetProbe\" must be a string, not " + sdk::JsonTypeName(*found));
        probe = found->get<std::string>();
        // An empty address is accepted whatever InternetProbeProblem says of it.
        if (const std::string problem = InternetProbeProblem(probe); !probe.empty() && !problem.empty())
            return fail("\"internetProbe\" " + problem);
    }

    // Nothing is put in use before the whole file is known to be good.
    LogWarnings(file, problems.warnings);
    WebPagesSettings() = std::move(pages);
    InternetProbeAddress() = std::move(probe);
    // Only the path is passed on; the values parsed above served as a check.
    read.remoteValues = std::move(remoteValues);
    settings = std::move(read);
    return true;
}

RunSettingsInUse::RunSettingsInUse()
    : placements_(AdPlacementsSettings()),
      pages_(WebPagesSettings()),
      probe_(InternetProbeAddress()) {}

RunSettingsInUse::~RunSettingsInUse() {
    AdPlacementsSettings() = std::move(placements_);
    WebPagesSettings() = std::move(pages_);
    InternetProbeAddress() = std::move(probe_);
}
