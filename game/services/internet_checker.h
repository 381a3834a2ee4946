#pragma once
// A scene's internet watcher that asks for real: a HEAD request to the probe
// address, then a pause of `checkInterval` seconds of game time, over and
// over; its panel shows whenever a probe fails. Probes never overlap. Without
// an address it probes nothing and each pass trusts what the device reports.

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "sdk/web_request.h"

class InternetChecker final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> noInternetPanel;
    float checkInterval = 5; // seconds of scaled time
    std::string probeUrl; // a setting (InternetProbeAddress): an address that answers a HEAD; empty: none
    double probeTimeoutSeconds = 10;

    engine::Routine CheckInternetConnection();

    void Start() override;

private:
    engine::Routine ProbeRepeatedly();
    std::unique_ptr<sdk::WebRequest> probe_; // the one in flight; probes never overlap
};
