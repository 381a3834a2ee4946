#pragma once
// A scripted input timeline: key, axis and click events at simulated times,
// one per line,
//   <seconds> key down|up <KEY>        KEY as engine::KeyCodeFromName reads it
//   <seconds> axis <NAME> <VALUE>      the name may hold spaces; the value is the last field
//   <seconds> click <OBJECT NAME>      presses the first active object of that name where it is
//                                      drawn, through the UI's hit test, as the mouse would
//   <seconds> click X Y                a mouse click at a point of the window, in pixels from
//                                      its top-left corner
//   <seconds> touch down|move|up X Y   a finger on the screen, on the 1920 x 1080 reference
//                                      screen (y up from the bottom), scaled to the screen's size
//   <seconds> network offline|online   what the device reports of its network from then on
//   <seconds> focus lost|gained        the application loses or regains focus, as when the
//                                      player switches to another window and back
// with '#' starting a comment and blank lines ignored. Lines need not be in
// time order; events of the same time keep their order in the file.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/key_code.h"
#include "engine/ref.h"

// Frame times add up float steps, so 25 frames of 0.02 s end a hair before
// 0.5 s: a time within this much of a frame's time counts as reached.
inline constexpr double kTimeTolerance = 1e-6;

struct TimelineEvent {
    enum class Kind {
        KeyDown, KeyUp, Axis, Click, ClickPoint, TouchDown, TouchMove, TouchUp, NetworkOffline, NetworkOnline,
        FocusLost, FocusGained
    };
    double time = 0;
    Kind kind = Kind::KeyDown;
    engine::KeyCode key = engine::KeyCode::None; // KeyDown, KeyUp
    std::string name;                            // the axis or the object
    float value = 0;                             // Axis
    glm::vec2 point{0, 0};                       // Touch*, ClickPoint
    int line = 0;                                // where it was written, for messages
};

class InputTimeline {
public:
    // On a bad line, `error` reads "<source>:<line>: <what is wrong>" and the
    // timeline is left as it was.
    [[nodiscard]] bool Parse(std::string_view text, std::string_view source, std::string& error);
    [[nodiscard]] bool Load(const std::filesystem::path& path, std::string& error);

    // In time order.
    const std::vector<TimelineEvent>& events() const { return events_; }
    bool finished() const { return next_ == events_.size(); }

    // Applies every event not applied yet whose time the frame ending at
    // `frameTime` reaches. A click on a missing object, or on one a player
    // could not press now (hidden, off screen, masked, under something else),
    // is logged as a warning with the reason and skipped. A finger goes to the
    // UI as pointer presses, drags and releases; lifted over the button it
    // went down on, it presses that button too. An axis event on an axis this
    // call already set waits, with everything after it, for the next call, so
    // every value an axis takes reaches at least one frame.
    void ApplyDue(double frameTime, engine::Engine& engine);

private:
    void Touch(const TimelineEvent& event, engine::Engine& engine);

    std::vector<TimelineEvent> events_;
    std::size_t next_ = 0;
};
