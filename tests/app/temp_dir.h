/*
 * Gives a test scratch space on disk and whole-file text helpers to use in it. A TempDir owns its
 * directory for as long as the object lives, so paths built from it must not be used after it is
 * destroyed.
 */
#pragma once
// A fresh directory for one test, removed with everything in it afterwards.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the six X's in place, so the pattern is a writable string and holds
        // the real path only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "caretaker-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed for " << pattern;
        path_ = pattern;
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing, which matters in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same directory a second time, perhaps while the other was still
    // using it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Returns void because ASSERT_TRUE needs it; a failure leaves only this function, and the calling
// test runs on.
inline void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    ASSERT_TRUE(file.good()) << "cannot write " << path;
}

// A file that cannot be opened reads as an empty string.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
