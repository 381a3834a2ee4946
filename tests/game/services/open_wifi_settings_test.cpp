/*
 * Calls the settings button's handler once and checks that the Wi-Fi settings are requested even
 * though, off the phone, opening them fails and the reason is logged.
 */
#include "game/services/open_wifi_settings.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "sdk/android_bridge.h"

namespace {

TEST(OpenWifiSettingsTest, AsksForTheWifiSettingsAndLogsWhyItCannotOffThePhone) {
    engine::CapturingLogSink log;
    engine::Engine engine;
    auto& button = engine.CreateObject("Button").AddComponent<OpenWifiSettings>();
    // Drops earlier requests, so the count below is this call's alone.
    sdk::android::ClearRequestedIntents();

    button.OpenWiFiSettings();

    ASSERT_EQ(sdk::android::RequestedIntents().size(), 1u);
    EXPECT_EQ(sdk::android::RequestedIntents()[0], "android.settings.WIFI_SETTINGS");
    EXPECT_TRUE(log.ContainsSubstring("Failed to open WiFi settings: no "));
}

} // namespace
