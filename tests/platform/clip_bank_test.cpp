#include "platform/audio/clip_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "platform/audio/clip_synth.h"
#include "platform/files/wav_file.h"
#include "tests/app/temp_dir.h"

namespace platform {
namespace {

constexpr int kRate = 22050;

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (const float v : samples) peak = std::max(peak, std::abs(v));
    return peak;
}

// How alike two equally long sounds are, 1 for the same.
double Likeness(const std::vector<float>& a, const std::vector<float>& b) {
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    return ab / std::sqrt(aa * bb);
}

TEST(ClipSynthTest, EachNameHasItsOwnSoundOfTheClipsLengthTheSameEveryTime) {
    const ClipSamples coin = SynthesizeClip("Coin", 0.6f, kRate);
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
            if (std::string(a) >= b) continue;
            EXPECT_LT(Likeness(SynthesizeClip(a, 0.5f, kRate).samples, SynthesizeClip(b, 0.5f, kRate).samples), 0.9)
                << a << " and " << b << " sound alike";
        }
    EXPECT_TRUE(SynthesizeClip("Coin", 0, kRate).samples.empty());
}

TEST(ClipSynthTest, MusicIsAPatternThatFillsTheClipAWholeNumberOfTimes) {
    const ClipSamples music = SynthesizeClip("GameplayPoolside", 128.5f, kRate);
    ASSERT_GT(music.period, 4);
    const double repeats = 128.5 / music.period;
    EXPECT_NEAR(repeats, std::round(repeats), 1e-9);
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

class ClipBankTest : public ::testing::Test {
protected:
    void WriteWav(const std::string& name, const std::vector<float>& mono, int rate) {
        std::string error;
        auto writer = WavWriter::Create(dir_ / (name + ".wav"), rate, 1, error);
        ASSERT_TRUE(writer) << error;
        ASSERT_TRUE(writer->Write(mono));
        ASSERT_TRUE(writer->Close());
    }

    engine::CapturingLogSink log_;
    TempDir dir_;
};

TEST_F(ClipBankTest, AFileOfTheClipsNameIsPlayedInsteadOfTheStandIn) {
    std::vector<float> ramp(kRate / 2);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i % 100) / 200.0f;
    WriteWav("Coin", ramp, kRate);
    ClipBank bank(kRate, dir_.path());
    const ClipSamples& coin = bank.For(engine::AudioClip{"Coin", 0.6f});
    ASSERT_EQ(coin.samples.size(), ramp.size());
    for (std::size_t i = 0; i < ramp.size(); i += 97) EXPECT_NEAR(coin.samples[i], ramp[i], 1e-4f);
    EXPECT_EQ(&bank.For(engine::AudioClip{"Coin", 0.6f}), &coin) << "made once";
    EXPECT_EQ(bank.For(engine::AudioClip{"Mana", 0.9f}).samples, SynthesizeClip("Mana", 0.9f, kRate).samples);
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(ClipBankTest, AFileAtAnotherRateIsResampled) {
    std::vector<float> tone(11025);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * static_cast<float>(std::sin(i * 0.05));
    WriteWav("Tone", tone, 11025);
    ClipBank bank(kRate, dir_.path());
    const ClipSamples& clip = bank.For(engine::AudioClip{"Tone", 1.0f});
    EXPECT_NEAR(static_cast<double>(clip.samples.size()), 2.0 * tone.size(), 64.0);
    double sum = 0;
    for (const float v : clip.samples) sum += static_cast<double>(v) * v;
    EXPECT_NEAR(std::sqrt(sum / static_cast<double>(clip.samples.size())), 0.5 / std::sqrt(2.0), 0.02);
}

TEST_F(ClipBankTest, AFileThatDoesNotDecodeIsLoggedOnceAndTheStandInPlays) {
    for (const char* name : {"Door_Close.wav", "Door_UnLock.ogg"}) {
        std::ofstream broken(dir_ / name, std::ios::binary);
        broken << "RIFF, but nothing a sound is made of";
    }
    ClipBank bank(kRate, dir_.path());
    const engine::AudioClip close{"Door_Close", 0.8f};
    const engine::AudioClip unlock{"Door_UnLock", 0.6f};
    EXPECT_EQ(bank.For(close).samples, SynthesizeClip("Door_Close", 0.8f, kRate).samples);
    EXPECT_EQ(bank.For(unlock).samples, SynthesizeClip("Door_UnLock", 0.6f, kRate).samples);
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
    EXPECT_FALSE(WavWriter::Create(dir / "no" / "such" / "dir.wav", 44100, 2, error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

} // namespace
} // namespace platform
