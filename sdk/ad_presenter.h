#pragma once
// Where a simulated ad network puts what it shows: a card for each banner or
// medium rectangle on screen, and one over everything for a full-screen ad,
// with its countdown and a close button. The network owns the ad's life and
// its callbacks; the presenter only draws what it is told and reports the
// close button. Without one installed nothing is drawn and ads still run.

#include <functional>
#include <string>

namespace sdk {

enum class AdCardKind { Banner, MRec, Interstitial, AppOpen, Rewarded };

// Where a banner or medium rectangle sits; full-screen cards fill the screen.
enum class AdCardPlace { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct AdCard {
    AdCardKind kind = AdCardKind::Banner;
    AdCardPlace place = AdCardPlace::Top;
    std::string network; // the network that served it
    std::string unit;    // its ad unit
    int width = 320;     // device points; a full-screen card ignores them
    int height = 50;
};

class AdPresenter {
public:
    using CardId = int;
    virtual ~AdPresenter() = default;
    // Shows the card `id`, or moves and relabels it when it is up already.
    virtual void ShowCard(CardId id, const AdCard& card) = 0;
    virtual void HideCard(CardId id) = 0;
    // A full-screen card; `closePressed` runs when the player presses its close.
    virtual void ShowFullScreen(CardId id, const AdCard& card, std::function<void()> closePressed) = 0;
    // Whole seconds left before the ad ends by itself.
    virtual void SetCountdown(CardId id, int secondsLeft) = 0;
};

// The presenter in use, or null.
AdPresenter* AdPresenterInUse();
// Not owned; nullptr draws nothing again.
void InstallAdPresenter(AdPresenter* presenter);
// A fresh id for a card, unique for the run.
AdPresenter::CardId NextAdCardId();

} // namespace sdk
