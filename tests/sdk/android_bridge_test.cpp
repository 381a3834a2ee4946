/*
 * Checks that starting an activity where there is no Android activity returns a failed result with
 * a reason, yet still records the requested action.
 */
#include "sdk/android_bridge.h"

#include <gtest/gtest.h>

namespace sdk::android {
namespace {

TEST(AndroidBridgeTest, OffThePhoneEveryStartFailsAndIsRecorded) {
    // The record outlives a single call, so it is emptied first for the count of one below to
    // hold.
    ClearRequestedIntents();

    const CallResult call = StartActivity(kIntentClass, "android.settings.WIFI_SETTINGS");

    EXPECT_FALSE(call.ok);
    EXPECT_NE(call.error.find("currentActivity"), std::string::npos);
    ASSERT_EQ(RequestedIntents().size(), 1u);
    EXPECT_EQ(RequestedIntents()[0], "android.settings.WIFI_SETTINGS");
}

} // namespace
} // namespace sdk::android
