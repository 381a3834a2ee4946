#include "app/input_timeline.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <cmath>
#include <optional>
#include <system_error>

#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/text_file.h"
#include "engine/ui/event_system.h"
#include "engine/application.h"
#include "engine/ui/ui_tree.h"
#include "platform/input/ui_pointer.h"

namespace {

// A line split at blanks; the words point into the line, so the raw text
// between two of them (an axis or object name with spaces) stays at hand.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string_view::npos) return words;
        const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
}

// The text from the start of `first` to the end of `last`, both words of `line`.
std::string_view Span(std::string_view line, std::string_view first, std::string_view last) {
    const auto begin = static_cast<std::size_t>(first.data() - line.data());
    const auto end = static_cast<std::size_t>(last.data() + last.size() - line.data());
    return line.substr(begin, end - begin);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view word) {
    Number value{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Names come from the file: control characters never reach the log or the terminal.
std::string Quoted(std::string_view text) { return "'" + engine::StripControlCharacters(text) + "'"; }

// Reads one line that holds an event; returns what is wrong with it, or an
// empty string.
std::string ParseEvent(std::string_view line, const std::vector<std::string_view>& words, TimelineEvent& event) {
    const std::optional<double> time = ParseNumber<double>(words[0]);
    if (!time || *time < 0) return Quoted(words[0]) + " is not a time in seconds (a number, 0 or more)";
    event.time = *time;
    if (words.size() < 2) return "no event after the time (expected key, axis, click, touch, network or focus)";

    const std::string_view kind = words[1];
    if (kind == "key") {
        if (words.size() != 4 || (words[2] != "down" && words[2] != "up"))
            return "expected 'key down <KEY>' or 'key up <KEY>'";
        const std::optional<engine::KeyCode> key = engine::KeyCodeFromName(words[3]);
        if (!key || *key == engine::KeyCode::None) return "unknown key " + Quoted(words[3]);
        event.kind = words[2] == "down" ? TimelineEvent::Kind::KeyDown : TimelineEvent::Kind::KeyUp;
        event.key = *key;
        return {};
    }
    if (kind == "axis") {
        if (words.size() < 4) return "expected 'axis <NAME> <VALUE>'";
        const std::optional<float> value = ParseNumber<float>(words.back());
        if (!value) return Quoted(words.back()) + " is not an axis value";
        event.kind = TimelineEvent::Kind::Axis;
        event.name = std::string(Span(line, words[2], words[words.size() - 2]));
        event.value = *value;
        return {};
    }
    if (kind == "click") {
        if (words.size() < 3) return "expected 'click <OBJECT NAME>' or 'click <X> <Y>'";
        if (words.size() == 4) {
            const std::optional<float> x = ParseNumber<float>(words[2]);
            const std::optional<float> y = ParseNumber<float>(words[3]);
            if (x && y) {
                event.kind = TimelineEvent::Kind::ClickPoint;
                event.point = {*x, *y};
                return {};
            }
        }
        event.kind = TimelineEvent::Kind::Click;
        event.name = std::string(Span(line, words[2], words.back()));
        return {};
    }
    if (kind == "touch") {
        if (words.size() != 5 || (words[2] != "down" && words[2] != "move" && words[2] != "up"))
            return "expected 'touch down|move|up <X> <Y>'";
        const std::optional<float> x = ParseNumber<float>(words[3]);
        const std::optional<float> y = ParseNumber<float>(words[4]);
        if (!x || !y) return "the touch point " + Quoted(Span(line, words[3], words[4])) + " is not two numbers";
        event.kind = words[2] == "down"   ? TimelineEvent::Kind::TouchDown
                     : words[2] == "move" ? TimelineEvent::Kind::TouchMove
                                          : TimelineEvent::Kind::TouchUp;
        event.point = {*x, *y};
        return {};
    }
    if (kind == "network") {
        if (words.size() != 3 || (words[2] != "offline" && words[2] != "online"))
            return "expected 'network offline' or 'network online'";
        event.kind = words[2] == "offline" ? TimelineEvent::Kind::NetworkOffline : TimelineEvent::Kind::NetworkOnline;
        return {};
    }
    if (kind == "focus") {
        if (words.size() != 3 || (words[2] != "lost" && words[2] != "gained")) return "expected 'focus lost' or 'focus gained'";
        event.kind = words[2] == "lost" ? TimelineEvent::Kind::FocusLost : TimelineEvent::Kind::FocusGained;
        return {};
    }
    return "unknown event " + Quoted(kind) + " (expected key, axis, click, touch, network or focus)";
}

std::string Where(const TimelineEvent& event) {
    return "Input timeline line " + std::to_string(event.line) + " (t=" + engine::FormatNumber(event.time) + "): ";
}

// Presses the object where it is drawn, as the mouse would; refused, with
// the reason, when a player could not press it there now.
void Click(const TimelineEvent& event, engine::Engine& engine) {
    engine::GameObject* object = engine.FindActive(event.name);
    if (!object) {
        engine::Log::External(engine::LogLevel::Warning, Where(event) + "no active object named " + Quoted(event.name) + " to click");
        return;
    }
    const engine::EventSystem::ClickResult result = engine::EventSystem::ClickOn(*object);
    if (!result.pressed)
        engine::Log::External(engine::LogLevel::Warning, Where(event) + "cannot click: " +
                                                             engine::StripControlCharacters(result.refusal));
}

// A touch point is written on the 1920 x 1080 reference screen (y up) and
// lands at the same place of a screen of any size.
glm::vec2 ScreenPointOfTouch(glm::vec2 reference) {
    return reference * glm::vec2(engine::Screen::width(), engine::Screen::height()) / engine::UiTree::kReference;
}

} // namespace

bool InputTimeline::Parse(std::string_view text, std::string_view source, std::string& error) {
    std::vector<TimelineEvent> events;
    int lineNumber = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        line = line.substr(0, std::min(line.find('#'), line.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::vector<std::string_view> words = SplitWords(line);
        if (words.empty()) continue;

        TimelineEvent event;
        event.line = lineNumber;
        if (std::string problem = ParseEvent(line, words, event); !problem.empty()) {
            error = std::string(source) + ":" + std::to_string(lineNumber) + ": " + problem;
            return false;
        }
        events.push_back(std::move(event));
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const TimelineEvent& a, const TimelineEvent& b) { return a.time < b.time; });
    events_ = std::move(events);
    next_ = 0;
    return true;
}

bool InputTimeline::Load(const std::filesystem::path& path, std::string& error) {
    std::string text;
    std::string why;
    if (!engine::ReadTextFile(path, text, why)) {
        error = "cannot read the input timeline " + Quoted(path.string()) + ": " + why;
        return false;
    }
    return Parse(text, path.string(), error);
}

void InputTimeline::ApplyDue(double frameTime, engine::Engine& engine) {
    // An axis set twice before one frame reads it would lose its first value
    // (a one-frame pulse of the look, under a slow frame): the second waits
    // for the next frame, and so does everything after it.
    std::array<std::string_view, 8> axesSet;
    std::size_t axesCount = 0;
    for (; next_ < events_.size() && events_[next_].time <= frameTime + kTimeTolerance; ++next_) {
        const TimelineEvent& event = events_[next_];
        if (event.kind == TimelineEvent::Kind::Axis) {
            const auto end = axesSet.begin() + static_cast<std::ptrdiff_t>(axesCount);
            if (std::find(axesSet.begin(), end, event.name) != end || axesCount == axesSet.size()) return;
            axesSet[axesCount++] = event.name;
        }
        switch (event.kind) {
        case TimelineEvent::Kind::KeyDown: engine.input().Press(event.key); break;
        case TimelineEvent::Kind::KeyUp: engine.input().Release(event.key); break;
        case TimelineEvent::Kind::Axis: engine.input().SetAxis(event.name, event.value); break;
        case TimelineEvent::Kind::Click: Click(event, engine); break;
        case TimelineEvent::Kind::ClickPoint:
            // A point of the window (pixels, origin top-left), as the mouse gives it; the window is the screen.
            engine::EventSystem::ClickAt(
                platform::ScreenPointOf(event.point, {engine::Screen::width(), engine::Screen::height()}));
            break;
        case TimelineEvent::Kind::TouchDown:
        case TimelineEvent::Kind::TouchMove:
        case TimelineEvent::Kind::TouchUp: Touch(event, engine); break;
        case TimelineEvent::Kind::NetworkOffline: engine.network.Hold(engine::NetworkReachability::NotReachable); break;
        case TimelineEvent::Kind::NetworkOnline:
            engine.network.Hold(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
            break;
        // As the window reports it when the player switches away and back.
        case TimelineEvent::Kind::FocusLost: engine.SetFocus(false); break;
        case TimelineEvent::Kind::FocusGained: engine.SetFocus(true); break;
        }
    }
}

void InputTimeline::Touch(const TimelineEvent& event, engine::Engine&) {
    // The timeline's finger is the mouse's pointer: one of them at a time.
    constexpr int kFinger = 0;
    const glm::vec2 point = ScreenPointOfTouch(event.point);
    switch (event.kind) {
    case TimelineEvent::Kind::TouchDown:
        if (engine::EventSystem::IsPointerDown(kFinger)) engine::EventSystem::PointerUp(kFinger, point);
        engine::EventSystem::PointerDown(kFinger, point);
        break;
    case TimelineEvent::Kind::TouchMove: engine::EventSystem::PointerMove(kFinger, point); break;
    default:
        // Lifted over the button it went down on, the finger presses it.
        if (engine::EventSystem::IsPointerDown(kFinger)) engine::EventSystem::PointerUp(kFinger, point);
        break;
    }
}
