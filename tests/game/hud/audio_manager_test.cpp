/*
 * Drives a sound hub through engine frames and checks what reaches its one shared audio source.
 * Tool sounds become the source's own clip and start only when it is not playing, while the other
 * effects go over it as one-shots. The fixture registers a scene that is built only on Load, so a
 * test changes withSource_ or prepare_ before that call. Results are read from the source, the
 * captured log and the audio journal, which is static and therefore cleared for each test.
 * Parameterised suites repeat one check over member function pointers of the hub.
 */
#include "game/hud/audio_manager.h"

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "engine/random.h"
#include "engine/scene.h"

namespace Corvane {
namespace {

// A binary fraction, so clip ends land exactly on frames.
constexpr float kDt = 0.125f;
constexpr float kToolSoundSeconds = 1.0f;
// Different from 1, so that a sound which resets the pitch can be told from one that leaves it
// alone.
constexpr float kSourcePitch = 1.25f;

using engine::MakeAudioClip;

// The hub on its own object with the shared source as the scene set it up.
class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() {
        engine::AudioJournal::Clear();
        engine_.scenes().Add("Effects", [this](engine::Scene& scene) { Build(scene); });
    }

    // Runs one frame after loading, so a test begins with a hub that has started. Nothing may play
    // during it: the one-shot test expects exactly one journal entry after its own call.
    void Load() {
        engine_.LoadSceneNow("Effects");
        engine_.Step(kDt);
    }
    void Frames(int count) {
        for (int n = 0; n < count; ++n) engine_.Step(kDt);
    }

    AudioManager& sounds() { return *sounds_; }
    engine::AudioSource& source() { return *source_; }
    // Needs a sound already in the journal, as there is no last entry before that.
    static const engine::PlayedSound& LastPlayed() { return engine::AudioJournal::Entries().back(); }

    // Declared before the engine, so it is constructed first and destroyed last and can catch
    // messages from the engine's whole lifetime.
    engine::CapturingLogSink log_;
    engine::Engine engine_;
    bool withSource_ = true;
    // Runs at the end of Build, once the clips are set, so it can take away what Build has just
    // put in place.
    std::function<void(AudioManager&)> prepare_;
    engine::Ref<AudioManager> sounds_;
    // Stays empty when withSource_ is false; source() must not be called then.
    engine::Ref<engine::AudioSource> source_;

private:
    void Build(engine::Scene& scene) {
        engine::GameObject& object = scene.CreateObject("Effects");
        if (withSource_) {
            source_ = &object.AddComponent<engine::AudioSource>();
            source_->pitch = kSourcePitch;
            source_->volume = 0.8f;
        }
        auto& hub = object.AddComponent<AudioManager>();
        hub.audioClip_Cleaning = MakeAudioClip("Cleaning", kToolSoundSeconds);
        hub.audioClip_Reparing = MakeAudioClip("Repairing", kToolSoundSeconds);
        hub.audioClip_Building = MakeAudioClip("Building", kToolSoundSeconds);
        hub.audioClip_PaperCrease = {MakeAudioClip("Crease0", 0.3f), MakeAudioClip("Crease1", 0.3f),
                                     MakeAudioClip("Crease2", 0.3f)};
        hub.Audio_PressAndHoldMaintainDone = MakeAudioClip("MaintainDone", 0.5f);
        hub.Audio_Jump = MakeAudioClip("Jump", 0.25f);
        hub.Audio_Cabinet_Open = MakeAudioClip("CabinetOpen", 0.5f);
        hub.Audio_Drawer_Open = MakeAudioClip("DrawerOpen", 0.5f);
        hub.Door_Wooden_Open = MakeAudioClip("DoorOpen", 0.5f);
        hub.Audio_Breathing = MakeAudioClip("Breathing", 2.0f);
        hub.Door_Close = MakeAudioClip("DoorClose", 0.5f);
        hub.Note_Reading = MakeAudioClip("NoteReading", 0.5f);
        hub.Item_Close = MakeAudioClip("ItemClose", 0.25f);
        hub.Door_UnLock = MakeAudioClip("DoorUnlock", 0.5f);
        hub.Item_Grab = MakeAudioClip("ItemGrab", 0.25f);
        hub.Door_TryOpen = MakeAudioClip("DoorTryOpen", 0.5f);
        sounds_ = &hub;
        if (prepare_) prepare_(hub);
    }
};

TEST_F(AudioManagerTest, TakesTheSourceOfItsOwnObjectWhenItStarts) {
    Load();
    EXPECT_EQ(AudioManager::Instance.Get(), &sounds());
    EXPECT_EQ(sounds().audioSource.Get(), &source());
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Error), 0);
}

struct ToolSoundCase {
    std::string name;
    void (AudioManager::*play)();
    const char* clip;
};
void PrintTo(const ToolSoundCase& c, std::ostream* os) { *os << c.name; }

class AudioToolSoundTest : public AudioManagerTest, public ::testing::WithParamInterface<ToolSoundCase> {};

// The tool at work asks every frame. At the source's pitch of 1.25 a 1 s clip
// is over within the 7th frame of 0.125 s, so it starts again on the 7th.
TEST_P(AudioToolSoundTest, AskedForEveryFrameItStartsOnlyWhenTheSourceHasFinished) {
    Load();
    std::vector<int> startFrames;
    for (int frame = 0; frame < 20; ++frame) {
        // The journal count before and after the request tells whether it started the clip. The
        // request comes before the step, so frame 6 asks after 0.75 s, which at pitch 1.25 is
        // 0.9375 s of the clip, and is ignored. Frame 7 asks after 0.875 s, past the clip's end,
        // and starts it again.
        const std::size_t before = engine::AudioJournal::CountOf(GetParam().clip);
        (sounds().*GetParam().play)();
        if (engine::AudioJournal::CountOf(GetParam().clip) > before) startFrames.push_back(frame);
        Frames(1);
    }

    EXPECT_EQ(startFrames, (std::vector<int>{0, 7, 14}));
    EXPECT_EQ(source().clip->name, GetParam().clip);
    EXPECT_FALSE(LastPlayed().oneShot);
    EXPECT_FLOAT_EQ(source().pitch, kSourcePitch) << "tool sounds leave the source's settings alone";
}

INSTANTIATE_TEST_SUITE_P(Tools, AudioToolSoundTest,
                         ::testing::Values(ToolSoundCase{"Cleaning", &AudioManager::Play_Audio_Cleaning, "Cleaning"},
                                           ToolSoundCase{"Repairing", &AudioManager::Play_Audio_Reparing, "Repairing"},
                                           ToolSoundCase{"Building", &AudioManager::Play_Audio_Building, "Building"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AudioManagerTest, AnotherToolSoundWaitsForTheOneThatPlays) {
    Load();
    sounds().Play_Audio_Cleaning();
    // 0.375 s at pitch 1.25 is under half of the 1 s clip, so the source is still busy at the next
    // request.
    Frames(3);

    sounds().Play_Audio_Reparing();

    EXPECT_EQ(source().clip->name, "Cleaning");
    EXPECT_EQ(engine::AudioJournal::CountOf("Repairing"), 0u);
}

struct StopCase {
    std::string name;
    void (AudioManager::*stop)();
};
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class AudioStopTest : public AudioManagerTest, public ::testing::WithParamInterface<StopCase> {};

// Every case starts the building sound, so the stops named after cleaning and repairing have to
// end a clip that is not their own.
TEST_P(AudioStopTest, EachStopEndsWhateverTheSourcePlays) {
    Load();
    sounds().Play_Audio_Building();
    sounds().Play_Door_Close();
    Frames(2);

    (sounds().*GetParam().stop)();

    EXPECT_FALSE(source().isPlaying());
    sounds().Play_Audio_Cleaning();
    EXPECT_TRUE(source().isPlaying()) << "the next tool sound starts at once";
    EXPECT_EQ(source().clip->name, "Cleaning");
}

INSTANTIATE_TEST_SUITE_P(Stops, AudioStopTest,
                         ::testing::Values(StopCase{"Cleaning", &AudioManager::Stop_Audio_Cleaning},
                                           StopCase{"Reparing", &AudioManager::Stop_Audio_Reparing},
                                           StopCase{"Building", &AudioManager::Stop_Audio_Building}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AudioManagerTest, ADoorSoundPlaysOverAToolSoundWithoutStoppingIt) {
    Load();
    sounds().Play_Audio_Cleaning();
    Frames(2);

    sounds().Play_Door_Wooden_Open();

    EXPECT_EQ(LastPlayed().clip, "DoorOpen");
    EXPECT_TRUE(LastPlayed().oneShot);
    EXPECT_TRUE(source().isPlaying());
    EXPECT_EQ(source().clip->name, "Cleaning");
    EXPECT_EQ(source().ActiveOneShots(), 1u);

    // Four frames are 0.5 s, enough for the 0.5 s door clip even at pitch 1. The broom has then
    // run 6 frames, 0.9375 s of its 1 s clip; one more frame would end it, and the request below
    // would start it again.
    Frames(4); // the door has finished, the broom goes on
    EXPECT_EQ(source().ActiveOneShots(), 0u);
    EXPECT_TRUE(source().isPlaying());
    sounds().Play_Audio_Cleaning();
    EXPECT_EQ(engine::AudioJournal::CountOf("Cleaning"), 1u) << "the door did not restart the broom";
}

TEST_F(AudioManagerTest, AOneShotAloneDoesNotHoldBackAToolSound) {
    Load();
    // No frame passes between the two calls, so the one-shot is still active when the tool sound
    // is asked for. A hub that took one-shots for a busy source would fail here.
    sounds().Play_Door_TryOpen();

    sounds().Play_Audio_Building();

    EXPECT_EQ(engine::AudioJournal::CountOf("Building"), 1u);
    EXPECT_EQ(source().ActiveOneShots(), 1u);
}

struct OneShotCase {
    std::string name;
    void (AudioManager::*play)();
    const char* clip;
};
void PrintTo(const OneShotCase& c, std::ostream* os) { *os << c.name; }

class AudioOneShotTest : public AudioManagerTest, public ::testing::WithParamInterface<OneShotCase> {};

TEST_P(AudioOneShotTest, PlaysItsClipAsAOneShotOnTheSharedSource) {
    Load();

    (sounds().*GetParam().play)();

    ASSERT_EQ(engine::AudioJournal::Entries().size(), 1u);
    EXPECT_EQ(LastPlayed().clip, GetParam().clip);
    EXPECT_EQ(LastPlayed().source, "Effects");
    EXPECT_TRUE(LastPlayed().oneShot);
    EXPECT_FLOAT_EQ(LastPlayed().volume, 0.8f);
    EXPECT_FALSE(source().clip) << "the source's own clip is untouched";
    // Play_Jump sets the shared source's pitch to 1 and leaves it there, so the expected value is
    // chosen by comparing the member pointer.
    const float expectedPitch = GetParam().play == &AudioManager::Play_Jump ? 1.0f : kSourcePitch;
    EXPECT_FLOAT_EQ(source().pitch, expectedPitch) << "only the jump resets the pitch";
}

INSTANTIATE_TEST_SUITE_P(
    Effects, AudioOneShotTest,
    ::testing::Values(
        OneShotCase{"MaintainDone", &AudioManager::Play_Audio_PressAndHoldMaintainDone, "MaintainDone"},
        OneShotCase{"Jump", &AudioManager::Play_Jump, "Jump"},
        OneShotCase{"CabinetOpen", &AudioManager::Play_Audio_Cabinet_Open, "CabinetOpen"},
        OneShotCase{"DrawerOpen", &AudioManager::Play_Audio_Drawer_Open, "DrawerOpen"},
        OneShotCase{"DoorOpen", &AudioManager::Play_Door_Wooden_Open, "DoorOpen"},
        OneShotCase{"DoorClose", &AudioManager::Play_Door_Close, "DoorClose"},
        OneShotCase{"DoorUnlock", &AudioManager::Play_Door_UnLock, "DoorUnlock"},
        OneShotCase{"DoorTryOpen", &AudioManager::Play_Door_TryOpen, "DoorTryOpen"},
        OneShotCase{"ItemGrab", &AudioManager::Play_Item_Grab, "ItemGrab"},
        OneShotCase{"NoteReading", &AudioManager::Play_Note_Reading, "NoteReading"},
        OneShotCase{"ItemClose", &AudioManager::Play_Item_Close, "ItemClose"},
        OneShotCase{"Breathing", &AudioManager::Play_Audio_Breathing, "Breathing"}),
    [](const auto& info) { return info.param.name; });

TEST_F(AudioManagerTest, PaperCreasesSpreadEvenlyOverTheThreeClips) {
    Load();
    // The fixed seed makes the 3000 picks repeatable. Even picking gives about 1000 per clip with
    // a standard deviation near 26, so the limits of 900 and 1100 leave almost four deviations on
    // either side.
    engine::Random::Seed(2024);
    std::map<std::string, int> counts;

    for (int n = 0; n < 3000; ++n) {
        sounds().Play_audioClip_PaperCrease();
        ASSERT_TRUE(LastPlayed().oneShot);
        ++counts[LastPlayed().clip];
    }

    // Needed before the loop, which visits only clips that were played and would pass over one
    // that never came up.
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [clip, count] : counts) {
        EXPECT_GT(count, 900) << clip;
        EXPECT_LT(count, 1100) << clip;
    }
}

struct FaultCase {
    std::string name;
    std::function<void(AudioManager&)> breakScene;
    void (AudioManager::*play)();
    const char* error;
};
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class AudioFaultTest : public AudioManagerTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(AudioFaultTest, MissingClipsAreLoggedAndNothingPlays) {
    prepare_ = GetParam().breakScene;
    Load();

    (sounds().*GetParam().play)();

    EXPECT_TRUE(engine::AudioJournal::Entries().empty());
    EXPECT_FALSE(source().isPlaying());
    // Counts messages from the load as well as from the call, so a hub that also reported the gap
    // on starting would fail.
    EXPECT_EQ(log_.Count(GetParam().error), 1) << GetParam().error;
}

// The two paper cases reach different messages: an empty list has nothing to pick from, while a
// list with one null entry leaves only index 0 to pick, so the error can name entry 0.
INSTANTIATE_TEST_SUITE_P(
    Faults, AudioFaultTest,
    ::testing::Values(
        FaultCase{"NoPaperClips", [](AudioManager& a) { a.audioClip_PaperCrease.clear(); },
                  &AudioManager::Play_audioClip_PaperCrease,
                  "AudioManager: every clip of audioClip_PaperCrease is missing"},
        FaultCase{"EmptyPaperEntry", [](AudioManager& a) { a.audioClip_PaperCrease = {nullptr}; },
                  &AudioManager::Play_audioClip_PaperCrease, "AudioManager: audioClip_PaperCrease entry 0 is missing"},
        FaultCase{"NoCleaningClip", [](AudioManager& a) { a.audioClip_Cleaning = nullptr; },
                  &AudioManager::Play_Audio_Cleaning, "AudioManager: audioClip_Cleaning is missing"},
        FaultCase{"NoDoorClip", [](AudioManager& a) { a.Door_Close = nullptr; }, &AudioManager::Play_Door_Close,
                  "AudioManager: Door_Close is missing"}),
    [](const auto& info) { return info.param.name; });

TEST_F(AudioManagerTest, WithoutASourceEverySoundIsLoggedAndSkipped) {
    // Set before Load, which runs Build. source_ then stays empty, so this test reads only the
    // journal and the log.
    withSource_ = false;
    Load();
    EXPECT_TRUE(log_.Contains("AudioManager: the AudioSource of 'Effects' is missing"));

    sounds().Play_Audio_Building();
    sounds().Play_Jump();
    sounds().Stop_Audio_Building();

    EXPECT_TRUE(engine::AudioJournal::Entries().empty());
    EXPECT_TRUE(log_.Contains("AudioManager: the audioSource for audioClip_Building is missing"));
    EXPECT_TRUE(log_.Contains("AudioManager: the audioSource for Audio_Jump is missing"));
    EXPECT_TRUE(log_.Contains("AudioManager: the audioSource for Stop_Audio_Building is missing"));
}

TEST_F(AudioManagerTest, ASourceRemovedLaterReadsAsMissing) {
    Load();
    engine::Destroy(source());
    Frames(1);
    // The hub took its source at the start and holds a reference that empties once the component
    // is destroyed. If it were still set, the call below would not exercise the missing case.
    ASSERT_FALSE(sounds().audioSource);

    sounds().Play_Item_Grab();

    EXPECT_TRUE(engine::AudioJournal::Entries().empty());
    EXPECT_EQ(log_.Count("AudioManager: the audioSource for Item_Grab is missing"), 1);
}

TEST_F(AudioManagerTest, TheHubGoesWithItsScene) {
    engine_.scenes().Add("Elsewhere", [](engine::Scene& scene) { scene.CreateObject("Nothing"); });
    Load();
    // Instance is static and outlives the hub, so it has to read as empty once the scene has
    // changed. From then on sounds() can no longer be used.
    engine_.LoadScene("Elsewhere");
    Frames(1);
    EXPECT_FALSE(AudioManager::Instance);
}

} // namespace
} // namespace Corvane
