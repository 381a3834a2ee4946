/*
 * Finds the asset directory by trying places relative to the executable and the working directory,
 * then keeps the answer for the life of the process.
 */
#include "platform/files/asset_folder.h"

#include <array>
#include <system_error>

#include "engine/log.h"

namespace platform {

std::filesystem::path FindAssetFolder(const std::filesystem::path& executable,
                                      const std::filesystem::path& workingDirectory,
                                      const std::filesystem::path& compiledIn) {
    const std::filesystem::path beside = executable.parent_path();
    const std::array<std::filesystem::path, 3> candidates{beside / "assets", beside / ".." / "share" / "caretaker" / "assets",
                                                          workingDirectory / "assets"};
    for (const std::filesystem::path& candidate : candidates) {
        // An empty base leaves the bare path "assets", which would otherwise be looked up in the
        // current directory.
        if (candidate.parent_path().empty()) continue; // an executable or working directory not known
        std::error_code missing;
        // The error_code overload reports a failed lookup as false instead of throwing, so the
        // search goes on to the next candidate.
        if (std::filesystem::is_directory(candidate, missing)) return candidate.lexically_normal();
    }
    // Returned without a check that it exists.
    return compiledIn;
}

const std::filesystem::path& AssetFolder() {
    // A function-local static: the search and its log line run on the first call alone, and the
    // returned reference stays valid afterwards.
    static const std::filesystem::path folder = [] {
        std::error_code unknown;
        // On failure this yields an empty path, which FindAssetFolder accepts as not known.
        const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", unknown);
        const std::filesystem::path working = std::filesystem::current_path(unknown);
        std::filesystem::path found = FindAssetFolder(executable, working, CARETAKER_ASSET_DIR);
        engine::Log::Info("assets from '" + found.string() + "'");
        return found;
    }();
    return folder;
}

} // namespace platform
