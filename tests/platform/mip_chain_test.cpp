// Mipmaps made on the CPU: every level down to one texel, each the mean of
// what it covers, odd sides included.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/mip_chain.h"

namespace {

using platform::MakeMipChain;
using platform::MipLevel;

// Texels that differ everywhere, the same on every run.
std::vector<std::uint8_t> Noise(int width, int height, int channels) {
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(width) * height * channels);
    std::uint32_t state = 12345;
    for (std::uint8_t& texel : texels) {
        state = state * 1664525u + 1013904223u;
        texel = static_cast<std::uint8_t>(state >> 24);
    }
    return texels;
}

double Mean(const MipLevel& level, int channels, int channel) {
    double sum = 0;
    for (std::size_t i = static_cast<std::size_t>(channel); i < level.texels.size(); i += static_cast<std::size_t>(channels))
        sum += level.texels[i];
    return sum / (static_cast<double>(level.texels.size()) / channels);
}

struct ChainCase {
    int width;
    int height;
    int channels;
    std::vector<std::pair<int, int>> sizes;
};

TEST(MipChain, HalvesEachSideDownToOneTexelAndKeepsEveryLevelsMean) {
    const std::vector<ChainCase> cases = {
        {256, 256, 4, {{256, 256}, {128, 128}, {64, 64}, {32, 32}, {16, 16}, {8, 8}, {4, 4}, {2, 2}, {1, 1}}},
        {120, 120, 4, {{120, 120}, {60, 60}, {30, 30}, {15, 15}, {7, 7}, {3, 3}, {1, 1}}},
        {300, 75, 4, {{300, 75}, {150, 37}, {75, 18}, {37, 9}, {18, 4}, {9, 2}, {4, 1}, {2, 1}, {1, 1}}},
        {5, 3, 1, {{5, 3}, {2, 1}, {1, 1}}},
        {1, 7, 1, {{1, 7}, {1, 3}, {1, 1}}},
        {1, 1, 4, {{1, 1}}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << ", " << c.channels << " channels");
        const std::vector<MipLevel> chain = MakeMipChain(c.width, c.height, c.channels, Noise(c.width, c.height, c.channels));
        ASSERT_EQ(chain.size(), c.sizes.size());
        EXPECT_EQ(chain[0].texels, Noise(c.width, c.height, c.channels)) << "level 0 is the image itself";
        for (std::size_t i = 0; i < chain.size(); ++i) {
            EXPECT_EQ(chain[i].width, c.sizes[i].first) << "level " << i;
            EXPECT_EQ(chain[i].height, c.sizes[i].second) << "level " << i;
            ASSERT_EQ(chain[i].texels.size(), static_cast<std::size_t>(chain[i].width * chain[i].height * c.channels));
            if (i == 0) continue;
            // Each texel rounds to the nearest byte, so a mean moves by half a step at most.
            for (int channel = 0; channel < c.channels; ++channel)
                EXPECT_NEAR(Mean(chain[i], c.channels, channel), Mean(chain[i - 1], c.channels, channel), 0.5)
                    << "level " << i << ", channel " << channel;
        }
    }
}

// What each texel of the next level is, on even and on odd sides.
TEST(MipChain, ATexelIsTheMeanOfTheAreaItCovers) {
    struct Case {
        const char* what;
        int width;
        int height;
        std::vector<std::uint8_t> texels;
        std::vector<std::uint8_t> next;
    };
    const std::vector<Case> cases = {
        {"two by two, rounded half up", 2, 2, {0, 1, 2, 3}, {2}},
        {"pairs on an even side", 4, 1, {0, 100, 200, 250}, {50, 225}},
        // Dropping the last column of an odd side would make this 128.
        {"all three of an odd side", 3, 1, {0, 255, 0}, {85}},
        // 2.5 texels each: the middle one is shared half and half.
        {"the middle of five shared", 5, 1, {10, 20, 30, 40, 50}, {18, 42}},
        {"an odd side upward", 1, 3, {255, 0, 0}, {85}},
    };
    for (const Case& c : cases) {
        const std::vector<MipLevel> chain = MakeMipChain(c.width, c.height, 1, c.texels);
        ASSERT_GE(chain.size(), 2u) << c.what;
        EXPECT_EQ(chain[1].texels, c.next) << c.what;
    }
}

TEST(MipChain, ChannelsAreAveragedApartAndAnUnmippedImageIsOneLevel) {
    // Red on the left, clear blue on the right.
    const std::vector<std::uint8_t> halves = {255, 0, 0, 255, 0, 0, 255, 0};
    const std::vector<MipLevel> chain = MakeMipChain(2, 1, 4, halves);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[1].texels, (std::vector<std::uint8_t>{128, 0, 128, 128}));

    const std::vector<MipLevel> single = MakeMipChain(64, 64, 4, Noise(64, 64, 4), false);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].width, 64);
}

} // namespace
