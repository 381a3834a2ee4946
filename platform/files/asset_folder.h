#pragma once
// Where the game's images and sounds are, wherever the game was installed or
// moved to.

#include <filesystem>

namespace platform {

// The first folder of these that exists: `assets/` beside the executable,
// `../share/caretaker/assets` from the executable's directory, `assets/` in the
// working directory; else `compiledIn`, the source tree's folder.
std::filesystem::path FindAssetFolder(const std::filesystem::path& executable,
                                      const std::filesystem::path& workingDirectory,
                                      const std::filesystem::path& compiledIn);

// FindAssetFolder for this process, found once and logged at info.
const std::filesystem::path& AssetFolder();

} // namespace platform
