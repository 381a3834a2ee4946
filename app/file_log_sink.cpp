/*
 * Open does the part that can fail, so every FileLogSink holds an open file, which its destructor
 * closes.
 */
#include "app/file_log_sink.h"

#include <cerrno>
#include <cstring>

std::unique_ptr<FileLogSink> FileLogSink::Open(const std::filesystem::path& path, std::string& error) {
    // Mode w empties a log file that already exists.
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write the log file '" + path.string() + "': " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<FileLogSink>(new FileLogSink(file));
}

FileLogSink::~FileLogSink() { std::fclose(file_); }

void FileLogSink::Write(engine::LogLevel level, std::string_view line) {
    const std::string_view levelName = engine::LogLevelName(level);
    // The precision is needed because a string_view need not end in a null.
    std::fprintf(file_, "[%.*s] %.*s\n", static_cast<int>(levelName.size()), levelName.data(),
                 static_cast<int>(line.size()), line.data());
    std::fflush(file_);
}
