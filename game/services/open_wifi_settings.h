#pragma once
// A button target that opens the Android Wi-Fi settings.

#include "engine/component.h"

class OpenWifiSettings final : public engine::Behaviour {
public:
    void OpenWiFiSettings();
};
