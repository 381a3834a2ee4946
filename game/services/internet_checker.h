#pragma once
// A scene's internet watcher that asks for real: a HEAD request to the probe
// address, then a pause of `checkInterval` seconds of game time, over and
// over; its panel shows whenever a probe fails. Probes never overlap.

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "sdk/web_request.h"

class InternetChecker final : public engine::Behaviour {
public:
    static constexpr const char* kDefaultProbeUrl = "https://connectivitycheck.gstatic.com/generate_204";

    engine::Ref<engine::GameObject> noInternetPanel;
    float checkInterval = 5; // seconds of scaled time
    std::string probeUrl = kDefaultProbeUrl; // a setting: any public address that answers a HEAD
    double probeTimeoutSeconds = 10;

    engine::Routine CheckInternetConnection();

    void Start() override;

private:
    engine::Routine ProbeRepeatedly();
    std::unique_ptr<sdk::WebRequest> probe_; // the one in flight; probes never overlap
};
