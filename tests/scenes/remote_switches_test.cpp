// The remote switches, each turned on by the settings file the remote
// configuration reads, and what each changes in the shipped scenes: the ad
// that a panel of the menu or of play requests, the banners and the medium
// rectangle, the ad hints, the menu's play chain and the gameplay ad break.
// Every row is played twice: with only the switches it builds on, nothing
// shows; with its own switch on as well, its effect does.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "game/ads/ad_placements.h"
#include "game/ads/ads_manager.h"
#include "game/frontend/main_menu_handler.h"
#include "game/hud/game_canvas.h"
#include "game/hud/ui_manager.h"
#include "scenes/scene_list.h"
#include "sdk/ad_device.h"
#include "sdk/ad_simulated_mediation.h"
#include "sdk/ad_simulated_second_network.h"
#include "sdk/settings_remote_config.h"
#include "tests/app/temp_dir.h"

namespace {

// Runs a table of remote switches against the shipped scenes and checks what each switch brings
// about. RemoteSwitchScene puts simulated ad networks and a settings reader into global slots, and
// its Start writes the settings file, lets the boot scene fetch it and then loads the scene a row
// names. A row's act brings the game to the point where the switch matters, and its effect reads
// the simulated networks or looks for an active object. Remote builds the JSON for both runs, so
// they differ only in the row's own switch.
constexpr float kDt = 0.02f;
// These names must match the ones written to placements.json in the constructor, since the effects
// compare units by name.
constexpr const char* kInter = "inter-unit";
constexpr const char* kBanner = "banner-unit";
constexpr const char* kBanner2 = "banner2-unit";
constexpr const char* kMRec = "mrec-unit";
// Far off, so the gameplay ad break keeps out of the rows that are not about it.
constexpr const char* kNoBreak = R"("GamePlayAdTime": 600)";

// Holds the whole surroundings of one run. The tests create it as a local object, so the run with
// the switch off leaves nothing behind for the run with it on.
class RemoteSwitchScene {
public:
    RemoteSwitchScene() {
        Ads_Manager::ResetRunState();
        // A fixed memory size gives code that asks for it the same answer on any machine.
        sdk::Device::SetSystemMemorySize(4096);
        sdk::InstallMediation(&mediation);
        sdk::InstallSecondNetwork(&second);
        // Only the path is set here; the file itself is written by Start, before the boot scene
        // runs.
        config.settingsPath = (dir / "remote.json").string();
        sdk::InstallRemoteConfig(&config);
        WriteFile(dir / "placements.json", R"({"LovinSdkKey": "key", "LovinInterstitial": "inter-unit",
            "LovinBanner": "banner-unit", "LovinBanner2": "banner2-unit", "LovinMRec": "mrec-unit",
            "LovinRewarded": "rewarded-unit", "ADMOB_ID": {"ADMOB_INTERTITIAL_AD_ID": "second-inter"}})");
        // EXPECT, because gtest's ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(ReadAdPlacements(dir / "placements.json"));
        RegisterScenes(engine.scenes());
    }
    // The slots hold pointers to members of this object. They are emptied in the body, which runs
    // before the members are destroyed, so no global points at a dead network or reader.
    ~RemoteSwitchScene() {
        sdk::InstallRemoteConfig(nullptr);
        sdk::InstallMediation(nullptr);
        sdk::InstallSecondNetwork(nullptr);
        sdk::Device::SetSystemMemorySize(-1);
        AdPlacementsSettings() = {};
        Ads_Manager::ResetRunState();
    }
    // The switches from the settings file, fetched in the boot scene, then the scene itself.
    void Start(const std::string& remote, const char* scene) {
        // `remote` is a list of pairs without the outer braces; an empty one gives the valid
        // object {}.
        WriteFile(dir / "remote.json", "{" + remote + "}");
        engine.LoadSceneNow(kBootScene);
        Frames(10);
        engine.LoadSceneNow(scene);
        Frames(5);
    }
    void Frames(int count) {
        for (int n = 0; n < count; ++n) engine.Step(kDt);
    }
    // A failed ASSERT leaves only this function, so the test goes on after a missing button and
    // reports its later failures as well.
    void Click(const char* name) {
        engine::GameObject* object = engine.FindActive(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(object->GetComponent<engine::Button>()->Click()) << name;
        Frames(2);
    }
    // The menu's play chain up to the panel of slot `slot` (1 to 6).
    void OpenMenuSlot(int slot) {
        // Slot n presses the first n buttons: slot 3 presses Play, Career and Sunny. The slot must
        // not exceed 6, the length of the chain.
        const char* chain[] = {"Button_Play", "Button_Mode_Career", "Button_Weather_Sunny",
                               "Button_Time_Day", "Button_City", "Button_Graphics_High"};
        for (int step = 0; step < slot; ++step) Click(chain[step]);
    }
    // Compares the whole list, so a second ad or one from another unit makes it false too.
    bool Interstitial() const { return mediation.displayedFullScreenAds() == std::vector<std::string>{kInter}; }
    bool Active(const char* name) const { return engine.FindActive(name) != nullptr; }
    // Takes the panel by reference, because FindActive does not find a panel that is still hidden.
    static void Show(const engine::Ref<engine::GameObject>& panel) {
        ASSERT_TRUE(panel);
        panel->SetActive(true);
    }

    // Members are destroyed from the last up: the engine goes first, while the networks, the log
    // sink and the directory it may use still exist.
    TempDir dir;
    engine::CapturingLogSink log;
    sdk::SimulatedMediation mediation;
    sdk::SimulatedSecondNetwork second;
    sdk::SettingsRemoteConfig config;
    engine::Engine engine;
};

struct SwitchRow {
    // Serves as the JSON key and also as the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;   // the switch the row turns on
    const char* base;   // the switches it builds on, on in both runs
    const char* scene;  // where its effect shows
    std::function<void(RemoteSwitchScene&)> act;
    // Read straight after act with no frame between, so act has to run the frames its effect
    // needs.
    std::function<bool(const RemoteSwitchScene&)> effect;
};
// gtest finds this by the argument's type and prints the name instead of the raw bytes of the row.
void PrintTo(const SwitchRow& row, std::ostream* out) { *out << row.name; }


// The slot is captured by value, because the lambda lives on in the table after this call returns.
auto MenuSlot(int slot) {
    return [slot](RemoteSwitchScene& s) { s.OpenMenuSlot(slot); };
}
bool MediationInterstitial(const RemoteSwitchScene& s) { return s.Interstitial(); }
// The second network must show its ad in place of mediation's, not in addition to it.
bool SecondNetworkInterstitial(const RemoteSwitchScene& s) {
    return !s.second.openedFullScreenAds().empty() && s.mediation.displayedFullScreenAds().empty();
}
void NothingToDo(RemoteSwitchScene& s) { s.Frames(5); }

// A base holds what the effect needs besides the row's switch. SixMenuAd needs
// ShowOnlyTwoAdsPanal, which opens the sixth panel; the Admob rows need their slot's plain switch
// on, so their off run fails only for want of a second-network ad. AdInter sets the ad break to 1
// and plays 200 frames, or 4 s, to reach it.
const SwitchRow kSwitches[] = {
    {"FirstMenuAd", R"("AdInter": true)", "MainMenu", MenuSlot(1), MediationInterstitial},
    {"SecondMenuAd", R"("AdInter": true)", "MainMenu", MenuSlot(2), MediationInterstitial},
    {"thirdMenuAd", R"("AdInter": true)", "MainMenu", MenuSlot(3), MediationInterstitial},
    {"FourthMenuAd", R"("AdInter": true)", "MainMenu", MenuSlot(4), MediationInterstitial},
    {"FiveMenuAd", R"("AdInter": true)", "MainMenu", MenuSlot(5), MediationInterstitial},
    {"SixMenuAd", R"("AdInter": true, "ShowOnlyTwoAdsPanal": true)", "MainMenu", MenuSlot(6), MediationInterstitial},
    {"FirstMenuAdAdmob", R"("AdInter": true, "AdmobIntertital": true, "FirstMenuAd": true)", "MainMenu", MenuSlot(1),
     SecondNetworkInterstitial},
    {"thirdMenuAdAdmob", R"("AdInter": true, "AdmobIntertital": true, "thirdMenuAd": true)", "MainMenu", MenuSlot(3),
     SecondNetworkInterstitial},
    {"IsExitAds", R"("AdInter": true)", "MainMenu", [](RemoteSwitchScene& s) { s.Click("Button_Exit"); },
     MediationInterstitial},
    {"AdMrec", "", "MainMenu", [](RemoteSwitchScene& s) { s.Click("Button_Exit"); },
     [](const RemoteSwitchScene& s) { return s.mediation.IsViewVisible(kMRec); }},
    {"AdBanner", "", "MainMenu", NothingToDo,
     [](const RemoteSwitchScene& s) { return s.mediation.IsViewVisible(kBanner); }},
    {"AdBanner2", "", "MainMenu", NothingToDo,
     [](const RemoteSwitchScene& s) { return s.mediation.IsViewVisible(kBanner2); }},
    {"IsShowAdtext", "", "MainMenu", NothingToDo,
     [](const RemoteSwitchScene& s) { return s.Active("Text_FreeCoinsAd") && s.Active("Text_DoubleCoinsAd"); }},
    {"ShowOnlyTwoAdsPanal", "", "MainMenu", MenuSlot(6),
     [](const RemoteSwitchScene& s) { return s.Active("Panel_DifficultSelection"); }},
    {"IsPauesAds", R"("AdInter": true, "GamePlayAdTime": 600)", "GamePlay",
     [](RemoteSwitchScene& s) { s.Click("Button_Pause"); }, MediationInterstitial},
    {"IsFailAds", R"("AdInter": true, "GamePlayAdTime": 600)", "GamePlay",
     [](RemoteSwitchScene&) { RemoteSwitchScene::Show(Corvane::GameCanvas::Instance->Panel_GameOver); },
     MediationInterstitial},
    {"IsCompleteAds", R"("AdInter": true, "GamePlayAdTime": 600)", "GamePlay",
     [](RemoteSwitchScene& s) {
         UI_Manager::Instance->Success();
         // Runs 3 s of play, so that an ad which follows the success with a delay still falls
         // inside the run.
         s.Frames(150);
     },
     MediationInterstitial},
    {"IsOtherAds", R"("AdInter": true, "GamePlayAdTime": 600)", "GamePlay",
     [](RemoteSwitchScene&) { RemoteSwitchScene::Show(Corvane::GameCanvas::Instance->Panel_Loading); },
     MediationInterstitial},
    {"AdInter", R"("GamePlayAdTime": 1)", "GamePlay", [](RemoteSwitchScene& s) { s.Frames(200); },
     MediationInterstitial},
};

// For AdBanner the off run gives an empty string and the on run "AdBanner": true. A play row that
// names GamePlayAdTime itself keeps its value; a second entry of 600 would clash with the 1 of the
// AdInter row.
std::string Remote(const SwitchRow& row, bool on) {
    std::string remote = row.base;
    if (on) remote += std::string(remote.empty() ? "" : ", ") + "\"" + row.name + "\": true";
    if (std::string(row.scene) == "GamePlay" && remote.find("GamePlayAdTime") == std::string::npos)
        remote += std::string(remote.empty() ? "" : ", ") + kNoBreak;
    return remote;
}

class RemoteSwitchTest : public ::testing::TestWithParam<SwitchRow> {};

TEST_P(RemoteSwitchTest, OffItChangesNothing) {
    const SwitchRow& row = GetParam();
    RemoteSwitchScene scene;
    scene.Start(Remote(row, false), row.scene);
    row.act(scene);
    EXPECT_FALSE(row.effect(scene));
}

TEST_P(RemoteSwitchTest, OnItShowsItsEffect) {
    const SwitchRow& row = GetParam();
    RemoteSwitchScene scene;
    scene.Start(Remote(row, true), row.scene);
    row.act(scene);
    EXPECT_TRUE(row.effect(scene));
}

INSTANTIATE_TEST_SUITE_P(ShippedScenes, RemoteSwitchTest, ::testing::ValuesIn(kSwitches),
                         [](const ::testing::TestParamInfo<SwitchRow>& info) { return std::string(info.param.name); });

} // namespace
