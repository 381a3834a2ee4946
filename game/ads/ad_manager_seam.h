#pragma once
// Where the remote switches reach the ad manager (Ads_Manager), which arrives
// later: its three network choices, then the start of the second network and
// of the mediation network. The ad manager connects here when it is created;
// until then no network is started, so no ad is loaded or shown.

#include <functional>

namespace Corvane {

struct AdNetworkChoices {
    bool isAdmobBanner = false;
    bool isAdmobAppOpen = false;
    bool isAdmobInter = false;
};

struct AdManagerConnection {
    std::function<void(const AdNetworkChoices&)> setChoices;
    std::function<void()> initializeAdmob;
    std::function<void()> initializeMaxlovin;
};

void ConnectAdManager(AdManagerConnection connection);
void DisconnectAdManager();
bool AdManagerConnected();

// Each does nothing while no ad manager is connected.
void SetAdNetworkChoices(const AdNetworkChoices& choices);
void InitializeAdmob();
void InitializeMaxlovin();

} // namespace Corvane
