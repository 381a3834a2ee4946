/*
 * Sends log lines to one process-wide sink after dropping those below the minimum level. The level
 * helpers and External all end in Log::Write, which is where the filter sits; External first
 * cleans its text by decoding it as UTF-8 and leaving out control characters. CapturingLogSink
 * puts itself in place of the current sink while it lives, so it changes the same shared state
 * that Log::Write reads.
 */
#include "engine/log.h"

#include <cstdio>

namespace engine {
namespace {

class StderrSink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override {
        // A string_view need not end in a zero byte, so the lengths are passed as precisions.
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
    // Compares by the order of the enum: with Warning as the minimum, Info is dropped while
    // Warning and Error pass.
    if (level < minLevel) return;
    currentSink->Write(level, line);
}
void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }
void Log::External(LogLevel level, std::string_view text) {
    Write(level, StripControlCharacters(text));
}

// The fallback keeps currentSink from ever being null, which Write relies on. A custom sink must
// stay alive until it is replaced.
void Log::SetSink(LogSink* sink) { currentSink = sink ? sink : &stderrSink; }
LogSink* Log::Sink() { return currentSink; }
void Log::SetMinLevel(LogLevel level) { minLevel = level; }
LogLevel Log::MinLevel() { return minLevel; }

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// The length of the valid UTF-8 sequence at the start of `text` and its code
// point; 0 when it is not one (overlong, a surrogate, past U+10FFFF, cut short).
std::size_t DecodeUtf8(std::string_view text, char32_t& point) {
    // Reads the first byte unchecked, so text must not be empty; the loop in
    // StripControlCharacters ensures that.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    // Leads 0xc0 and 0xc1 could only start overlong forms, and those above 0xf4 would pass
    // U+10FFFF. `least` is the smallest code point that needs this length.
    if (lead >= 0xc2 && lead <= 0xdf) length = 2, least = 0x80, point = lead & 0x1f;
    else if (lead >= 0xe0 && lead <= 0xef) length = 3, least = 0x800, point = lead & 0x0f;
    else if (lead >= 0xf0 && lead <= 0xf4) length = 4, least = 0x10000, point = lead & 0x07;
    else return 0;
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xc0) != 0x80) return 0;
        // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        point = point << 6 | (next & 0x3f);
    }
    // Catches what the lead byte alone can't show: E0 80 80 decodes to 0, below the 0x800 a
    // three-byte form needs.
    if (point < least || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return 0;
    return length;
}

bool IsControl(char32_t point) {
    return point < 0x20 || (point >= 0x7f && point <= 0x9f) || point == 0x2028 || point == 0x2029;
}

} // namespace

std::string StripControlCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        char32_t point = 0;
        const std::size_t length = DecodeUtf8(text, point);
        if (length == 0) {
            out += kReplacement;
            // Skips one byte only, so valid text right after a bad lead survives. A lone E2 82
            // gives two replacements.
            text.remove_prefix(1);
            continue;
        }
        // Tested before IsControl, which would drop the tab as it lies below 0x20.
        if (point == '\t') out.push_back(' ');
        else if (!IsControl(point)) out += text.substr(0, length);
        text.remove_prefix(length);
    }
    return out;
}

// The old sink and level are saved before the body replaces them. Nested captures must end in
// reverse order, or an outer one's restore is undone by the inner.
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
