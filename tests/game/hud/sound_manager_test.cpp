/*
 * Exercises the sound service inside a running engine: which music each scene starts, how stored
 * settings mute it, how effects get and lose their sources, and how one instance survives scene
 * loads. The fixture registers small scenes, and its flags decide whether MainMenu holds a
 * service, a rival copy or nothing, so they are set before that scene is loaded. Tests load a
 * scene, step frames and then compare the service's sources with the audio journal, which records
 * what was played, on which source and whether it was audible.
 */
#include "game/hud/sound_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"

namespace {

using engine::AudioClipRef;
namespace AudioJournal = engine::AudioJournal;
using engine::AudioSource;
using engine::GameObject;
using engine::MakeAudioClip;
using engine::Ref;
using engine::Scene;

// Frame length in seconds, so twenty steps make one second.
constexpr float kDt = 0.05f;

// One set of clips per fixture, so a test can compare what a source holds with the clip the scene
// gave it. The copy's set is initialised by position, which makes the order of these members
// significant.
struct ServiceClips {
    AudioClipRef button = MakeAudioClip("Button", 0.2f);
    AudioClipRef coin = MakeAudioClip("Coin", 1.0f);
    AudioClipRef mana = MakeAudioClip("Mana", 2.0f);
    AudioClipRef menu = MakeAudioClip("MenuMusic", 60);
    AudioClipRef cutScene = MakeAudioClip("CutSceneMusic", 30);
    std::vector<AudioClipRef> tracks = {MakeAudioClip("Track0", 90), MakeAudioClip("Track1", 90),
                                        MakeAudioClip("Track2", 90)};
};

// The service as a scene supplies it: its two sources and the effect object
// are children, so they travel with it across loads.
SoundManager& AddService(Scene& scene, const ServiceClips& clips, const std::string& prefix = "") {
    GameObject& root = scene.CreateObject("SoundManager");
    auto& service = root.AddComponent<SoundManager>();
    // The prefix goes into the names of the source objects, and the journal is searched by those
    // names. It is what separates a copy's sounds from those of the first service, as both roots
    // are called SoundManager.
    service.bgMusic = scene.CreateObject(prefix + "BgMusic", &root.transform()).AddComponent<AudioSource>();
    service.sound = scene.CreateObject(prefix + "Sound", &root.transform()).AddComponent<AudioSource>();
    service.soundEffectSource = scene.CreateObject(prefix + "Effects", &root.transform());
    service.ButtonSound = clips.button;
    service.audioClip_Coin = clips.coin;
    service.audioClip_Mana = clips.mana;
    service.mainMenuMusic = clips.menu;
    service.CutSceneMusic = clips.cutScene;
    service.gameplayMusic = clips.tracks;
    return service;
}

// Runs an action from inside a frame's Update, once.
struct OnNextUpdate final : engine::Behaviour {
    std::function<void()> action;
    void Update() override {
        if (!action) return;
        // The action is taken out and the member cleared before it runs. It therefore runs once,
        // and an action that sets a new one for the next frame does not have it wiped afterwards.
        auto run = std::move(action);
        action = nullptr;
        run();
    }
};

// Counts the sources on the object itself, which is how tests see effect sources come and go.
std::size_t SourcesOn(const GameObject& object) {
    std::vector<AudioSource*> sources;
    object.GetComponents(sources);
    return sources.size();
}

const engine::PlayedSound* LastPlayedOn(const std::string& sourceName) {
    // Searched from the newest entry back, with null when that source has played nothing. The
    // result points into the journal, so read it before playing more or clearing it.
    const auto& entries = AudioJournal::Entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->source == sourceName) return &*it;
    return nullptr;
}

class SoundManagerTest : public ::testing::Test {
protected:
    // The journal and the random generator are reached without an instance, so both are reset here
    // to keep one test from influencing the next.
    SoundManagerTest() {
        AudioJournal::Clear();
        engine::Random::Seed(7);
        engine.scenes().Add("Boot", [this](Scene& s) { AddService(s, clips); });
        engine.scenes().Add("MainMenu", [this](Scene& s) {
            if (menuHoldsService) AddService(s, clips);
            if (menuHoldsCopy) AddService(s, copyClips, "Copy");
        });
        engine.scenes().Add("Character Selection", [](Scene&) {});
        engine.scenes().Add("CutScene", [](Scene&) {});
        engine.scenes().Add("GamePlay", [](Scene&) {});
        // Differs from MainMenu in letter case alone, for the case that checks how names are
        // compared.
        engine.scenes().Add("mainmenu", [](Scene&) {});
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(kDt);
    }
    // Rounding to the nearest frame keeps a small float error in the division from losing one: 0.9
    // s is 18 frames.
    void StepFor(float seconds) { Steps(static_cast<int>(std::lround(seconds / kDt))); }
    // LoadScene takes effect during the steps that follow. The first frame brings the scene in and
    // the second lets it settle, for instance by letting a duplicate service remove itself.
    void Load(const std::string& scene) {
        engine.LoadScene(scene);
        Steps(2);
    }
    void Launch(const std::string& scene) {
        engine.LoadSceneNow(scene);
        Steps(1);
    }
    // Follows the shared pointer without a check, so a service must have been loaded or created
    // before.
    SoundManager& Service() { return *SoundManager::_instance; }

    engine::CapturingLogSink log;
    engine::Engine engine;
    ServiceClips clips;
    // Names and clips differ from those of the first service, so anything the copy plays can be
    // recognised in the journal.
    ServiceClips copyClips{MakeAudioClip("CopyButton", 0.2f), MakeAudioClip("CopyCoin", 1.0f),
                           MakeAudioClip("CopyMana", 1.0f),   MakeAudioClip("CopyMenuMusic", 60),
                           MakeAudioClip("CopyCutScene", 30), {MakeAudioClip("CopyTrack", 90)}};
    bool menuHoldsService = false;
    bool menuHoldsCopy = false;
};

// --- music by scene --------------------------------------------------------

struct SceneMusicCase {
    const char* scene;
    const char* expectedClip; // "" when one of the gameplay tracks is expected
};

class SceneMusicTest : public SoundManagerTest, public ::testing::WithParamInterface<SceneMusicCase> {};

TEST_P(SceneMusicTest, EachSceneLoadStartsItsOwnMusicLooped) {
    // The service starts in Boot, so the music checked below has to come from the load of the next
    // scene and not from the service's own Start.
    Launch("Boot");
    Load(GetParam().scene);

    AudioSource& music = *Service().bgMusic;
    ASSERT_TRUE(music.clip);
    if (*GetParam().expectedClip) {
        EXPECT_EQ(music.clip->name, GetParam().expectedClip);
    } else {
        // A result of 0 means that the name begins with "Track"; which of the three was picked
        // does not matter here.
        EXPECT_EQ(music.clip->name.rfind("Track", 0), 0u) << music.clip->name;
    }
    EXPECT_TRUE(music.loop);
    EXPECT_TRUE(music.isPlaying());
    // The clip on the source shows what was assigned; the journal entry shows that it was really
    // played.
    const engine::PlayedSound* last = LastPlayedOn("BgMusic");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->clip, music.clip->name);
    EXPECT_TRUE(last->audible);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneMusicTest,
                         ::testing::Values(SceneMusicCase{"MainMenu", "MenuMusic"},
                                           SceneMusicCase{"Character Selection", "MenuMusic"},
                                           SceneMusicCase{"CutScene", "CutSceneMusic"},
                                           SceneMusicCase{"GamePlay", ""},
                                           // names are compared with their letter case
                                           SceneMusicCase{"mainmenu", ""}),
                         [](const auto& info) {
                             // Test names may not contain spaces, so "Character Selection" becomes
                             // CharacterSelection.
                             std::string name = info.param.scene;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(SoundManagerTest, MusicFollowsTheScenesAcrossLoadsAndStartsOncePerLoad) {
    menuHoldsService = true;
    Launch("MainMenu");
    EXPECT_EQ(Service().bgMusic->clip, clips.menu);
    // Start plays the first scene's music; the load notification of that
    // same scene must not start it a second time.
    EXPECT_EQ(AudioJournal::CountOf("MenuMusic"), 1u);

    Load("CutScene");
    EXPECT_EQ(Service().bgMusic->clip, clips.cutScene);
    EXPECT_TRUE(Service().bgMusic->loop);
    EXPECT_EQ(AudioJournal::CountOf("CutSceneMusic"), 1u);

    Load("GamePlay");
    const AudioClipRef track = Service().bgMusic->clip;
    EXPECT_TRUE(track == clips.tracks[0] || track == clips.tracks[1] || track == clips.tracks[2]);
    EXPECT_TRUE(Service().bgMusic->isPlaying());
    EXPECT_TRUE(Service().bgMusic->loop);
}

// The tracks are random, so the test asks for at least two different names in twenty loads and for
// none outside the list. The fixed seed makes the outcome repeatable.
TEST_F(SoundManagerTest, EveryGameplayLoadPicksAFreshTrackAmongTheThree) {
    Launch("Boot");
    std::set<std::string> heard;
    for (int i = 0; i < 20; ++i) {
        Load("GamePlay");
        ASSERT_TRUE(Service().bgMusic->clip);
        heard.insert(Service().bgMusic->clip->name);
    }
    EXPECT_GE(heard.size(), 2u);
    for (const auto& name : heard) EXPECT_TRUE(name == "Track0" || name == "Track1" || name == "Track2") << name;
}

TEST_F(SoundManagerTest, SameSeedPicksTheSameTrack) {
    Launch("Boot");
    engine::Random::Seed(1234);
    Load("GamePlay");
    const AudioClipRef first = Service().bgMusic->clip;
    // Seeded again right before the load, so the second pick starts from the same generator state
    // as the first.
    engine::Random::Seed(1234);
    Load("GamePlay");
    EXPECT_EQ(Service().bgMusic->clip, first);
}

TEST_F(SoundManagerTest, SceneWithoutItsClipKeepsThePreviousTrack) {
    menuHoldsService = true;
    Launch("MainMenu");
    // Cleared after the launch, so the menu music is already playing when the cut scene finds no
    // clip of its own.
    Service().CutSceneMusic = nullptr;
    Load("CutScene");
    EXPECT_EQ(Service().bgMusic->clip, clips.menu);
    EXPECT_TRUE(Service().bgMusic->isPlaying());
    EXPECT_TRUE(Service().bgMusic->loop);
}

TEST_F(SoundManagerTest, GameplayWithoutTracksStaysSilent) {
    menuHoldsService = true;
    Launch("MainMenu");
    Service().gameplayMusic.clear();
    Load("GamePlay");
    // An empty track list stops the music, unlike a missing cut-scene clip, which lets the
    // previous music run on.
    EXPECT_FALSE(Service().bgMusic->isPlaying());
    EXPECT_EQ(LastPlayedOn("BgMusic")->clip, "MenuMusic");
}

TEST_F(SoundManagerTest, DisabledServiceIgnoresLoadsUntilEnabledAgain) {
    menuHoldsService = true;
    Launch("MainMenu");
    Service().SetEnabled(false);
    Load("CutScene");
    EXPECT_EQ(Service().bgMusic->clip, clips.menu);
    EXPECT_EQ(AudioJournal::CountOf("CutSceneMusic"), 0u);

    Service().SetEnabled(true);
    // CutScene has now been loaded twice but its music is counted once: the load missed while
    // disabled is not made up for.
    Load("CutScene");
    EXPECT_EQ(Service().bgMusic->clip, clips.cutScene);
    EXPECT_EQ(AudioJournal::CountOf("CutSceneMusic"), 1u);
}

// --- mute states at launch ---------------------------------------------------

struct LaunchMuteCase {
    // Raw stored values, not flags: anything above zero mutes, while zero and negative values
    // leave the source audible. Hence -5 and -5 mute nothing, and 7 and 3 mute both.
    int sound;
    int music;
    bool effectsMuted;
    bool musicMuted;
};

class LaunchMuteTest : public SoundManagerTest, public ::testing::WithParamInterface<LaunchMuteCase> {};

TEST_P(LaunchMuteTest, SoundSettingMutesEffectsAndMusicSettingMutesMusic) {
    // Stored ahead of the launch because the service takes its initial mute states from the store.
    engine.store().SetInt("sound", GetParam().sound);
    engine.store().SetInt("music", GetParam().music);
    menuHoldsService = true;
    Launch("MainMenu");

    EXPECT_EQ(Service().sound->mute, GetParam().effectsMuted);
    EXPECT_EQ(Service().bgMusic->mute, GetParam().musicMuted);
    // What a person hears: the menu music started once, audible unless muted.
    ASSERT_EQ(AudioJournal::CountOf("MenuMusic"), 1u);
    EXPECT_EQ(LastPlayedOn("BgMusic")->audible, !GetParam().musicMuted);
}

INSTANTIATE_TEST_SUITE_P(Settings, LaunchMuteTest,
                         ::testing::Values(LaunchMuteCase{0, 0, false, false}, LaunchMuteCase{1, 0, true, false},
                                           LaunchMuteCase{0, 1, false, true}, LaunchMuteCase{1, 1, true, true},
                                           LaunchMuteCase{-5, -5, false, false}, LaunchMuteCase{7, 3, true, true}),
                         [](const auto& info) {
                             // A minus sign is not allowed in a test name, so -5 is spelled Minus5
                             // and the case is called SoundMinus5MusicMinus5.
                             auto text = [](int v) { return v < 0 ? "Minus" + std::to_string(-v) : std::to_string(v); };
                             return "Sound" + text(info.param.sound) + "Music" + text(info.param.music);
                         });

// --- effects -----------------------------------------------------------------

TEST_F(SoundManagerTest, SoundSettingIsReadOnEveryEffect) {
    Launch("Boot");
    GameObject& effects = *Service().soundEffectSource;

    // Written straight to the store while the service is running, so the effect stays silent only
    // if the setting is read at the moment of the request.
    engine.store().SetInt("sound", 1);
    Service().PlaySoundEffect(Service().audioClip_Coin, 0.5f);
    Steps(1);
    EXPECT_EQ(AudioJournal::CountOf("Coin"), 0u);
    EXPECT_EQ(SourcesOn(effects), 0u);

    engine.store().SetInt("sound", 0);
    Service().PlaySoundEffect(Service().audioClip_Coin, 0.5f);
    Steps(1);
    // Stops the test if nothing was played, since the entry fetched next is used without a null
    // check.
    ASSERT_EQ(AudioJournal::CountOf("Coin"), 1u);
    const engine::PlayedSound* coin = LastPlayedOn("Effects");
    EXPECT_TRUE(coin->audible);
    EXPECT_FLOAT_EQ(coin->volume, 0.5f);
    EXPECT_FALSE(coin->oneShot);
    EXPECT_EQ(SourcesOn(effects), 1u);
}

TEST_F(SoundManagerTest, EffectsOfOneFrameOverlapEachOnItsOwnSource) {
    Launch("Boot");
    GameObject& effects = *Service().soundEffectSource;
    auto& requester = engine.CreateObject("Requester").AddComponent<OnNextUpdate>();
    Steps(1); // its Start
    // Requested from inside one Update, so both effects belong to the same frame. The captured
    // references stay valid because the action runs in the very next step.
    requester.action = [&] {
        Service().PlaySoundEffect(clips.coin, 0.5f); // 1 s
        Service().PlaySoundEffect(clips.mana, 0.5f); // 2 s
    };
    Steps(1);

    std::vector<AudioSource*> sources;
    effects.GetComponents(sources);
    ASSERT_EQ(sources.size(), 2u);
    // Held as Ref because the service destroys these sources during the test: a Ref then reads as
    // false, where a raw pointer would dangle.
    Ref<AudioSource> coin = sources[0];
    Ref<AudioSource> mana = sources[1];
    EXPECT_EQ(coin->clip, clips.coin);
    EXPECT_EQ(mana->clip, clips.mana);
    EXPECT_EQ(AudioJournal::CountOf("Coin"), 1u);
    EXPECT_EQ(AudioJournal::CountOf("Mana"), 1u);

    // A source is kept for half a second after its clip ends. The coin lasts 1 s, so its source
    // goes at about 1.5 s, bracketed by the checks at 1.4 and 1.6 s; the mana lasts 2 s and is
    // bracketed at 2.4 and 2.6 s.
    StepFor(0.9f);
    EXPECT_TRUE(coin->isPlaying()) << "the second effect must not cut the first short";
    EXPECT_TRUE(mana->isPlaying());
    StepFor(0.2f); // 1.1 s: the coin ended but its source lingers
    ASSERT_TRUE(coin);
    EXPECT_FALSE(coin->isPlaying());
    StepFor(0.3f); // 1.4 s
    EXPECT_TRUE(coin);
    StepFor(0.2f); // 1.6 s: 0.5 s after the coin's end
    EXPECT_FALSE(coin);
    ASSERT_TRUE(mana);
    EXPECT_TRUE(mana->isPlaying());
    StepFor(0.8f); // 2.4 s
    EXPECT_TRUE(mana);
    StepFor(0.2f); // 2.6 s
    EXPECT_FALSE(mana);
    EXPECT_EQ(SourcesOn(effects), 0u);
}

TEST_F(SoundManagerTest, AbsentClipAddsNoSource) {
    Launch("Boot");
    Service().PlaySoundEffect(nullptr, 0.5f);
    Service().PlaySoundEffect(Service().audioClip_Eat, 0.5f); // the scene left it unset
    Steps(1);
    EXPECT_EQ(SourcesOn(*Service().soundEffectSource), 0u);
    EXPECT_EQ(LastPlayedOn("Effects"), nullptr);
}

TEST_F(SoundManagerTest, PlayClipUsesTheSharedSourceAsAOneShot) {
    Launch("Boot");
    Service().PlayClip(clips.button, 0.25f);
    // The volume is set on the shared source itself and stays there after the call.
    EXPECT_FLOAT_EQ(Service().sound->volume, 0.25f);
    const engine::PlayedSound* played = LastPlayedOn("Sound");
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->clip, "Button");
    EXPECT_TRUE(played->oneShot);
}

// --- the one service -----------------------------------------------------------

TEST_F(SoundManagerTest, ServiceSurvivesLoadsWithItsSources) {
    Launch("Boot");
    Ref<SoundManager> service = &Service();
    Load("GamePlay");
    ASSERT_TRUE(service);
    EXPECT_EQ(&service->gameObject().scene(), &engine.persistentScene());
    EXPECT_TRUE(service->bgMusic);
    EXPECT_TRUE(service->sound);
    EXPECT_TRUE(service->soundEffectSource);
    // Asking for the instance returns the surviving service and does not create a second one.
    EXPECT_EQ(&SoundManager::Instance(), service.Get());
}

TEST_F(SoundManagerTest, LaterScenesCopyRemovesItselfAndTheFirstKeepsItsState) {
    engine.store().SetInt("sound", 1);
    engine.store().SetInt("music", 1);
    Launch("Boot");
    Ref<SoundManager> first = &Service();
    // The player turns the music back on; the copy must not undo it.
    first->bgMusic->mute = false;
    // The store is changed along with the source, as a real change of the setting would do. Sound
    // stays at 1, so the two mute states differ and a mix-up would show.
    engine.store().SetInt("music", 0);

    menuHoldsCopy = true;
    engine.LoadScene("MainMenu");
    // A single step, to catch the copy while it still exists. The search covers the active scene,
    // and the first service lives in the persistent one, so what it finds is the copy.
    Steps(1);
    Ref<SoundManager> copy = engine.activeScene().FindObjectOfType<SoundManager>();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.Get(), first.Get());
    Steps(1);

    EXPECT_FALSE(copy);
    EXPECT_EQ(engine.activeScene().FindObjectOfType<SoundManager>(true), nullptr);
    ASSERT_TRUE(first);
    EXPECT_EQ(SoundManager::_instance.Get(), first.Get());
    EXPECT_TRUE(first->sound->mute);
    EXPECT_FALSE(first->bgMusic->mute);
    // The menu music does start, but from the first service's own clip and not from the copy's.
    EXPECT_EQ(first->bgMusic->clip, clips.menu);
    EXPECT_EQ(AudioJournal::CountOf("CopyMenuMusic"), 0u);
    EXPECT_EQ(LastPlayedOn("CopyBgMusic"), nullptr);
}

TEST_F(SoundManagerTest, InstanceCreatesASilentServiceWhenNoSceneHoldsOne) {
    // No service has been built at this point, so the next line has to create one.
    engine.LoadSceneNow("GamePlay");
    SoundManager& created = SoundManager::Instance();
    EXPECT_EQ(created.gameObject().name, "SoundManager");
    EXPECT_EQ(&created.gameObject().scene(), &engine.persistentScene());
    EXPECT_EQ(&SoundManager::Instance(), &created);

    Steps(1); // its Start: no music source, no music
    created.PlaySoundEffect(created.audioClip_Coin, 0.5f);
    created.PlaySoundEffect(clips.coin, 0.5f); // even a real clip: no object to play it on
    created.PlayClip(clips.button, 0.5f);
    // Both music methods are called directly as well, because with no music source they must do
    // nothing and log no error.
    created.PlayMusicForCurrentScene();
    created.PlayRandomGameplayMusic();
    Load("MainMenu");

    EXPECT_TRUE(AudioJournal::Entries().empty());
    EXPECT_EQ(log.CountAtLevel(engine::LogLevel::Error), 0);
    Ref<SoundManager> kept = &created;
    Load("CutScene");
    EXPECT_TRUE(kept);
}

TEST_F(SoundManagerTest, ServiceWhoseSourcesAreGoneStaysSilent) {
    Launch("Boot");
    Ref<SoundManager> service = &Service();
    engine::Destroy(*service->soundEffectSource);
    engine::Destroy(service->bgMusic->gameObject());
    engine::Destroy(service->sound->gameObject());
    // Destruction is completed by this step; the references are expected to be empty after it.
    Steps(1);
    ASSERT_TRUE(service);
    EXPECT_FALSE(service->bgMusic);
    EXPECT_FALSE(service->sound);
    EXPECT_FALSE(service->soundEffectSource);
    // Emptied so that an entry found at the end could come only from a request made after the
    // sources were gone.
    AudioJournal::Clear();

    service->PlaySoundEffect(clips.coin, 0.5f);
    service->PlayClip(clips.button, 0.5f);
    Load("CutScene");
    Load("GamePlay");
    EXPECT_TRUE(AudioJournal::Entries().empty());
}

} // namespace
