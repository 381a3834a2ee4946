/*
 * Checks which tool model the player's hands show and which stroke and sound they start for an
 * interaction, including delayed switches, hiding and missing scene data. Loading runs Build,
 * which makes the sound hub, the hands and three hidden models, then lets prepare_ break something
 * before the first frame. Tests then call the rotator directly and read the models, their
 * animations, the audio journal and the log. The journal is static and is cleared for each test,
 * so its counts start from zero.
 */
#include "game/player/fps_hand_rotator.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/core/enums.h"
#include "game/hud/audio_manager.h"

namespace Corvane {
namespace {

// A binary fraction, so waits and clip ends land exactly on frames.
constexpr float kDt = 0.125f;
// Four frames of kDt.
constexpr float kStrokeSeconds = 0.5f;
// Eight frames, twice the stroke, so a test can tell whether sound and stroke restart
// independently.
constexpr float kToolSoundSeconds = 1.0f;

// Counts how often a model was shown and hidden.
class SwitchCounter final : public engine::Behaviour {
public:
    int shown = 0;
    int hidden = 0;
    void OnEnable() override { ++shown; }
    void OnDisable() override { ++hidden; }
};

// Handles to what Build made. They are references that turn empty when their object is destroyed,
// so a test can go on using them after it has removed something.
struct HandsScene {
    engine::Ref<FPSHandRotator> hands;
    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::GameObject> wrench;
    engine::Ref<engine::GameObject> hammer;
    engine::Ref<engine::GameObject> broom;
    engine::Ref<AudioManager> sounds;
};

// The player's hands with the three tool models, each with its work stroke,
// and the effect-sound hub they ask for the tool sounds.
class FPSHandRotatorTest : public ::testing::Test {
protected:
    // The journal outlives a single test and has to be emptied first. The scene is only registered
    // here; Build runs when Load asks for it, which leaves the test time to set prepare_.
    FPSHandRotatorTest() {
        engine::AudioJournal::Clear();
        engine_.scenes().Add("Hands", [this](engine::Scene& scene) { Build(scene); });
    }

    void Load() {
        engine_.LoadSceneNow("Hands");
        // One frame after loading, so that the components have woken and started before a test
        // calls them.
        engine_.Step(kDt);
    }
    void Frames(int count) {
        for (int n = 0; n < count; ++n) engine_.Step(kDt);
    }

    FPSHandRotator& hands() { return *scene_.hands; }
    static engine::Animation& StrokeOf(engine::GameObject& model) { return *model.GetComponent<engine::Animation>(); }
    static SwitchCounter& CounterOf(engine::GameObject& model) { return *model.GetComponent<SwitchCounter>(); }
    // Which models are shown, as "wrench hammer broom" flags.
    std::vector<bool> Shown() {
        // Reads each model's own flag, which hiding the parent does not change. A false therefore
        // means that the model itself was switched off.
        return {scene_.wrench->activeSelf(), scene_.hammer->activeSelf(), scene_.broom->activeSelf()};
    }

    // Members are destroyed in reverse order: the handles go before the engine they point into,
    // and the log outlasts the engine and can still take what it reports on the way down.
    engine::CapturingLogSink log_;
    engine::Engine engine_;
    std::function<void(HandsScene&)> prepare_;
    HandsScene scene_;

private:
    void Build(engine::Scene& scene) {
        // Drops the handles of an earlier load before the new ones are filled in.
        scene_ = {};
        engine::GameObject& effects = scene.CreateObject("Effects");
        effects.AddComponent<engine::AudioSource>();
        auto& sounds = effects.AddComponent<AudioManager>();
        sounds.audioClip_Cleaning = engine::MakeAudioClip("Cleaning", kToolSoundSeconds);
        sounds.audioClip_Reparing = engine::MakeAudioClip("Repairing", kToolSoundSeconds);
        sounds.audioClip_Building = engine::MakeAudioClip("Building", kToolSoundSeconds);
        scene_.sounds = &sounds;

        engine::GameObject& player = scene.CreateObject("Player");
        auto& hands = player.AddComponent<FPSHandRotator>();
        engine::GameObject& parent = scene.CreateObject("FPSHands", &player.transform());
        // Makes a hidden tool model under the hands' parent, with a stroke named after it, such as
        // WrenchStroke, and a counter for its switches.
        auto model = [&](const char* name) -> engine::GameObject& {
            engine::GameObject& object = scene.CreateObject(name, &parent.transform());
            object.AddComponent<engine::Animation>().clip =
                engine::MakeAnimationClip(std::string(name) + "Stroke", kStrokeSeconds);
            object.AddComponent<SwitchCounter>();
            object.SetActive(false);
            return object;
        };
        hands.Hands_Parent = &parent;
        hands.Wrench = &model("Wrench");
        hands.Hammer = &model("Hammer");
        hands.Broom = &model("Broom");
        scene_.hands = &hands;
        scene_.parent = &parent;
        scene_.wrench = hands.Wrench;
        scene_.hammer = hands.Hammer;
        scene_.broom = hands.Broom;
        // Comes last, when the rotator already holds its references, so that a test can clear any
        // of them or destroy what they point to.
        if (prepare_) prepare_(scene_);
    }
};

TEST_F(FPSHandRotatorTest, EveryLoadStartsEmptyHandedWithNoModelShown) {
    Load();
    EXPECT_EQ(FPSHandRotator::Instance.Get(), &hands());
    EXPECT_EQ(hands().Current_HandType, Hand_Type::Free);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

struct SwitchCase {
    std::string name;
    Hand_Type from;
    Hand_Type to;
    // In the order that Shown returns them.
    std::vector<bool> shown; // wrench, hammer, broom
};
// GoogleTest finds this by the type's namespace and prints the case name in place of the raw bytes
// of the struct.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class FPSHandSwitchTest : public FPSHandRotatorTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(FPSHandSwitchTest, ShowsTheModelOfTheToolInHandOnly) {
    Load();
    // Puts the first tool in the hand, so that the second switch has a model to hide as well as
    // one to show.
    hands().Switch_Hand(GetParam().from);

    hands().Switch_Hand(GetParam().to);

    EXPECT_EQ(hands().Current_HandType, GetParam().to);
    EXPECT_EQ(Shown(), GetParam().shown);
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Error), 0);
}

// Free and Any have no model, so switching to either leaves all three hidden.
INSTANTIATE_TEST_SUITE_P(
    Tools, FPSHandSwitchTest,
    ::testing::Values(SwitchCase{"FreeToWrench", Hand_Type::Free, Hand_Type::Repair, {true, false, false}},
                      SwitchCase{"FreeToHammer", Hand_Type::Free, Hand_Type::Build, {false, true, false}},
                      SwitchCase{"FreeToBroom", Hand_Type::Free, Hand_Type::Clean, {false, false, true}},
                      SwitchCase{"WrenchToBroom", Hand_Type::Repair, Hand_Type::Clean, {false, false, true}},
                      SwitchCase{"HammerToFree", Hand_Type::Build, Hand_Type::Free, {false, false, false}},
                      SwitchCase{"BroomToAny", Hand_Type::Clean, Hand_Type::Any, {false, false, false}}),
    [](const auto& info) { return info.param.name; });

TEST_F(FPSHandRotatorTest, PickingTheToolInHandTouchesNoModel) {
    Load();
    hands().Switch_Hand(Hand_Type::Build);
    scene_.wrench->SetActive(true); // shown by something else; not the rotator's business now
    // Building the scene and the first switch may already have counted, so the counters are
    // compared with a reading taken here and not with zero.
    const int hammerShown = CounterOf(*scene_.hammer).shown;
    const int wrenchHidden = CounterOf(*scene_.wrench).hidden;

    hands().Switch_Hand(Hand_Type::Build);

    EXPECT_EQ(hands().Current_HandType, Hand_Type::Build);
    EXPECT_TRUE(scene_.wrench->activeSelf());
    // The flags alone would miss a model that was hidden and shown again within the call; the
    // counters would not.
    EXPECT_EQ(CounterOf(*scene_.hammer).shown, hammerShown);
    EXPECT_EQ(CounterOf(*scene_.wrench).hidden, wrenchHidden);
}

struct AnimateCase {
    std::string name;
    Hand_Type tool;
    InteractionType interaction;
    // Compared with the model's object name, so it has to be spelled as in Build.
    const char* stroke; // the model whose stroke plays, or none
    const char* sound;  // the tool sound asked for, or none
};
void PrintTo(const AnimateCase& c, std::ostream* os) { *os << c.name; }

class FPSHandAnimateTest : public FPSHandRotatorTest, public ::testing::WithParamInterface<AnimateCase> {};

TEST_P(FPSHandAnimateTest, OnlyTheToolThatSuitsTheInteractionWorks) {
    const AnimateCase& c = GetParam();
    Load();
    hands().Switch_Hand(c.tool);

    hands().AnimateHand(c.interaction);

    for (engine::GameObject* model : {scene_.wrench.Get(), scene_.hammer.Get(), scene_.broom.Get()}) {
        // The null check comes first, because comparing a string with a null pointer is not
        // allowed.
        const bool expected = c.stroke && model->name == c.stroke;
        EXPECT_EQ(StrokeOf(*model).isPlaying(), expected) << model->name;
        // The play count also catches a stroke that was started twice in one call, which isPlaying
        // cannot show.
        EXPECT_EQ(StrokeOf(*model).PlayCount(), expected ? 1 : 0) << model->name;
    }
    const auto& played = engine::AudioJournal::Entries();
    if (c.sound) {
        // Stops the test here if nothing was played, since the next line reads the first entry.
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].clip, c.sound);
    } else {
        EXPECT_TRUE(played.empty());
    }
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Error), 0);
}

using IT = InteractionType;
// Wrench and hammer work for their own interaction and for None, while the broom works for Clean
// alone. Empty hands and Any do nothing, even for None.
INSTANTIATE_TEST_SUITE_P(
    Table, FPSHandAnimateTest,
    ::testing::Values(AnimateCase{"WrenchRepair", Hand_Type::Repair, IT::Repair, "Wrench", "Repairing"},
                      AnimateCase{"WrenchNone", Hand_Type::Repair, IT::None, "Wrench", "Repairing"},
                      AnimateCase{"WrenchClean", Hand_Type::Repair, IT::Clean, nullptr, nullptr},
                      AnimateCase{"WrenchBuild", Hand_Type::Repair, IT::Build, nullptr, nullptr},
                      AnimateCase{"BroomClean", Hand_Type::Clean, IT::Clean, "Broom", "Cleaning"},
                      AnimateCase{"BroomNone", Hand_Type::Clean, IT::None, nullptr, nullptr},
                      AnimateCase{"BroomRepair", Hand_Type::Clean, IT::Repair, nullptr, nullptr},
                      AnimateCase{"HammerNone", Hand_Type::Build, IT::None, "Hammer", "Building"},
                      AnimateCase{"HammerBuild", Hand_Type::Build, IT::Build, "Hammer", "Building"},
                      AnimateCase{"HammerRepair", Hand_Type::Build, IT::Repair, nullptr, nullptr},
                      AnimateCase{"FreeNone", Hand_Type::Free, IT::None, nullptr, nullptr},
                      AnimateCase{"FreeClean", Hand_Type::Free, IT::Clean, nullptr, nullptr},
                      AnimateCase{"AnyNone", Hand_Type::Any, IT::None, nullptr, nullptr}),
    [](const auto& info) { return info.param.name; });

// The interaction loop asks on every fill step: a stroke and a sound already
// under way are left to finish, then start over.
TEST_F(FPSHandRotatorTest, WorkRepeatedEveryFrameRestartsStrokeAndSoundOnlyOnceTheyEnd) {
    Load();
    hands().Switch_Hand(Hand_Type::Clean);

    // Sixteen frames of 0.125 s make 2 s. The stroke starts in frames 0, 4, 8 and 12, the sound in
    // frames 0 and 8. Restarting on each call would give 16 of both.
    for (int frame = 0; frame < 16; ++frame) {
        hands().AnimateHand(InteractionType::Clean);
        Frames(1);
    }

    EXPECT_EQ(StrokeOf(*scene_.broom).PlayCount(), 4) << "a 0.5 s stroke over 2 s";
    EXPECT_EQ(engine::AudioJournal::CountOf("Cleaning"), 2u) << "a 1 s sound over 2 s";
}

TEST_F(FPSHandRotatorTest, ADelayedSwitchHappensAfterItsScaledDelayEvenIfTheToolChangedMeanwhile) {
    Load();
    hands().Switch_Hand(Hand_Type::Build);

    // 1.5 s are 12 frames. Four pass before the tool changes, the 20 frames at time scale 0 do not
    // count, and seven more make 11, or 1.375 s. The twelfth brings the switch.
    hands().Switch_Hand_InTime(Hand_Type::Free, 1.5f);
    Frames(4);
    // A direct switch does not cancel the pending one, which still empties the hand when its time
    // comes.
    hands().Switch_Hand(Hand_Type::Clean);
    engine::Time::SetTimeScale(0);
    Frames(20);
    // The scale has to go back to 1, or the remaining delay would not run down.
    engine::Time::SetTimeScale(1);
    Frames(7);
    EXPECT_EQ(hands().Current_HandType, Hand_Type::Clean) << "1.375 s of scaled time";

    Frames(1);
    EXPECT_EQ(hands().Current_HandType, Hand_Type::Free);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(FPSHandRotatorTest, HidingTheHandsEmptiesThemAndShowingBringsBackOnlyTheParent) {
    Load();
    hands().Switch_Hand(Hand_Type::Repair);

    hands().Hide_HandParent();
    // Hiding also puts the tool away, so there is nothing for a later show to bring back.
    EXPECT_EQ(hands().Current_HandType, Hand_Type::Free);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(scene_.parent->activeSelf());

    hands().Show_HandParent();
    EXPECT_TRUE(scene_.parent->activeSelf());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    // The parent is visible again but the hand is still Free, so even the fitting interaction
    // starts no stroke.
    hands().AnimateHand(InteractionType::Repair);
    EXPECT_EQ(StrokeOf(*scene_.wrench).PlayCount(), 0) << "empty hands do not work";
}

struct FaultCase {
    std::string name;
    std::function<void(HandsScene&)> breakScene; // before anything wakes up
    Hand_Type tool;
    InteractionType interaction;
    // The full message, with the rotator's prefix.
    const char* error;
    const char* sound; // still asked for, or none
};
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class FPSHandFaultTest : public FPSHandRotatorTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FPSHandFaultTest, MissingSceneDataIsLoggedAndTheRestStillWorks) {
    const FaultCase& c = GetParam();
    // Has to be set before Load, because Build calls it.
    prepare_ = c.breakScene;
    Load();

    hands().Switch_Hand(c.tool);
    hands().AnimateHand(c.interaction);

    // The tool counts as being in the hand even if its model, animation or clip is missing.
    EXPECT_EQ(hands().Current_HandType, c.tool);
    // Asks only that the message appears; two calls run into the gap, and how often they report it
    // is left open.
    EXPECT_TRUE(log_.Contains(c.error)) << c.error;
    EXPECT_EQ(engine::AudioJournal::CountOf(c.sound ? c.sound : ""), c.sound ? 1u : 0u);
}

// The first three cases lose the model or its stroke but still ask for the tool sound. In the last
// one the hub is gone, so no sound can be heard.
INSTANTIATE_TEST_SUITE_P(
    Faults, FPSHandFaultTest,
    ::testing::Values(
        FaultCase{"NoWrench", [](HandsScene& s) { s.hands->Wrench.Reset(); }, Hand_Type::Repair, IT::Repair,
                  "FPSHandRotator: Wrench is missing", "Repairing"},
        FaultCase{"NoHammerAnimation",
                  [](HandsScene& s) { engine::Destroy(*s.hammer->GetComponent<engine::Animation>()); },
                  Hand_Type::Build, IT::Build, "FPSHandRotator: the Animation of Hammer is missing", "Building"},
        FaultCase{"NoBroomClip", [](HandsScene& s) { s.broom->GetComponent<engine::Animation>()->clip = nullptr; },
                  Hand_Type::Clean, IT::Clean, "FPSHandRotator: the clip of Broom is missing", "Cleaning"},
        FaultCase{"NoSoundHub", [](HandsScene& s) { engine::Destroy(s.sounds->gameObject()); }, Hand_Type::Repair,
                  IT::None, "FPSHandRotator: the AudioManager is missing", nullptr}),
    [](const auto& info) { return info.param.name; });

TEST_F(FPSHandRotatorTest, AModelDestroyedLaterReadsAsMissing) {
    Load();
    engine::Destroy(*scene_.hammer);
    // Destruction takes effect with the frame, after which the rotator's own reference reads as
    // empty.
    Frames(1);
    ASSERT_FALSE(hands().Hammer);

    hands().Switch_Hand(Hand_Type::Build);
    hands().AnimateHand(InteractionType::Build);
    // Hiding goes over the tool models as well, so it too has to get past the destroyed one and
    // still hide the parent.
    hands().Hide_HandParent();

    EXPECT_EQ(hands().Current_HandType, Hand_Type::Free);
    EXPECT_GE(log_.Count("FPSHandRotator: Hammer is missing"), 1);
    // The sound does not depend on the model and is played all the same.
    EXPECT_EQ(engine::AudioJournal::CountOf("Building"), 1u);
    EXPECT_FALSE(scene_.parent->activeSelf());
}

TEST_F(FPSHandRotatorTest, NoHandsParentIsLogged) {
    prepare_ = [](HandsScene& s) { s.hands->Hands_Parent.Reset(); };
    Load();

    hands().Show_HandParent();
    hands().Hide_HandParent();

    // One message for each of the two calls, so this error is not limited to a single report.
    EXPECT_EQ(log_.Count("FPSHandRotator: Hands_Parent is missing"), 2);
}

} // namespace
} // namespace Corvane
