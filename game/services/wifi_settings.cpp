/*
 * Asks the Android bridge to start the Wi-Fi settings activity and checks the result once, with no
 * retry on failure.
 */
#include "game/services/wifi_settings.h"

#include <string>

#include "engine/log.h"
#include "sdk/android_bridge.h"

void OpenWifiSettingsOrLog(std::string_view failurePrefix) {
    const sdk::android::CallResult call =
        sdk::android::StartActivity(sdk::android::kIntentClass, "android.settings.WIFI_SETTINGS");
    if (!call.ok) engine::Log::External(engine::LogLevel::Error, std::string(failurePrefix) + call.error);
}
