#pragma once
// The remote-configuration service as the game calls it: bring up the cloud
// services, fetch the configuration, hear when a fetch completes, and read
// typed values with defaults. Every completion comes on the engine's
// main-thread queue, never inside the call that asked for it.

#include <functional>
#include <string>
#include <string_view>

namespace sdk {

// Where a fetch's values came from.
enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };

struct ConfigResponse {
    ConfigOrigin requestOrigin = ConfigOrigin::Default;
    bool succeeded = false;
    std::string body;
};

// Passed to a fetch; the game sends none.
struct UserAttributes {};
struct AppAttributes {};

class RemoteConfig {
public:
    using FetchListener = std::function<void(const ConfigResponse&)>;
    // An id to unsubscribe with; 0 is none.
    using Subscription = int;

    virtual ~RemoteConfig() = default;

    // `done(ok, error)` comes on the main thread; error is empty on success.
    virtual void InitializeCloudServices(std::function<void(bool, std::string)> done) = 0;
    virtual Subscription SubscribeFetchCompleted(FetchListener listener) = 0;
    virtual void UnsubscribeFetchCompleted(Subscription subscription) = 0;
    virtual void FetchConfigs(UserAttributes user, AppAttributes app) = 0;

    // The values of the last completed fetch; the default when a key is
    // absent or holds another type.
    virtual bool GetBool(std::string_view key, bool fallback) const = 0;
    virtual float GetFloat(std::string_view key, float fallback) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
};

// The service in use: the one installed, else the process's SettingsRemoteConfig.
RemoteConfig& RemoteConfigService();
// Not owned; nullptr puts the process's own back.
void InstallRemoteConfig(RemoteConfig* service);

} // namespace sdk
