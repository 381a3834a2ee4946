/*
 * Answers each start with a failure, after adding its action to one process-wide list that lasts
 * until it is cleared.
 */
#include "sdk/android_bridge.h"

namespace sdk::android {
namespace {

std::vector<std::string>& Requested() {
    static std::vector<std::string> requested;
    return requested;
}

} // namespace

CallResult StartActivity(std::string_view intentClass, std::string_view action) {
    Requested().emplace_back(action);
    return {false, "no " + std::string(kPlayerClass) + ".currentActivity to start " + std::string(intentClass) +
                       " off the phone"};
}

// The reference is to the live list, so later starts and clears show through it.
const std::vector<std::string>& RequestedIntents() { return Requested(); }

void ClearRequestedIntents() { Requested().clear(); }

} // namespace sdk::android
