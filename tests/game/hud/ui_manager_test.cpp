/*
 * Runs the level screens inside a real engine with hand-stepped frames, calling the methods of
 * `UI_Manager` directly as the buttons would. The fixture registers the scenes, and a test puts
 * its stored values in place before `Load`, because the labels are filled in when the scene
 * starts. After a call the tests step the engine and check the panels, the store, the log, the
 * click journal, the time scale and the listener pause. The last two are statics shared by the
 * whole engine, so they outlive a scene.
 */
#include "game/hud/ui_manager.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "game/hud/sound_manager.h"
#include "game/player/game_manager.h"

namespace {

// Fixed frame length, 50 frames to a second, so `RunFor(0.4)` is 20 frames on every machine.
constexpr float kDt = 0.02f;

// A gameplay scene with the level screens, a player with a rigid body on the
// stage registry, and the sound service with its button click.
class UiManagerTest : public ::testing::Test {
protected:
    // The journal is static, so clicks of an earlier test would be counted here without the clear.
    // The builders run again at each load, which is how a reload gets new objects.
    UiManagerTest() {
        engine::AudioJournal::Clear();
        engine_.scenes().Add("GamePlay", [this](engine::Scene& scene) { Build(scene); });
        engine_.scenes().Add("MainMenu", [](engine::Scene& scene) { scene.CreateObject("Menu"); });
    }
    // The step after the load gives the new objects their first frame, so tests see the screens as
    // they are after startup.
    void Load() {
        engine_.LoadSceneNow("GamePlay");
        engine_.Step(kDt);
    }
    // Counts unscaled frame time: at a time scale of 0.3, `RunFor(3.4)` steps 170 frames but moves
    // scaled time by about 1.02 s. Adding 0.5 rounds to the nearest frame, since plain truncation
    // could drop one when the division lands just below a whole number.
    void RunFor(double seconds) {
        for (int n = 0; n < static_cast<int>(seconds / kDt + 0.5); ++n) engine_.Step(kDt);
    }
    // Reads the static on each call, so after a reload it gives the new manager. It needs `Load`
    // to have run first.
    UI_Manager& screens() { return *UI_Manager::Instance; }
    engine::Store& store() { return engine_.store(); }
    static std::size_t Clicks() { return engine::AudioJournal::CountOf("Click"); }

    // Declared before the engine, so it is constructed earlier and destroyed later than everything
    // that may log to it.
    engine::CapturingLogSink log_;
    engine::Engine engine_;
    engine::Ref<engine::Rigidbody> playerBody_;

private:
    void Build(engine::Scene& scene) {
        engine::GameObject& player = scene.CreateObject("Player");
        player.AddComponent<engine::BoxCollider>();
        playerBody_ = &player.AddComponent<engine::Rigidbody>();
        playerBody_->useGravity = false;
        scene.CreateObject("GameManager").AddComponent<GameManager>().Player = &player.transform();

        engine::GameObject& sound = scene.CreateObject("SoundManager");
        auto& service = sound.AddComponent<SoundManager>();
        service.soundEffectSource = &scene.CreateObject("soundEffectSource", &sound.transform());
        service.ButtonSound = engine::MakeAudioClip("Click", 0.1f);

        auto& screens = scene.CreateObject("UI_Manager").AddComponent<UI_Manager>();
        // Panels start hidden, so one found active was opened by a screen method. The coin offer
        // and the loading cover are switched on again below because their tests check that they
        // get hidden.
        auto panel = [&](const char* name) {
            engine::GameObject& object = scene.CreateObject(name);
            object.SetActive(false);
            return &object;
        };
        screens.PausePanal = panel("PausePanal");
        screens.FailPanal = panel("FailPanal");
        screens.SuccessPanal = panel("SuccessPanal");
        screens.CoinPanal = panel("CoinPanal");
        screens.CoinPanal->SetActive(true);
        screens.LoadingScreenPanal = panel("LoadingScreenPanal");
        screens.LoadingScreenPanal->SetActive(true);
        screens.Levelno = &scene.CreateObject("Levelno").AddComponent<engine::Text>();
        screens._TotalCoin = &scene.CreateObject("TotalCoin").AddComponent<engine::Text>();
    }
};

// The stored level counts from zero: with no `Level` key the label shows 1 while the log names
// level 0.
TEST_F(UiManagerTest, ShowsTheLevelFromOneAndTheCoinsAndLogsTheStart) {
    Load();

    EXPECT_EQ(screens().Levelno->text, "LEVEL NO: 1");
    EXPECT_EQ(screens()._TotalCoin->text, "0");
    EXPECT_TRUE(log_.Contains("Start_Level_0"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(UiManagerTest, PauseSlowsTimeAndPausesTheListenerUntilResumed) {
    Load();

    screens().Pausefun();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    EXPECT_TRUE(screens().PausePanal->activeSelf());
    EXPECT_TRUE(engine::AudioListener::pause());
    EXPECT_TRUE(log_.Contains("Pause_Level_0"));

    screens().ResumeFunction();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(screens().PausePanal->activeSelf());
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_TRUE(log_.Contains("Resume_Level_0"));
    // One click from the pause and one from the resume.
    EXPECT_EQ(Clicks(), 2u);
}

// Stored 4 is shown as 5. Next stores 5, logs that new value, and the rebuilt scene shows 6.
TEST_F(UiManagerTest, NextStoresTheFollowingLevelAndReloadsTheGameplayScene) {
    store().SetInt("Level", 4);
    Load();
    const engine::Ref<UI_Manager> first = &screens();

    screens().NextFunction();
    engine_.Step(kDt);

    EXPECT_EQ(store().GetInt("Level"), 5);
    EXPECT_TRUE(log_.Contains("Next_Level_5"));
    EXPECT_FALSE(first) << "the scene was loaded again";
    EXPECT_EQ(screens().Levelno->text, "LEVEL NO: 6");
}

// Adding one for the label or for the next level would overflow an int, so both stay at the
// maximum.
TEST_F(UiManagerTest, AStoredLevelAtTheTopOfTheRangeStaysThere) {
    store().SetInt("Level", std::numeric_limits<int>::max());
    Load();
    EXPECT_EQ(screens().Levelno->text, "LEVEL NO: " + std::to_string(std::numeric_limits<int>::max()));

    screens().NextFunction();
    engine_.Step(kDt);

    EXPECT_EQ(store().GetInt("Level"), std::numeric_limits<int>::max());
}

// The second claim still pays although the panel is already hidden: 250, 350, 450.
TEST_F(UiManagerTest, ClaimingAddsAHundredCoinsEachTimeAndHidesTheOffer) {
    store().SetInt("TotalCoins", 250);
    Load();

    screens().ClaimButton();
    EXPECT_EQ(store().GetInt("TotalCoins"), 350);
    EXPECT_EQ(screens()._TotalCoin->text, "350");
    EXPECT_FALSE(screens().CoinPanal->activeSelf());
    screens().ClaimButton();
    EXPECT_EQ(store().GetInt("TotalCoins"), 450);
}

// Only 10 of the 100 coins fit, so the sum is held at the maximum instead of wrapping.
TEST_F(UiManagerTest, ClaimingNearTheTopOfTheRangeStopsThere) {
    store().SetInt("TotalCoins", std::numeric_limits<int>::max() - 10);
    Load();

    screens().ClaimButton();

    EXPECT_EQ(store().GetInt("TotalCoins"), std::numeric_limits<int>::max());
}

// The checks fall at 0.4, 0.6 and 2.6 s, which places the freeze between the first two and the
// panel no later than the third.
TEST_F(UiManagerTest, SuccessFreezesThePlayerThenShowsItsPanelAndPausesTheSound) {
    Load();

    screens().Success();
    RunFor(0.4);
    EXPECT_FALSE(playerBody_->isKinematic);
    RunFor(0.2);
    EXPECT_TRUE(playerBody_->isKinematic);
    RunFor(2);
    EXPECT_TRUE(screens().SuccessPanal->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    EXPECT_FALSE(engine::AudioListener::pause());
    // 1 s of scaled time at 0.3 is about 3.3 s of frames.
    RunFor(3.4);
    EXPECT_TRUE(engine::AudioListener::pause());

    screens().HomeFunction();
    EXPECT_FALSE(engine::AudioListener::pause()) << "unpaused before the menu loads";
    engine_.Step(kDt);
    EXPECT_EQ(engine_.activeScene().name(), "MainMenu");
    EXPECT_TRUE(log_.Contains("Home_Level_0"));
}

TEST_F(UiManagerTest, FailShowsItsPanelWithTheSoundRunningAndPauseStopsASequence) {
    Load();

    screens().FailFun();
    RunFor(3.1);
    EXPECT_TRUE(playerBody_->isKinematic);
    EXPECT_TRUE(screens().FailPanal->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    // The fail panel left time at 0.3, where the 4 s below would be just 1.2 s of scaled time,
    // perhaps too short for the success panel to appear even if `Pause` stopped nothing.
    engine::Time::SetTimeScale(1);

    screens().FailPanal->SetActive(false);
    screens().Success();
    screens().Pause();
    RunFor(4);
    EXPECT_FALSE(screens().SuccessPanal->activeSelf());
}

TEST_F(UiManagerTest, TheFailSequenceEndsWithTheSoundUnpaused) {
    Load();
    // Starting paused makes the last step of the sequence visible as a change.
    engine::AudioListener::SetPause(true); // as a pause menu left it

    screens().FailFun();
    RunFor(3.1);
    ASSERT_TRUE(screens().FailPanal->activeSelf());
    EXPECT_TRUE(engine::AudioListener::pause()) << "the last step comes 1 s of scaled time after the panel";
    // 1 s of scaled time at 0.3 is about 3.3 s of frames.
    RunFor(3.4);
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
}

// The two checks, after 145 and 155 frames, sit on either side of the 3 s mark.
TEST_F(UiManagerTest, TheLoadingCoverFadesThreeSecondsAfterItIsAskedTo) {
    Load();

    screens().fadeoutscreen();
    RunFor(2.9);
    EXPECT_TRUE(screens().LoadingScreenPanal->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(screens().LoadingScreenPanal->activeSelf());
}

// The hidden panel comes from the rebuilt scene, but `Build` touches neither the time scale nor
// the listener pause, so those show that the restart itself put them back.
TEST_F(UiManagerTest, RestartReloadsTheGameplaySceneAtNormalSpeed) {
    Load();
    screens().Pausefun();

    screens().RestartFunction();
    engine_.Step(kDt);

    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_FALSE(screens().PausePanal->activeSelf());
    EXPECT_TRUE(log_.Contains("Restart_Level_0"));
}

} // namespace
