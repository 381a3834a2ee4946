#pragma once
// Reads a sound file (WAV through SDL, Ogg Vorbis through libvorbisfile) into
// mono samples at the mixer's rate.

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// False, with the reason in `error`, when the file does not decode.
[[nodiscard]] bool DecodeSoundFile(const std::filesystem::path& path, int sampleRate, std::vector<float>& samples,
                                   std::string& error);

} // namespace platform
