#pragma once
// Writes the engine log to a file, one "[level] text" line each, flushed per
// line so nothing is lost when the run is stopped.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/log.h"

class FileLogSink final : public engine::LogSink {
public:
    // nullptr, with the reason in `error`, when the file cannot be opened for writing.
    [[nodiscard]] static std::unique_ptr<FileLogSink> Open(const std::filesystem::path& path, std::string& error);
    ~FileLogSink() override;
    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;

    void Write(engine::LogLevel level, std::string_view line) override;

private:
    explicit FileLogSink(std::FILE* file) : file_(file) {}
    std::FILE* file_;
};
