#pragma once
// The remote configuration used off the phone: its values are a JSON object
// of key to value read from a settings file at each fetch. A fetch that reads
// the file answers Remote; one that cannot, after an earlier good one, keeps
// those values and answers Cached; without any, Default (every read gives its
// default). Only a fetch that read the file, or one with no file configured at
// all, succeeded. Completions come through the current engine's main-thread
// queue. What the file holds that the game cannot use is a warning, once
// each: a value of the wrong type (read as the default), a key no listener
// asks for while a fetch completes (when any asks), a key given twice.

#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/remote_config.h"

namespace sdk {

class SettingsRemoteConfig final : public RemoteConfig {
public:
    std::string settingsPath; // empty: no file, so every fetch answers Default and succeeds
    bool cloudServicesFail = false; // tests set it to see a failed start

    void InitializeCloudServices(std::function<void(bool, std::string)> done) override;
    Subscription SubscribeFetchCompleted(FetchListener listener) override;
    void UnsubscribeFetchCompleted(Subscription subscription) override;
    void FetchConfigs(UserAttributes user, AppAttributes app) override;

    bool GetBool(std::string_view key, bool fallback) const override;
    float GetFloat(std::string_view key, float fallback) const override;
    std::string GetString(std::string_view key, std::string_view fallback) const override;

    // The process's own instance.
    static SettingsRemoteConfig& Shared();

private:
    void CompleteFetch();
    // The value at `key` when it holds the type `isType` checks; else null,
    // with a warning when there is one of another type.
    const nlohmann::json* Find(std::string_view key, bool (nlohmann::json::*isType)() const noexcept,
                               std::string_view wanted, const nlohmann::json& fallback) const;
    void WarnOnce(const std::string& problem) const;

    nlohmann::json values_ = nlohmann::json::object();
    mutable std::set<std::string, std::less<>> asked_; // by the listeners of the fetch under way
    mutable std::set<std::string> warned_;
    bool fetchedBefore_ = false;
    std::map<Subscription, FetchListener> listeners_;
    Subscription nextSubscription_ = 1;
};

} // namespace sdk
