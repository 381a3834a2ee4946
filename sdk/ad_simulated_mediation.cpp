/*
 * Simulates ad mediation by keeping one record per ad unit and answering through events posted to
 * the engine. A load has its outcome decided at the call, but the record changes and the event
 * fires only when the posted task runs. Banners and medium rectangles share one path, where a
 * change of state redraws the card and may pay an impression; the full-screen formats share
 * another, where a loaded ad is used up by showing it. InitializeSdk has to be answered before a
 * load can fill.
 */
#include "sdk/ad_simulated_mediation.h"

#include <utility>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "sdk/ad_full_screen_play.h"

namespace sdk {
namespace {

MediationAds*& Installed() {
    static MediationAds* installed = nullptr;
    return installed;
}

// Without a running engine this counts as offline, and the reachability is not asked for.
bool Online() {
    return engine::Engine::CurrentOrNull() &&
           engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

AdCardPlace PlaceOf(MediationAdPosition position) {
    switch (position) {
    case MediationAdPosition::TopLeft: return AdCardPlace::TopLeft;
    case MediationAdPosition::TopCenter: return AdCardPlace::Top;
    case MediationAdPosition::TopRight: return AdCardPlace::TopRight;
    case MediationAdPosition::Centered: return AdCardPlace::Center;
    case MediationAdPosition::CenterLeft: return AdCardPlace::Left;
    case MediationAdPosition::CenterRight: return AdCardPlace::Right;
    case MediationAdPosition::BottomLeft: return AdCardPlace::BottomLeft;
    case MediationAdPosition::BottomCenter: return AdCardPlace::Bottom;
    case MediationAdPosition::BottomRight: return AdCardPlace::BottomRight;
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer.
    return AdCardPlace::Top;
}

// "INTER" has no line of its own: it and any unknown format come out as an interstitial.
AdCardKind FullScreenKind(const std::string& format) {
    if (format == "REWARDED") return AdCardKind::Rewarded;
    if (format == "APPOPEN") return AdCardKind::AppOpen;
    return AdCardKind::Interstitial;
}

} // namespace

std::string_view MediationErrorCodeName(MediationErrorCode code) {
    switch (code) {
    case MediationErrorCode::Unspecified: return "Unspecified";
    case MediationErrorCode::NoFill: return "NoFill";
    case MediationErrorCode::AdLoadFailed: return "AdLoadFailed";
    case MediationErrorCode::AdDisplayFailed: return "AdDisplayFailed";
    case MediationErrorCode::NoNetwork: return "NoNetwork";
    case MediationErrorCode::InvalidAdUnit: return "InvalidAdUnit";
    case MediationErrorCode::NotInitialized: return "NotInitialized";
    }
    return "Unspecified";
}

// The simulated service is built on the first call even when another is installed. The pointer is
// read on each call, so a caller that keeps the reference misses a later install.
MediationAds& MediationService() {
    static SimulatedMediation shared;
    MediationAds* installed = Installed();
    return installed ? *installed : shared;
}

void InstallMediation(MediationAds* service) { Installed() = service; }

// draws_ is seeded from settings_, not from the moved-from parameter, which relies on settings_
// being declared first in the class.
SimulatedMediation::SimulatedMediation(SimulatedAdSettings settings)
    : settings_(std::move(settings)), draws_(settings_.seed) {
    if (settings_.networkName.empty()) settings_.networkName = "Simulated";
}

// The task may run after this object is destroyed, and tasks capture `this`. The weak pointer to
// alive_ expires with the object, so a late task is skipped before it touches a member.
void SimulatedMediation::Later(std::function<void()> task) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) {
        engine::Log::Warning("Mediation: no running engine to answer on; the event is dropped");
        return;
    }
    engine->Post([alive = std::weak_ptr<int>(alive_), task = std::move(task)] {
        if (!alive.expired()) task();
    });
}

void SimulatedMediation::InitializeSdk() {
    Later([this] {
        // Set when the answer arrives, not at the call: a load requested right after
        // InitializeSdk, in the same frame, still fails with NotInitialized.
        initialized_ = true;
        initialized.Invoke();
    });
}

// The strings must match those given to CreateView and LoadFullScreen. Anything else, an empty
// format included, lands on the app-open events.
MediationFormatEvents& SimulatedMediation::EventsOf(const std::string& format) {
    if (format == "BANNER") return bannerEvents;
    if (format == "MREC") return mrecEvents;
    if (format == "INTER") return interstitialEvents;
    if (format == "REWARDED") return rewardedEvents;
    return appOpenEvents;
}

MediationAdInfo SimulatedMediation::InfoFor(const std::string& unit) const {
    // Looks up with find, so asking about an unknown unit adds no record and yields an empty
    // format.
    const auto found = units_.find(unit);
    return {unit, found != units_.end() ? found->second.format : std::string(), settings_.networkName, settings_.revenue};
}

// The random draw comes last, so a load refused for an earlier reason uses up no number and the
// seeded sequence of fills stays in step. A fill rate of 1 fills each load that gets this far, and
// 0 fills none.
void SimulatedMediation::CompleteLoad(const std::string& unit, MediationFormatEvents& events) {
    MediationErrorInfo error;
    if (!initialized_) error = {MediationErrorCode::NotInitialized, "the SDK is not initialised"};
    else if (unit.empty()) error = {MediationErrorCode::InvalidAdUnit, "no ad unit identifier"};
    else if (!Online()) error = {MediationErrorCode::NoNetwork, "no network"};
    else if (!std::bernoulli_distribution(settings_.fillRate)(draws_)) error = {MediationErrorCode::NoFill, "no fill"};
    const bool filled = error.code == MediationErrorCode::Unspecified;
    // `unit` is copied because the caller's string may be gone by then. `events` can be held by
    // reference because it is a member of this object, which Later checks for.
    Later([this, unit, filled, error, &events] {
        Unit& state = units_[unit];
        state.loading = false;
        // The record is updated before the event fires, so a handler can show the ad at once. For
        // a view, a failed reload also takes its card off the screen.
        state.loaded = filled;
        state.paidThisLoad = false;
        DrawView(unit);
        if (filled) {
            events.loaded.Invoke(unit, InfoFor(unit));
            // Comes after the loaded event, so a handler that hides the view there prevents the
            // payment.
            PayViewIfShown(unit);
        } else {
            events.loadFailed.Invoke(unit, error);
        }
    });
}

// Creating a unit again reuses its record: visibility, width and parameters stay, the position is
// replaced and another load starts. Unlike LoadFullScreen, this does not check for a load already
// under way.
void SimulatedMediation::CreateView(const std::string& unit, const std::string& format,
                                    MediationAdPosition position, MediationFormatEvents& events) {
    Unit& state = units_[unit];
    state.format = format;
    state.created = true;
    state.position = position;
    state.loading = true;
    ++state.loadRequests;
    CompleteLoad(unit, events);
}

void SimulatedMediation::CreateBanner(const std::string& unit, MediationAdPosition position) {
    CreateView(unit, "BANNER", position, bannerEvents);
}

void SimulatedMediation::CreateMRec(const std::string& unit, MediationAdPosition position) {
    CreateView(unit, "MREC", position, mrecEvents);
}

void SimulatedMediation::SetBannerExtraParameter(const std::string& unit, std::string_view key, std::string_view value) {
    // Indexing adds the record if need be, so a parameter, width or colour set before CreateBanner
    // is kept for it.
    units_[unit].parameters[std::string(key)] = std::string(value);
}

void SimulatedMediation::SetBannerWidth(const std::string& unit, float width) { units_[unit].width = width; }

void SimulatedMediation::SetBannerBackgroundColor(const std::string& unit, MediationColor color) {
    units_[unit].background = color;
}

void SimulatedMediation::UpdateBannerPosition(const std::string& unit, MediationAdPosition position) {
    units_[unit].position = position;
    DrawView(unit);
}

void SimulatedMediation::UpdateMRecPosition(const std::string& unit, MediationAdPosition position) {
    units_[unit].position = position;
    DrawView(unit);
}

void SimulatedMediation::SetViewVisible(const std::string& unit, bool visible) {
    const auto found = units_.find(unit);
    if (found == units_.end() || !found->second.created) return; // nothing made for that unit
    found->second.visible = visible;
    DrawView(unit);
    if (visible) PayViewIfShown(unit);
}

// Brings the screen in line with the record and can be called after any change. The card id is
// kept while the view stays up, so a move updates the same card; once hidden, the next showing
// takes a new id.
void SimulatedMediation::DrawView(const std::string& unit) {
    const auto found = units_.find(unit);
    if (found == units_.end()) return;
    Unit& state = found->second;
    AdPresenter* presenter = AdPresenterInUse();
    if (state.created && state.visible && state.loaded) {
        if (!state.card) state.card = NextAdCardId();
        AdCard card;
        const bool mrec = state.format == "MREC";
        card.kind = mrec ? AdCardKind::MRec : AdCardKind::Banner;
        card.place = PlaceOf(state.position);
        card.network = settings_.networkName;
        card.unit = unit;
        // A width not above 0 means unset and gives 320; a fraction is cut, so 411.4 draws as 411.
        // A medium rectangle ignores the width.
        card.width = mrec ? 300 : (state.width > 0 ? static_cast<int>(state.width) : 320);
        card.height = mrec ? 250 : 50;
        if (presenter) presenter->ShowCard(state.card, card);
    } else if (state.card) {
        if (presenter) presenter->HideCard(state.card);
        state.card = 0;
    }
}

void SimulatedMediation::PayViewIfShown(const std::string& unit) {
    Unit& state = units_[unit];
    if (!state.created || !state.visible || !state.loaded || state.paidThisLoad) return;
    // Marked before the events are posted, so show, hide and show again within one load pays once.
    // CompleteLoad clears the mark.
    state.paidThisLoad = true;
    MediationFormatEvents& events = EventsOf(state.format);
    Later([this, unit, &events] {
        events.displayed.Invoke(unit, InfoFor(unit));
        events.revenuePaid.Invoke(unit, InfoFor(unit));
    });
}

void SimulatedMediation::LoadFullScreen(const std::string& unit, const std::string& format,
                                        MediationFormatEvents& events) {
    Unit& state = units_[unit];
    state.format = format;
    // Requests are counted before the early return, so LoadRequests includes those ignored because
    // an ad was loading or waiting. Such a call gets no event of its own.
    ++state.loadRequests;
    if (state.loading || state.loaded) return; // one ad per unit at a time, as the SDK keeps it
    state.loading = true;
    CompleteLoad(unit, events);
}

bool SimulatedMediation::IsLoaded(const std::string& unit) const {
    const auto found = units_.find(unit);
    return found != units_.end() && found->second.loaded;
}

// Clearing `loaded` first lets the game load the next ad while this one is still up, and makes a
// second show fail with AdDisplayFailed. The unit is listed as displayed at the call, ahead of the
// displayed event.
void SimulatedMediation::ShowFullScreen(const std::string& unit, MediationFormatEvents& events, bool rewards) {
    if (!IsLoaded(unit)) {
        Later([this, unit, &events] {
            events.displayFailed.Invoke(unit, {MediationErrorCode::AdDisplayFailed, "no ad loaded"}, InfoFor(unit));
        });
        return;
    }
    units_[unit].loaded = false; // an ad is shown once
    displayed_.push_back(unit);
    AdCard card;
    card.kind = FullScreenKind(units_[unit].format);
    card.network = settings_.networkName;
    card.unit = unit;
    FullScreenMoments moments;
    moments.displayed = [this, unit, &events] {
        const MediationAdInfo info = InfoFor(unit);
        events.displayed.Invoke(unit, info);
        events.revenuePaid.Invoke(unit, info);
    };
    // A rewarded ad pays its reward only for a hold watched to its end.
    moments.closed = [this, unit, &events, rewards](bool completed) {
        const MediationAdInfo closing = InfoFor(unit);
        // The reward goes out before the hidden event, so a handler of the latter already knows
        // whether it was earned.
        if (rewards && completed) events.rewardReceived.Invoke(unit, {"coins", 1}, closing);
        events.hidden.Invoke(unit, closing);
    };
    PlayFullScreenAd(card, settings_.holdSeconds, alive_, std::move(moments));
}

// True for a created view that was shown even if no ad has loaded, when there is no card on the
// screen yet.
bool SimulatedMediation::IsViewVisible(const std::string& unit) const {
    const auto found = units_.find(unit);
    return found != units_.end() && found->second.created && found->second.visible;
}

bool SimulatedMediation::IsViewCreated(const std::string& unit) const {
    const auto found = units_.find(unit);
    return found != units_.end() && found->second.created;
}

// An unknown unit reads as TopCenter, the same as a fresh record, so this cannot tell the two
// apart; IsViewCreated can.
MediationAdPosition SimulatedMediation::ViewPosition(const std::string& unit) const {
    const auto found = units_.find(unit);
    return found != units_.end() ? found->second.position : MediationAdPosition::TopCenter;
}

std::string SimulatedMediation::ViewParameter(const std::string& unit, const std::string& key) const {
    const auto found = units_.find(unit);
    if (found == units_.end()) return {};
    const auto parameter = found->second.parameters.find(key);
    return parameter != found->second.parameters.end() ? parameter->second : std::string();
}

float SimulatedMediation::ViewWidth(const std::string& unit) const {
    const auto found = units_.find(unit);
    return found != units_.end() ? found->second.width : 0;
}

int SimulatedMediation::LoadRequests(const std::string& unit) const {
    const auto found = units_.find(unit);
    return found != units_.end() ? found->second.loadRequests : 0;
}

} // namespace sdk
