/*
 * Checks both outcomes of ReadTextFile: a regular file comes back byte for byte, and each path in
 * a table of unreadable ones is refused with its own message and an emptied text. Each case builds
 * its path from a TempDir of its own, so the rows share nothing on disk.
 */
#include "engine/text_file.h"

#include <sys/stat.h>

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/app/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(TextFileTest, ReadsAWholeFileBytesAsTheyAre) {
    TempDir dir;
    const std::string bytes = std::string("line 1\r\n\0line 2", 15);
    WriteFile(dir / "a.txt", bytes);
    std::string text, error;
    ASSERT_TRUE(ReadTextFile(dir / "a.txt", text, error)) << error;
    EXPECT_EQ(text, bytes);
}

struct Unreadable {
    const char* name;
    std::function<fs::path(const TempDir&)> make;
    const char* error;
};

void PrintTo(const Unreadable& c, std::ostream* out) { *out << c.name; }

class UnreadableTextFileTest : public ::testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableTextFileTest, IsRefusedWithWhyAndNoText) {
    TempDir dir;
    const fs::path path = GetParam().make(dir);
    // Starts non-empty, so a refusal that leaves the caller's old text in place fails the last
    // check.
    std::string text = "left over", error;
    EXPECT_FALSE(ReadTextFile(path, text, error, 1024));
    EXPECT_EQ(error, GetParam().error);
    EXPECT_EQ(text, "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableTextFileTest,
    ::testing::Values(
        Unreadable{"Missing", [](const TempDir& dir) { return dir / "none"; }, "No such file or directory"},
        Unreadable{"Directory", [](const TempDir& dir) { return dir.path(); }, "it is a directory"},
        Unreadable{"EndlessDevice", [](const TempDir&) { return fs::path("/dev/zero"); }, "it is not a regular file"},
        Unreadable{"Fifo",
                   [](const TempDir& dir) {
                       // Opening a FIFO for reading normally blocks until a writer comes, and none
                       // does here, so a reader that just opened it would hang the test.
                       mkfifo((dir / "pipe").c_str(), 0600);
                       return dir / "pipe";
                   },
                   "it is not a regular file"},
        Unreadable{"OverTheLimit",
                   [](const TempDir& dir) {
                       // One byte over the limit of 1024 that the test passes.
                       WriteFile(dir / "big.txt", std::string(1025, 'x'));
                       return dir / "big.txt";
                   },
                   "it is larger than 1024 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine
