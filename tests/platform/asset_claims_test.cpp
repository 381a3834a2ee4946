// Asset files whose headers claim more than they hold, or more than the game
// can use, are refused before any memory is given to the claim.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iterator>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/png_file.h"
#include "platform/files/sound_file.h"
#include "platform/files/wav_file.h"
#include "tests/app/temp_dir.h"

namespace platform {
namespace {

using Bytes = std::vector<unsigned char>;

// Most significant byte first, the order PNG uses for its lengths, sizes and checksums: 8193
// becomes 00 00 20 01.
void Put32Big(Bytes& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<unsigned char>(value >> shift));
}
// Least significant byte first, the order of the numbers in a WAV header: 44100 (0xAC44) becomes
// 44 AC 00 00.
void Put32Little(Bytes& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<unsigned char>(value >> shift));
}
void Put16Little(Bytes& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<unsigned char>(value));
    bytes.push_back(static_cast<unsigned char>(value >> 8));
}

// The CRC-32 that PNG chunks carry, worked out bit by bit without a table. It starts from all ones
// and is inverted at the end.
std::uint32_t Crc32(const unsigned char* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // `0u - (crc & 1u)` is all ones when the low bit is set and zero when it is not, so the
        // polynomial is mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Appends length, type, data and checksum. The length counts the data alone, while the checksum
// covers the type as well, which is why the two are joined in `typed` first. `type` must have at
// least four characters. With a matching checksum, the claim in the header is what is left to
// refuse.
void PutChunk(Bytes& png, const char* type, const Bytes& data) {
    Put32Big(png, static_cast<std::uint32_t>(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    png.insert(png.end(), typed.begin(), typed.end());
    Put32Big(png, Crc32(typed.data(), typed.size()));
}

// A signature, a header claiming `width` x `height` RGBA pixels, a tiny
// compressed stream and the end: a few dozen bytes.
Bytes PngClaiming(std::uint32_t width, std::uint32_t height) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    Put32Big(header, width);
    Put32Big(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
    PutChunk(png, "IEND", {});
    return png;
}

void Write(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// The highest resident size the process has reached so far, which Linux gives in kilobytes. It
// never goes down, so the difference of two readings is how far the peak rose between them, even
// if the memory was freed again.
long PeakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One header to refuse: the sides it claims, and in `why` a piece of the error text that must come
// back. `name` becomes part of the test's name, so it may hold only letters and digits.
struct ImageClaim {
    const char* name;
    std::uint32_t width, height;
    const char* why;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. A failing case is then shown by its name instead of as raw bytes.
void PrintTo(const ImageClaim& claim, std::ostream* out) { *out << claim.name; }

class PngClaimTest : public testing::TestWithParam<ImageClaim> {};

TEST_P(PngClaimTest, IsRefusedWithItsReasonAndNoBufferForIt) {
    TempDir dir;
    const Bytes png = PngClaiming(GetParam().width, GetParam().height);
    // 8 bytes of signature, 25 for the header chunk, 20 for the data chunk and 12 for the end make
    // 65, whatever the claimed sides are.
    ASSERT_LT(png.size(), 80u);
    Write(dir / "claim.png", png);
    // Read after the file is written, so that building it does not count. A buffer for 8000 x 8000
    // pixels would be 256,000,000 bytes, well over the 64 MB allowed below once it was filled.
    const long peakBefore = PeakMemoryKb();
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::string error;
    EXPECT_FALSE(ReadPng(dir / "claim.png", width, height, rgba, &error));
    EXPECT_NE(error.find(GetParam().why), std::string::npos) << error;
    EXPECT_LT(rgba.capacity(), 1u << 20);
    EXPECT_LT(PeakMemoryKb() - peakBefore, 64 * 1024) << "kilobytes taken for the claim";
}

// The second case is one pixel over the side limit and tiny in area, so only the side can refuse
// it. The third is within the limit on both sides, so it has to be refused for the little data
// behind it.
INSTANTIATE_TEST_SUITE_P(Claims, PngClaimTest,
                         testing::Values(ImageClaim{"WiderThanAnyTexture", 32767, 32767, "more than 8192 a side"},
                                         ImageClaim{"JustOverTheSide", 8193, 1, "more than 8192 a side"},
                                         ImageClaim{"MoreThanTheFileHolds", 8000, 8000, "bytes can hold"}),
                         [](const testing::TestParamInfo<ImageClaim>& info) { return std::string(info.param.name); });

TEST(PngFileTest, APictureItHoldsReadsBack) {
    TempDir dir;
    // Six pixels in two rows. Unequal sides would show up a swap of width and height, and the last
    // pixel's alpha of 128 shows that alpha is kept.
    const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,
                                            9,   9, 9, 255, 8, 8,   8, 255, 7, 7, 7,   128};
    std::string error;
    ASSERT_TRUE(WritePng(dir / "small.png", 3, 2, rgba, error)) << error;
    int width = 0, height = 0;
    std::vector<std::uint8_t> read;
    ASSERT_TRUE(ReadPng(dir / "small.png", width, height, read, &error)) << error;
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(read, rgba);
}

// Repeatable noise: each call starts from the same state, so two calls of the same size give equal
// pixels. The multiplication wraps at 32 bits, as unsigned arithmetic does, and the top byte is
// taken. Noise hardly compresses, which keeps the written file large.
std::vector<std::uint8_t> Noise(int pixels) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(pixels) * 4);
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : rgba) byte = static_cast<std::uint8_t>((state = state * 1664525u + 1013904223u) >> 24);
    return rgba;
}

// The whole file, byte for byte; a file that can't be opened reads as an empty string.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A screenshot whose write fails (here the file size limit, as a full disk
// would) leaves the file that was at its path as it was, and nothing beside it.
TEST(PngFileTest, AWriteThatFailsLeavesWhatWasThereAndNothingElse) {
    TempDir dir;
    const std::filesystem::path path = dir / "shot.png";
    std::ofstream(path) << "an earlier picture";
    // The file size limit holds for a whole process and would hit later tests, so it is set in a
    // child. The child always leaves through `_exit`, so that neither the destructor of `dir` nor
    // the rest of the test program runs a second time.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // By default this signal kills a process that writes past its limit. Ignored, it lets the
        // write fail with an error, which is what WritePng has to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{512, 512};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(10);
        std::string error;
        // 64 x 64 pixels are 16,384 bytes of noise, far past the 512 allowed. The exit codes tell
        // the failures apart: 10 if the limit could not be set, 2 if the write succeeded, 3 if the
        // error does not name the file.
        if (WritePng(path, 64, 64, Noise(64 * 64), error)) _exit(2);
        if (error.find("shot.png") == std::string::npos) _exit(3);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's check that failed";
    EXPECT_EQ(ReadAll(path), "an earlier picture");
    // Counts the folder's entries; a temporary file left behind would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

TEST(PngFileTest, NeverWritesOverAPipeOrADirectory) {
    TempDir dir;
    // A plain open of a pipe for writing blocks until someone reads from it, so the refusal has to
    // come before that or the test would hang.
    ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder.png");
    for (const char* name : {"pipe.png", "folder.png"}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(WritePng(dir / name, 2, 2, Noise(4), error));
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe.png"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.png"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 2);
}

TEST(PngFileTest, AWriteReplacesAnEarlierPictureWhole) {
    TempDir dir;
    const std::filesystem::path path = dir / "shot.png";
    std::ofstream(path) << "an earlier picture";
    std::string error;
    ASSERT_TRUE(WritePng(path, 8, 8, Noise(64), error)) << error;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(ReadPng(path, width, height, rgba, &error)) << error;
    // The second call gives the same noise as the one written, so equality means nothing of the
    // old text is left.
    EXPECT_EQ(rgba, Noise(64));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

// A PCM WAV header with the given claims, and `dataBytes` of silence after it.
Bytes WavClaiming(std::uint32_t rate, std::uint16_t channels, std::uint32_t claimedDataBytes, std::size_t dataBytes) {
    Bytes wav = {'R', 'I', 'F', 'F'};
    // The size after the first 8 bytes: a 44-byte header less 8, plus the data. It is true to the
    // file even when the data chunk's own claim is not.
    Put32Little(wav, static_cast<std::uint32_t>(36 + dataBytes));
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32Little(wav, 16);
    Put16Little(wav, 1);
    Put16Little(wav, channels);
    Put32Little(wav, rate);
    // Bytes per second and then bytes per sample frame, both for 16-bit samples: 44100 Hz mono
    // gives 88,200 and 2.
    Put32Little(wav, rate * channels * 2u);
    Put16Little(wav, static_cast<std::uint16_t>(channels * 2));
    Put16Little(wav, 16);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    Put32Little(wav, claimedDataBytes);
    wav.resize(wav.size() + dataBytes, 0);
    return wav;
}

// `claimedDataBytes` goes into the header and `dataBytes` is what really follows it. They differ
// only where the size itself is the lie.
struct SoundClaim {
    const char* name;
    std::uint32_t rate;
    std::uint16_t channels;
    std::uint32_t claimedDataBytes;
    std::size_t dataBytes;
    const char* why;
};

void PrintTo(const SoundClaim& claim, std::ostream* out) { *out << claim.name; }

class WavClaimTest : public testing::TestWithParam<SoundClaim> {};

TEST_P(WavClaimTest, IsRefusedWithItsReasonAndNoBufferForIt) {
    TempDir dir;
    const SoundClaim& claim = GetParam();
    Write(dir / "claim.wav", WavClaiming(claim.rate, claim.channels, claim.claimedDataBytes, claim.dataBytes));
    // Taken after the file has been built, as the longest one alone is 9.6 MB. Decoded to floats
    // at 44100 Hz, its 601 s would need about 106 MB, over the limit checked below.
    const long peakBefore = PeakMemoryKb();
    std::vector<float> samples;
    std::string error;
    EXPECT_FALSE(DecodeSoundFile(dir / "claim.wav", 44100, samples, error));
    EXPECT_NE(error.find(claim.why), std::string::npos) << error;
    EXPECT_TRUE(samples.empty());
    EXPECT_LT(PeakMemoryKb() - peakBefore, 64 * 1024) << "kilobytes taken for the claim";
}

// Ten minutes and a second of 8 kHz mono: a real file, longer than any clip.
constexpr std::size_t kOverLongBytes = 601u * 8000u * 2u;

// Apart from the first, the cases hold as much data as they claim, so they must be refused for
// their rate, channels or length. The expected texts carry the offending number.
INSTANTIATE_TEST_SUITE_P(
    Claims, WavClaimTest,
    testing::Values(SoundClaim{"DataLargerThanTheFile", 44100, 1, 0xFFFFFFFFu, 64, "4294967295 bytes in a file of"},
                    SoundClaim{"OneHertz", 1, 1, 64, 64, "rate of 1 Hz"},
                    SoundClaim{"NoChannels", 44100, 0, 64, 64, "0 channels"},
                    SoundClaim{"LongerThanAnyClip", 8000, 1, static_cast<std::uint32_t>(kOverLongBytes),
                               kOverLongBytes, "more than 600 s"}),
    [](const testing::TestParamInfo<SoundClaim>& info) { return std::string(info.param.name); });

TEST(SoundFileTest, AShortWavItHoldsDecodesAtTheMixersRate) {
    TempDir dir;
    std::string error;
    {
        // The inner block destroys the writer before the file is read back.
        auto writer = WavWriter::Create(dir / "tone.wav", 22050, 1, error);
        ASSERT_NE(writer, nullptr) << error;
        std::vector<float> tone(2205);
        for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = (i / 25) % 2 ? 0.5f : -0.5f;
        ASSERT_TRUE(writer->Write(tone));
        ASSERT_TRUE(writer->Close());
    }
    std::vector<float> samples;
    ASSERT_TRUE(DecodeSoundFile(dir / "tone.wav", 44100, samples, error)) << error;
    // 2205 samples at 22050 Hz last 0.1 s, which is 4410 samples at 44100 Hz; the two either way
    // are for rounding in the resampler.
    EXPECT_NEAR(static_cast<double>(samples.size()), 4410.0, 2.0);
}

} // namespace
} // namespace platform
