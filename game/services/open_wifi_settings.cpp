/*
 * Hands the tap to the shared settings opener with its own failure text.
 */
#include "game/services/open_wifi_settings.h"

#include "game/services/wifi_settings.h"

void OpenWifiSettings::OpenWiFiSettings() { OpenWifiSettingsOrLog("Failed to open WiFi settings: "); }
