#pragma once
// The bridge to the Android side of the game. Off the phone there is no
// Android activity: every call fails with a message saying so, and the intents
// the game asked to start are recorded so that tests and the runner can show
// them.

#include <string>
#include <string_view>
#include <vector>

namespace sdk::android {

inline constexpr std::string_view kPlayerClass = "caretaker.engine.PlayerActivity";
inline constexpr std::string_view kIntentClass = "android.content.Intent";

struct CallResult {
    bool ok = false;
    std::string error; // why it failed; empty on success
};

// Reads the player class's static "currentActivity", makes an `intentClass`
// object with `action`, and calls "startActivity" on the activity with it.
CallResult StartActivity(std::string_view intentClass, std::string_view action);

// The actions of every intent asked for, in order.
const std::vector<std::string>& RequestedIntents();
void ClearRequestedIntents();

} // namespace sdk::android
