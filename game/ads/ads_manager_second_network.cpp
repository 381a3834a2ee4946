// The second network's formats: the banner view, the interstitial and the
// three app-open slots, each behind its gates and its guard against a second
// request. Its lines begin "KV >> Admob".

#include <string>
#include <utility>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "game/ads/ads_manager.h"
#include "game/services/remote_configuration_setting.h"
#include "sdk/ad_device.h"

namespace {

using Setting = RemoteConfigurationSetting;

// The suffix is joined without a space, so it has to bring its own separator: ":smallBanner:Hide"
// becomes "KV >> Admob:smallBanner:Hide".
void AdmobLog(std::string_view suffix) { engine::Log::Info("KV >> Admob" + std::string(suffix)); }
// With the SDK's own message appended.
void AdmobLog(std::string_view suffix, std::string_view message) {
    engine::Log::External(engine::LogLevel::Info, "KV >> Admob" + std::string(suffix) + std::string(message));
}

// Paid events of this network end in this log line; they do not pass through OnAdRevenuePaidEvent
// as the mediation formats do.
void PaidLine(const char* sentence, const sdk::AdValue& value) {
    engine::Log::External(engine::LogLevel::Info, std::string(sentence) + " (currency: " + value.currencyCode +
                                                      ", value: " + std::to_string(value.value) + ")");
}

// For this network, online is carrier data or a local network.
bool AdmobOnline() {
    const engine::NetworkReachability reach = engine::Application::internetReachability();
    return reach == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
           reach == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

// The SDK's handlers reach the manager through a weak reference.
template <class F>
auto WhileAlive(Ads_Manager* manager, F f) {
    // The callable receives the manager as its first argument, so it need not capture it. The
    // remaining arguments are passed on as lvalues, so a handler that takes a shared pointer by
    // value gets its own copy.
    return [self = engine::Ref<Ads_Manager>(manager), f](auto&&... args) {
        if (Ads_Manager* ads = self.Get()) f(*ads, args...);
    };
}

} // namespace

// --- banner view ----------------------------------------------------------------

void Ads_Manager::LoadAdmobSmallBanner() {
    // A request needs the SDK to be initialized, no banner loaded or loading, and ads enabled.
    // Only a refusal by this condition is logged as "No Request Generated"; the gates for
    // connection, switch and unit return without that line.
    if (isAdmobInitialized && !isSmallBannerLoaded && smallBannerStatus != AdLoadingStatus::Loading &&
        adsStatus == AdType::Ads) {
        if (!AdmobOnline() || !Remote(&Setting::AdBanner)) return;
        if (!HasAdUnit(ADMOB_ID.ADMOB_BANNER_AD_ID, "second network's banner")) return;
        AdmobLog(":smallBanner:LoadRequest");
        // Marked just before the request, so a second call while it is in flight is refused.
        // Setting it above the gates would leave the status at Loading after an early return, with
        // no event to clear it.
        smallBannerStatus = AdLoadingStatus::Loading;
        LoadAdmobBannerAd(ADMOB_ID.ADMOB_BANNER_AD_ID);
        return;
    }
    AdmobLog(":smallBanner: No Request Generated");
}

// Any earlier view is destroyed first, since the member holds one view at a time. The handlers are
// attached before LoadAd, so its result cannot arrive unheard.
void Ads_Manager::LoadAdmobBannerAd(const std::string& ID) {
    DestroyBannerAd();
    banner = sdk::SecondNetworkService().CreateBannerView(ID, bannerSize, AdmobBannerPos);
    banner->loaded += WhileAlive(this, [](Ads_Manager&) {
        AdmobLog(":smallBanner:Loaded.");
        isSmallBannerLoaded = true;
        smallBannerStatus = AdLoadingStatus::Loaded;
    });
    banner->loadFailed += WhileAlive(this, [](Ads_Manager&, const sdk::AdError& error) {
        AdmobLog(":smallBanner:NoInventory :: ", error.message);
        // Clearing both values lets the next LoadAdmobSmallBanner through its guard; no retry is
        // scheduled here.
        isSmallBannerLoaded = false;
        smallBannerStatus = AdLoadingStatus::NoInventory;
    });
    banner->impressionRecorded += WhileAlive(this, [](Ads_Manager&) {
        AdmobLog(":smallBanner:Displayed");
        AdmobLog(":smallBanner:Displayed recorded an impression");
    });
    banner->clicked += WhileAlive(this, [](Ads_Manager&) { AdmobLog(":smallBanner : Click."); });
    banner->fullScreenOpened += WhileAlive(this, [](Ads_Manager&) { AdmobLog(":smallBanner : Opening."); });
    banner->fullScreenClosed += WhileAlive(this, [](Ads_Manager&) { AdmobLog(":smallBanner : Closed."); });
    banner->paid += WhileAlive(this, [](Ads_Manager&, const sdk::AdValue& value) {
        PaidLine("Banner ad received a paid event.", value);
    });
    banner->LoadAd(CreateAdRequest());
    // With isShowBanner off the view loads hidden and waits for ShowAdmobSmallBanner.
    if (!isShowBanner) banner->Hide();
}

void Ads_Manager::ShowAdmobSmallBanner(BannerPos position) {
    // The overload below repeats these gates. They are tested here too so that a refused call
    // leaves the stored position unchanged.
    if (!isAdmobBannerInitialized || !AdmobReady() || !AdmobOnline() || !Remote(&Setting::AdBanner)) return;
    SetBannerPos(position);
    ShowAdmobSmallBanner();
}

void Ads_Manager::ShowAdmobSmallBanner() {
    if (!isAdmobBannerInitialized || !AdmobReady() || !AdmobOnline() || !Remote(&Setting::AdBanner)) return;
    AdmobLog(":smallBanner:ShowCall");
    if (banner) {
        AdmobLog(":smallBanner:Hide Previous");
        banner->Hide();
        AdmobLog(":smallBanner:WillDisplay");
        banner->Show();
        // Applied on every show, so a position chosen after the view was created takes effect
        // without creating the view again.
        banner->SetPosition(AdmobBannerPos);
        return;
    }
    AdmobLog(":smallBanner: No Ad Loaded");
    LoadAdmobSmallBanner();
}

void Ads_Manager::HideAdmobSmallBanner() {
    if (!banner) return;
    AdmobLog(":smallBanner:Hide");
    banner->Hide();
}

void Ads_Manager::DestroyBannerAd() {
    if (!banner) return;
    AdmobLog(":smallBanner : Destroyed");
    // The SDK's view is torn down before the pointer is dropped. The empty pointer is then what
    // ShowAdmobSmallBanner reads as "no banner".
    banner->Destroy();
    banner.reset();
}

// --- interstitial -----------------------------------------------------------------

void Ads_Manager::LoadAdmobInterstitial() {
    if (!isAdmobInitialized) return;
    if (IsInterstitialAdAvailable()) return;
    if (iAdStatus == AdLoadingStatus::Loading || adsStatus != AdType::Ads) return;
    if (!AdmobOnline() || !Remote(&Setting::AdInter)) return;
    if (!HasAdUnit(ADMOB_ID.ADMOB_INTERTITIAL_AD_ID, "second network's interstitial")) return;
    AdmobLog(": inter ad :LoadRequest");
    // As with the banner, the status is set after the last gate, so an early return never leaves
    // the slot looking busy.
    iAdStatus = AdLoadingStatus::Loading;
    LoadInterAd(ADMOB_ID.ADMOB_INTERTITIAL_AD_ID);
}

void Ads_Manager::LoadInterAd(const std::string& ID) {
    DestroyInterstitialAd();
    // The completion carries an error, an ad or neither. Both failing cases set NoInventory, which
    // does not block a new request as Loading would.
    sdk::SecondNetworkService().LoadInterstitialAd(
        ID, CreateAdRequest(),
        WhileAlive(this, [](Ads_Manager& ads, std::shared_ptr<sdk::FullScreenAd> ad, std::optional<sdk::AdError> error) {
            if (error) {
                iAdStatus = AdLoadingStatus::NoInventory;
                AdmobLog(":Interstitial Ad failed to load with error: ", error->message);
                return;
            }
            // A completion without an error can still lack an ad. This check protects the use of
            // ad->events below.
            if (!ad) {
                iAdStatus = AdLoadingStatus::NoInventory;
                AdmobLog(":Interstitial Ad failed to load.");
                return;
            }
            iAdStatus = AdLoadingStatus::Loaded;
            AdmobLog(":Interstitial Ad loaded.");
            // The manager keeps the ad alive for a later show. The handlers added below hold only
            // the weak reference to the manager and not the ad, so the ad does not end up owning
            // itself.
            ads.interstitialAd = ad;
            sdk::FullScreenContentEvents& events = ad->events;
            events.opened += WhileAlive(&ads, [](Ads_Manager&) {
                iAdStatus = AdLoadingStatus::NotLoaded;
                OppenApp_Not_Shown = true;
                AdmobLog(":Interstitial Ad open.");
            });
            events.closed += WhileAlive(&ads, [](Ads_Manager& self) {
                iAdStatus = AdLoadingStatus::NotLoaded;
                OppenApp_Not_Shown = true;
                // With AdmobAdInterClose off, closing the interstitial also discards the ad in
                // app-open slot 1, which must then be loaded again before it can be shown.
                if (!self.Remote(&Setting::AdmobAdInterClose)) self.DestroyAppOpenAd();
                AdmobLog(": Interstitial Ad closed.");
                self.LoadAdmobInterstitial();
            });
            events.impressionRecorded +=
                WhileAlive(&ads, [](Ads_Manager&) { AdmobLog(":Interstitial Ad recorded an impression."); });
            events.clicked += WhileAlive(&ads, [](Ads_Manager&) {
                AdmobLog(":Interstitial Ad recorded a click.");
                OppenApp_Not_Shown = true;
            });
            events.failedToShow += WhileAlive(&ads, [](Ads_Manager&, const sdk::AdError& showError) {
                AdmobLog(":Interstitial Ad failed to show with error: ", showError.message);
            });
            events.paid += WhileAlive(&ads, [](Ads_Manager&, const sdk::AdValue& value) {
                PaidLine("Interstitial ad received a paid event.", value);
            });
        }));
}

void Ads_Manager::ShowAdmobInterstitial() {
    if (!AdmobReady() || !Remote(&Setting::AdInter)) return;
    if (!AdmobOnline()) {
        AdmobLog(":iad:ShowCall:Offline");
        return;
    }
    // Like ShowInterstitial, this asks for the app-open ad first and carries on without waiting
    // for it.
    if (Remote(&Setting::OpenAdBeforeInter)) ShowAppOpenAdBeforeInter();
    AdmobLog(":iad:ShowCall");
    // The branch dereferences interstitialAd, so IsInterstitialAdAvailable has to answer false
    // whenever the pointer is empty.
    if (IsInterstitialAdAvailable()) {
        AdmobLog(":iad:WillDisplay");
        OppenApp_Not_Shown = true;
        interstitialAd->Show();
        return;
    }
    AdmobLog(":Interstitial Ad No Inventory.");
    LoadAdmobInterstitial();
}

void Ads_Manager::DestroyInterstitialAd() {
    if (!interstitialAd) return;
    AdmobLog(":Interstitial Ad Destroyed.");
    interstitialAd->Destroy();
    interstitialAd.reset();
}

// --- app-open slots -----------------------------------------------------------------

const Ads_Manager::Slot& Ads_Manager::SlotOf(int number) {
    // Each row names the members that make up one slot: ad, expiry, timeout, unit id and
    // first-load flag. The shared functions work through these pointers, so one implementation
    // serves all three slots. A row's position must match its number, because the lookup is by
    // position.
    static const Slot slots[] = {
        {&Ads_Manager::appOpenAd, &Ads_Manager::appOpenExpireTime, &Ads_Manager::APPOPEN_TIMEOUT,
         &AdmobId::ADMOB_AppOpen_AD_ID, &Ads_Manager::firstOpen, 1},
        {&Ads_Manager::appOpenAd2, &Ads_Manager::appOpenExpireTime2, &Ads_Manager::APPOPEN_TIMEOUT2,
         &AdmobId::ADMOB_AppOpen_AD_ID2, &Ads_Manager::firstOpen2, 2},
        {&Ads_Manager::appOpenAd3, &Ads_Manager::appOpenExpireTime3, &Ads_Manager::APPOPEN_TIMEOUT3,
         &AdmobId::ADMOB_AppOpen_AD_ID3, &Ads_Manager::firstOpen3, 3},
    };
    // Numbers run from 1 to 3 and are not checked: 1 gives index 0 and 3 gives index 2, while any
    // other value would read outside the table.
    return slots[number - 1];
}

// An expired ad does not count as available, so it does not stop a new request. Unlike the
// interstitial, no Loading status is kept, so two requests for a slot can overlap; OnSlotLoaded
// settles which ad stays.
void Ads_Manager::RequestSlot(const Slot& slot) {
    if (!isAdmobInitialized || SlotAvailable(slot) || adsStatus != AdType::Ads) return;
    if (!AdmobOnline() || !Remote(&Setting::AdAppopen)) return;
    static constexpr std::string_view kSlotNames[] = {"app-open slot 1", "app-open slot 2", "app-open slot 3"};
    if (!HasAdUnit(ADMOB_ID.*slot.unit, kSlotNames[slot.number - 1])) return;
    AdmobLog(": AppOpen Ad : LoadRequest");
    LoadSlot(slot, ADMOB_ID.*slot.unit);
}

void Ads_Manager::LoadSlot(const Slot& slot, const std::string& ID) {
    // The old ad goes before the request is sent, so the slot stays empty until the load
    // completes, and remains empty if it fails.
    DestroySlot(slot);
    const int number = slot.number;
    sdk::SecondNetworkService().LoadAppOpenAd(
        ID, CreateAdRequest(),
        WhileAlive(this, [number](Ads_Manager& ads, std::shared_ptr<sdk::FullScreenAd> ad,
                                  std::optional<sdk::AdError> error) {
            if (error) {
                AdmobLog(": AppOpen Ad : failed to load with error: ", error->message);
                return;
            }
            if (!ad) {
                AdmobLog(": AppOpen Ad : failed to load : ");
                return;
            }
            ads.OnSlotLoaded(SlotOf(number), std::move(ad));
        }));
}

void Ads_Manager::OnSlotLoaded(const Slot& slot, std::shared_ptr<sdk::FullScreenAd> ad) {
    AdmobLog(slot.number == 1 ? ": AppOpen Ad : loaded." : ": AppOpen Ad : loaded. Please background the app and return.");
    // A later completion of two loads in flight replaces the earlier ad.
    if (this->*slot.ad && this->*slot.ad != ad) (this->*slot.ad)->Destroy();
    this->*slot.ad = ad;
    // The lifetime counts from the completed load, not from the request. With a timeout of four
    // hours, an ad loaded at 10:00 can be shown until just before 14:00.
    this->*slot.expiry = sdk::Device::UtcNow() + this->*slot.timeout;
    const int number = slot.number;
    sdk::FullScreenContentEvents& events = ad->events;
    events.opened += WhileAlive(this, [](Ads_Manager&) { AdmobLog(": AppOpen Ad : opened : "); });
    events.closed += WhileAlive(this, [number](Ads_Manager& self) {
        AdmobLog(": AppOpen Ad : closed : ");
        // Refills the slot after a showing. This goes through RequestSlot, so the usual gates
        // apply again.
        self.RequestSlot(SlotOf(number));
    });
    events.impressionRecorded +=
        WhileAlive(this, [](Ads_Manager&) { AdmobLog(": App open ad recorded an impression : "); });
    events.clicked += WhileAlive(this, [](Ads_Manager&) { AdmobLog(": App open ad recorded a click : "); });
    events.failedToShow += WhileAlive(this, [](Ads_Manager&, const sdk::AdError& showError) {
        AdmobLog(": App open ad failed to show with error: ", showError.message);
    });
    events.paid += WhileAlive(this, [](Ads_Manager&, const sdk::AdValue& value) {
        PaidLine("App open ad received a paid event.", value);
    });

    // Only the first load of a slot may show itself; later ones wait for a show call. The flag is
    // cleared whatever the checks below decide, so a first load that is turned down gets no second
    // chance.
    if (!*slot.first) return;
    *slot.first = false;
    engine::Log::Info("FirstOpen AppOpen Ad");
    // Slot 1 shows itself only in the scene with build index 0. Slots 2 and 3 ignore the scene and
    // depend on their own switches.
    if (slot.number == 1) {
        if (engine::SceneManager::ActiveSceneBuildIndex() != 0) {
            engine::Log::Info("Not First Scene -> Ad Will Not Show");
        } else if (Remote(&Setting::FirstAppOpen)) {
            engine::Log::Info("Showing AppOpen On First Scene");
            ShowSlot(slot);
        }
        return;
    }
    const bool show = slot.number == 2 ? Remote(&Setting::FirstAppOpen2) : Remote(&Setting::FirstAppOpen3);
    if (show) ShowSlot(slot);
}

// All three conditions must hold: an ad is present, the SDK can show it, and the time is strictly
// before the expiry. The null test comes first because CanShowAd is called through the pointer.
bool Ads_Manager::SlotAvailable(const Slot& slot) const {
    const std::shared_ptr<sdk::FullScreenAd>& ad = this->*slot.ad;
    return ad && ad->CanShowAd() && sdk::Device::UtcNow() < this->*slot.expiry;
}

// A slot without a usable ad only starts a request. The ad that arrives is kept for a later call,
// unless it is the slot's first load.
void Ads_Manager::ShowSlot(const Slot& slot) {
    if (!AdmobReady() || !AdmobOnline() || !Remote(&Setting::AdAppopen)) return;
    AdmobLog(": AppOpen Ad:ShowCall");
    if (SlotAvailable(slot)) {
        AdmobLog(": AppOpen Ad:WillDisplay");
        OppenApp_Not_Shown = true; // its close returns focus, which must not bring another
        (this->*slot.ad)->Show();
        return;
    }
    AdmobLog(": AppOpen Ad: No Ad Loaded");
    RequestSlot(slot);
}

void Ads_Manager::DestroySlot(const Slot& slot) {
    std::shared_ptr<sdk::FullScreenAd>& ad = this->*slot.ad;
    if (!ad) return;
    // Destroy releases the SDK's side while the pointer is still valid; resetting it afterwards
    // makes SlotAvailable report the slot as empty.
    ad->Destroy();
    ad.reset();
}

// These three go through RequestSlot, with its gates and its check for an ad that is still usable.
void Ads_Manager::LoadAdmobAppOpenAd() { RequestSlot(SlotOf(1)); }
void Ads_Manager::LoadAdmobAppOpenAd2() { RequestSlot(SlotOf(2)); }
void Ads_Manager::LoadAdmobAppOpenAd3() { RequestSlot(SlotOf(3)); }
// The variants that take an id go straight to LoadSlot. They skip the gates and drop the ad the
// slot holds, even one that is still usable.
void Ads_Manager::LoadAdmobOpenAd(const std::string& ID) { LoadSlot(SlotOf(1), ID); }
void Ads_Manager::LoadAdmobOpenAd2(const std::string& ID) { LoadSlot(SlotOf(2), ID); }
void Ads_Manager::LoadAdmobOpenAd3(const std::string& ID) { LoadSlot(SlotOf(3), ID); }
void Ads_Manager::ShowAdmobAppOpenAd() { ShowSlot(SlotOf(1)); }
void Ads_Manager::ShowAdmobAppOpenAd2() { ShowSlot(SlotOf(2)); }
void Ads_Manager::ShowAdmobAppOpenAd3() { ShowSlot(SlotOf(3)); }
bool Ads_Manager::IsAppOpenAdAvailable() const { return SlotAvailable(SlotOf(1)); }
bool Ads_Manager::IsAppOpenAd2Available() const { return SlotAvailable(SlotOf(2)); }
bool Ads_Manager::IsAppOpenAd3Available() const { return SlotAvailable(SlotOf(3)); }
// Emptying a slot requests no replacement; the next load or show call for that slot does.
void Ads_Manager::DestroyAppOpenAd() { DestroySlot(SlotOf(1)); }
void Ads_Manager::DestroyAppOpenAd2() { DestroySlot(SlotOf(2)); }
void Ads_Manager::DestroyAppOpenAd3() { DestroySlot(SlotOf(3)); }
