#include "app/runner.h"

#include "engine/application.h"

#include "platform/network/machine_reachability.h"
#include "platform/process_clock.h"
#include "platform/render/font_atlas.h"
#include "platform/render/images_made_ahead.h"
#include "platform/render/scene_textures.h"
#include "platform/render/surface_library.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <random>
#include <system_error>
#include <thread>
#include <utility>

#include "app/run_settings.h"
#include "app/status_line.h"
#include "app/ui_report.h"
#include "engine/random.h"
#include "engine/store.h"

namespace {

// Before main runs: the start the first frame is timed from.
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();
constexpr unsigned kFixedStepSeed = 1;

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

// Names of the registered scenes, for the message about an unknown one.
std::string SceneNames(const engine::SceneRegistry& registry) {
    std::string names;
    for (std::size_t index = 0; index < registry.size(); ++index) {
        if (!names.empty()) names += ", ";
        names += registry.Find(static_cast<int>(index))->name;
    }
    return names;
}

} // namespace

std::filesystem::path DefaultStorePath() {
    std::filesystem::path base = FromEnvironment("XDG_DATA_HOME");
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (base.empty() || base.is_relative()) {
        const std::filesystem::path home = FromEnvironment("HOME");
        if (home.empty()) return {};
        base = home / ".local" / "share";
    }
    return base / "caretaker" / "store.db";
}

Runner::Runner(RunOptions options, std::ostream& out, std::ostream& err, SceneList scenes)
    : options_(std::move(options)), out_(out), err_(err), scenes_(std::move(scenes)) {}

Runner::~Runner() {
    (void)FinishOutputs();
    view_.reset();
    // The engine saves the store as it goes, and may log while doing so.
    engine_.reset();
    if (logSink_) engine::Log::SetSink(previousSink_);
    engine::Log::SetMinLevel(previousMinLevel_);
    if (mediation_) sdk::InstallMediation(nullptr);
    if (secondNetwork_) sdk::InstallSecondNetwork(nullptr);
    if (remoteConfig_) sdk::InstallRemoteConfig(nullptr);
}

bool Runner::Open() {
    previousMinLevel_ = engine::Log::MinLevel();
    engine::Log::SetMinLevel(options_.logLevel);
    // A run that draws has the surfaces every scene uses made on the other
    // cores while the rest opens; the window and its context take longest.
    if (options_.window != WindowMode::None || !options_.screenshots.empty()) {
        const std::span<const std::string_view> surfaces = platform::SurfaceNames();
        imagesAhead_ = std::make_unique<platform::ImagesMadeAhead>(std::vector<std::string>(surfaces.begin(), surfaces.end()));
    }
    if (!options_.logFile.empty()) {
        std::string error;
        logSink_ = FileLogSink::Open(options_.logFile, error);
        if (!logSink_) {
            err_ << "caretaker: " << error << '\n';
            return false;
        }
        previousSink_ = engine::Log::Sink();
        engine::Log::SetSink(logSink_.get());
    }

    if (!options_.settingsFile.empty()) {
        std::string error;
        settingsInUse_.emplace();
        RunSettings settings;
        if (!LoadRunSettings(options_.settingsFile, settings, error)) {
            err_ << "caretaker: " << error << '\n';
            return false;
        }
        if (settings.mediation) {
            mediation_ = std::make_unique<sdk::SimulatedMediation>(*settings.mediation);
            sdk::InstallMediation(mediation_.get());
        }
        if (settings.secondNetwork) {
            secondNetwork_ = std::make_unique<sdk::SimulatedSecondNetwork>(*settings.secondNetwork);
            sdk::InstallSecondNetwork(secondNetwork_.get());
        }
        // The run's own: what it fetches is not kept for a later run in the process.
        if (!settings.remoteValues.empty()) {
            remoteConfig_ = std::make_unique<sdk::SettingsRemoteConfig>();
            remoteConfig_->settingsPath = settings.remoteValues.string();
            sdk::InstallRemoteConfig(remoteConfig_.get());
        }
    }

    if (!options_.inputFile.empty()) {
        std::string error;
        if (!timeline_.Load(options_.inputFile, error)) {
            err_ << "caretaker: " << error << '\n';
            return false;
        }
    }

    std::filesystem::path storePath = options_.storePath;
    if (storePath.empty()) {
        storePath = DefaultStorePath();
        if (storePath.empty()) {
            err_ << "caretaker: no --store given, and neither XDG_DATA_HOME nor HOME is set\n";
            return false;
        }
        std::error_code error;
        std::filesystem::create_directories(storePath.parent_path(), error);
        if (error) {
            err_ << "caretaker: cannot create '" << storePath.parent_path().string() << "': " << error.message()
                 << '\n';
            return false;
        }
    }
    std::unique_ptr<engine::Store> store = engine::Store::Open(storePath);
    if (!store) {
        err_ << "caretaker: cannot open the store at '" << storePath.string() << "'\n";
        return false;
    }

    engine_ = std::make_unique<engine::Engine>(std::move(store));
    if (options_.network) engine_->network.Hold(*options_.network);
    else engine_->network.ReadFrom(std::make_unique<platform::MachineReachability>());
    if (!scenes_) {
        const SceneOptions sceneOptions{options_.controls};
        scenes_ = [sceneOptions](engine::SceneRegistry& registry) { RegisterScenesFor(registry, sceneOptions); };
    }
    scenes_(engine_->scenes());
    if (!engine_->scenes().Find(options_.scene)) {
        err_ << "caretaker: no scene named '" << options_.scene << "' (there are: " << SceneNames(engine_->scenes())
             << ")\n";
        return false;
    }
    // On a fixed step a run repeats exactly, chance included.
    engine::Random::Seed(options_.fixedDt ? kFixedStepSeed : std::random_device{}());
    // Texts break as the font draws them, drawn or not; the screen is the
    // window's (or the screenshots') size, so a headless run lays out the same.
    platform::LoadFontMetrics();
    engine::Screen::SetSize(options_.windowSize.x, options_.windowSize.y);
    if (!OpenView()) return false;
    // No window after all, and no screenshots: nothing will be drawn.
    if (!view_) imagesAhead_.reset();
    if (view_) engine::Screen::SetSize(view_->size().x, view_->size().y);
    if (!OpenAudio()) return false;
    StartScene(*engine_, options_.scene);
    // The scene's own pictures, made while its first step runs.
    if (imagesAhead_) imagesAhead_->Add(platform::SceneTextureNames(*engine_));
    lastFrame_ = std::chrono::steady_clock::now();
    cpuAtLastFrame_ = platform::ProcessCpuSeconds();
    return true;
}

// The window was destroyed while the driver drew or showed a frame on it, and
// the driver cannot be gone back into: what the game has is saved and the
// process ends here, as it does when the window is closed, less the objects'
// own farewells.
void Runner::QuitWithTheWindowGone() {
    engine::Log::Info("The window was destroyed from outside the game while a frame was drawn to it; "
                      "the store is saved and the game quits");
    if (engine_ && !engine_->store().IsReadOnly() && !engine_->store().Flush())
        engine::Log::Error("The store could not be saved on quitting");
    out_.flush();
    err_.flush();
    std::fflush(nullptr);
    std::_Exit(kExitOk);
}

bool Runner::OpenView() {
    auto byTime = [](const TimedFile& a, const TimedFile& b) { return a.seconds < b.seconds; };
    std::sort(options_.screenshots.begin(), options_.screenshots.end(), byTime);
    std::sort(options_.uiReports.begin(), options_.uiReports.end(), byTime);
    std::string error;
    if (options_.window != WindowMode::None) {
        platform::WindowOptions window;
        window.width = options_.windowSize.x;
        window.height = options_.windowSize.y;
        window.fullscreen = options_.fullscreen;
        view_ = ViewSession::OpenWindow(window, error);
        if (view_) {
            view_->SetWindowLastResort([this] { QuitWithTheWindowGone(); });
            const glm::ivec2 size = view_->size();
            err_ << "caretaker: playing in a window (" << size.x << "x" << size.y << ")\n";
            return true;
        }
        if (options_.window == WindowMode::Required) {
            err_ << "caretaker: cannot open a window: " << error << '\n';
            return false;
        }
        err_ << "caretaker: no window (" << error << "); playing headless with status lines\n";
    }
    if (options_.screenshots.empty()) return true;
    view_ = ViewSession::OpenOffscreen(options_.windowSize, error);
    if (!view_) {
        err_ << "caretaker: cannot draw screenshots without a display: " << error << '\n';
        return false;
    }
    return true;
}

bool Runner::OpenAudio() {
    const bool toDevice = view_ && view_->windowed();
    if (!toDevice && options_.audioOut.empty()) return true;
    std::string error;
    audio_ = AudioSession::Open(toDevice, options_.audioOut, error);
    if (!audio_) {
        err_ << "caretaker: " << error << '\n';
        return false;
    }
    return true;
}

double Runner::elapsed() const { return engine_->time().unscaledTime; }

bool Runner::IsOver() const {
    if (engine_->quitRequested()) return true;
    return options_.seconds && elapsed() + kTimeTolerance >= *options_.seconds;
}

float Runner::NextDelta() {
    if (options_.fixedDt) return *options_.fixedDt;
    const bool windowed = view_ && view_->windowed();
    const double fastest = engine_->framePeriod();
    double seconds = fastest;
    if (windowed) {
        // The frame's CPU, all threads, sets how long it lasts: at most one core.
        const double cpu = platform::ProcessCpuSeconds();
        const auto now = std::chrono::steady_clock::now();
        pacer_.Observe(cpu - cpuAtLastFrame_, std::chrono::duration<double>(now - lastFrame_).count());
        cpuAtLastFrame_ = cpu;
        seconds = pacer_.Period(seconds);
    }
    auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    // A window's vsync waits too, after a frame it showed at the frame rate:
    // leave it the last moment, so the two never add up to a missed frame.
    if (windowed && shownLastFrame_ && seconds <= fastest) period -= std::chrono::milliseconds(2);
    std::this_thread::sleep_until(lastFrame_ + period);
    const auto now = std::chrono::steady_clock::now();
    // A process stopped for an hour comes back to one long frame, not to an
    // hour of frames in one (nor an hour of status lines).
    const float dt = std::min(std::chrono::duration<float>(now - lastFrame_).count(), static_cast<float>(kMaxFixedDt));
    lastFrame_ = now;
    return dt;
}

bool Runner::StepFrame() {
    const float dt = NextDelta();
    if (view_) {
        view_->Poll(*engine_, dt);
        // Closing the window is the game's own quit; the store is saved on the way out.
        if (view_->closed()) {
            engine_->Quit();
            return false;
        }
    }
    // The frame's time, as the engine will add it up.
    timeline_.ApplyDue(elapsed() + static_cast<double>(dt), *engine_);
    engine_->Step(dt);
    if (audio_) audio_->AfterStep(dt);
    TakeDueScreenshots();
    WriteDueUiReports();
    if (view_ && view_->windowed()) {
        shownLastFrame_ = view_->Show(*engine_);
        if (shownLastFrame_ && !firstFrameShown_) {
            firstFrameShown_ = true;
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - kProcessStart).count();
            err_ << "caretaker: first frame shown " << std::fixed << std::setprecision(3) << seconds
                 << " s after start\n" << std::defaultfloat;
        }
    }
    PrintDueStatus();
    return !IsOver();
}

void Runner::TakeDueScreenshots() {
    const auto& shots = options_.screenshots;
    if (!view_ || screenshotsTaken_ >= shots.size() || shots[screenshotsTaken_].seconds > elapsed() + kTimeTolerance)
        return;
    view_->Draw(*engine_);
    while (screenshotsTaken_ < shots.size() && shots[screenshotsTaken_].seconds <= elapsed() + kTimeTolerance) {
        std::string error;
        if (!view_->Save(shots[screenshotsTaken_].path, error)) {
            err_ << "caretaker: " << error << '\n';
            screenshotFailed_ = true;
        }
        ++screenshotsTaken_;
    }
}

void Runner::WriteDueUiReports() {
    const auto& reports = options_.uiReports;
    while (uiReportsWritten_ < reports.size() && reports[uiReportsWritten_].seconds <= elapsed() + kTimeTolerance) {
        std::string error;
        if (!WriteUiReport(*engine_, reports[uiReportsWritten_].path, error)) {
            err_ << "caretaker: " << error << '\n';
            screenshotFailed_ = true;
        }
        ++uiReportsWritten_;
    }
}

void Runner::PrintDueStatus() {
    while (nextStatusSecond_ <= elapsed() + kTimeTolerance) {
        out_ << StatusLine(nextStatusSecond_, *engine_) << std::endl;
        ++nextStatusSecond_;
    }
}

bool Runner::FinishOutputs() {
    if (outputsFinished_) return true;
    outputsFinished_ = true;
    bool complete = true;
    if (audio_) {
        std::string error;
        if (!audio_->Close(error)) {
            err_ << "caretaker: " << error << '\n';
            complete = false;
        }
        audio_.reset();
    }
    if (!engine_) return complete;
    auto missed = [this](const std::vector<TimedFile>& files, std::size_t done, const char* what) {
        if (done >= files.size()) return false;
        err_ << "caretaker: the run ended at " << elapsed() << " s, before the " << what << " at " << files[done].seconds
             << " s\n";
        return true;
    };
    if (missed(options_.screenshots, screenshotsTaken_, "screenshot")) complete = false;
    if (missed(options_.uiReports, uiReportsWritten_, "UI report")) complete = false;
    return complete;
}

int Runner::Run(const std::function<bool()>& interrupted) {
    if (!Open()) {
        outputsFinished_ = true; // nothing was played to miss
        return kExitUsage;
    }
    while (!IsOver() && !(interrupted && interrupted()))
        if (!StepFrame()) break;
    const bool complete = FinishOutputs();
    return complete && !screenshotFailed_ ? kExitOk : kExitUsage;
}
