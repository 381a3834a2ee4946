// The civilians in the real "GamePlay" scene: off until their root is switched
// on, then walking between the city's target points; talking to one shows its
// line on the speech panel and counts towards the visitors' task.
#include "scenes/gameplay_civilians.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/objects.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "game/inventory/speech_manager.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/game_manager.h"
#include "game/player/hero_player_script.h"
#include "game/player/item_script.h"
#include "game/tasks/task_manager.h"
#include "game/world/city_points_manager.h"
#include "game/world/civilian_controller.h"
#include "game/world/civilian_talk.h"
#include "game/world/day_night_manager.h"
#include "game/world/npc_manager.h"
#include "tests/scenes/gameplay_scene_fixture.h"

namespace {

using Corvane::CivilianController;

// Steps the real scene and watches the civilians walk, talk, go home and return. A test first
// calls Start, then NpcOn on the GameManager, which brings up the NPCManager; only then can it use
// the manager or expect movement. The helpers advance the engine in fixed steps until a scaled
// time or a condition is reached, while the game's singletons hold the state that the tests read
// and change. The task with the id below is finished by talking to two civilians.
constexpr int kVisitorsTask = 7;

class GameplayCiviliansTest : public GamePlaySceneFixture {
protected:
    // The base start comes first, because the switches are set on an instance that belongs to the
    // running game. Hunger and thirst are off so they cannot disturb runs of up to 90 seconds.
    void Start() {
        GamePlaySceneFixture::Start();
        Corvane::AdvancedGameManager::Instance->HungrinessActive = false;
        Corvane::AdvancedGameManager::Instance->ThirstActive = false;
    }
    // By scaled time, so a slowed or sped-up clock still runs the time asked.
    void RunFor(double seconds) {
        // The end is fixed once and the loop stops at the first step that reaches it, so a run may
        // last up to one step longer. The clock must not be paused, or the end would never come.
        const double until = engine::Time::time() + seconds;
        while (engine::Time::time() < until) engine_.Step(kDt);
    }
    // Tests the condition before each step, so one that already holds costs no time.
    bool RunUntil(const std::function<bool()>& condition, double limit) {
        const double until = engine::Time::time() + limit;
        while (!condition() && engine::Time::time() < until) engine_.Step(kDt);
        // Asked once more after the loop, so a condition met by the very last step still counts. A
        // condition with side effects must therefore stand being called twice in the same frame.
        return condition();
    }
    // Reached through the GameManager's reference, which also works while the root is switched
    // off.
    engine::GameObject& Npcs() { return *GameManager::Instance->Npcs; }
    std::vector<CivilianController*> Civilians() {
        std::vector<CivilianController*> found;
        // The true takes in inactive objects, which the first test needs because it looks before
        // the root is on.
        Npcs().GetComponentsInChildren(found, true);
        return found;
    }
    // Compares identity, not position: another transform at the same place is no target point.
    bool IsTargetPoint(const engine::Transform* point) {
        const auto& points = Corvane::CityPointsManager::Instance->TargetPoints;
        return std::any_of(points.begin(), points.end(), [&](const auto& p) { return p.Get() == point; });
    }
    static float DistanceToNearestDoor(const CivilianController& civilian) {
        // With no door in the list the result stays infinite, so a check for nearness fails
        // instead of passing by accident.
        float nearest = std::numeric_limits<float>::infinity();
        for (const auto& door : Corvane::CityPointsManager::Instance->Doors)
            if (door) nearest = std::min(nearest, glm::length(civilian.transform().position() - door->position()));
        return nearest;
    }
    // The scene's speech panel, on its HUD.
    Corvane::SpeechManager& EnsureSpeechPanel() {
        // An EXPECT, because the ASSERT macros can be used only in functions that return void.
        EXPECT_TRUE(Corvane::SpeechManager::instance);
        return *Corvane::SpeechManager::instance;
    }
    // Puts the player three units away along x and one up: for a civilian at (10, 0, 5) that is
    // (7, 1, 5). It is done once and does not follow a civilian who walks on.
    void StandBeside(CivilianController& civilian) {
        Corvane::HeroPlayerScript::Instance->transform().SetPosition(civilian.transform().position() +
                                                                     glm::vec3(-3, 1, 0));
    }
    // Errors and warnings of the civilians' own classes (the task list logs
    // its marker's name as an error by design).
    std::string CivilianProblems() const {
        // Empty means no problem. A line that names two of the sources is added twice, which does
        // not matter to a comparison with the empty string.
        std::string found;
        for (const auto& line : log_.Lines()) {
            if (line.level == engine::LogLevel::Info) continue;
            for (const char* source : {"CivilianController", "NPCManager", "CityPointsManager", "Animator", "NavMesh"})
                if (line.text.find(source) != std::string::npos) found += line.text + "\n";
        }
        return found;
    }

};

TEST_F(GameplayCiviliansTest, TheCiviliansWaitUnderTheirRootUntilItIsSwitchedOn) {
    Start();
    EXPECT_FALSE(Npcs().activeSelf());
    const std::vector<CivilianController*> civilians = Civilians();
    // Stops here if there are too few; the talking test takes the first two by index.
    ASSERT_GE(civilians.size(), 3u);
    // The manager has no instance yet; the next test finds one right after NpcOn.
    EXPECT_EQ(Corvane::NPCManager::Instance.Get(), nullptr);
    for (CivilianController* civilian : civilians) {
        EXPECT_EQ(civilian->gameObject().tag, "Item");
        const auto* item = civilian->GetComponent<Corvane::ItemScript>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->itemType, Corvane::ItemType::NPC);
        EXPECT_EQ(item->interactionType, Corvane::InteractionType::Talk);
        EXPECT_FALSE(civilian->Conversations.empty());
        const auto* animator = civilian->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(animator->HasParameter("Speed", engine::AnimatorParameterType::Float));
        EXPECT_TRUE(animator->HasParameter("Talk0", engine::AnimatorParameterType::Trigger));
        // Both talk triggers must exist with this type, since the last test counts how often they
        // fire.
        EXPECT_TRUE(animator->HasParameter("Talk1", engine::AnimatorParameterType::Trigger));
    }
}

TEST_F(GameplayCiviliansTest, SwitchedOnTheyWalkBetweenTheTargetPoints) {
    Start();
    GameManager::Instance->NpcOn();
    const std::vector<CivilianController*> civilians = Civilians();
    ASSERT_NE(Corvane::NPCManager::Instance.Get(), nullptr);
    // Equal counts show that the manager has taken in as many civilians as the root holds.
    EXPECT_EQ(Corvane::NPCManager::Instance->Civilians.size(), civilians.size());
    for (CivilianController* civilian : civilians)
        EXPECT_TRUE(civilian->agent && civilian->agent->isOnNavMesh()) << civilian->Name;

    // Each reaches a first target point and sets off for another.
    std::vector<int> arrivals(civilians.size(), 0);
    // Whether each had a path after the previous step. An arrival is the change from true to
    // false, so a civilian standing still for many steps is counted once.
    std::vector<bool> walking(civilians.size(), false);
    const double until = engine::Time::time() + 90;
    while (engine::Time::time() < until &&
           std::any_of(arrivals.begin(), arrivals.end(), [](int n) { return n < 2; })) {
        engine_.Step(kDt);
        for (std::size_t i = 0; i < civilians.size(); ++i) {
            const bool now = civilians[i]->hasPath;
            if (walking[i] && !now) {
                // Read in the step in which the path ended, while the target is still the point
                // just reached.
                const engine::Transform* point = civilians[i]->target.Get();
                EXPECT_TRUE(IsTargetPoint(point));
                EXPECT_LT(glm::length(civilians[i]->transform().position() - point->position()), 0.8f);
                ++arrivals[i];
            }
            // Stored after the comparison; set earlier, it would always equal the new value and no
            // arrival would be seen.
            walking[i] = now;
        }
    }
    for (std::size_t i = 0; i < civilians.size(); ++i)
        EXPECT_GE(arrivals[i], 2) << civilians[i]->Name << " did not walk from point to point";
    EXPECT_EQ(CivilianProblems(), "");
}

TEST_F(GameplayCiviliansTest, TalkingToOneShowsItsLineAndTwoTalksDoTheVisitorsTask) {
    // Tasks 1 to 6 done: the visitors' task is handed out.
    for (int id = 1; id < kVisitorsTask; ++id) engine_.store().SetInt("Task" + std::to_string(id), 1);
    // The scene starts only after the marks are stored, so that the task list finds them.
    Start();
    GameManager::Instance->NpcOn();
    Corvane::SpeechManager& speech = EnsureSpeechPanel();
    // The player uses nothing in its first 5.5 s.
    RunFor(6);
    Corvane::TaskItemRef task;
    for (const Corvane::TaskItemRef& entry : Corvane::TaskManager::Instance->Tasks)
        if (entry && entry->ID == kVisitorsTask) task = entry;
    ASSERT_TRUE(task);
    ASSERT_TRUE(task->isAssigned);
    ASSERT_EQ(task->ObjectiveName, "Talk");
    // Amount counts the talks still to come: 2 here, 1 after the first civilian.
    ASSERT_EQ(task->Amount, 2);

    const std::vector<CivilianController*> civilians = Civilians();
    CivilianController& first = *civilians[0];
    StandBeside(first);
    // Calls the interaction directly, with no player input involved.
    first.GetComponent<Corvane::ItemScript>()->Interact();
    EXPECT_TRUE(speech.Panel_Speech->activeSelf());
    EXPECT_EQ(speech.Text_Speaker->text, first.Name);
    EXPECT_EQ(speech.LastSpeakerObject.Get(), &first.gameObject());
    EXPECT_TRUE(first.agent->isStopped);
    RunFor(1.5);
    const auto& lines = first.Conversations;
    // Which line is chosen is left open, but the text must equal one of them in full, so a partly
    // shown line would fail.
    EXPECT_NE(std::find(lines.begin(), lines.end(), speech.Text_SpeechText->text), lines.end());
    EXPECT_EQ(task->Amount, 1);

    CivilianController& second = *civilians[1];
    StandBeside(second);
    second.GetComponent<Corvane::ItemScript>()->Interact();
    EXPECT_EQ(speech.Text_Speaker->text, second.Name);
    // The task's completion is awaited in the store for up to a second, because it need not be
    // written in the same step as the talk.
    ASSERT_TRUE(RunUntil([&] { return engine_.store().GetInt("Task" + std::to_string(kVisitorsTask)) == 1; }, 1));
    EXPECT_TRUE(task->isDone);
}

TEST_F(GameplayCiviliansTest, AtNightTheyAllGoInThroughTheHomeDoorsAndComeOutInTheMorning) {
    Start();
    GameManager::Instance->NpcOn();
    RunFor(1);
    // The clock counts seconds since midnight, so this is 75600, or 21:00.
    Corvane::DayNightManager::Instance->time = 21 * 3600;
    // Taken once and kept: the civilians are switched off at the doors, not destroyed, so the same
    // pointers serve again in the morning.
    const std::vector<CivilianController*> civilians = Civilians();
    // Sent home while every one of them still waits out its first pause.
    Corvane::NPCManager::Instance->CheckTimeAndDecide();
    ASSERT_TRUE(Corvane::NPCManager::Instance->SendEveryoneToHome);
    // Each goes in where it stands at the moment it disappears: that must be a door.
    std::vector<bool> gone(civilians.size(), false);
    // The condition also does the measuring. RunUntil calls it before every step, so each
    // civilian's place is read within a step of its disappearance.
    ASSERT_TRUE(RunUntil(
        [&] {
            for (std::size_t i = 0; i < civilians.size(); ++i) {
                if (gone[i] || civilians[i]->gameObject().activeSelf()) continue;
                // Marks the civilian as measured, so later calls, including the extra one after
                // the loop, do not check it again.
                gone[i] = true;
                EXPECT_LT(DistanceToNearestDoor(*civilians[i]), 1.5f) << civilians[i]->gameObject().name;
            }
            return std::none_of(civilians.begin(), civilians.end(),
                                [](CivilianController* c) { return c->gameObject().activeSelf(); });
        },
        90))
        << "every civilian reaches its door";

    Corvane::DayNightManager::Instance->Sleep();
    // The return is awaited, not expected at once: the manager may take up to 10.5 seconds after
    // the sleep to call off the night.
    ASSERT_TRUE(RunUntil([&] { return !Corvane::NPCManager::Instance->SendEveryoneToHome; }, 10.5));
    for (CivilianController* civilian : civilians) {
        EXPECT_TRUE(civilian->gameObject().activeSelf());
        // Being visible is not enough: a civilian still marked as going home would not have
        // returned to its day.
        EXPECT_FALSE(civilian->isGoingHome);
    }
    EXPECT_EQ(CivilianProblems(), "");
}

TEST_F(GameplayCiviliansTest, TheSeamTalksToACivilianOfTheScene) {
    Start();
    GameManager::Instance->NpcOn();
    Corvane::SpeechManager& speech = EnsureSpeechPanel();
    RunFor(1);
    CivilianController& civilian = *Civilians().back();
    StandBeside(civilian);
    // Goes through the free function instead of the item's Interact, and must open the same panel
    // with the same name.
    Corvane::SpeakWithCivilian(civilian.gameObject());
    EXPECT_TRUE(speech.Panel_Speech->activeSelf());
    EXPECT_EQ(speech.Text_Speaker->text, civilian.Name);
    // Either animation may be picked, but only one and only once: the counts are 1 and 0 or 0 and
    // 1.
    EXPECT_EQ(civilian.GetComponent<engine::Animator>()->TriggerCount("Talk0") +
                  civilian.GetComponent<engine::Animator>()->TriggerCount("Talk1"),
              1);
}

} // namespace
