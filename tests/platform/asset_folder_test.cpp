/*
 * Checks which asset folder a game picks, first by calling the search with made-up places and then
 * by running the real binary and reading its log. The order is the folder beside the executable,
 * then the one under share, then the working directory, and last the path compiled in. The cases
 * build their folders in a temporary directory, so they depend on nothing installed.
 */
#include "platform/files/asset_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct AssetFolderCase {
    const char* what;
    std::vector<const char*> folders; // made under the temp dir
    std::vector<const char*> files;   // likewise, plain files
    const char* expected;             // under the temp dir, or "" for the compiled-in folder
};

class AssetFolderPlaceTest : public ::testing::TestWithParam<AssetFolderCase> {};

// The executable is <temp>/game/bin/caretaker and the working directory <temp>/work.
TEST_P(AssetFolderPlaceTest, TakesTheFirstThatExists) {
    const AssetFolderCase& c = GetParam();
    TempDir temp;
    fs::create_directories(temp / "game/bin");
    fs::create_directories(temp / "work");
    for (const char* folder : c.folders) fs::create_directories(temp / folder);
    for (const char* file : c.files) WriteFile(temp / file, "not a folder");
    // This folder is not created in any case, so the fallback is expected back without having to
    // exist.
    const fs::path compiledIn = temp / "source/assets";
    const fs::path found = platform::FindAssetFolder(temp / "game/bin/caretaker", temp / "work", compiledIn);
    EXPECT_EQ(found, *c.expected ? temp / c.expected : compiledIn) << c.what;
}

// The share folder is found from the executable's place: from game/bin up one level and down into
// game/share/caretaker/assets. In the last case a plain file takes the first place's name, and the
// search must go on to the next one.
INSTANTIATE_TEST_SUITE_P(
    Places, AssetFolderPlaceTest,
    ::testing::Values(
        AssetFolderCase{"beside the executable", {"game/bin/assets"}, {}, "game/bin/assets"},
        AssetFolderCase{"installed under share", {"game/share/caretaker/assets"}, {}, "game/share/caretaker/assets"},
        AssetFolderCase{"in the working directory", {"work/assets"}, {}, "work/assets"},
        AssetFolderCase{"nowhere: the compiled-in folder", {}, {}, ""},
        AssetFolderCase{"beside wins over share and the working directory",
                        {"game/bin/assets", "game/share/caretaker/assets", "work/assets"}, {}, "game/bin/assets"},
        AssetFolderCase{"share wins over the working directory", {"game/share/caretaker/assets", "work/assets"}, {},
                        "game/share/caretaker/assets"},
        AssetFolderCase{"a file named assets is no folder", {"work/assets"}, {"game/bin/assets"}, "work/assets"}));

TEST(AssetFolderTest, AnUnknownExecutableOrWorkingDirectoryFallsBack) {
    // An empty path joined with "assets" would be relative to the test's own working directory, so
    // empty places must be passed over and not searched.
    EXPECT_EQ(platform::FindAssetFolder({}, {}, "/compiled/assets"), fs::path("/compiled/assets"));
}

// A run of `binary` from `workingDirectory` that mixes its sound (so it reads
// the clip folder); its standard error.
std::string RunFrom(const fs::path& binary, const TempDir& dir, const fs::path& workingDirectory) {
    // The paths are quoted for the shell so that spaces in them do no harm. `&&` keeps the game
    // from running in the wrong folder if the `cd` fails, and the status checked below then shows
    // it.
    const std::string command = "cd '" + workingDirectory.string() + "' && '" + binary.string() +
                                "' play --seconds 0.1 --fixed-dt 0.02 --network online --store '" +
                                (dir / "store.db").string() + "' --audio-out '" + (dir / "out.wav").string() +
                                "' > /dev/null 2> '" + (dir / "stderr.txt").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadFile(dir / "stderr.txt");
}

TEST(AssetFolderTest, AMovedGameReadsTheAssetsBesideIt) {
    TempDir dir;
    fs::create_directories(dir / "bin/assets/audio");
    // The working directory is a folder without assets, so only the one beside the moved binary
    // can match.
    fs::create_directories(dir / "elsewhere");
    const fs::path moved = dir / "bin/caretaker";
    std::error_code linkError;
    // A hard link gives the binary a second path without copying it. It can't span file systems,
    // hence the copy when it fails.
    fs::create_hard_link(CARETAKER_BINARY, moved, linkError);
    if (linkError) fs::copy_file(CARETAKER_BINARY, moved);
    const std::string err = RunFrom(moved, dir, dir / "elsewhere");
    EXPECT_NE(err.find("[info] assets from '" + (dir / "bin/assets").string() + "'"), std::string::npos) << err;
}

TEST(AssetFolderTest, AGameRunFromAFolderWithAssetsReadsThem) {
    TempDir dir;
    fs::create_directories(dir / "assets/audio");
    // The binary runs from where it was built. Places by the executable come first, so this relies
    // on there being no asset folder beside it or under its share.
    const std::string err = RunFrom(CARETAKER_BINARY, dir, dir.path());
    EXPECT_NE(err.find("[info] assets from '" + (dir / "assets").string() + "'"), std::string::npos) << err;
}

} // namespace
