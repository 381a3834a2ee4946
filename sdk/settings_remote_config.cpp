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
    if (!settingsPath.empty() && !ReadJsonObject(settingsPath, read, error)) {
        if (std::filesystem::exists(settingsPath, missing))
            engine::Log::External(engine::LogLevel::Warning,
                                  "Remote configuration: cannot read " + error +
                                      (fetchedBefore_ ? "; keeping the last values read" : ""));
        read = nullptr;
    }
    if (read.is_object()) {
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
    for (const FetchListener& listener : listeners) listener(response);
}

bool SettingsRemoteConfig::GetBool(std::string_view key, bool fallback) const {
    const auto found = values_.find(key);
    return found != values_.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

float SettingsRemoteConfig::GetFloat(std::string_view key, float fallback) const {
    const auto found = values_.find(key);
    return found != values_.end() && found->is_number() ? found->get<float>() : fallback;
}

std::string SettingsRemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found != values_.end() && found->is_string() ? found->get<std::string>() : std::string(fallback);
}

} // namespace sdk
