// The sound of the level menu's pause and of a focus return, as the WAV of
// the mix has it: a screen that silences the game stays silent when the
// player switches away and back, while a focus return in play keeps the
// sound going.

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/runner.h"
#include "engine/log.h"
#include "platform/files/wav_file.h"
#include "tests/app/temp_dir.h"

namespace {

struct FocusCase {
    const char* name;
    const char* timeline;
    bool heardAfterTheReturn;
};

void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.name; }


class LevelScreensAudioTest : public ::testing::TestWithParam<FocusCase> {
protected:
    void Play(const char* timeline) {
        {
            std::ofstream file(dir_ / "moment.timeline");
            file << timeline;
        }
        RunOptions options;
        options.scene = "GamePlay";
        options.fixedDt = 0.02f;
        options.seconds = 10;
        options.storePath = dir_ / "store.db";
        options.inputFile = dir_ / "moment.timeline";
        options.audioOut = dir_ / "mix.wav";
        {
            // The WAV is complete once the run is over.
            Runner runner(options, out_, err_);
            ASSERT_TRUE(runner.Open()) << err_.str();
            while (runner.StepFrame()) {
            }
        }
        std::string error;
        ASSERT_TRUE(platform::ReadWav(dir_ / "mix.wav", wav_, error)) << error;
    }
    // Loudness of the mix from `from` to `to` seconds.
    float Rms(double from, double to) const {
        const auto begin = static_cast<std::size_t>(from * wav_.sampleRate) * 2;
        const auto end = std::min(wav_.samples.size(), static_cast<std::size_t>(to * wav_.sampleRate) * 2);
        double sum = 0;
        for (std::size_t i = begin; i < end; ++i) sum += static_cast<double>(wav_.samples[i]) * wav_.samples[i];
        return end > begin ? static_cast<float>(std::sqrt(sum / static_cast<double>(end - begin))) : 0;
    }

    engine::CapturingLogSink log_;
    TempDir dir_;
    std::ostringstream out_;
    std::ostringstream err_;
    platform::WavData wav_;
};

TEST_P(LevelScreensAudioTest, AFocusReturnKeepsTheSilenceAScreenHoldsAndNothingElse) {
    const FocusCase& c = GetParam();
    Play(c.timeline);
    if (HasFatalFailure()) return;

    EXPECT_GT(Rms(3, 5.9), 0.01f) << "the scene's music plays before";
    const float after = Rms(8.1, 10);
    if (c.heardAfterTheReturn) EXPECT_GT(after, 0.01f);
    else EXPECT_LT(after, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, LevelScreensAudioTest,
    ::testing::Values(FocusCase{"InPlay", "7 focus lost\n8 focus gained\n", true},
                      FocusCase{"UnderTheLevelMenu", "6 click Button_LevelPause\n7 focus lost\n8 focus gained\n", false},
                      FocusCase{"ResumedFromTheLevelMenu",
                                "6 click Button_LevelPause\n7 focus lost\n7.5 focus gained\n7.8 click Button_LevelResume\n",
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
