#pragma once
// `caretaker play`: runs a scene frame by frame, on the wall clock paced to
// the target frame rate or on a fixed step as fast as the machine allows,
// applies the input timeline before each frame, and prints the status once
// per simulated second.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/audio_session.h"
#include "app/file_log_sink.h"
#include "app/input_timeline.h"
#include "app/run_settings.h"
#include "app/view_session.h"
#include "platform/core_pacer.h"
#include "engine/application.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "game/core/enums.h"
#include "sdk/ad_simulated_mediation.h"
#include "sdk/ad_simulated_second_network.h"
#include "sdk/settings_remote_config.h"
#include "engine/scene_registry.h"
#include "scenes/scene_list.h"

namespace platform {
class ImagesMadeAhead;
}

inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 2; // bad options, a bad timeline, a store that cannot be opened, no window

// Headless plays with status lines only; Required opens a window or stops
// with exit code 2; IfAvailable opens one when it can and plays headless
// otherwise, saying which.
enum class WindowMode { None, Required, IfAvailable };

// A file written at the first frame that reaches `seconds`: a picture of what
// the player sees, or the UI report of what the UI drew.
struct TimedFile {
    double seconds = 0;
    std::filesystem::path path;
};
using Screenshot = TimedFile;

// A frame longer than a second is no frame of a game; a run longer than
// about eleven days is no run anyone waits for (and the clocks keep their
// precision within it).
inline constexpr double kMinFixedDt = 1e-6;
inline constexpr double kMaxFixedDt = 1;
inline constexpr double kMaxRunSeconds = 1e6;

struct RunOptions {
    std::string scene = kBootScene; // the game starts from the boot scene
    std::optional<double> seconds; // simulated; none: until the game quits or the run is interrupted
    std::optional<float> fixedDt;  // none: the wall clock
    // Empty: $XDG_DATA_HOME/caretaker/store.db, else ~/.local/share/caretaker/store.db,
    // its directory created when missing.
    std::filesystem::path storePath;
    std::filesystem::path logFile;   // empty: standard error
    std::filesystem::path inputFile; // empty: no timeline
    engine::LogLevel logLevel = engine::LogLevel::Info; // lines below it are dropped
    std::filesystem::path settingsFile; // empty: no deployment settings (no ad units, no remote values)
    WindowMode window = WindowMode::None;
    glm::ivec2 windowSize = {1280, 720}; // also the size of a headless run's screenshots
    bool fullscreen = false;
    std::vector<Screenshot> screenshots;
    std::vector<TimedFile> uiReports;
    // The gameplay scene's input scheme: keyboard and mouse, or the on-screen touch controls.
    Corvane::ControllerType controls = Corvane::ControllerType::PC;
    std::filesystem::path audioOut; // empty: no WAV of the mix
    // What the device reports of its network for the whole run (a timeline
    // may change it); none: what the machine says, asked as the game goes.
    std::optional<engine::NetworkReachability> network;
};

// Where the store lives when no path is given; empty when neither
// XDG_DATA_HOME nor HOME is set.
std::filesystem::path DefaultStorePath();

class Runner {
public:
    using SceneList = std::function<void(engine::SceneRegistry&)>;

    // Messages for the person running it go to `err`, status lines to `out`.
    // No scene list: the game's scenes, with the options' input scheme.
    Runner(RunOptions options, std::ostream& out, std::ostream& err, SceneList scenes = {});
    ~Runner(); // saves the store and puts the previous log sink back
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Opens the log file, the timeline and the store, then loads the scene.
    // False, with a message on `err`, when any of them cannot be.
    [[nodiscard]] bool Open();
    // One frame: the due timeline events, the step, then the status line of
    // every second the frame completed. False once the run is over.
    bool StepFrame();
    // The game asked to quit or the simulated seconds are used up.
    bool IsOver() const;
    // Open, then frames until the run is over or `interrupted` answers true.
    // Returns the exit code.
    int Run(const std::function<bool()>& interrupted = {});

    // Valid after a successful Open.
    engine::Engine& engine() { return *engine_; }
    // The window or offscreen target, when the run draws; else null.
    ViewSession* view() { return view_.get(); }
    double elapsed() const; // simulated seconds so far

private:
    float NextDelta();
    void PrintDueStatus();
    bool OpenView();
    [[noreturn]] void QuitWithTheWindowGone();
    bool OpenAudio();
    void TakeDueScreenshots();
    void WriteDueUiReports();
    // Finishes the WAV and names the timed files the run ended before; false
    // when any output is missing. Once: Run's exit code, else the destructor.
    bool FinishOutputs();

    RunOptions options_;
    engine::LogLevel previousMinLevel_ = engine::Log::MinLevel();
    // The simulated ad networks the settings describe, installed while the run lasts.
    std::unique_ptr<sdk::SimulatedMediation> mediation_;
    std::unique_ptr<sdk::SettingsRemoteConfig> remoteConfig_;
    // What the settings file changed, put back when the run goes.
    std::optional<RunSettingsInUse> settingsInUse_;
    std::unique_ptr<sdk::SimulatedSecondNetwork> secondNetwork_;
    std::ostream& out_;
    std::ostream& err_;
    SceneList scenes_;
    engine::LogSink* previousSink_ = nullptr;
    std::unique_ptr<FileLogSink> logSink_;
    InputTimeline timeline_;
    // Before the view, which takes the images made ahead until it is gone.
    std::unique_ptr<platform::ImagesMadeAhead> imagesAhead_;
    std::unique_ptr<engine::Engine> engine_;
    // After the engine: the view reads it to the last.
    std::unique_ptr<ViewSession> view_;
    std::unique_ptr<AudioSession> audio_;
    std::size_t screenshotsTaken_ = 0;
    std::size_t uiReportsWritten_ = 0;
    bool screenshotFailed_ = false;
    bool outputsFinished_ = false;
    int nextStatusSecond_ = 1;
    std::chrono::steady_clock::time_point lastFrame_;
    // A window's frames last long enough to keep the game within one core.
    platform::CorePacer pacer_;
    double cpuAtLastFrame_ = 0;
    bool shownLastFrame_ = false; // the window drew and presented the last frame
    bool firstFrameShown_ = false;
};
