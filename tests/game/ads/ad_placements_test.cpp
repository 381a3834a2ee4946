/*
 * Checks how ad placements travel from a JSON file into the shared AdPlacementsSettings and on
 * into a newly created manager. Each test works in a temporary directory and clears the settings
 * at its end, because they outlive the test.
 */
#include "game/ads/ad_placements.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "game/ads/ads_manager.h"
#include "tests/app/temp_dir.h"

namespace {

TEST(AdPlacementsTest, AFileThatIsNotAJsonObjectLeavesThePlacementsAsTheyWere) {
    TempDir dir;
    engine::CapturingLogSink log;
    AdPlacementsSettings() = {};
    AdPlacementsSettings().LovinInterstitial = "kept";
    WriteFile(dir / "bad.json", "[1, 2]");
    EXPECT_FALSE(ReadAdPlacements(dir / "bad.json"));
    EXPECT_FALSE(ReadAdPlacements(dir / "missing.json"));
    EXPECT_EQ(AdPlacementsSettings().LovinInterstitial, "kept");
    // One warning per refused read: the array at the root and the missing file make 2.
    EXPECT_EQ(log.CountAtLevel(engine::LogLevel::Warning), 2);
    AdPlacementsSettings() = {};
}

TEST(AdPlacementsTest, ANewManagerTakesThePlacementsReadAndMissingKeysReadEmpty) {
    TempDir dir;
    WriteFile(dir / "ads.json", R"({"LovinSdkKey": "k", "LovinMRec": "m", "ADMOB_ID": {"ADMOB_AppOpen_AD_ID3": "o3"}})");
    ASSERT_TRUE(ReadAdPlacements(dir / "ads.json"));
    engine::CapturingLogSink log;
    engine::Engine engine;
    // The manager takes the placements as it is created, so the file has to be read first.
    const Ads_Manager& manager = engine.CreateObject("Ads_Manager").AddComponent<Ads_Manager>();
    EXPECT_EQ(manager.LovinSdkKey, "k");
    EXPECT_EQ(manager.LovinMRec, "m");
    EXPECT_EQ(manager.LovinBanner, "");
    EXPECT_EQ(manager.ADMOB_ID.ADMOB_AppOpen_AD_ID3, "o3");
    AdPlacementsSettings() = {};
    Ads_Manager::ResetRunState();
}

} // namespace
