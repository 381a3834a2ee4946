#pragma once
// Writes 16-bit PCM WAV files as the samples come, and reads them back (for
// tests and for checking a mix).

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class WavWriter {
public:
    // Null, with the reason in `error`, when the file cannot be created.
    static std::unique_ptr<WavWriter> Create(const std::filesystem::path& path, int sampleRate, int channels,
                                             std::string& error);
    ~WavWriter(); // finishes the header
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // Interleaved floats, clipped to [-1, 1]. False once a write failed.
    bool Write(std::span<const float> samples);
    // Writes the sizes into the header; true when every write succeeded.
    [[nodiscard]] bool Close();
    // Why the first failed write failed (such as "No space left on device").
    const std::string& failure() const { return failure_; }

private:
    WavWriter(std::FILE* file, int sampleRate, int channels);
    void Fail(); // keeps the first reason

    std::FILE* file_;
    int sampleRate_;
    int channels_;
    std::uint32_t dataBytes_ = 0;
    bool failed_ = false;
    std::string failure_;
    std::int16_t chunk_[4096];
};

struct WavData {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples; // interleaved, in [-1, 1]
};

// Reads a 16-bit PCM WAV file as WavWriter writes it.
[[nodiscard]] bool ReadWav(const std::filesystem::path& path, WavData& data, std::string& error);

} // namespace platform
