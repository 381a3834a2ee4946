#include "sdk/ad_full_screen_play.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/time.h"

namespace sdk {
namespace {

struct Playing {
    AdPresenter::CardId id = 0;
    float left = 0;
    bool closePressed = false;
    bool finished = false;
    std::weak_ptr<int> alive;
    FullScreenMoments moments;
};

void Post(std::function<void()> task) {
    if (engine::Engine* engine = engine::Engine::CurrentOrNull()) engine->Post(std::move(task));
    else engine::Log::Warning("Ads: no running engine to show a full-screen ad on; it is dropped");
}

int WholeSecondsLeft(float left) { return left > 0 ? static_cast<int>(std::ceil(left)) : 0; }

// Full-screen ads asked for or up, of either network. Ads shown back to back
// (an app-open ad its interstitial's close asks for) are one time away from
// the game: it gets its focus back once, after the last. An ad whose engine
// went away with it is freed and so no longer counts.
struct AwayFromTheGame {
    std::vector<std::weak_ptr<Playing>> ads;
    bool tookFocus = false;
    bool heldTime = false; // holds the game's time, and gives its own hold back
};
AwayFromTheGame& Away() {
    static AwayFromTheGame away;
    return away;
}

bool AnyAdLeft() {
    auto& ads = Away().ads;
    std::erase_if(ads, [](const std::weak_ptr<Playing>& ad) {
        const auto playing = ad.lock();
        return !playing || playing->finished;
    });
    return !ads.empty();
}

void Asked(const std::shared_ptr<Playing>& playing) {
    AwayFromTheGame& away = Away();
    if (!AnyAdLeft()) away = {}; // a fresh time away (perhaps in another engine)
    away.ads.push_back(playing);
}

void TakeTheScreen() {
    AwayFromTheGame& away = Away();
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) return;
    if (!away.tookFocus) {
        away.tookFocus = true;
        engine->SetFocus(false);
    }
    engine::AudioListener::SetPause(true);
    // The game stands still under it, as a phone stops it; another's hold
    // (the offline cover's) stays its own to lift.
    if (!away.heldTime) {
        away.heldTime = true;
        engine::Time::HoldTime(engine::Time::TimeHolder::AwayFromGame, true);
    }
}

void Done(const std::shared_ptr<Playing>& playing) {
    playing->finished = true;
    if (AnyAdLeft()) return;
    AwayFromTheGame& away = Away();
    if (engine::Engine* engine = engine::Engine::CurrentOrNull()) {
        if (away.heldTime) engine::Time::HoldTime(engine::Time::TimeHolder::AwayFromGame, false);
        if (away.tookFocus) engine->SetFocus(true);
    }
    away = {};
}

void Finish(const std::shared_ptr<Playing>& playing, bool completed) {
    if (AdPresenter* presenter = AdPresenterInUse()) presenter->HideCard(playing->id);
    // The close comes first: what it asks for keeps the game away a while longer.
    if (playing->moments.closed) playing->moments.closed(completed);
    Done(playing);
}

// Once a frame while the ad is up.
void Tick(std::shared_ptr<Playing> playing) {
    if (playing->alive.expired()) {
        if (AdPresenter* presenter = AdPresenterInUse()) presenter->HideCard(playing->id);
        return Done(playing);
    }
    if (playing->closePressed) return Finish(playing, false);
    playing->left -= engine::Time::unscaledDeltaTime();
    if (playing->left <= 0) return Finish(playing, true);
    if (AdPresenter* presenter = AdPresenterInUse()) presenter->SetCountdown(playing->id, WholeSecondsLeft(playing->left));
    Post([playing] { Tick(playing); });
}

} // namespace

void PlayFullScreenAd(const AdCard& card, float holdSeconds, std::weak_ptr<int> alive, FullScreenMoments moments) {
    auto playing = std::make_shared<Playing>();
    playing->id = NextAdCardId();
    playing->left = holdSeconds > 0 ? holdSeconds : 0;
    playing->alive = std::move(alive);
    playing->moments = std::move(moments);
    Asked(playing);
    Post([playing, card] {
        if (playing->alive.expired()) return Done(playing);
        if (AdPresenter* presenter = AdPresenterInUse()) {
            const std::weak_ptr<Playing> weak = playing;
            presenter->ShowFullScreen(playing->id, card, [weak] {
                if (auto pressed = weak.lock()) pressed->closePressed = true;
            });
            presenter->SetCountdown(playing->id, WholeSecondsLeft(playing->left));
        }
        TakeTheScreen();
        if (playing->moments.displayed) playing->moments.displayed();
        Post([playing] { Tick(playing); });
    });
}

} // namespace sdk
