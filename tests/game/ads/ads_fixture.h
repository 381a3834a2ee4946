#pragma once
// One ad manager on simulated networks that fill every load unless told
// otherwise, the remote switches set by hand (their fetch never runs), a
// device with memory enough for ads, a wall clock the test moves, and scenes
// "Boot" (build index 0), "MainMenu", "CutScene" and "GamePlay".

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "game/ads/ad_placements.h"
#include "game/ads/ads_manager.h"
#include "game/services/remote_configuration_setting.h"
#include "sdk/ad_device.h"
#include "sdk/ad_revenue_attribution.h"
#include "sdk/ad_simulated_mediation.h"
#include "sdk/ad_simulated_second_network.h"
#include "sdk/log_analytics.h"

namespace ads_test {

inline constexpr float kDt = 0.02f;

// A full-screen ad closes on the frame after it is drawn: these tests are
// about the manager's rules, not how long an ad stays (ad_drawing_test.cpp).
inline sdk::SimulatedAdSettings ClosingAtOnce() {
    sdk::SimulatedAdSettings settings;
    settings.holdSeconds = 0;
    return settings;
}

inline AdPlacements TestPlacements() {
    AdPlacements p;
    p.LovinSdkKey = "test-sdk-key";
    p.LovinBanner = "banner-1";
    p.LovinBanner2 = "banner-2";
    p.LovinMRec = "mrec";
    p.LovinInterstitial = "inter";
    p.LovinRewarded = "rewarded";
    p.LovinAppOpen = "appopen";
    p.ADMOB_ID.ADMOB_BANNER_AD_ID = "admob-banner";
    p.ADMOB_ID.ADMOB_INTERTITIAL_AD_ID = "admob-inter";
    p.ADMOB_ID.ADMOB_AppOpen_AD_ID = "admob-open-1";
    p.ADMOB_ID.ADMOB_AppOpen_AD_ID2 = "admob-open-2";
    p.ADMOB_ID.ADMOB_AppOpen_AD_ID3 = "admob-open-3";
    return p;
}

class AdsFixture : public ::testing::Test {
protected:
    AdsFixture() {
        Ads_Manager::ResetRunState();
        AdPlacementsSettings() = TestPlacements();
        sdk::InstallMediation(&mediation);
        sdk::InstallSecondNetwork(&second);
        sdk::InstallAttribution(&attribution);
        sdk::InstallAnalytics(&analytics);
        analytics.SetAnalyticsCollectionEnabled(true);
        sdk::Device::SetSystemMemorySize(2048);
        sdk::Device::SetClock([this] { return now; });
        for (const char* name : {"Boot", "MainMenu", "CutScene", "GamePlay"})
            engine.scenes().Add(name, [](engine::Scene&) {});
        engine.LoadSceneNow("Boot");
    }
    ~AdsFixture() override {
        sdk::InstallMediation(nullptr);
        sdk::InstallSecondNetwork(nullptr);
        sdk::InstallAttribution(nullptr);
        sdk::InstallAnalytics(nullptr);
        sdk::Device::SetClock(nullptr);
        sdk::Device::SetSystemMemorySize(-1);
        AdPlacementsSettings() = {};
        RemoteConfigurationSetting::instance.Reset();
        Ads_Manager::ResetRunState();
    }

    // The manager and its switches on one object; the switches never fetch.
    Ads_Manager& Make() {
        engine::GameObject& object = engine.CreateObject("Ads_Manager");
        remote = &object.AddComponent<RemoteConfigurationSetting>();
        remote->SetEnabled(false);
        Ads_Manager& made = object.AddComponent<Ads_Manager>();
        made.remoteSetting = remote;
        ads = &made;
        return made;
    }
    RemoteConfigurationSetting& Switches() { return *remote; }
    void Frames(int count) {
        for (int n = 0; n < count; ++n) engine.Step(kDt);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }
    void StartMediation() {
        ads->InitializeMaxlovin();
        Frames(3);
    }
    void StartSecondNetwork() {
        ads->InitializeAdmob();
        Frames(3);
    }
    void Offline() { engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable); }
    void Later(std::chrono::milliseconds by) { now += by; }

    sdk::SimulatedMediation mediation{ClosingAtOnce()};
    sdk::SimulatedSecondNetwork second{ClosingAtOnce()};
    sdk::LogAdRevenueAttribution attribution;
    sdk::LogAnalytics analytics;
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 50);
    engine::CapturingLogSink log;
    engine::Engine engine;
    engine::Ref<RemoteConfigurationSetting> remote;
    engine::Ref<Ads_Manager> ads;
};

} // namespace ads_test
