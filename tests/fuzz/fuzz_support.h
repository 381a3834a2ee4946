#pragma once
// What the fuzz targets share: a log that drops every line (the inputs make
// many), and a scratch directory of the process's own.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/log.h"

class DroppingLogSink final : public engine::LogSink {
public:
    void Write(engine::LogLevel, std::string_view) override {}
};

inline void DropTheLog() {
    static DroppingLogSink sink;
    engine::Log::SetSink(&sink);
}

// Made on first use, removed when the process ends normally.
inline const std::filesystem::path& ScratchDirectory() {
    struct Scratch {
        std::filesystem::path path;
        Scratch() {
            std::string pattern = (std::filesystem::temp_directory_path() / "caretaker-fuzz-XXXXXX").string();
            if (mkdtemp(pattern.data()) == nullptr) abort();
            path = pattern;
        }
        ~Scratch() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Scratch scratch;
    return scratch.path;
}

// Empties the scratch directory, keeping it.
inline void ClearScratch() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(ScratchDirectory(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}
