#pragma once
// PNG files through libpng: screenshots out, texture images in.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// `rgba` holds `width` x `height` pixels, top row first.
bool WritePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error);
// Fills `rgba` top row first; false, with the reason in `error` if given, when
// the file is missing, not a PNG, or claims more than kMaxImageSide a side.
bool ReadPng(const std::filesystem::path& path, int& width, int& height, std::vector<std::uint8_t>& rgba,
             std::string* error = nullptr);

} // namespace platform
