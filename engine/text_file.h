#pragma once
// Reads a whole small file that comes from outside (settings, timelines):
// never throws, refuses what is not a regular file (a directory, a device
// such as /dev/zero, a pipe) and anything over a size limit.

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Generous for a hand-written file, small enough to read at once.
constexpr std::size_t kMaxTextFileBytes = 16u << 20;

// On failure returns false with `error` set to why, for a message such as
// "cannot read 'x': <error>".
[[nodiscard]] bool ReadTextFile(const std::filesystem::path& path, std::string& text, std::string& error,
                                std::size_t maxBytes = kMaxTextFileBytes);

} // namespace engine
