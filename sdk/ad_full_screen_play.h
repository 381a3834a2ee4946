#pragma once
// How a simulated full-screen ad plays, for both simulated networks, as a
// phone plays one: drawn over the game from the next frame, the game losing
// the focus, its time held and its sound paused meanwhile, up for a number of
// seconds of game time (unscaled: the held clock does not keep it up) with a countdown,
// and ended by the hold running out or by the player's close. The focus comes
// back before the close is reported, as the game hears it on a phone.

#include <functional>
#include <memory>

#include "sdk/ad_presenter.h"

namespace sdk {

struct FullScreenMoments {
    std::function<void()> displayed;            // on screen
    std::function<void(bool completed)> closed; // gone: the hold ran out (true) or the player closed it (false)
};

// Nothing is shown or reported once `alive` has expired (its SDK is gone).
void PlayFullScreenAd(const AdCard& card, float holdSeconds, std::weak_ptr<int> alive, FullScreenMoments moments);

} // namespace sdk
