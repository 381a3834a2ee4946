#include "scenes/ad_services.h"

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "game/ads/ads_manager.h"
#include "game/frontend/menu_remote_switch.h"
#include "game/services/remote_configuration_setting.h"
#include "scenes/ui_builder.h"

namespace {

// Hands the menu its remote switch for as long as the switches live.
// Connects at Start, so a copy on a duplicate object, which goes in its
// creation frame, never disconnects the run's own.
class MenuRemoteSwitchLink final : public engine::Behaviour {
public:
    void Start() override {
        connected_ = true;
        ConnectShowOnlyTwoAdsPanal([] {
            const RemoteConfigurationSetting* remote = RemoteConfigurationSetting::instance.Get();
            return remote && remote->ShowOnlyTwoAdsPanal;
        });
    }
    void OnDestroy() override {
        if (connected_) DisconnectShowOnlyTwoAdsPanal();
    }

private:
    bool connected_ = false;
};

} // namespace

Ads_Manager& BuildAdServices(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("Ads_Manager");
    auto& remote = object.AddComponent<RemoteConfigurationSetting>();
    auto& ads = object.AddComponent<Ads_Manager>();
    ads.remoteSetting = &remote;
    // Both banners, each under its own remote switch.
    ads.isDoubleBannerBanner = true;
    object.AddComponent<MenuRemoteSwitchLink>();

    // Shown for a second when a rewarded ad cannot be; a child, so it lives as long.
    engine::Text& notice = CreateText(scene, "NoAdLoaded", &object.transform(), {{960, 540}, {600, 120}},
                                      "No ad available right now");
    notice.gameObject().SetActive(false);
    ads.NoAdLoaded = &notice.gameObject();
    return ads;
}
