// The mediation network's formats: banners, medium rectangle, interstitial,
// rewarded and app-open ads, the retry of failed loads, what follows a closed
// full-screen ad, and the revenue report of every paid impression.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/application.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scene_manager.h"
#include "game/ads/ads_manager.h"
#include "game/core/scene_names.h"
#include "game/services/remote_configuration_setting.h"
#include "sdk/ad_device.h"
#include "sdk/ad_revenue_attribution.h"
#include "sdk/analytics.h"

namespace {

using Setting = RemoteConfigurationSetting;
// The gap is tested with a strict "greater than" in isDealayCompleteForInterAds: with the last
// mark at 12:00:00, a check at exactly 12:00:15 is still refused and the first moment after it
// passes.
constexpr auto kInterSpacing = std::chrono::seconds(15);

std::string CodeName(const sdk::MediationErrorInfo& error) { return std::string(sdk::MediationErrorCodeName(error.code)); }

// Handlers reach the manager through a weak reference: the SDK outlives it.
template <class... Args>
auto Handler(Ads_Manager* manager, void (Ads_Manager::*method)(Args...)) {
    // The event's argument types come from the method's own signature, so one template serves
    // handlers with two arguments and with three. Each call looks the manager up again; once it is
    // destroyed, Get returns null and the event is dropped instead of reaching a dead object.
    return [self = engine::Ref<Ads_Manager>(manager), method](Args... args) {
        if (Ads_Manager* ads = self.Get()) (ads->*method)(args...);
    };
}

} // namespace

// --- banner 1 -----------------------------------------------------------------

void Ads_Manager::InitializeSmallBanner() {
    // The flag keeps a repeated call from adding the handlers a second time, which would process
    // each event twice and report each paid impression twice. The load below is outside the guard,
    // so calling again still issues a new one.
    if (!bannerSubscribed_) {
        bannerSubscribed_ = true;
        sdk::MediationFormatEvents& events = sdk::MediationService().bannerEvents;
        events.loaded += Handler(this, &Ads_Manager::OnBannerAdLoadedEvent);
        events.loadFailed += Handler(this, &Ads_Manager::OnBannerAdFailedEvent);
        events.clicked += Handler(this, &Ads_Manager::OnBannerAdClickedEvent);
        // This is the one revenue subscription on the shared banner events, and its handler does
        // not filter by unit, so it also reports the impressions of banner 2. Adding another in
        // InitializeSmallBanner2 would count both banners twice.
        events.revenuePaid += Handler(this, &Ads_Manager::OnAdRevenuePaidEvent);
    }
    LoadSmallBanner();
}

void Ads_Manager::LoadSmallBanner() {
    if (!Remote(&Setting::AdBanner) || !HasAdUnit(LovinBanner, "banner")) return;
    engine::Log::Info("Initialized Banner");
    sdk::MediationAds& sdk = sdk::MediationService();
    // The remote switch picks one of two layouts. Without adaptive sizing the banner goes to
    // _BannerPosition at a fixed width of 300. With it, the banner is pinned to the top centre
    // whatever _BannerPosition holds, and no width is set.
    if (!Remote(&Setting::AdBannerAdaptive)) {
        sdk.CreateBanner(LovinBanner, _BannerPosition);
        sdk.SetBannerExtraParameter(LovinBanner, "adaptive_banner", "false");
        sdk.SetBannerWidth(LovinBanner, 300);
    } else {
        sdk.CreateBanner(LovinBanner, sdk::MediationAdPosition::TopCenter);
        sdk.SetBannerExtraParameter(LovinBanner, "adaptive_banner", "true");
        sdk.SetBannerBackgroundColor(LovinBanner, {0, 0, 0, 1});
    }
}

// isBannerShowing tells whether the latest load event was a success, not whether the banner is
// visible: showing and hiding leave it alone. A call that comes before the first load has finished
// does nothing and is not remembered, so the caller has to ask again.
void Ads_Manager::ShowSmallBanner() {
    if (!Online() || !Remote(&Setting::AdBanner) || !isBannerShowing) return;
    sdk::MediationService().ShowBanner(LovinBanner);
    engine::Log::Info("Show Banner");
}

void Ads_Manager::HideSmallBanner() {
    sdk::MediationService().HideBanner(LovinBanner);
    engine::Log::Info("Hide Banner");
}

// An adaptive banner keeps its place at the top centre, so the request is ignored for it.
// Otherwise the banner is hidden while it moves and then shown, which means it ends up visible
// even if it was hidden before the call.
void Ads_Manager::ResetBannerPos(sdk::MediationAdPosition pos) {
    if (Remote(&Setting::AdBannerAdaptive)) return;
    engine::Log::Info("Show Banner on New Position");
    sdk::MediationAds& sdk = sdk::MediationService();
    sdk.HideBanner(LovinBanner);
    sdk.UpdateBannerPosition(LovinBanner, pos);
    sdk.ShowBanner(LovinBanner);
}

void Ads_Manager::OnBannerAdLoadedEvent(const std::string& adUnitId, const sdk::MediationAdInfo&) {
    if (adUnitId != LovinBanner) return; // the banner events are shared by both units
    engine::Log::Info("Banner ad loaded");
    isBannerShowing = true;
}

void Ads_Manager::OnBannerAdFailedEvent(const std::string& adUnitId, const sdk::MediationErrorInfo& errorInfo) {
    if (adUnitId != LovinBanner) return; // the banner events are shared by both units
    engine::Log::Info("Banner ad failed to load with error code: " + CodeName(errorInfo));
    // Clearing the flag blocks ShowSmallBanner until a later load event sets it again. Unlike the
    // interstitial and rewarded handlers, this one schedules no retry.
    isBannerShowing = false;
}

void Ads_Manager::OnBannerAdClickedEvent(const std::string& adUnitId, const sdk::MediationAdInfo&) {
    if (adUnitId != LovinBanner) return; // the banner events are shared by both units
    engine::Log::Info("Banner ad clicked");
    // The click can take the player out of the app. The flag marks the focus return that follows,
    // so that coming back does not bring up an app-open ad.
    OppenApp_Not_Shown = true;
}

// --- banner 2 -----------------------------------------------------------------

void Ads_Manager::InitializeSmallBanner2() {
    // Banner 2 has its own flag because both banners subscribe to the same event object; each
    // handler then ignores the other unit's id. No revenue handler is added here, since the one
    // from InitializeSmallBanner already receives events for both units.
    if (!banner2Subscribed_) {
        banner2Subscribed_ = true;
        sdk::MediationFormatEvents& events = sdk::MediationService().bannerEvents;
        events.loaded += Handler(this, &Ads_Manager::OnBannerAdLoadedEvent2);
        events.loadFailed += Handler(this, &Ads_Manager::OnBannerAdFailedEvent2);
        events.clicked += Handler(this, &Ads_Manager::OnBannerAdClickedEvent2);
    }
    LoadSmallBanner2();
}

void Ads_Manager::LoadSmallBanner2() {
    // The second banner exists only in the fixed-width layout. Turning on the adaptive switch
    // rules it out here, and again in ShowSmallBanner2 and ResetBanner2Pos, so these three
    // conditions have to change together.
    if (!Remote(&Setting::AdBanner2) || Remote(&Setting::AdBannerAdaptive)) return;
    if (!HasAdUnit(LovinBanner2, "second banner")) return;
    engine::Log::Info("Initialized Banner2");
    sdk::MediationAds& sdk = sdk::MediationService();
    sdk.CreateBanner(LovinBanner2, _BannerPosition2);
    sdk.SetBannerExtraParameter(LovinBanner2, "adaptive_banner", "false");
    sdk.SetBannerWidth(LovinBanner2, 300);
}

void Ads_Manager::ShowSmallBanner2() {
    if (!Online() || !isBanner2Showing || !Remote(&Setting::AdBanner2) || Remote(&Setting::AdBannerAdaptive)) return;
    sdk::MediationService().ShowBanner(LovinBanner2);
    engine::Log::Info("Show Banner2");
}

void Ads_Manager::HideSmallBanner2() {
    sdk::MediationService().HideBanner(LovinBanner2);
    engine::Log::Info("Hide Banner2");
}

// Stricter than ResetBannerPos: this also needs a connection and a successful last load. When
// refused, the new position is not stored, so the banner stays where it was created or last moved.
void Ads_Manager::ResetBanner2Pos(sdk::MediationAdPosition pos) {
    if (!Online() || !isBanner2Showing || !Remote(&Setting::AdBanner2) || Remote(&Setting::AdBannerAdaptive)) return;
    sdk::MediationAds& sdk = sdk::MediationService();
    sdk.HideBanner(LovinBanner2);
    sdk.UpdateBannerPosition(LovinBanner2, pos);
    sdk.ShowBanner(LovinBanner2);
    engine::Log::Info("Show Banner2 on New Position");
}

void Ads_Manager::OnBannerAdLoadedEvent2(const std::string& adUnitId, const sdk::MediationAdInfo&) {
    if (adUnitId != LovinBanner2) return; // the banner events are shared by both units
    engine::Log::Info("Banner ad loaded");
    isBanner2Showing = true;
}

void Ads_Manager::OnBannerAdFailedEvent2(const std::string& adUnitId, const sdk::MediationErrorInfo& errorInfo) {
    if (adUnitId != LovinBanner2) return; // the banner events are shared by both units
    engine::Log::Info("Banner ad failed to load with error code: " + CodeName(errorInfo));
    isBanner2Showing = false;
}

void Ads_Manager::OnBannerAdClickedEvent2(const std::string& adUnitId, const sdk::MediationAdInfo&) {
    if (adUnitId != LovinBanner2) return; // the banner events are shared by both units
    engine::Log::Info("Banner ad clicked");
    OppenApp_Not_Shown = true;
}

// --- medium rectangle ---------------------------------------------------------

void Ads_Manager::InitializeMediumBanner() {
    // The same once-only guard as for the banners. This format has an event object of its own, so
    // it needs its own revenue subscription.
    if (!mrecSubscribed_) {
        mrecSubscribed_ = true;
        sdk::MediationFormatEvents& events = sdk::MediationService().mrecEvents;
        events.loaded += Handler(this, &Ads_Manager::OnMRecAdLoadedEvent);
        events.loadFailed += Handler(this, &Ads_Manager::OnMRecAdFailedEvent);
        events.clicked += Handler(this, &Ads_Manager::OnMRecAdClickedEvent);
        events.revenuePaid += Handler(this, &Ads_Manager::OnAdRevenuePaidEvent);
    }
    LoadMediumBanner();
}

void Ads_Manager::LoadMediumBanner() {
    if (!Remote(&Setting::AdMrec) || !HasAdUnit(LovinMRec, "medium rectangle")) return;
    engine::Log::Info("Initializing the medium rectangle");
    sdk::MediationService().CreateMRec(LovinMRec, _MRecPosition);
}

// Showing goes through ResetMediumBannerPos with the configured position, so a rectangle that was
// moved elsewhere in the meantime returns to _MRecPosition each time it is shown this way.
void Ads_Manager::ShowMediumBanner() {
    if (!Online() || !Remote(&Setting::AdMrec) || !isMRecShowing) return;
    engine::Log::Info("Showing the medium rectangle");
    ResetMediumBannerPos(_MRecPosition);
}

void Ads_Manager::HideMediumBanner() {
    engine::Log::Info("Hiding the medium rectangle");
    sdk::MediationService().HideMRec(LovinMRec);
}

// No gate is tested here: the checks for connection, remote switch and finished load sit in
// ShowMediumBanner. A direct call hides, moves and shows the rectangle regardless of them.
void Ads_Manager::ResetMediumBannerPos(sdk::MediationAdPosition pos) {
    sdk::MediationAds& sdk = sdk::MediationService();
    sdk.HideMRec(LovinMRec);
    sdk.UpdateMRecPosition(LovinMRec, pos);
    sdk.ShowMRec(LovinMRec);
    engine::Log::Info("Show MRec on New Position");
}

// There is no unit check as in the banner handlers, because LovinMRec is the one rectangle created
// here. A second unit would need the same filter, or its events would change this flag too.
void Ads_Manager::OnMRecAdLoadedEvent(const std::string&, const sdk::MediationAdInfo&) {
    engine::Log::Info("MRec ad loaded");
    isMRecShowing = true;
}

void Ads_Manager::OnMRecAdFailedEvent(const std::string&, const sdk::MediationErrorInfo& errorInfo) {
    engine::Log::Info("MRec ad failed to load with error code: " + CodeName(errorInfo));
    isMRecShowing = false;
}

void Ads_Manager::OnMRecAdClickedEvent(const std::string&, const sdk::MediationAdInfo&) {
    engine::Log::Info("MRec ad clicked");
    OppenApp_Not_Shown = true;
}

// --- interstitial -------------------------------------------------------------

void Ads_Manager::InitializeInterstitialAds() {
    engine::Log::Info("Initializing the interstitial");
    // Subscribing comes before the load below, so the result of the very first request already
    // finds its handlers.
    if (!interstitialSubscribed_) {
        interstitialSubscribed_ = true;
        sdk::MediationFormatEvents& events = sdk::MediationService().interstitialEvents;
        events.loaded += Handler(this, &Ads_Manager::OnInterstitialLoadedEvent);
        events.loadFailed += Handler(this, &Ads_Manager::OnInterstitialFailedEvent);
        events.displayFailed += Handler(this, &Ads_Manager::InterstitialFailedToDisplayEvent);
        events.hidden += Handler(this, &Ads_Manager::OnInterstitialDismissedEvent);
        events.revenuePaid += Handler(this, &Ads_Manager::OnAdRevenuePaidEvent);
        events.clicked += Handler(this, &Ads_Manager::OnInterstitialAdClickedEvent);
    }
    LoadInterstitial();
}

// This is also the target of the delayed retry, so the gates are tested again at that moment. A
// retry that falls due while offline returns without scheduling another; loading resumes with the
// next caller, for example ShowInterstitial when it finds nothing ready.
void Ads_Manager::LoadInterstitial() {
    if (!Remote(&Setting::AdInter) || !Online() || !HasAdUnit(LovinInterstitial, "interstitial")) return;
    engine::Log::Info("Loading the interstitial");
    sdk::MediationService().LoadInterstitial(LovinInterstitial);
}

void Ads_Manager::ShowInterstitial() {
    if (!Online() || !Remote(&Setting::AdInter)) return;
    // The optional app-open ad is requested before the interstitial is looked at, and the code
    // does not wait for it to close. Whether it was shown makes no difference to the steps below.
    if (Remote(&Setting::OpenAdBeforeInter)) ShowAppOpenAdBeforeInter();
    engine::Log::Info("Interstitial show called");
    sdk::MediationAds& sdk = sdk::MediationService();
    if (sdk.IsInterstitialReady(LovinInterstitial)) {
        // Set before the show call, so the flag is already in place when the ad takes focus and
        // later gives it back.
        OppenApp_Not_Shown = true;
        engine::Log::Info("Interstitial will display");
        sdk.ShowInterstitial(LovinInterstitial);
        return;
    }
    engine::Log::Info("Interstitial is not loaded");
    // This load serves a later call; the ad is not shown when it arrives. For the present call the
    // second network may step in below, if its switch is on.
    LoadInterstitial();
    // The one gate read through the static instance rather than remoteSetting.
    const RemoteConfigurationSetting* global = RemoteConfigurationSetting::instance.Get();
    if (global && global->ConvterMaxAdToAdmobAd) ShowAdmobInterstitial();
}

// isAdmobAppOpen chooses the network. On the mediation side there is one app-open unit; on the
// second network slot 1 is always tried and slot 2 only with its own switch.
void Ads_Manager::ShowAppOpenAdBeforeInter() {
    if (!isAdmobAppOpen) {
        ShowAppOpen();
        return;
    }
    ShowAdmobAppOpenAd();
    if (Remote(&Setting::OpenAdBeforeInter2)) ShowAdmobAppOpenAd2();
}

// Despite the number in its name, this is not tied to slot 2. It is the common step after a closed
// interstitial or rewarded ad: InGameAppOpen gates the whole step, and on the second network up to
// three slots are asked in turn, slots 2 and 3 each behind a further switch.
void Ads_Manager::ShowAppOpenAd2() {
    if (!Remote(&Setting::InGameAppOpen)) return;
    if (!isAdmobAppOpen) {
        ShowAppOpen();
        return;
    }
    ShowAdmobAppOpenAd();
    if (Remote(&Setting::InGameAppOpen2)) ShowAdmobAppOpenAd2();
    if (Remote(&Setting::InGameAppOpen3)) ShowAdmobAppOpenAd3();
}

// Backs off exponentially. The counter belongs to the caller's format and is raised first, so the
// delays run 2, 4, 8, 16, 32 and 64 for attempts 1 to 6, then stay at 64 because the exponent is
// capped at 6. The method is passed to Invoke as a string, so renaming LoadInterstitial or
// LoadRewardedVideo means changing the text at the call sites as well.
void Ads_Manager::ScheduleRetry(int& attempt, const char* line, const std::string& errorName, const char* method) {
    ++attempt;
    const float delay = static_cast<float>(std::pow(2.0, std::min(6, attempt)));
    engine::Log::Info(line + errorName);
    Invoke(method, delay);
}

void Ads_Manager::OnInterstitialLoadedEvent(const std::string&, const sdk::MediationAdInfo&) {
    engine::Log::Info("Interstitial loaded");
    // A success ends the run of failures, so the next failed load waits 2 again instead of
    // continuing from the longer delay.
    interstitialRetryAttempt = 0;
}

void Ads_Manager::OnInterstitialFailedEvent(const std::string&, const sdk::MediationErrorInfo& errorInfo) {
    ScheduleRetry(interstitialRetryAttempt, "Interstitial failed to load with error code: ", CodeName(errorInfo),
                  "LoadInterstitial");
}

void Ads_Manager::InterstitialFailedToDisplayEvent(const std::string&, const sdk::MediationErrorInfo& errorInfo,
                                                   const sdk::MediationAdInfo&) {
    engine::Log::Info("Interstitial failed to display with error code: " + CodeName(errorInfo));
    // A failed display is answered with an immediate load and leaves the retry counter alone; the
    // growing delay applies only if that load fails too.
    LoadInterstitial();
}

void Ads_Manager::OnInterstitialDismissedEvent(const std::string&, const sdk::MediationAdInfo&) {
    engine::Log::Info("Interstitial dismissed");
    // The time scale stays as the ad found it (a pause menu stays paused),
    // and the skip flag stays set for the focus return this close brings.
    LoadInterstitial();
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    // The main menu and the cut scene count as one side, every other scene as gameplay, and each
    // side has its own switch. In the main menu with only IsGamePlayAppOpen on, nothing follows
    // the interstitial. When the switch is on, ShowAppOpenAd2 still applies InGameAppOpen, so both
    // must be on for an app-open ad.
    const bool menuSide = scene == kMainMenuScene || scene == kCutSceneScene;
    if ((menuSide && Remote(&Setting::IsMainMenuAppOpen)) || (!menuSide && Remote(&Setting::IsGamePlayAppOpen))) {
        ShowAppOpenAd2();
        engine::Log::Info("Show AppOpen Ad");
    }
}

void Ads_Manager::OnInterstitialAdClickedEvent(const std::string&, const sdk::MediationAdInfo&) {
    engine::Log::Info("Interstitial Ad is Clicked");
    OppenApp_Not_Shown = true;
}

// --- rewarded -----------------------------------------------------------------

void Ads_Manager::InitializeRewardedAds() {
    engine::Log::Info("Initializing the rewarded ad");
    // The reward and the closing of the ad arrive as separate events:
    // OnRewardedAdReceivedRewardEvent pays out, while OnRewardedAdDismissedEvent only prepares
    // what comes next. Neither handler relies on the other having run.
    if (!rewardedSubscribed_) {
        rewardedSubscribed_ = true;
        sdk::MediationFormatEvents& events = sdk::MediationService().rewardedEvents;
        events.loaded += Handler(this, &Ads_Manager::OnRewardedAdLoadedEvent);
        events.loadFailed += Handler(this, &Ads_Manager::OnRewardedAdFailedEvent);
        events.displayFailed += Handler(this, &Ads_Manager::OnRewardedAdFailedToDisplayEvent);
        events.clicked += Handler(this, &Ads_Manager::OnRewardedAdClickedEvent);
        events.hidden += Handler(this, &Ads_Manager::OnRewardedAdDismissedEvent);
        events.rewardReceived += Handler(this, &Ads_Manager::OnRewardedAdReceivedRewardEvent);
        events.revenuePaid += Handler(this, &Ads_Manager::OnAdRevenuePaidEvent);
    }
    LoadRewardedVideo();
}

void Ads_Manager::LoadRewardedVideo() {
    // Without a unit there is nothing to fail and so nothing to retry.
    if (!Online() || !HasAdUnit(LovinRewarded, "rewarded ad")) return;
    engine::Log::Info("Loading the rewarded ad");
    sdk::MediationService().LoadRewardedAd(LovinRewarded);
}

// The delegate is kept only when an ad is ready to be shown. Offline, or with nothing loaded, the
// player gets the notice, the delegate is dropped, and an ad that loads later will not pay this
// request; the caller has to ask again.
void Ads_Manager::ShowRewardedVideo(RewardUserDelegate _delegate) {
    if (!Online()) {
        EnableNoAdLoaded();
        return;
    }
    engine::Log::Info("Rewarded ad show called");
    sdk::MediationAds& sdk = sdk::MediationService();
    if (sdk.IsRewardedAdReady(LovinRewarded)) {
        OppenApp_Not_Shown = true;
        engine::Log::Info("Rewarded ad will display");
        // Stored before the show call, so the reward event finds the delegate of this request and
        // not the one of an earlier ad.
        NotifyReward = std::move(_delegate);
        sdk.ShowRewardedAd(LovinRewarded);
        return;
    }
    engine::Log::Info("Rewarded ad is not loaded");
    EnableNoAdLoaded();
    LoadRewardedVideo();
}

void Ads_Manager::EnableNoAdLoaded() {
    engine::GameObject* notice = NoAdLoaded.Get();
    if (!notice) return; // the scene gave none
    // If the notice is still up, its pending hide must be cancelled or it would cut the new one
    // short. With calls at 0 and 0.8, the old timer would hide the notice at 1; after the cancel
    // it stays until 1.8.
    if (notice->activeSelf()) {
        CancelInvoke("DisanleNoAd");
        notice->SetActive(false);
    }
    notice->SetActive(true);
    Invoke("DisanleNoAd", 1);
}

void Ads_Manager::DisanleNoAd() {
    if (engine::GameObject* notice = NoAdLoaded.Get()) notice->SetActive(false);
    // When the timer made this call nothing is pending any more. The cancel matters for a direct
    // call, whose leftover timer could otherwise hide a notice shown afterwards.
    CancelInvoke("DisanleNoAd");
}

void Ads_Manager::OnRewardedAdLoadedEvent(const std::string&, const sdk::MediationAdInfo&) {
    engine::Log::Info("Rewarded ad loaded");
    rewardedRetryAttempt = 0;
}

void Ads_Manager::OnRewardedAdFailedEvent(const std::string&, const sdk::MediationErrorInfo& errorInfo) {
    // Rewarded loads count their failures apart from the interstitial, so a run of failures in one
    // format does not lengthen the delays of the other.
    ScheduleRetry(rewardedRetryAttempt, "Rewarded ad failed to load with error code: ", CodeName(errorInfo),
                  "LoadRewardedVideo");
}

void Ads_Manager::OnRewardedAdFailedToDisplayEvent(const std::string&, const sdk::MediationErrorInfo& errorInfo,
                                                   const sdk::MediationAdInfo&) {
    engine::Log::Info("Rewarded ad failed to display with error code: " + CodeName(errorInfo));
    LoadRewardedVideo();
}

void Ads_Manager::OnRewardedAdClickedEvent(const std::string&, const sdk::MediationAdInfo&) {
    engine::Log::Info("Rewarded ad clicked");
    OppenApp_Not_Shown = true;
}

// The replacement is requested at once, then the app-open step runs. Unlike after an interstitial,
// the scene and its two switches are not consulted here; only the gates inside ShowAppOpenAd2
// decide.
void Ads_Manager::OnRewardedAdDismissedEvent(const std::string&, const sdk::MediationAdInfo&) {
    engine::Log::Info("Rewarded ad dismissed");
    OppenApp_Not_Shown = true;
    LoadRewardedVideo();
    ShowAppOpenAd2();
}

// The SDK's reward data is ignored. What the player receives is decided entirely by the delegate
// given to ShowRewardedVideo, and an empty delegate means nothing is granted.
void Ads_Manager::OnRewardedAdReceivedRewardEvent(const std::string&, const sdk::MediationReward&,
                                                  const sdk::MediationAdInfo&) {
    engine::Log::Info("Rewarded ad received reward");
    if (NotifyReward) {
        // The callback may show another ad and replace NotifyReward: run a copy.
        const RewardUserDelegate reward = NotifyReward;
        reward();
    }
}

// --- app-open -----------------------------------------------------------------

void Ads_Manager::InitializeAppOppen() {
    engine::Log::Info("Initializing the app-open ad");
    // No handler is attached for failed loads, so this format has no delayed retry. After a
    // failure, the next request comes from InitializeAppOppen or from a ShowAppOpen call that
    // finds nothing ready.
    if (!appOpenSubscribed_) {
        appOpenSubscribed_ = true;
        sdk::MediationFormatEvents& events = sdk::MediationService().appOpenEvents;
        events.hidden += Handler(this, &Ads_Manager::OnAppOpenDismissedEvent);
        events.clicked += Handler(this, &Ads_Manager::OnAppOpenClickedEvent);
        events.revenuePaid += Handler(this, &Ads_Manager::OnAdRevenuePaidEvent);
        events.loaded += Handler(this, &Ads_Manager::OnAppOpenLoadedEvent);
    }
    LoadAppOpen();
}

void Ads_Manager::LoadAppOpen() {
    if (!Remote(&Setting::AdAppopen) || !Online() || !HasAdUnit(LovinAppOpen, "app-open ad")) return;
    engine::Log::Info("Loading the app-open ad");
    sdk::MediationService().LoadAppOpenAd(LovinAppOpen);
}

void Ads_Manager::ShowAppOpen() {
    if (!Online() || !Remote(&Setting::AdAppopen)) return;
    engine::Log::Info("App-open ad show called");
    sdk::MediationAds& sdk = sdk::MediationService();
    // An ad that is not ready is only requested. It is not shown on arrival unless it is the first
    // load, which OnAppOpenLoadedEvent handles.
    if (!sdk.IsAppOpenAdReady(LovinAppOpen)) {
        LoadAppOpen();
        return;
    }
    engine::Log::Info("App-open ad is ready");
    OppenApp_Not_Shown = true; // its close returns focus, which must not bring another
    sdk.ShowAppOpenAd(LovinAppOpen);
}

void Ads_Manager::OnAppOpenLoadedEvent(const std::string&, const sdk::MediationAdInfo&) {
    if (!firstOpen) return;
    // The first chance is used up before the scene is checked. If the first load finishes in scene
    // 1, no ad appears, and a later load back in scene 0 will not bring one either. The flag is
    // shared with slot 1 of the second network, so whichever of the two loads first consumes it.
    firstOpen = false;
    engine::Log::Info("FirstOpen AppOpen Ad Loaded");
    if (engine::SceneManager::ActiveSceneBuildIndex() != 0) {
        engine::Log::Info("Not First Scene -> AppOpen Will Not Show");
    } else if (Remote(&Setting::FirstAppOpen)) {
        engine::Log::Info("Showing AppOpen On First Scene");
        ShowAppOpen();
    }
}

// Closing uses up the ad, so the next one is requested right away to be ready for a later show.
void Ads_Manager::OnAppOpenDismissedEvent(const std::string&, const sdk::MediationAdInfo&) { LoadAppOpen(); }

void Ads_Manager::OnAppOpenClickedEvent(const std::string&, const sdk::MediationAdInfo&) {
    engine::Log::Info("AppOpen AD is Clicked");
}

// --- revenue and spacing --------------------------------------------------------

void Ads_Manager::OnAdRevenuePaidEvent(const std::string& /*adUnitId*/, const sdk::MediationAdInfo& impressionData) {
    // Every mediation format reports here, once for analytics and once for attribution. Both
    // receive the same unconverted amount: a revenue of 0.004 is sent as 0.004 with the currency
    // "USD" in each. A change to the unit, format or amount has to be made in both calls to keep
    // the two reports in agreement.
    sdk::AnalyticsService().LogEvent("ad_impression", {
                                                          {"ad_platform", std::string(sdk::kMediationPlatformName)},
                                                          {"ad_source", impressionData.networkName},
                                                          {"ad_unit_name", impressionData.adUnitIdentifier},
                                                          {"ad_format", impressionData.adFormat},
                                                          {"value", impressionData.revenue},
                                                          {"currency", std::string("USD")},
                                                      });
    sdk::AttributionService().TrackAdRevenue({
        impressionData.networkName,
        sdk::kMediationPlatformForAttribution,
        impressionData.revenue,
        "USD",
        {{"ad_unit", impressionData.adUnitIdentifier}, {"ad_type", impressionData.adFormat}},
    });
}

// Not a pure query: a true answer after the wait also restarts the spacing, so a second call
// straight away returns false. Ask once per intended ad. When the InterInterval preference is 1
// the answer is true without any wait, and the stored time is left as it was.
bool Ads_Manager::isDealayCompleteForInterAds() {
    if (engine::Prefs().GetInt("InterInterval", 0) == 1) return true;
    engine::Log::Info("In Interval");
    if (sdk::Device::UtcNow() > TimeForInterAds + kInterSpacing) {
        setTime1ForInterAds();
        return true;
    }
    return false;
}

void Ads_Manager::setTime1ForInterAds() { TimeForInterAds = sdk::Device::UtcNow(); }
