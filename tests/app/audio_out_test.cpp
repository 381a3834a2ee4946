// --audio-out: the WAV of what the first task sounds like, under each of the
// stored sound and music settings.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "engine/log.h"
#include "engine/store.h"
#include "platform/files/wav_file.h"
#include "tests/app/temp_dir.h"

namespace {

// Plays the game in-process under the four pairings of the stored sound and music settings, then
// judges the mixed WAV by its loudness in two time windows. The store is saved before the runner
// opens it, and the WAV is read only once the runner, local to PlayFirstTask, is gone. A second
// suite makes the audio device or the WAV path fail and checks what AudioSession and Runner
// report. The last test drives WavWriter into a file size limit inside a child process, which
// hands its verdict back as an exit code.
struct Settings {
    int sound; // stored "sound": 0 on, 1 off
    int music;
    bool coinHeard;
    bool musicHeard;
};

class AudioOutTest : public ::testing::TestWithParam<Settings> {
protected:
    // Plays the first-task timeline; returns the time the task's coins were paid.
    double PlayFirstTask(const Settings& settings) {
        {
            // This block ends the store's life before the runner opens the same file.
            std::unique_ptr<engine::Store> store = engine::Store::Open(dir_ / "store.db");
            store->SetInt("sound", settings.sound);
            store->SetInt("music", settings.music);
            EXPECT_TRUE(store->Save());
        }
        RunOptions options;
        options.scene = "GamePlay";
        options.fixedDt = 0.02f;
        // 800 steps of 0.02 s. The test expects a WAV of exactly this length, so the two numbers
        // change together.
        options.seconds = 16;
        options.storePath = dir_ / "store.db";
        options.inputFile = std::filesystem::path(CARETAKER_EXAMPLES) / "first-task.timeline";
        options.audioOut = dir_ / "mix.wav";
        Runner runner(options, out_, err_);
        EXPECT_TRUE(runner.Open()) << err_.str();
        // Stays -1 if the task never pays, which the test's check for a time above 5 catches.
        double paid = -1;
        // Both reads use the same fallback of 1000; with different ones, a store without "Money"
        // would look like a payment on the first frame.
        const int money = runner.engine().store().GetInt("Money", 1000);
        // Only the first change is kept, but stepping goes on to the end so that the WAV gets its
        // full length.
        while (runner.StepFrame())
            if (paid < 0 && runner.engine().store().GetInt("Money", 1000) != money) paid = runner.elapsed();
        return paid;
    }

    // Loudness of the mix from `from` to `to` seconds.
    float Rms(double from, double to) const {
        // Samples are interleaved stereo, so the frame number is doubled after the cast to start
        // on a left sample: 0.5 s at 44100 Hz is frame 22050, index 44100. `from` must not be
        // negative, because the cast is to an unsigned type.
        const auto begin = static_cast<std::size_t>(from * wav_.sampleRate) * 2;
        const auto end = std::min(wav_.samples.size(), static_cast<std::size_t>(to * wav_.sampleRate) * 2);
        double sum = 0;
        for (std::size_t i = begin; i < end; ++i) sum += static_cast<double>(wav_.samples[i]) * wav_.samples[i];
        // An empty window, such as one past the end of the mix, counts as silence instead of
        // dividing by zero.
        return end > begin ? static_cast<float>(std::sqrt(sum / static_cast<double>(end - begin))) : 0;
    }

    engine::CapturingLogSink log_;
    TempDir dir_;
    std::ostringstream out_;
    std::ostringstream err_;
    platform::WavData wav_;
};

TEST_P(AudioOutTest, TheCoinSoundsWhenTheTaskPaysAndMusicPlaysOnlyWhenItIsOn) {
    const Settings settings = GetParam();
    const double paid = PlayFirstTask(settings);
    ASSERT_GT(paid, 5) << "the first task was not paid\n" << out_.str();
    std::string error;
    ASSERT_TRUE(platform::ReadWav(dir_ / "mix.wav", wav_, error)) << error;
    EXPECT_EQ(wav_.channels, 2);
    // Samples / 2 channels / rate gives seconds: 1411200 / 2 / 44100 = 16.
    EXPECT_NEAR(static_cast<double>(wav_.samples.size()) / 2 / wav_.sampleRate, 16.0, 0.001);

    // The coin lasts 0.6 s from the frame that pays.
    const float coin = Rms(paid - 0.02, paid + 0.4);
    // Before the first task is handed out and its sound plays: only music.
    const float music = Rms(0.1, 0.9);
    if (settings.musicHeard) EXPECT_GT(music, 0.01f);
    else EXPECT_LT(music, 1e-4f);
    // With sound off and music on, neither branch runs: the music fills the coin's window, so its
    // loudness says nothing about the coin.
    if (settings.coinHeard) {
        EXPECT_GT(coin, 0.02f);
        EXPECT_GT(coin, music * 1.5f) << "the coin stands out";
    } else if (!settings.musicHeard) {
        EXPECT_LT(coin, 1e-4f) << "silent when the task pays at " << paid << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(StoredSettings, AudioOutTest,
                         ::testing::Values(Settings{0, 0, true, true}, Settings{0, 1, true, false},
                                           Settings{1, 0, false, true}, Settings{1, 1, false, false}),
                         [](const ::testing::TestParamInfo<Settings>& info) {
                             // A nonzero setting means off, so {0, 1} is named SoundOnMusicOff.
                             return std::string(info.param.sound ? "SoundOff" : "SoundOn") +
                                    (info.param.music ? "MusicOff" : "MusicOn");
                         });

} // namespace

namespace {

// A sound card that does not open, and a WAV path that cannot be written.
class AudioSessionTest : public ::testing::Test {
protected:
    ~AudioSessionTest() override {
        if (hadDriver_) setenv("SDL_AUDIODRIVER", driver_.c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }
    void NoSoundCard() {
        // The value is copied into a string because the setenv below may invalidate the pointer
        // getenv returned.
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) {
            hadDriver_ = true;
            driver_ = driver;
        }
        // SDL chooses its audio backend by this variable, so an unknown name fails to open even on
        // a machine with a sound card.
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    }

    engine::CapturingLogSink log_;
    TempDir dir_;
    bool hadDriver_ = false;
    std::string driver_;
};

TEST_F(AudioSessionTest, ADeviceThatCannotOpenIsOneWarningAndTheGameGoesOnSilently) {
    NoSoundCard();
    std::string error;
    std::unique_ptr<AudioSession> session = AudioSession::Open(true, dir_ / "mix.wav", error);
    ASSERT_TRUE(session) << error;
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log_.ContainsSubstring("No sound: the audio device cannot be opened")) << log_.Lines().size();
    // 50 steps of 0.02 s make one second: 44100 frames of two samples, the count expected below.
    for (int i = 0; i < 50; ++i) session->AfterStep(0.02f);
    ASSERT_TRUE(session->Close(error)) << error;
    platform::WavData wav;
    ASSERT_TRUE(platform::ReadWav(dir_ / "mix.wav", wav, error)) << error;
    EXPECT_EQ(wav.samples.size(), 2u * 44100u) << "the WAV still gets its second";
    // Still one: neither the steps nor Close repeated the warning given at the start.
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Warning), 1);

    // Without a WAV either, there is nothing to mix.
    EXPECT_TRUE(AudioSession::Open(true, {}, error));
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Warning), 2);
}

TEST_F(AudioSessionTest, AWavPathThatCannotBeWrittenStopsTheRunWithExitCodeTwo) {
    RunOptions options;
    options.scene = "GamePlay";
    options.fixedDt = 0.02f;
    options.seconds = 1;
    options.storePath = dir_ / "store.db";
    // Nothing creates the directory "missing", so the file cannot be created either.
    options.audioOut = dir_ / "missing" / "mix.wav";
    std::ostringstream out, err;
    Runner runner(options, out, err);
    EXPECT_EQ(runner.Run(), kExitUsage);
    EXPECT_NE(err.str().find("caretaker: cannot write '"), std::string::npos) << err.str();
}

// /dev/full opens and takes buffered writes; they fail as they reach it.
TEST_F(AudioSessionTest, AWavThatFillsTheDiskStopsTheRunWithExitCodeTwo) {
    RunOptions options;
    options.scene = "GamePlay";
    options.fixedDt = 0.02f;
    options.seconds = 1;
    options.storePath = dir_ / "store.db";
    options.audioOut = "/dev/full";
    std::ostringstream out, err;
    Runner runner(options, out, err);
    EXPECT_EQ(runner.Run(), kExitUsage);
    EXPECT_NE(err.str().find("caretaker: cannot write the sound to '/dev/full': No space left on device\n"),
              std::string::npos)
        << err.str();
}

// A file size limit stands for a disk that fills partway: the writes that
// fail, and Close, say so with the reason.
TEST(WavWriterTest, AWriteBeyondTheFileSizeLimitFailsAndCloseSaysWhy) {
    TempDir dir;
    // The size limit and the ignored signal apply to a whole process, and a lowered hard limit
    // cannot be raised again without privileges, so a child takes them on.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // By default SIGXFSZ kills the process; when it is ignored, the write fails with EFBIG,
        // whose text is "File too large".
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(10);
        std::string error;
        std::unique_ptr<platform::WavWriter> wav = platform::WavWriter::Create(dir / "mix.wav", 44100, 2, error);
        if (!wav) _exit(2);
        const std::vector<float> second(2 * 44100, 0.25f);
        // One second is 88200 samples, far beyond 4096 bytes, so both writes must fail; a success
        // of either one ends the child with 3.
        if (wav->Write(second) || wav->Write(second)) _exit(3);
        if (wav->Close()) _exit(4);
        if (wav->failure() != "File too large") _exit(5);
        // _exit skips destructors, so the child does not run that of the TempDir it shares with
        // the parent.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // False if a signal killed the child, in which case there is no exit code to read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's check that failed";
}

} // namespace
