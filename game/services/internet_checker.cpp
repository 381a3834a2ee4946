/*
 * Loops for as long as the component runs, awaiting one whole check before each pause, which keeps
 * the loop's probes from overlapping. A check either reads the device's own report or sends one
 * request and waits for it, then sets the panel from the outcome.
 */
#include "game/services/internet_checker.h"

#include <memory>

#include "engine/application.h"
#include "sdk/web_request.h"

void InternetChecker::Start() { StartRoutine(ProbeRepeatedly()); }

engine::Routine InternetChecker::ProbeRepeatedly() {
    for (;;) {
        co_await CheckInternetConnection();
        co_await engine::Wait{checkInterval};
    }
}

engine::Routine InternetChecker::CheckInternetConnection() {
    if (probeUrl.empty()) {
        const bool reachable = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
        if (noInternetPanel) noInternetPanel->SetActive(!reachable);
        co_return;
    }
    probe_ = std::make_unique<sdk::WebRequest>(probeUrl, "HEAD", probeTimeoutSeconds);
    probe_->Send();
    co_await engine::WaitUntil{[this] { return probe_ && probe_->isDone(); }};
    // Any result other than Success counts as offline, not only a lost network.
    const bool online = probe_ && probe_->result() == sdk::WebRequestResult::Success;
    if (noInternetPanel) noInternetPanel->SetActive(!online);
    probe_.reset(); // released when the probe ends
}
