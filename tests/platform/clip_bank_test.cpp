/*
 * Checks generated clips, the bank that plays a recorded file in their place, and the WAV writer
 * and reader underneath. The generator tests call SynthesizeClip directly and judge its samples by
 * peak, by normalized correlation and by a detector of abrupt steps. The bank tests write files
 * into a temporary directory first, then build a ClipBank over it and count the lines it logs.
 * They take freshly generated samples as the expected value, which works because the same name,
 * length and rate give the same samples.
 */
#include "platform/audio/clip_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "platform/audio/clip_synth.h"
#include "platform/audio/audio_mixer.h"
#include "platform/files/wav_file.h"
#include "tests/app/listening.h"
#include "tests/app/temp_dir.h"

namespace platform {
namespace {

constexpr int kRate = 22050;

// The largest magnitude, so a negative swing counts as much as a positive one. An empty buffer
// gives 0 and fails the "louder than" checks below.
float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (const float v : samples) peak = std::max(peak, std::abs(v));
    return peak;
}

// How alike two equally long sounds are, 1 for the same.
double Likeness(const std::vector<float>& a, const std::vector<float>& b) {
    double ab = 0, aa = 0, bb = 0;
    // Stops at the shorter sound, so a difference in length alone does not lower the score.
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    // Dividing by both energies removes loudness: for b = 2a the sums are 2aa, aa and 4aa, which
    // gives 1. Two silent buffers give 0/0, a NaN, and EXPECT_LT fails on that, so silence cannot
    // pass for a distinct sound.
    return ab / std::sqrt(aa * bb);
}

TEST(ClipSynthTest, EachNameHasItsOwnSoundOfTheClipsLengthTheSameEveryTime) {
    const ClipSamples coin = SynthesizeClip("Coin", 0.6f, kRate);
    // 0.6 s at 22050 samples a second is 13230 samples.
    EXPECT_EQ(coin.samples.size(), static_cast<std::size_t>(0.6 * kRate));
    EXPECT_EQ(coin.period, 0);
    EXPECT_GT(Peak(coin.samples), 0.5f);
    EXPECT_LE(Peak(coin.samples), 1.0f);
    EXPECT_EQ(SynthesizeClip("Coin", 0.6f, kRate).samples, coin.samples);

    // Names of one family, and names of different families, all differ.
    const char* names[] = {"Coin", "Mana", "PaperCrease_1", "PaperCrease_2", "Door_Close", "Door_UnLock",
                           "audioClip_Cleaning", "audioClip_Reparing", "audioClip_Building", "ButtonClick"};
    for (const char* a : names)
        for (const char* b : names) {
            // Compares the text, not the pointers. It skips a name against itself and takes each
            // pair in one order, so ten names make 45 comparisons.
            if (std::string(a) >= b) continue;
            EXPECT_LT(Likeness(SynthesizeClip(a, 0.5f, kRate).samples, SynthesizeClip(b, 0.5f, kRate).samples), 0.9)
                << a << " and " << b << " sound alike";
        }
    EXPECT_TRUE(SynthesizeClip("Coin", 0, kRate).samples.empty());
}

TEST(ClipSynthTest, MusicIsAPatternThatFillsTheClipAWholeNumberOfTimes) {
    const ClipSamples music = SynthesizeClip("GameplayPoolside", 128.5f, kRate);
    // The period is in seconds and divides the length below, so a zero must stop the test here.
    ASSERT_GT(music.period, 4);
    const double repeats = 128.5 / music.period;
    EXPECT_NEAR(repeats, std::round(repeats), 1e-9);
    // The samples hold one pattern, not the whole 128.5 s. A period of 12.85 s, for example, would
    // repeat 10 times and need about 283342 samples.
    EXPECT_NEAR(static_cast<double>(music.samples.size()), music.period * kRate, 1.0);
    EXPECT_GT(Peak(music.samples), 0.3f);
    // Sound all through, not one note and silence.
    const std::size_t quarter = music.samples.size() / 4;
    for (std::size_t part = 0; part < 4; ++part) {
        const std::vector<float> piece(music.samples.begin() + static_cast<long>(part * quarter),
                                       music.samples.begin() + static_cast<long>((part + 1) * quarter));
        EXPECT_GT(Peak(piece), 0.1f) << "quarter " << part;
    }
}

// Every clip the scenes name, as loud as the mixer plays a clip at full
// volume: it fades in from silence and out to silence, and nothing in it
// starts with a click.
TEST(ClipSynthTest, EveryClipOfTheGameStartsAndEndsInSilenceWithNoStepInBetween) {
    constexpr int kMixRate = 44100;
    const std::pair<const char*, float> clips[] = {
        {"ButtonClick", 0.2f}, {"ObjectiveCompleted", 1.6f}, {"ObjectiveAssigned", 1.1f}, {"Coin", 0.6f},
        {"Eat", 1.2f}, {"Drink", 1.4f}, {"Mana", 0.9f}, {"Footstep", 0.35f}, {"audioClip_Cleaning", 1.6f},
        {"audioClip_Reparing", 1.4f}, {"audioClip_Building", 1.2f}, {"Audio_PressAndHoldMaintainDone", 0.8f},
        {"Audio_Jump", 0.4f}, {"Audio_Cabinet_Open", 0.9f}, {"Audio_Drawer_Open", 0.7f}, {"Door_Wooden_Open", 1.1f},
        {"Audio_Breathing", 2.5f}, {"Door_Close", 0.8f}, {"Note_Reading", 0.6f}, {"Item_Close", 0.4f},
        {"Door_UnLock", 0.6f}, {"Item_Grab", 0.3f}, {"Door_TryOpen", 0.5f}, {"PaperCrease_1", 0.5f},
        {"PaperCrease_2", 0.6f}, {"PaperCrease_3", 0.55f}, {"collection", 1.2f}, {"spin_tuk", 0.08f},
        {"spin_win", 1.5f},
    };
    for (const auto& [name, length] : clips) {
        std::vector<float> samples = SynthesizeClip(name, length, kMixRate).samples;
        ASSERT_FALSE(samples.empty()) << name;
        // The limits below are for the level heard, so the mixer's gain goes on before anything is
        // measured.
        for (float& v : samples) v *= AudioMixer::kMasterGain;
        EXPECT_LT(std::abs(samples.front()), 1e-3f) << name;
        EXPECT_LT(std::abs(samples.back()), 1e-3f) << name;
        // Played from silence into silence.
        std::vector<float> heard(kMixRate / 10, 0.0f);
        heard.insert(heard.end(), samples.begin(), samples.end());
        // With 4410 zeros on either side, the joins between silence and clip lie inside the
        // buffer, where a jump at either end can be found.
        heard.resize(heard.size() + kMixRate / 10, 0.0f);
        const std::vector<std::size_t> steps = listening::AbruptSteps(heard, 1, kMixRate);
        EXPECT_TRUE(steps.empty()) << name << ": " << steps.size() << " steps, at "
                                   << listening::Times(steps, kMixRate);
    }
}

// The end of the pattern runs on into its start as if it went on.
TEST(ClipSynthTest, MusicLoopsWithoutASeam) {
    constexpr int kMixRate = 44100;
    for (const auto& [name, length] : {std::pair{"MainMenuTheme", 96.0f}, std::pair{"GameplayMorning", 142.0f},
                                       std::pair{"CutSceneTheme", 64.0f}}) {
        const std::vector<float> pattern = SynthesizeClip(name, length, kMixRate).samples;
        const std::size_t around = kMixRate / 5;
        // The last 0.2 s followed by the first 0.2 s, 8820 samples each, puts the loop point in
        // the middle of the buffer. The pattern must be at least that long, or the iterators leave
        // it.
        std::vector<float> seam(pattern.end() - static_cast<long>(around), pattern.end());
        seam.insert(seam.end(), pattern.begin(), pattern.begin() + static_cast<long>(around));
        EXPECT_LT(std::abs(pattern.back() - pattern.front()), 0.05f) << name;
        EXPECT_TRUE(listening::AbruptSteps(seam, 1, kMixRate).empty()) << name;
    }
}

class ClipBankTest : public ::testing::Test {
protected:
    // A failed ASSERT here returns from this helper only; the calling test goes on. Closing the
    // writer finishes the file before a bank looks for it.
    void WriteWav(const std::string& name, const std::vector<float>& mono, int rate) {
        std::string error;
        auto writer = WavWriter::Create(dir_ / (name + ".wav"), rate, 1, error);
        ASSERT_TRUE(writer) << error;
        ASSERT_TRUE(writer->Write(mono));
        ASSERT_TRUE(writer->Close());
    }

    // Each test gets a new fixture, so neither captured lines nor files carry over to the next
    // one.
    engine::CapturingLogSink log_;
    TempDir dir_;
};

TEST_F(ClipBankTest, AFileOfTheClipsNameIsPlayedInsteadOfTheStandIn) {
    std::vector<float> ramp(kRate / 2);
    // A sawtooth from 0 to 0.495 that starts again every 100 samples.
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i % 100) / 200.0f;
    WriteWav("Coin", ramp, kRate);
    ClipBank bank(kRate, dir_.path());
    const ClipSamples& coin = bank.For(engine::AudioClip{"Coin", 0.6f});
    ASSERT_EQ(coin.samples.size(), ramp.size());
    // A stride of 97 lands on a different point of the sawtooth each time: sample 97 is 0.485,
    // sample 194 is 0.47.
    for (std::size_t i = 0; i < ramp.size(); i += 97) EXPECT_NEAR(coin.samples[i], ramp[i], 1e-4f);
    // Equal addresses, not just equal samples, show that the second call returned the stored clip.
    EXPECT_EQ(&bank.For(engine::AudioClip{"Coin", 0.6f}), &coin) << "made once";
    // Mana has no file here, so the bank generates it, and the empty log below shows that a
    // missing file is no cause for a warning.
    EXPECT_EQ(bank.For(engine::AudioClip{"Mana", 0.9f}).samples, SynthesizeClip("Mana", 0.9f, kRate).samples);
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(ClipBankTest, AFileAtAnotherRateIsResampled) {
    std::vector<float> tone(11025);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * static_cast<float>(std::sin(i * 0.05));
    WriteWav("Tone", tone, 11025);
    ClipBank bank(kRate, dir_.path());
    const ClipSamples& clip = bank.For(engine::AudioClip{"Tone", 1.0f});
    // One second at 11025 becomes about 22050 samples at the bank's rate; the margin of 64 leaves
    // room for the resampler's ends.
    EXPECT_NEAR(static_cast<double>(clip.samples.size()), 2.0 * tone.size(), 64.0);
    double sum = 0;
    for (const float v : clip.samples) sum += static_cast<double>(v) * v;
    // Compares levels rather than single samples: a sine of amplitude 0.5 has an RMS of about
    // 0.354, and resampling must keep it.
    EXPECT_NEAR(std::sqrt(sum / static_cast<double>(clip.samples.size())), 0.5 / std::sqrt(2.0), 0.02);
}

TEST_F(ClipBankTest, AFileThatDoesNotDecodeIsLoggedOnceAndTheStandInPlays) {
    for (const char* name : {"Door_Close.wav", "Door_UnLock.ogg"}) {
        // The stream closes at the end of each pass, so both files are complete before the bank is
        // built.
        std::ofstream broken(dir_ / name, std::ios::binary);
        broken << "RIFF, but nothing a sound is made of";
    }
    ClipBank bank(kRate, dir_.path());
    const engine::AudioClip close{"Door_Close", 0.8f};
    const engine::AudioClip unlock{"Door_UnLock", 0.6f};
    EXPECT_EQ(bank.For(close).samples, SynthesizeClip("Door_Close", 0.8f, kRate).samples);
    EXPECT_EQ(bank.For(unlock).samples, SynthesizeClip("Door_UnLock", 0.6f, kRate).samples);
    // Asking again must add no line: four calls, two warnings, in the order the clips were first
    // asked for.
    bank.For(close);
    bank.For(unlock);
    ASSERT_EQ(log_.Lines().size(), 2u);
    EXPECT_EQ(log_.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log_.Lines()[0].text.find("Door_Close.wav' does not decode"), std::string::npos)
        << log_.Lines()[0].text;
    EXPECT_NE(log_.Lines()[1].text.find("Door_UnLock.ogg' does not decode"), std::string::npos)
        << log_.Lines()[1].text;
}

TEST(WavFileTest, WhatIsWrittenReadsBack) {
    TempDir dir;
    std::string error;
    {
        auto writer = WavWriter::Create(dir / "mix.wav", 44100, 2, error);
        ASSERT_TRUE(writer) << error;
        // Six values over two channels make three frames. The last frame lies outside -1 to 1 and
        // must come back as exactly 1 and -1.
        ASSERT_TRUE(writer->Write(std::vector<float>{0, 0.5f, -0.5f, 1, 2, -2}));
    } // the header is finished on the way out
    WavData data;
    ASSERT_TRUE(ReadWav(dir / "mix.wav", data, error)) << error;
    EXPECT_EQ(data.sampleRate, 44100);
    EXPECT_EQ(data.channels, 2);
    ASSERT_EQ(data.samples.size(), 6u);
    EXPECT_NEAR(data.samples[1], 0.5f, 1e-4f);
    EXPECT_NEAR(data.samples[2], -0.5f, 1e-4f);
    EXPECT_EQ(data.samples[4], 1.0f) << "clipped";
    EXPECT_EQ(data.samples[5], -1.0f);
    // Create makes no parent directories: it returns a null writer and puts the reason in error.
    EXPECT_FALSE(WavWriter::Create(dir / "no" / "such" / "dir.wav", 44100, 2, error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

} // namespace
} // namespace platform
