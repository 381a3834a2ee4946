/*
 * Runs the settings panel in a small scene with a sound service and checks the stored values, the
 * bars, the order of events and the mute states. A button press writes the setting to the store
 * and refreshes all three settings; each refresh moves a bar and fires an on or off event, whose
 * listener calls the panel's handler, which reaches the service's sources. A stored value of 1
 * means off, which shows the bar; zero, a negative value or no value means on. Flags on the
 * fixture choose what the scene contains and must be set before Launch().
 */
#include "game/hud/settings_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "game/hud/sound_manager.h"

namespace {

namespace AudioJournal = engine::AudioJournal;
using engine::AudioSource;
using engine::GameObject;
using engine::Scene;

constexpr float kDt = 0.05f;

class SettingsManagerTest : public ::testing::Test {
protected:
    // The journal is reached through free functions, not through the fixture, so it is emptied
    // before each test counts entries. The scene builder reads the flags when the scene loads, not
    // here.
    SettingsManagerTest() {
        AudioJournal::Clear();
        engine.scenes().Add("MainMenu", [this](Scene& s) {
            if (withService) BuildService(s);
            if (withPanel) BuildPanel(s);
        });
    }

    void BuildService(Scene& s) {
        GameObject& root = s.CreateObject("SoundManager");
        auto& service = root.AddComponent<SoundManager>();
        service.bgMusic = s.CreateObject("BgMusic", &root.transform()).AddComponent<AudioSource>();
        service.sound = s.CreateObject("Sound", &root.transform()).AddComponent<AudioSource>();
        service.soundEffectSource = s.CreateObject("Effects", &root.transform());
        service.mainMenuMusic = engine::MakeAudioClip("MenuMusic", 60);
        service.audioClip_Coin = engine::MakeAudioClip("Coin", 1);
    }

    // The panel wires each setting's events to the handlers and records the
    // order in which they fire.
    void BuildPanel(Scene& s) {
        GameObject& panel = s.CreateObject("Settings");
        auto& settings = panel.AddComponent<SettingsManager>();
        // The names passed here equal the store keys, so a test can form the expected entry from a
        // key alone, such as "sound" giving "sound off".
        Wire(s, panel, settings.vibration, "vibrate", &SettingsManager::VibrationOn, &SettingsManager::VibrationOff);
        Wire(s, panel, settings.sound, "sound", &SettingsManager::SoundOn, &SettingsManager::SoundOff);
        Wire(s, panel, settings.music, "music", &SettingsManager::MusicOn, &SettingsManager::MusicOff);
    }

    void Wire(Scene& s, GameObject& panel, OnOffSystem& system, const std::string& name,
              void (SettingsManager::*on)(), void (SettingsManager::*off)()) {
        system.OnAndOffBar = s.CreateObject(name + "Bar", &panel.transform());
        // Leaves the bar in place but both events absent, the state in which Start has to supply
        // them.
        if (!wireEvents) return;
        system.OnSystemEvent.emplace();
        system.OffSystemEvent.emplace();
        // The name and the handler are captured by value because they are parameters of Wire() and
        // the listener runs long after it returns. The panel is looked up when the event fires.
        system.OnSystemEvent->AddListener([this, name, on] {
            fired.push_back(name + " on");
            (Panel().*on)();
        });
        system.OffSystemEvent->AddListener([this, name, off] {
            fired.push_back(name + " off");
            (Panel().*off)();
        });
    }

    // The step gives Start its turn. The panel has refreshed once by the time this returns, so
    // fired already holds three entries if the events are wired.
    void Launch() {
        engine.LoadSceneNow("MainMenu");
        engine.Step(kDt);
    }
    // Both accessors follow a shared instance pointer, so they are for use after a panel or a
    // service exists.
    SettingsManager& Panel() { return *SettingsManager::Instance; }
    SoundManager& Service() { return *SoundManager::_instance; }
    bool BarShown(const OnOffSystem& system) { return system.OnAndOffBar->activeSelf(); }

    // Declared ahead of the engine, so it is constructed first and destroyed after it.
    engine::CapturingLogSink log;
    engine::Engine engine;
    bool withService = true;
    bool withPanel = true;
    bool wireEvents = true;
    std::vector<std::string> fired;
};

// Sound has no stored value here and still fires "sound on", while the two settings stored as 1
// fire off. The whole vector is compared, so the order is checked as well as the content.
TEST_F(SettingsManagerTest, RefreshShowsVibrationThenSoundThenMusic) {
    engine.store().SetInt("vibrate", 1);
    engine.store().SetInt("music", 1);
    Launch();
    EXPECT_EQ(fired, (std::vector<std::string>{"vibrate off", "sound on", "music off"}));
    EXPECT_TRUE(BarShown(Panel().vibration));
    EXPECT_FALSE(BarShown(Panel().sound));
    EXPECT_TRUE(BarShown(Panel().music));

    // Nothing changed since the launch, yet the same three events fire again: a refresh reports
    // the current state, not a difference.
    fired.clear();
    Panel().Refresh();
    EXPECT_EQ(fired, (std::vector<std::string>{"vibrate off", "sound on", "music off"}));
}

// Member pointers let one test body press a different button and inspect the matching setting for
// each key.
struct ButtonCase {
    const char* key;
    void (SettingsManager::*press)();
    OnOffSystem SettingsManager::*system;
};

class SettingsButtonTest : public SettingsManagerTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SettingsButtonTest, PressingTwiceFromAFreshInstallStoresOneThenZero) {
    Launch();
    const ButtonCase& button = GetParam();
    OnOffSystem& system = Panel().*button.system;
    EXPECT_FALSE(engine.store().HasKey(button.key));
    EXPECT_FALSE(BarShown(system));

    // Drops the entries from the launch, so the count of three belongs to the press alone.
    fired.clear();
    (Panel().*button.press)();
    // The fallback of -1 tells a missing key apart from a stored 0, which matters for the second
    // press.
    EXPECT_EQ(engine.store().GetInt(button.key, -1), 1);
    EXPECT_TRUE(BarShown(system));
    EXPECT_EQ(fired.size(), 3u) << "a press refreshes all three settings";
    EXPECT_NE(std::find(fired.begin(), fired.end(), std::string(button.key) + " off"), fired.end());

    fired.clear();
    (Panel().*button.press)();
    EXPECT_EQ(engine.store().GetInt(button.key, -1), 0);
    EXPECT_FALSE(BarShown(system));
    EXPECT_NE(std::find(fired.begin(), fired.end(), std::string(button.key) + " on"), fired.end());
}

// -5 reads as on, so the press stores 1 for off. It neither negates the old value nor counts up
// from it.
TEST_P(SettingsButtonTest, NegativeStoredValueCountsAsOnAndTheButtonTurnsItOff) {
    engine.store().SetInt(GetParam().key, -5);
    Launch();
    OnOffSystem& system = Panel().*GetParam().system;
    EXPECT_FALSE(BarShown(system));
    EXPECT_NE(std::find(fired.begin(), fired.end(), std::string(GetParam().key) + " on"), fired.end());

    (Panel().*GetParam().press)();
    EXPECT_EQ(engine.store().GetInt(GetParam().key, -1), 1);
    EXPECT_TRUE(BarShown(system));
}

INSTANTIATE_TEST_SUITE_P(Buttons, SettingsButtonTest,
                         ::testing::Values(ButtonCase{"sound", &SettingsManager::SoundBtn, &SettingsManager::sound},
                                           ButtonCase{"music", &SettingsManager::MusicBtn, &SettingsManager::music},
                                           ButtonCase{"vibrate", &SettingsManager::VibrationBtn,
                                                      &SettingsManager::vibration}),
                         [](const auto& info) { return std::string(info.param.key); });

// Each button is checked against both sources, to show that sound and music are muted
// independently.
TEST_F(SettingsManagerTest, ButtonsMuteAndUnmuteTheServiceSources) {
    Launch();
    EXPECT_FALSE(Service().sound->mute);
    EXPECT_FALSE(Service().bgMusic->mute);

    Panel().SoundBtn();
    EXPECT_TRUE(Service().sound->mute);
    EXPECT_FALSE(Service().bgMusic->mute);
    Panel().MusicBtn();
    EXPECT_TRUE(Service().bgMusic->mute);

    Panel().SoundBtn();
    EXPECT_FALSE(Service().sound->mute);
    EXPECT_TRUE(Service().bgMusic->mute);
    Panel().MusicBtn();
    EXPECT_FALSE(Service().bgMusic->mute);
}

TEST_F(SettingsManagerTest, SoundButtonSilencesTheNextEffectAndTurnsItBackOn) {
    Launch();
    Panel().SoundBtn();
    Service().PlaySoundEffect(Service().audioClip_Coin, 0.5f);
    EXPECT_EQ(AudioJournal::CountOf("Coin"), 0u);

    // The muted request left no journal entry and is not replayed later, so the total after this
    // press is one.
    Panel().SoundBtn();
    Service().PlaySoundEffect(Service().audioClip_Coin, 0.5f);
    EXPECT_EQ(AudioJournal::CountOf("Coin"), 1u);
}

TEST_F(SettingsManagerTest, SoundOffAtLaunchLeavesTheMenuMusicAudible) {
    engine.store().SetInt("sound", 1);
    Launch();
    EXPECT_TRUE(Service().sound->mute);
    EXPECT_FALSE(Service().bgMusic->mute);
    ASSERT_EQ(AudioJournal::CountOf("MenuMusic"), 1u);
    EXPECT_TRUE(AudioJournal::Entries().back().audible);
}

TEST_F(SettingsManagerTest, StartGivesUnwiredSettingsEmptyEvents) {
    wireEvents = false;
    // With no listeners on the panel, the mute seen below comes from the service's own reading of
    // the store at launch.
    engine.store().SetInt("sound", 1);
    Launch();
    for (OnOffSystem* system : {&Panel().vibration, &Panel().sound, &Panel().music}) {
        // These two must stop the test on failure, because the lines after them look inside the
        // optionals.
        ASSERT_TRUE(system->OnSystemEvent.has_value());
        ASSERT_TRUE(system->OffSystemEvent.has_value());
        EXPECT_TRUE(system->OnSystemEvent->empty());
        EXPECT_TRUE(system->OffSystemEvent->empty());
    }
    // Nothing is wired, so the bars move but the sources keep their state.
    EXPECT_TRUE(BarShown(Panel().sound));
    Panel().SoundBtn();
    EXPECT_FALSE(BarShown(Panel().sound));
    EXPECT_TRUE(Service().sound->mute);
}

TEST_F(SettingsManagerTest, RefreshSkipsAbsentEventsAndBars) {
    withPanel = false;
    Launch();
    // Created outside a scene build: Awake has run, Start has not, so the
    // events are still absent.
    auto& settings = engine.CreateObject("Settings").AddComponent<SettingsManager>();
    EXPECT_EQ(SettingsManager::Instance.Get(), &settings);
    engine.store().SetInt("music", 1);
    settings.Refresh();
    // The overload for a single setting takes the key and the setting itself, and has to tolerate
    // the same gaps.
    settings.Refresh("sound", settings.sound);
    EXPECT_FALSE(settings.music.OnSystemEvent.has_value());
    EXPECT_EQ(log.CountAtLevel(engine::LogLevel::Error), 0);
}

TEST_F(SettingsManagerTest, PanelWithoutAServiceCreatesASilentOne) {
    withService = false;
    engine.store().SetInt("music", 1);
    Launch();
    ASSERT_TRUE(SoundManager::_instance);
    EXPECT_EQ(Service().gameObject().name, "SoundManager");
    EXPECT_EQ(&Service().gameObject().scene(), &engine.persistentScene());
    Panel().SoundBtn();
    Panel().MusicBtn();
    engine.Step(kDt);
    // Three refreshes of three settings each: one at launch and one for each of the two presses.
    EXPECT_EQ(fired.size(), 9u);
    EXPECT_TRUE(AudioJournal::Entries().empty());
    EXPECT_EQ(log.CountAtLevel(engine::LogLevel::Error), 0);
}

} // namespace
