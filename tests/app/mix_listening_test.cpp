// The game's sound as a player hears it, measured on the WAV of --audio-out:
// over whole runs no sample near full scale and no click; the stored sound
// and music settings silence what they name, at once, in the menu and in
// play; and a 3D source to the listener's right is heard on the right.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/audio_session.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/store.h"
#include "engine/transform.h"
#include "platform/files/wav_file.h"
#include "tests/app/caretaker_run.h"
#include "tests/app/listening.h"
#include "tests/app/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string Example(const char* name) { return (fs::path(CARETAKER_EXAMPLES) / name).string(); }

// One headless run with its mix written out; `timeline` is a file, or, when
// it holds a newline, the timeline's text.
struct MixRun {
    const char* name;
    const char* scene; // empty: from the boot scene
    const char* seconds;
    std::string timeline;
    int sound = 0; // stored "sound": 0 on, 1 off
    int music = 0;
    const char* settings = ""; // an example settings file, or none
};

platform::WavData Play(const TempDir& dir, const MixRun& run) {
    const fs::path store = dir / (std::string(run.name) + ".db");
    {
        std::unique_ptr<engine::Store> settings = engine::Store::Open(store);
        settings->SetInt("sound", run.sound);
        settings->SetInt("music", run.music);
        EXPECT_TRUE(settings->Save());
    }
    std::string timeline = run.timeline;
    if (timeline.find('\n') != std::string::npos) {
        const fs::path written = dir / (std::string(run.name) + ".timeline");
        std::ofstream(written) << run.timeline;
        timeline = written.string();
    }
    const fs::path wav = dir / (std::string(run.name) + ".wav");
    std::vector<std::string> args = {"play", "--fixed-dt", "0.02", "--seconds", run.seconds, "--store",
                                     store.string(), "--input", timeline, "--audio-out", wav.string()};
    if (*run.scene) args.insert(args.end(), {"--scene", run.scene});
    if (*run.settings) args.insert(args.end(), {"--settings", Example(run.settings)});
    const Outcome outcome = RunCaretaker(dir, args);
    EXPECT_EQ(outcome.exitCode, 0) << run.name << "\n" << outcome.err;
    platform::WavData data;
    std::string error;
    EXPECT_TRUE(platform::ReadWav(wav, data, error)) << run.name << ": " << error;
    return data;
}

double Energy(const platform::WavData& wav, double from = 0, double to = 1e9) {
    const auto frame = [&](double t) { return static_cast<std::size_t>(std::max(0.0, t) * wav.sampleRate); };
    return listening::Energy(wav.samples, 2, 0, frame(from), frame(to)) +
           listening::Energy(wav.samples, 2, 1, frame(from), frame(to));
}

// From the game menu back to the main menu: the music changes with the scene.
const char* const kBackToTheMenu = "6.0 key down Escape\n6.1 key up Escape\n6.6 click Button_MainMenu\n";

class CleanMixTest : public ::testing::TestWithParam<MixRun> {
protected:
    TempDir dir_;
};

TEST_P(CleanMixTest, NoSampleNearsFullScaleAndNothingClicks) {
    const MixRun& run = GetParam();
    const platform::WavData wav = Play(dir_, run);
    ASSERT_EQ(wav.channels, 2);
    ASSERT_GT(Energy(wav), 100) << "the run is heard";
    EXPECT_LT(listening::Peak(wav.samples), 0.99f);
    const std::vector<std::size_t> steps = listening::AbruptSteps(wav.samples, 2, wav.sampleRate);
    EXPECT_TRUE(steps.empty()) << steps.size() << " abrupt steps, at " << listening::Times(steps, wav.sampleRate);
}

INSTANTIATE_TEST_SUITE_P(Runs, CleanMixTest,
                         ::testing::Values(MixRun{"WholeGame", "", "222", Example("whole-game.timeline"), 0, 0, "ads-settings.json"},
                                           MixRun{"RewardsHub", "MainMenu", "17", Example("rewards-hub.timeline")},
                                           MixRun{"BackToTheMenu", "GamePlay", "10", kBackToTheMenu}),
                         [](const ::testing::TestParamInfo<MixRun>& info) { return std::string(info.param.name); });

class SettingsMixTest : public ::testing::Test {
protected:
    TempDir dir_;
};

// The first task (footsteps, the broom, the pay-out, the next hand-out), the
// music off so the effects are all there is.
TEST_F(SettingsMixTest, SoundOffSilencesEveryEffectAndBothOffSilenceTheMix) {
    const std::string firstTask = Example("first-task.timeline");
    const double on = Energy(Play(dir_, {"EffectsOn", "GamePlay", "16", firstTask, 0, 1}));
    ASSERT_GT(on, 100);
    const platform::WavData off = Play(dir_, {"EffectsOff", "GamePlay", "16", firstTask, 1, 1});
    EXPECT_LE(Energy(off), on * 0.01);
    EXPECT_EQ(listening::Peak(off.samples), 0) << "with sound and music off the mix is silent";
    // Sound off, music on: the music alone.
    const double music = Energy(Play(dir_, {"MusicOnly", "GamePlay", "16", firstTask, 1, 0}));
    EXPECT_GT(music, 100);
    EXPECT_LT(music, on * 0.5) << "the music sits under the effects";
    const double both = Energy(Play(dir_, {"Both", "GamePlay", "16", firstTask, 0, 0}));
    EXPECT_GT(both, music) << "the effects over the music";
}

// The sound button pressed in the middle of a run: what follows is silent,
// against the same run without the press. Music stays off in both.
TEST_F(SettingsMixTest, TheSoundButtonSilencesTheEffectsAtOnceInTheMenuAndInPlay) {
    struct Case {
        const char* name;
        const char* scene;
        const char* seconds;
        const char* before; // the timeline up to the press
        const char* press;
        const char* after;  // what is heard after it
        double heardFrom;   // seconds
    };
    const Case cases[] = {
        // In the menu: the daily reward's sound comes from the rewards' own player.
        {"Menu", "MainMenu", "4", "1.0 click Button_Settings\n", "1.4 click Button_Sound\n",
         "1.8 click Button_Close_Settings\n2.2 click Button_DailyRewards\n2.6 click Button_DailyRewards_Claim\n", 2.1},
        // In play: the settings from the pause menu, then a walk (footsteps).
        {"Play", "GamePlay", "11", "6.0 key down Escape\n6.1 key up Escape\n6.6 click Button_Settings\n",
         "7.0 click Button_Sound\n",
         "7.4 click Button_Close_Settings\n7.8 click Button_Continue\n8.5 axis Vertical 1\n10.5 axis Vertical 0\n", 8.0},
    };
    for (const Case& c : cases) {
        const std::string heardRun = std::string(c.before) + c.after;
        const std::string silencedRun = std::string(c.before) + c.press + c.after;
        const double heard = Energy(Play(dir_, {"Heard", c.scene, c.seconds, heardRun, 0, 1}), c.heardFrom);
        ASSERT_GT(heard, 10) << c.name;
        const double silenced = Energy(Play(dir_, {"Silenced", c.scene, c.seconds, silencedRun, 0, 1}), c.heardFrom);
        EXPECT_LE(silenced, heard * 0.01) << c.name;
    }
}

// A 3D source to the listener's right, and a 2D one beside it, through the
// session that writes --audio-out.
TEST(SpatialMixTest, AThreeDSourceToTheRightIsLouderOnTheRightChannel) {
    TempDir dir;
    for (const float blend : {1.0f, 0.0f}) {
        engine::Engine engine;
        engine::GameObject& camera = engine.CreateObject("Main Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<engine::Camera>();
        camera.transform().SetLocalEulerAngles({0, 90, 0}); // facing +x: its right is -z
        engine::GameObject& speaker = engine.CreateObject("Speaker");
        speaker.transform().SetPosition(camera.transform().right() * 4.0f + camera.transform().forward() * 1.0f);
        auto& source = speaker.AddComponent<engine::AudioSource>();
        source.clip = engine::MakeAudioClip("Fountain Hum", 2.0f);
        source.loop = true;
        source.spatialBlend = blend;
        source.Play();
        std::string error;
        const fs::path wavPath = dir / "side.wav";
        std::unique_ptr<AudioSession> session = AudioSession::Open(false, wavPath, error);
        ASSERT_TRUE(session) << error;
        for (int frame = 0; frame < 50; ++frame) {
            engine.Step(0.02f);
            session->AfterStep(0.02f);
        }
        ASSERT_TRUE(session->Close(error)) << error;
        platform::WavData wav;
        ASSERT_TRUE(platform::ReadWav(wavPath, wav, error)) << error;
        const double left = listening::Energy(wav.samples, 2, 0);
        const double right = listening::Energy(wav.samples, 2, 1);
        ASSERT_GT(left + right, 10);
        if (blend > 0) EXPECT_GE(10 * std::log10(right / std::max(left, 1e-12)), 6) << "louder on the right";
        else EXPECT_NEAR(right / left, 1, 1e-6) << "a 2D source in the middle";
    }
}

} // namespace
