#pragma once
// Plain-text engine log at three levels. The sink is process-wide so that code
// running without an engine (the store opening, the runner) logs the same way.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

class Log {
public:
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Text that comes from outside (SDK messages, remote strings) goes through
    // this so control characters cannot forge log lines.
    static void External(LogLevel level, std::string_view text);

    // nullptr restores the standard-error sink. The sink is not owned.
    static void SetSink(LogSink* sink);
    static LogSink* Sink();
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();
};

// Removes control characters, ASCII (and DEL) and Unicode's (C1, the line
// and paragraph separators), keeping tabs as spaces; a byte that is not part
// of valid UTF-8 becomes U+FFFD.
std::string StripControlCharacters(std::string_view text);

struct LogLine {
    LogLevel level;
    std::string text;
};

// Captures every line while alive and restores the previous sink afterwards.
class CapturingLogSink final : public LogSink {
public:
    CapturingLogSink();
    ~CapturingLogSink() override;
    CapturingLogSink(const CapturingLogSink&) = delete;
    CapturingLogSink& operator=(const CapturingLogSink&) = delete;

    void Write(LogLevel level, std::string_view line) override;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;          // any line equal to text
    bool ContainsSubstring(std::string_view text) const; // any line holding text
    int Count(std::string_view text) const;              // lines equal to text
    int CountAtLevel(LogLevel level) const;
    std::vector<std::string> TextsAtLevel(LogLevel level) const; // in order
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    LogSink* previous_;
    LogLevel previousMin_;
};

} // namespace engine
