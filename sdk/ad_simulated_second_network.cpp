/*
 * Simulates the second ad network, which hands out objects for its ads instead of keeping events
 * per unit. DrawLoad decides each load at the call, and Later posts the answer to the engine;
 * until Initialize has been answered, loads fail. A full-screen load yields an ad that can be
 * shown once, while a banner view can be loaded, moved, hidden and shown again, its state held in
 * a record shared with the network. Posted events hold ads and views weakly, so they stop once the
 * game lets go of the object or destroys it.
 */
#include "sdk/ad_simulated_second_network.h"

#include <limits>
#include <utility>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "sdk/ad_full_screen_play.h"
#include "sdk/ad_presenter.h"

namespace sdk {
namespace {

constexpr int kNoFillCode = 3;
constexpr int kNetworkErrorCode = 2;
constexpr int kInvalidRequestCode = 1;
constexpr int kNotShowableCode = 4;

SecondAdNetwork*& Installed() {
    static SecondAdNetwork* installed = nullptr;
    return installed;
}

// No running engine counts as no network.
bool Online() {
    return engine::Engine::CurrentOrNull() &&
           engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

// Saturating: a revenue beyond what int64 micros hold (1e300) is the largest
// value, not undefined behaviour that reads as a huge loss.
AdValue PaidValue(const SimulatedAdSettings& settings) {
    // Micros are millionths, so a revenue of 0.5 gives 500000. The cast cuts fractions: 2.5 micros
    // become 2.
    const double micros = settings.revenue * 1'000'000;
    constexpr double kLimit = 9.2e18; // just under 2^63, so the cast below is defined
    // Stays 0 for a negative revenue and for NaN, which fails both comparisons.
    std::int64_t value = 0;
    if (micros >= kLimit) value = std::numeric_limits<std::int64_t>::max();
    else if (micros > 0) value = static_cast<std::int64_t>(micros);
    return {"USD", value};
}

// An ad for one showing. It has to be owned by a shared_ptr, as LoadFullScreen makes it, or
// weak_from_this gives an empty pointer and no event arrives.
class SimulatedFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<SimulatedFullScreenAd> {
public:
    SimulatedFullScreenAd(SimulatedSecondNetwork& network, std::string unit, AdCardKind kind)
        : network_(network), unit_(std::move(unit)), kind_(kind) {}

    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    void Show() override {
        const std::weak_ptr<SimulatedFullScreenAd> weak = weak_from_this();
        // The refusal is posted like other events, not raised inside Show. An ad shown before gets
        // failedToShow; a destroyed one stays silent, since the task checks destroyed_ again.
        if (!CanShowAd()) {
            network_.Later([weak] {
                if (auto ad = weak.lock(); ad && !ad->destroyed_)
                    ad->events.failedToShow.Invoke({kNotShowableCode, "The ad has already been shown or destroyed."});
            });
            return;
        }
        // Set before the ad plays, so a second Show in the same frame is refused.
        shown_ = true;
        network_.RecordOpened(unit_);
        // Fixed at the call: a change of the settings before the ad is displayed does not alter
        // what it pays.
        const AdValue value = PaidValue(network_.settings());
        AdCard card;
        card.kind = kind_;
        card.network = network_.settings().networkName;
        card.unit = unit_;
        // The ad plays out once shown, destroyed or not, as the phone's does;
        // only its events stop with it.
        FullScreenMoments moments;
        moments.displayed = [weak, value] {
            auto ad = weak.lock();
            if (!ad || ad->destroyed_) return;
            ad->events.opened.Invoke();
            ad->events.impressionRecorded.Invoke();
            ad->events.paid.Invoke(value);
        };
        // An early close and a full hold are reported alike, as these ads carry no reward.
        moments.closed = [weak](bool /*completed*/) {
            if (auto closing = weak.lock(); closing && !closing->destroyed_) closing->events.closed.Invoke();
        };
        PlayFullScreenAd(card, network_.settings().holdSeconds, network_.aliveToken(), std::move(moments));
    }
    void Destroy() override { destroyed_ = true; }

private:
    SimulatedSecondNetwork& network_; // outlives its ads' events (Later checks)
    std::string unit_;
    AdCardKind kind_;
    bool shown_ = false;
    bool destroyed_ = false;
};

AdCardPlace PlaceOf(AdPosition position) {
    switch (position) {
    case AdPosition::Top: return AdCardPlace::Top;
    case AdPosition::Bottom: return AdCardPlace::Bottom;
    case AdPosition::TopLeft: return AdCardPlace::TopLeft;
    case AdPosition::TopRight: return AdCardPlace::TopRight;
    case AdPosition::BottomLeft: return AdCardPlace::BottomLeft;
    case AdPosition::BottomRight: return AdCardPlace::BottomRight;
    case AdPosition::Center: return AdCardPlace::Center;
    }
    return AdCardPlace::Top;
}

// A banner whose state lives in the shared record, so the network can still read it after the view
// is gone. Like the full-screen ad it must be owned by a shared_ptr for its events to arrive.
class SimulatedBannerView final : public BannerView, public std::enable_shared_from_this<SimulatedBannerView> {
public:
    SimulatedBannerView(SimulatedSecondNetwork& network, std::shared_ptr<SimulatedSecondNetwork::ViewRecord> record)
        : network_(network), record_(std::move(record)) {}

    void LoadAd(const AdRequest& /*request*/) override {
        if (record_->destroyed) return;
        // Outcome and price are settled here, in call order, so the seeded draws do not depend on
        // when the answers run.
        const std::optional<AdError> error = network_.DrawLoad(record_->unit);
        const AdValue value = PaidValue(network_.settings());
        network_.Later([weak = weak_from_this(), error, value] {
            auto view = weak.lock();
            if (!view || view->record_->destroyed) return;
            if (error) {
                view->record_->loaded = false;
                view->loadFailed.Invoke(*error);
                return;
            }
            // The flag and the card come before the event, so a handler finds the banner already
            // in place. A handler that hides it stops the impression, because `hidden` is read
            // afterwards.
            view->record_->loaded = true;
            view->Draw();
            view->loaded.Invoke();
            if (!view->record_->hidden) view->Impress(value);
        });
    }
    void Show() override {
        if (record_->destroyed) return;
        // Read before `hidden` is cleared. Taken later it would already be the new state, and no
        // Show would pay; as it is, Show on a banner already visible pays nothing more.
        const bool wasVisible = record_->visible();
        record_->hidden = false;
        Draw();
        if (!wasVisible && record_->loaded) Impress(PaidValue(network_.settings()));
    }
    void Hide() override {
        record_->hidden = true;
        Draw();
    }
    void SetPosition(AdPosition position) override {
        record_->position = position;
        Draw();
    }
    void Destroy() override {
        record_->destroyed = true;
        Draw();
    }
    // Covers a view the game drops without calling Destroy, whose card would otherwise stay on the
    // screen with nobody left to remove it.
    ~SimulatedBannerView() override {
        record_->destroyed = true;
        Draw();
    }

private:
    // On the screen while it is visible, in its place.
    void Draw() {
        AdPresenter* presenter = AdPresenterInUse();
        if (record_->visible()) {
            // The id is kept while the banner stays visible, so a new position moves the same card
            // instead of adding a second.
            if (!card_) card_ = NextAdCardId();
            AdCard card;
            card.kind = AdCardKind::Banner;
            card.place = PlaceOf(record_->position);
            card.network = network_.settings().networkName;
            card.unit = record_->unit;
            // Sizes that are not positive fall back to fixed ones: a smart banner, -1 by -2, is
            // drawn at 320 by 50.
            card.width = record_->size.width > 0 ? record_->size.width : 320;
            card.height = record_->size.height > 0 ? record_->size.height : 50;
            if (presenter) presenter->ShowCard(card_, card);
        } else if (card_) {
            if (presenter) presenter->HideCard(card_);
            card_ = 0;
        }
    }

    // The value comes from the caller, so a banner shown by its load pays the price settled in
    // LoadAd. Hiding the view before the task runs does not cancel the payment; destroying it
    // does.
    void Impress(const AdValue& value) {
        network_.Later([weak = weak_from_this(), value] {
            auto view = weak.lock();
            if (!view || view->record_->destroyed) return;
            view->impressionRecorded.Invoke();
            view->paid.Invoke(value);
        });
    }

    SimulatedSecondNetwork& network_;
    std::shared_ptr<SimulatedSecondNetwork::ViewRecord> record_;
    AdPresenter::CardId card_ = 0;
};

} // namespace

// The simulated network is created on the first call even if another is installed, and returns to
// use when nullptr is installed.
SecondAdNetwork& SecondNetworkService() {
    static SimulatedSecondNetwork shared;
    SecondAdNetwork* installed = Installed();
    return installed ? *installed : shared;
}

void InstallSecondNetwork(SecondAdNetwork* service) { Installed() = service; }

AdSize StandardAdSize(AdSizeKind kind) {
    switch (kind) {
    case AdSizeKind::Banner: return {kind, 320, 50};
    case AdSizeKind::SmartBanner: return {kind, -1, -2}; // full width, height by the screen
    case AdSizeKind::Leaderboard: return {kind, 728, 90};
    case AdSizeKind::AnchoredAdaptive: return AnchoredAdaptiveAdSize(320);
    }
    return {AdSizeKind::Banner, 320, 50};
}

AdSize AnchoredAdaptiveAdSize(int width) {
    // About one sixth of the width, as the network's anchored banners are, within its bounds.
    int height = width / 6;
    // Integer division first, then the bounds: a width of 240 gives 40 and is raised to 50, 320
    // gives 53, and 728 gives 121 and is lowered to 90.
    if (height < 50) height = 50;
    if (height > 90) height = 90;
    return {AdSizeKind::AnchoredAdaptive, width, height};
}

// An empty adapter list is replaced by one ready adapter, so the completion of Initialize always
// has a state to report.
SimulatedSecondNetwork::SimulatedSecondNetwork(SimulatedAdSettings settings, AdapterStatusMap adapters)
    : settings_(std::move(settings)), adapters_(std::move(adapters)), draws_(settings_.seed) {
    if (settings_.networkName.empty()) settings_.networkName = "Simulated second network";
    if (adapters_.empty())
        adapters_.push_back({"sdk.second.network.MobileAds", {AdapterState::Ready, "Ready"}});
}

void SimulatedSecondNetwork::Later(std::function<void()> task) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) {
        engine::Log::Warning("KV >> the second network has no running engine to answer on; the event is dropped");
        return;
    }
    // Tasks capture `this` or a view that refers to this network, so the token is checked before
    // any of them runs.
    engine->Post([alive = std::weak_ptr<int>(alive_), task = std::move(task)] {
        if (!alive.expired()) task();
    });
}

void SimulatedSecondNetwork::Initialize(std::function<void(const AdapterStatusMap&)> completion) {
    Later([this, completion = std::move(completion)] {
        // Set before the completion is called, so loads started from inside it are no longer
        // refused as uninitialised.
        initialized_ = true;
        if (completion) completion(adapters_);
    });
}

// Returns the error of a failed load, or nothing when it fills. Each call is counted first, failed
// ones included. The draw is the last check, so loads refused earlier leave the seeded sequence
// where it was.
std::optional<AdError> SimulatedSecondNetwork::DrawLoad(const std::string& unit) {
    bool counted = false;
    for (auto& [name, count] : loadRequests_)
        if (name == unit) {
            ++count;
            counted = true;
        }
    if (!counted) loadRequests_.push_back({unit, 1});
    if (!initialized_) return AdError{kInvalidRequestCode, "The SDK has not been initialized."};
    if (unit.empty()) return AdError{kInvalidRequestCode, "Invalid ad unit ID."};
    if (!Online()) return AdError{kNetworkErrorCode, "Network error."};
    if (!std::bernoulli_distribution(settings_.fillRate)(draws_)) return AdError{kNoFillCode, "No fill."};
    return std::nullopt;
}

int SimulatedSecondNetwork::LoadRequests(const std::string& unit) const {
    for (const auto& [name, count] : loadRequests_)
        if (name == unit) return count;
    return 0;
}

// Nothing is loaded or drawn until LoadAd is called on the view. The record stays in views_ as
// well, so it outlives the view.
std::shared_ptr<BannerView> SimulatedSecondNetwork::CreateBannerView(const std::string& unit, AdSize size,
                                                                     AdPosition position) {
    auto record = std::make_shared<ViewRecord>();
    record->unit = unit;
    record->size = size;
    record->position = position;
    views_.push_back(record);
    return std::make_shared<SimulatedBannerView>(*this, record);
}

void SimulatedSecondNetwork::LoadFullScreen(const std::string& unit, AdCardKind kind, LoadCompletion completion) {
    const std::optional<AdError> error = DrawLoad(unit);
    std::shared_ptr<FullScreenAd> ad;
    // Made at the call but handed over later, so exactly one of `ad` and `error` is set. The
    // posted task keeps the ad alive until then; afterwards it lives only if the completion stored
    // it.
    if (!error) ad = std::make_shared<SimulatedFullScreenAd>(*this, unit, kind);
    Later([completion = std::move(completion), ad, error] {
        if (completion) completion(ad, error);
    });
}

void SimulatedSecondNetwork::LoadInterstitialAd(const std::string& unit, const AdRequest& /*request*/,
                                                LoadCompletion completion) {
    LoadFullScreen(unit, AdCardKind::Interstitial, std::move(completion));
}

void SimulatedSecondNetwork::LoadAppOpenAd(const std::string& unit, const AdRequest& /*request*/,
                                           LoadCompletion completion) {
    LoadFullScreen(unit, AdCardKind::AppOpen, std::move(completion));
}

} // namespace sdk
