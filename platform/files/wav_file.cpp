/*
 * Streams float samples to disk as 16-bit PCM behind a fixed 44-byte header, and reads files of
 * that layout back into floats. Create writes the header with a data size of zero, Write appends
 * converted chunks and counts their bytes, and Close goes back to overwrite the header with the
 * final count. A failed write sets a flag that stays set, so later calls report it too.
 */
#include "platform/files/wav_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace platform {

namespace {

// 12 bytes of RIFF id, size and type, 24 of format chunk and 8 of data chunk id and size; the
// samples start right after.
constexpr std::size_t kHeaderBytes = 44;

// Low byte first whatever the host's byte order: 0x1234 is stored as 34 12.
void Put16(std::uint8_t* at, std::uint16_t v) {
    at[0] = static_cast<std::uint8_t>(v & 0xff);
    at[1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xff);
}

// Each byte is widened before its shift, since a top byte of 0x80 or more would reach the sign bit
// of an int.
std::uint32_t Get32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

std::uint16_t Get16(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

void Header(std::uint8_t* h, int sampleRate, int channels, std::uint32_t dataBytes) {
    std::memcpy(h, "RIFF", 4);
    // The RIFF size leaves out its own id and size field: 44 - 8 = 36, plus the samples.
    Put32(h + 4, 36 + dataBytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    Put32(h + 16, 16);
    Put16(h + 20, 1); // PCM
    Put16(h + 22, static_cast<std::uint16_t>(channels));
    Put32(h + 24, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, then bytes per frame over all channels: 48000 Hz stereo gives 192000 and
    // 4.
    Put32(h + 28, static_cast<std::uint32_t>(sampleRate * channels * 2));
    Put16(h + 32, static_cast<std::uint16_t>(channels * 2));
    Put16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    Put32(h + 40, dataBytes);
}

} // namespace

std::unique_ptr<WavWriter> WavWriter::Create(const std::filesystem::path& path, int sampleRate, int channels,
                                             std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write '" + path.string() + "': " + std::strerror(errno);
        return nullptr;
    }
    // The writer owns the file from here, so the early return below closes it through the
    // destructor.
    std::unique_ptr<WavWriter> writer(new WavWriter(file, sampleRate, channels));
    std::uint8_t header[kHeaderBytes];
    Header(header, sampleRate, channels, 0);
    if (std::fwrite(header, 1, kHeaderBytes, file) != kHeaderBytes) {
        error = "cannot write '" + path.string() + "'";
        return nullptr;
    }
    return writer;
}

WavWriter::WavWriter(std::FILE* file, int sampleRate, int channels)
    : file_(file), sampleRate_(sampleRate), channels_(channels) {}

// The result is lost here; call Close first to learn whether the file is complete. Close then
// clears file_, which makes this second call do nothing.
WavWriter::~WavWriter() { (void)Close(); }

bool WavWriter::Write(std::span<const float> samples) {
    if (!file_ || failed_) return false;
    while (!samples.empty()) {
        const std::size_t n = std::min(samples.size(), std::size(chunk_));
        // Scaling by 32767 keeps both ends in range: 1 becomes 32767, -1 becomes -32767, and 0.5
        // (16383.5) rounds to 16384.
        for (std::size_t i = 0; i < n; ++i)
            chunk_[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
        if (std::fwrite(chunk_, sizeof(std::int16_t), n, file_) != n) {
            Fail();
            return false;
        }
        // Counted only after the whole chunk was accepted.
        dataBytes_ += static_cast<std::uint32_t>(n * sizeof(std::int16_t));
        samples = samples.subspan(n);
    }
    return true;
}

bool WavWriter::Close() {
    if (!file_) return !failed_;
    std::uint8_t header[kHeaderBytes];
    Header(header, sampleRate_, channels_, dataBytes_);
    // Buffered samples reach the disk here, if at all.
    if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0 ||
        std::fwrite(header, 1, kHeaderBytes, file_) != kHeaderBytes)
        Fail();
    if (std::fclose(file_) != 0) Fail();
    // The stream is gone even when fclose fails, so it must not be used again.
    file_ = nullptr;
    return !failed_;
}

void WavWriter::Fail() {
    if (!failed_) failure_ = std::strerror(errno);
    failed_ = true;
}

bool ReadWav(const std::filesystem::path& path, WavData& data, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The size test comes first and keeps the fixed offsets in range; a file that cannot be opened
    // gives no bytes and fails here too. A file with another chunk ahead of "data" is refused.
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVEfmt ", 8) != 0 || Get16(bytes.data() + 20) != 1 ||
        Get16(bytes.data() + 34) != 16 || std::memcmp(bytes.data() + 36, "data", 4) != 0) {
        error = "'" + path.string() + "' is not a 16-bit PCM WAV file";
        return false;
    }
    data.channels = Get16(bytes.data() + 22);
    data.sampleRate = static_cast<int>(Get32(bytes.data() + 24));
    // The smaller of the size claimed and the bytes present, so a file cut short still reads: 1000
    // claimed with 601 present gives 300 samples, the odd byte dropped.
    const std::size_t count = std::min<std::size_t>(Get32(bytes.data() + 40), bytes.size() - kHeaderBytes) / 2;
    data.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        data.samples[i] = static_cast<float>(static_cast<std::int16_t>(Get16(bytes.data() + kHeaderBytes + 2 * i))) /
                          32767.0f;
    return true;
}

} // namespace platform
