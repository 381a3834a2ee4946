#pragma once
// Opens the Android Wi-Fi settings; a failure is logged as `failurePrefix`
// followed by the reason, and the game goes on.

#include <string_view>

void OpenWifiSettingsOrLog(std::string_view failurePrefix);
