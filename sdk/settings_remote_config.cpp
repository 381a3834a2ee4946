#include "sdk/settings_remote_config.h"

#include <filesystem>
#include <utility>

#include "engine/engine.h"
#include "engine/log.h"
#include "sdk/json_file.h"

namespace sdk {
namespace {

RemoteConfig*& Installed() {
    static RemoteConfig* installed = nullptr;
    return installed;
}

// Later, on the main thread; dropped when no engine is running.
void OnMainThread(std::function<void()> task) {
    if (engine::Engine* engine = engine::Engine::CurrentOrNull()) engine->Post(std::move(task));
}

} // namespace

RemoteConfig& RemoteConfigService() {
    RemoteConfig* installed = Installed();
    return installed ? *installed : SettingsRemoteConfig::Shared();
}

void InstallRemoteConfig(RemoteConfig* service) { Installed() = service; }

SettingsRemoteConfig& SettingsRemoteConfig::Shared() {
    static SettingsRemoteConfig shared;
    return shared;
}

void SettingsRemoteConfig::InitializeCloudServices(std::function<void(bool, std::string)> done) {
    const bool fail = cloudServicesFail;
    OnMainThread([done = std::move(done), fail] {
        if (fail) done(false, "the cloud services are switched off in the settings");
        else done(true, {});
    });
}

RemoteConfig::Subscription SettingsRemoteConfig::SubscribeFetchCompleted(FetchListener listener) {
    const Subscription id = nextSubscription_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void SettingsRemoteConfig::UnsubscribeFetchCompleted(Subscription subscription) { listeners_.erase(subscription); }

void SettingsRemoteConfig::FetchConfigs(UserAttributes /*user*/, AppAttributes /*app*/) {
    OnMainThread([this] { CompleteFetch(); });
}

void SettingsRemoteConfig::CompleteFetch() {
    ConfigResponse response;
    nlohmann::json read;
    std::string error;
    // A file that went bad mid-game is a warning saying why (a missing one is
    // the game's plain failed fetch); the last good values stay.
    std::error_code missing;
    JsonProblems problems;
    if (!settingsPath.empty() && !ReadJsonObject(settingsPath, read, error, &problems)) {
        if (std::filesystem::exists(settingsPath, missing))
            engine::Log::External(engine::LogLevel::Warning,
                                  "Remote configuration: cannot read " + error +
                                      (fetchedBefore_ ? "; keeping the last values read" : ""));
        read = nullptr;
    }
    if (read.is_object()) {
        for (const std::string& warning : problems.warnings) WarnOnce(warning);
        values_ = std::move(read);
        fetchedBefore_ = true;
        response = {ConfigOrigin::Remote, true, values_.dump()};
    } else if (fetchedBefore_) {
        response = {ConfigOrigin::Cached, false, {}};
    } else {
        values_ = nlohmann::json::object();
        // With no file configured the defaults are the whole answer, not a
        // failure; a configured file that cannot be read is one.
        response = {ConfigOrigin::Default, settingsPath.empty(), {}};
    }
    // A listener may unsubscribe itself or others: walk a copy.
    std::vector<FetchListener> listeners;
    for (const auto& [id, listener] : listeners_) listeners.push_back(listener);
    asked_.clear();
    for (const FetchListener& listener : listeners) listener(response);
    // The listeners that read values read what the game uses as the fetch
    // completes: the rest is for nobody, most likely a misspelt key.
    if (response.requestOrigin == ConfigOrigin::Remote && !asked_.empty())
        for (const auto& [key, value] : values_.items())
            if (!asked_.contains(key)) WarnOnce("unknown key \"" + key + "\" (ignored)");
}

void SettingsRemoteConfig::WarnOnce(const std::string& problem) const {
    if (!warned_.insert(problem).second) return;
    engine::Log::External(engine::LogLevel::Warning, "Remote configuration '" + settingsPath + "': " + problem);
}

const nlohmann::json* SettingsRemoteConfig::Find(std::string_view key, bool (nlohmann::json::*isType)() const noexcept,
                                                 std::string_view wanted, const nlohmann::json& fallback) const {
    if (!asked_.contains(key)) asked_.emplace(key);
    const auto found = values_.find(key);
    if (found == values_.end()) return nullptr;
    if (((*found).*isType)()) return &*found;
    WarnOnce("\"" + std::string(key) + "\" must be " + std::string(wanted) + ", not " + JsonTypeName(*found) +
             " (read as " + fallback.dump() + ")");
    return nullptr;
}

bool SettingsRemoteConfig::GetBool(std::string_view key, bool fallback) const {
    const nlohmann::json* found = Find(key, &nlohmann::json::is_boolean, "true or false", fallback);
    return found ? found->get<bool>() : fallback;
}

float SettingsRemoteConfig::GetFloat(std::string_view key, float fallback) const {
    const nlohmann::json* found = Find(key, &nlohmann::json::is_number, "a number", fallback);
    return found ? found->get<float>() : fallback;
}

std::string SettingsRemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
    const nlohmann::json* found = Find(key, &nlohmann::json::is_string, "a string", std::string(fallback));
    return found ? found->get<std::string>() : std::string(fallback);
}

} // namespace sdk
