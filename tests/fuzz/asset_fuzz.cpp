// The asset readers on any bytes: the same file read as a PNG image, a WAV
// sound and an Ogg Vorbis sound. Whatever they accept is within the limits
// the game sets on what an asset may claim.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/asset_limits.h"
#include "platform/files/png_file.h"
#include "platform/files/sound_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr int kRate = 44100;

std::filesystem::path Written(const char* name, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = ScratchDirectory() / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

void ReadAsSound(const std::filesystem::path& file) {
    std::vector<float> samples;
    std::string error;
    if (!platform::DecodeSoundFile(file, kRate, samples, error)) {
        if (error.empty()) abort(); // a refusal always says why
        return;
    }
    if (samples.empty() || samples.size() > std::size_t{kRate} * platform::kMaxSoundSeconds + kRate) abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DropTheLog();
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::string error;
    if (platform::ReadPng(Written("image.png", data, size), width, height, rgba, &error)) {
        if (width < 1 || height < 1 || width > platform::kMaxImageSide || height > platform::kMaxImageSide ||
            rgba.size() != std::size_t(width) * std::size_t(height) * 4)
            abort();
    } else if (error.empty()) {
        abort();
    }
    ReadAsSound(Written("sound.wav", data, size));
    ReadAsSound(Written("sound.ogg", data, size));
    return 0;
}
