#include "engine/log.h"

#include <cstdio>

namespace engine {
namespace {

class StderrSink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override {
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
                     LogLevelName(level).data(), static_cast<int>(line.size()), line.data());
    }
};

StderrSink stderrSink;
LogSink* currentSink = &stderrSink;
LogLevel minLevel = LogLevel::Info;

} // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view line) {
    if (level < minLevel) return;
    currentSink->Write(level, line);
}
void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }
void Log::External(LogLevel level, std::string_view text) {
    Write(level, StripControlCharacters(text));
}

void Log::SetSink(LogSink* sink) { currentSink = sink ? sink : &stderrSink; }
LogSink* Log::Sink() { return currentSink; }
void Log::SetMinLevel(LogLevel level) { minLevel = level; }
LogLevel Log::MinLevel() { return minLevel; }

std::string StripControlCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\t') out.push_back(' ');
        else if (u >= 0x20 && u != 0x7f) out.push_back(c);
    }
    return out;
}

CapturingLogSink::CapturingLogSink() : previous_(Log::Sink()), previousMin_(Log::MinLevel()) {
    Log::SetSink(this);
    Log::SetMinLevel(LogLevel::Info);
}
CapturingLogSink::~CapturingLogSink() {
    Log::SetSink(previous_);
    Log::SetMinLevel(previousMin_);
}
void CapturingLogSink::Write(LogLevel level, std::string_view line) {
    lines_.push_back({level, std::string(line)});
}
bool CapturingLogSink::Contains(std::string_view text) const { return Count(text) > 0; }
bool CapturingLogSink::ContainsSubstring(std::string_view text) const {
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}
int CapturingLogSink::Count(std::string_view text) const {
    int n = 0;
    for (const auto& l : lines_) n += l.text == text;
    return n;
}
int CapturingLogSink::CountAtLevel(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines_) n += l.level == level;
    return n;
}

std::vector<std::string> CapturingLogSink::TextsAtLevel(LogLevel level) const {
    std::vector<std::string> texts;
    for (const auto& l : lines_)
        if (l.level == level) texts.push_back(l.text);
    return texts;
}

} // namespace engine
