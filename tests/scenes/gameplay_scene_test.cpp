/*
 * Builds the registered GamePlay scene in a real engine and checks both its wiring and its play.
 * Tests that only load the scene look at what building leaves behind; those that call Start also
 * see what the first frame does, and some step on for seconds of play. Input comes either from
 * Click, which goes to the Button component, or from pointer calls on the event system, which work
 * once the loading cover has gone. Much of the state is reached through the Instance pointers of
 * the game's managers, which a scene load replaces, so they have to be read again after one.
 */
#include "scenes/gameplay_scene.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/ui/reference_rect.h"
#include "engine/application.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/ui/ui_tree.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/render_settings.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/enums.h"
#include "game/hud/audio_manager.h"
#include "game/hud/game_canvas.h"
#include "game/hud/settings_manager.h"
#include "game/hud/sound_manager.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/camera_script.h"
#include "game/player/first_person_controller.h"
#include "game/player/fps_hand_rotator.h"
#include "game/player/game_manager.h"
#include "game/player/hero_player_script.h"
#include "game/player/simple_joystick.h"
#include "game/player/touchpad.h"
#include "scenes/scene_list.h"

namespace {

using Corvane::AdvancedGameManager;
using Corvane::GameCanvas;
using Corvane::HeroPlayerScript;
using engine::GameObject;

// Fifty frames make one second, which is how the frame counts below turn into time: 100 frames are
// 2 s and 500 are 10 s.
constexpr float kDt = 0.02f;
// The scene opens under its loading cover, which takes the pointer for 3 s.
constexpr double kPastTheLoadingCover = 3.1;

// Each test gets a new engine and log from googletest's fresh fixture object. What lives outside
// those two, such as the audio journal and the event system, has to be cleared by hand.
class GamePlaySceneTest : public ::testing::Test {
protected:
    GamePlaySceneTest() {
        // The journal is shared by the whole process, so without this the tests that expect a
        // sound exactly once would also count the plays of earlier tests.
        engine::AudioJournal::Clear();
        RegisterScenes(engine_.scenes());
    }

    // Builds the scene and runs its first frame, so every Start has run.
    void Start() {
        // LoadSceneNow has the scene in place when it returns, but no frame has run yet. Tests
        // that check wiring stop at this call; the step adds what the objects do on their first
        // frame.
        engine_.LoadSceneNow("GamePlay");
        engine_.Step(kDt);
    }

    // The position of the object in its scene's creation order.
    static std::ptrdiff_t CreationIndex(const GameObject& object) {
        const auto& objects = object.scene().objects();
        // An object that is not in the list gives the list's size, since the search then ends at
        // end(). Both objects compared below come from the scene they are asked about, so that
        // does not arise.
        const auto found = std::find_if(objects.begin(), objects.end(),
                                        [&](const auto& candidate) { return candidate.get() == &object; });
        return found - objects.begin();
    }

    std::vector<SoundManager*> SoundServices() {
        std::vector<SoundManager*> services;
        // Looks in both scenes because the service lives in the persistent one, while a second
        // copy made by a reload could sit in either.
        for (engine::Scene* scene : {&engine_.activeScene(), &engine_.persistentScene()})
            for (const auto& object : scene->objects()) object->GetComponents(services);
        return services;
    }

    GameCanvas& hud() { return *GameCanvas::Instance; }

    // Presses the button on the active object of that name, as the runner's `click` does.
    bool Click(const char* name) {
        // FindActive passes over hidden objects, so a button on a closed panel counts as missing
        // and gives false. The press goes to the component and not through the pointer, which lets
        // tests use it while the loading cover still takes the pointer.
        GameObject* object = engine_.FindActive(name);
        if (!object || !object->GetComponent<engine::Button>()) return false;
        return object->GetComponent<engine::Button>()->Click();
    }

    engine::CapturingLogSink log_; // before the engine, so it hears everything
    engine::Engine engine_;
};

TEST_F(GamePlaySceneTest, IsFoundByNameAfterTheFrontEndWhoseBootSceneHoldsBuildIndexZero) {
    const engine::SceneRegistry::Entry* boot = engine_.scenes().Find(0);
    ASSERT_NE(boot, nullptr);
    EXPECT_EQ(boot->name, "Boot");
    const engine::SceneRegistry::Entry* entry = engine_.scenes().Find("GamePlay");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->buildIndex, 4);
    // Looking the scene up by its own index must lead to the very same entry, which also shows
    // that no other scene answers to that index first.
    EXPECT_EQ(engine_.scenes().Find(entry->buildIndex), entry);
}

TEST_F(GamePlaySceneTest, BuildsAndPlaysTenSecondsWithoutWarningsOrErrors) {
    Start();
    for (int frame = 0; frame < 500; ++frame) engine_.Step(kDt);
    // The log has been listening since before the engine existed, so lines written while the scene
    // was being built count as well. Each line that is not plain information fails on its own and
    // shows its text.
    for (const engine::LogLine& line : log_.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

TEST_F(GamePlaySceneTest, TheHeroIsCreatedBeforeTheEconomyManagerWhichReadsItsHealth) {
    // No frame is stepped here: the manager must have its value as soon as loading is done, which
    // makes the order of creation matter. If the manager were created first, there would be no
    // hero to read from yet.
    engine_.LoadSceneNow("GamePlay");
    ASSERT_TRUE(HeroPlayerScript::Instance);
    ASSERT_TRUE(AdvancedGameManager::Instance);
    EXPECT_LT(CreationIndex(HeroPlayerScript::Instance->gameObject()),
              CreationIndex(AdvancedGameManager::Instance->gameObject()));
    // PlayerValues starts at 0: 100 can only come from the hero.
    EXPECT_EQ(AdvancedGameManager::Instance->playerValues.Health, 100);
}

TEST_F(GamePlaySceneTest, ThePlayerRigCarriesItsBodyMovementCameraAndHands) {
    engine_.LoadSceneNow("GamePlay");
    const HeroPlayerScript& hero = *HeroPlayerScript::Instance;
    const GameObject& player = hero.gameObject();
    EXPECT_EQ(player.name, "Player");
    EXPECT_EQ(player.tag, "Player");
    EXPECT_EQ(player.layer, engine::LayerMask::NameToLayer("Player"));

    // The asserts on references come before the lines that follow them, so a missing link ends the
    // test with a message instead of a null dereference.
    ASSERT_TRUE(hero.characterController);
    // Comparing addresses shows that the hero's field points at the component on its own object,
    // and not at one of the same type elsewhere in the scene.
    EXPECT_EQ(hero.characterController.Get(), player.GetComponent<engine::CharacterController>());
    ASSERT_TRUE(hero.CapsuleCollider);
    EXPECT_EQ(hero.CapsuleCollider.Get(), player.GetComponent<engine::CapsuleCollider>());
    EXPECT_FALSE(hero.CapsuleCollider->isTrigger);
    const auto* body = player.GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic);

    const Corvane::FirstPersonController* controller = hero.firstPersonController.Get();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller, player.GetComponent<Corvane::FirstPersonController>());
    EXPECT_FALSE(engine::LayerMask::Contains(controller->GroundLayers, player.layer))
        << "the ground check must not find the player itself";
    EXPECT_TRUE(engine::LayerMask::Contains(controller->GroundLayers, engine::LayerMask::NameToLayer("Ground")));
    ASSERT_TRUE(controller->audioSourceWalk);
    EXPECT_EQ(&controller->audioSourceWalk->gameObject(), &player);
    EXPECT_TRUE(controller->audioSourceWalk->clip);

    ASSERT_TRUE(hero.MainCamera);
    const GameObject& camera = *hero.MainCamera;
    EXPECT_EQ(camera.name, "Main Camera");
    EXPECT_EQ(camera.tag, "MainCamera");
    // As a child of the player the camera goes where the body goes and turns with it.
    EXPECT_EQ(camera.transform().parent(), &player.transform());
    EXPECT_NE(camera.GetComponent<engine::Camera>(), nullptr);
    EXPECT_NE(camera.GetComponent<Corvane::CameraScript>(), nullptr);
    EXPECT_EQ(controller->Camera.Get(), &camera);

    // The hands ride on the camera so they follow the view's pitch.
    ASSERT_TRUE(hero.FPSHands);
    EXPECT_EQ(hero.FPSHands->transform().parent(), &camera.transform());
    ASSERT_TRUE(controller->animation_Hand);
    // The controller's animation has to sit on the same object that the hero knows as its hands;
    // two separate links are set when the scene is built, and they must agree.
    EXPECT_EQ(&controller->animation_Hand->gameObject(), hero.FPSHands.Get());
    EXPECT_TRUE(controller->animation_Hand->clip);
}

TEST_F(GamePlaySceneTest, TheHandsHoldTheThreeToolsEachWithItsWorkClipAndStartEmpty) {
    Start();
    const Corvane::FPSHandRotator* rotator = Corvane::FPSHandRotator::Instance.Get();
    ASSERT_NE(rotator, nullptr);
    EXPECT_EQ(rotator->Hands_Parent.Get(), HeroPlayerScript::Instance->FPSHands.Get());
    EXPECT_EQ(rotator->Current_HandType, Corvane::Hand_Type::Free);
    // The name stands beside the model so that a null model can still be reported by name through
    // SCOPED_TRACE.
    const struct {
        const char* name;
        const GameObject* model;
    } tools[] = {{"Wrench", rotator->Wrench.Get()}, {"Hammer", rotator->Hammer.Get()}, {"Broom", rotator->Broom.Get()}};
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool.name);
        ASSERT_NE(tool.model, nullptr);
        EXPECT_EQ(tool.model->name, tool.name);
        // The tools may sit at any depth below the hands, unlike the hands themselves, which must
        // be direct children of the camera.
        EXPECT_TRUE(tool.model->transform().IsChildOf(rotator->Hands_Parent->transform()));
        EXPECT_FALSE(tool.model->activeSelf());
        const auto* animation = tool.model->GetComponent<engine::Animation>();
        ASSERT_NE(animation, nullptr);
        ASSERT_TRUE(animation->clip);
        // A clip of length 0 would count as set and yet show no movement, so the length is checked
        // besides the reference.
        EXPECT_GT(animation->clip->length, 0);
    }
}

TEST_F(GamePlaySceneTest, PickingEachToolShowsItsModelAndWorksItsAnimation) {
    Start();
    Corvane::FPSHandRotator& rotator = *Corvane::FPSHandRotator::Instance;
    // Pairs the tool in the hand with the kind of work that drives it. The two enums are separate
    // types, so the match between them is spelled out here.
    const struct {
        Corvane::Hand_Type hand;
        Corvane::InteractionType work;
        const GameObject* model;
    } tools[] = {{Corvane::Hand_Type::Repair, Corvane::InteractionType::Repair, rotator.Wrench.Get()},
                 {Corvane::Hand_Type::Build, Corvane::InteractionType::Build, rotator.Hammer.Get()},
                 {Corvane::Hand_Type::Clean, Corvane::InteractionType::Clean, rotator.Broom.Get()}};
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool.model->name);
        rotator.Switch_Hand(tool.hand);
        // Checked in the hierarchy and not just on the model itself, since a shown tool under a
        // hidden parent would still not be seen.
        EXPECT_TRUE(tool.model->activeInHierarchy());
        rotator.AnimateHand(tool.work);
        // Asked before the frame is stepped, so the answer is about the call just made and not
        // about a clip that may have run on or ended.
        EXPECT_TRUE(tool.model->GetComponent<engine::Animation>()->isPlaying());
        engine_.Step(kDt);
    }
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Error), 0);
    // The journal knows a sound by its clip's name. Exactly one play means that neither the switch
    // of tools nor the other two kinds of work sounded this clip again.
    EXPECT_EQ(engine::AudioJournal::CountOf("audioClip_Reparing"), 1u) << "the wrench's work is heard";
}

TEST_F(GamePlaySceneTest, TheEffectSoundHubHasItsSourceAndAClipForEveryEffect) {
    Start();
    const Corvane::AudioManager* hub = Corvane::AudioManager::Instance.Get();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->gameObject().name, "AudioManager");
    ASSERT_TRUE(hub->audioSource);
    EXPECT_EQ(&hub->audioSource->gameObject(), &hub->gameObject());
    // The second member is a reference to the hub's own field, so the table copies nothing and
    // reads what the hub holds now.
    const struct {
        const char* field;
        const engine::AudioClipRef& clip;
    } clips[] = {
        {"audioClip_Cleaning", hub->audioClip_Cleaning},
        {"audioClip_Reparing", hub->audioClip_Reparing},
        {"audioClip_Building", hub->audioClip_Building},
        {"Audio_PressAndHoldMaintainDone", hub->Audio_PressAndHoldMaintainDone},
        {"Audio_Jump", hub->Audio_Jump},
        {"Audio_Cabinet_Open", hub->Audio_Cabinet_Open},
        {"Audio_Drawer_Open", hub->Audio_Drawer_Open},
        {"Door_Wooden_Open", hub->Door_Wooden_Open},
        {"Audio_Breathing", hub->Audio_Breathing},
        {"Door_Close", hub->Door_Close},
        {"Note_Reading", hub->Note_Reading},
        {"Item_Close", hub->Item_Close},
        {"Door_UnLock", hub->Door_UnLock},
        {"Item_Grab", hub->Item_Grab},
        {"Door_TryOpen", hub->Door_TryOpen},
    };
    for (const auto& entry : clips) {
        SCOPED_TRACE(entry.field);
        ASSERT_TRUE(entry.clip);
        // Clips carry the name of their field, and the journal counts by that name: a test that
        // asks for Audio_Jump depends on this match.
        EXPECT_EQ(entry.clip->name, entry.field);
        EXPECT_GT(entry.clip->length, 0);
    }
    // This field is a list, so it does not fit the table above. The check for emptiness is needed
    // because the loop below would pass without testing anything on an empty list.
    ASSERT_FALSE(hub->audioClip_PaperCrease.empty());
    for (const auto& clip : hub->audioClip_PaperCrease) EXPECT_TRUE(clip);
}

TEST_F(GamePlaySceneTest, ThePlayerStandsOnTheGroundAndAWallStandsAheadOfIt) {
    Start();
    const Corvane::FirstPersonController& controller = *Corvane::FirstPersonController::Instance;
    const engine::Transform& body = HeroPlayerScript::Instance->transform();
    // Two seconds to come to rest, then two more to show that the rest is stable. Sinking or
    // trembling would make the height differ between the two readings.
    for (int frame = 0; frame < 100; ++frame) engine_.Step(kDt);
    const float standing = body.position().y;
    for (int frame = 0; frame < 100; ++frame) engine_.Step(kDt);
    EXPECT_TRUE(controller.Grounded);
    EXPECT_FLOAT_EQ(body.position().y, standing);
    EXPECT_NEAR(standing, 0, 0.1) << "the feet on the ground's top";

    // The view opens along heading 90, +x, onto a wall.
    const engine::Transform& eyes = HeroPlayerScript::Instance->MainCamera->transform();
    engine::RaycastHit hit;
    // The ray starts at the eyes and reaches 20 units. With the distance check below, the first
    // thing hit has to be a wall between 3 and 20 units away, which leaves the player room to
    // walk.
    ASSERT_TRUE(engine::Physics::Raycast({eyes.position(), eyes.forward()}, hit, 20));
    EXPECT_EQ(hit.collider->gameObject().tag, "Wall");
    EXPECT_GT(hit.distance, 3);

    int walls = 0;
    for (const auto& object : engine_.activeScene().objects())
        if (object->CompareTag("Wall")) {
            // Counted over all objects of the scene, hidden ones included. Each wall needs a box
            // collider, or the player could walk through it and the ray above would miss it.
            ++walls;
            EXPECT_NE(object->GetComponent<engine::BoxCollider>(), nullptr) << object->name;
        }
    EXPECT_GE(walls, 5) << "four around the complex and the one ahead";
}

TEST_F(GamePlaySceneTest, OnTouchTheStickWalksThePlayerAndTheJumpButtonJumps) {
    // The scheme is the scene's: built for touch, it shows the touch controls.
    engine_.scenes().Add("GamePlay on touch", [](engine::Scene& scene) {
        BuildGamePlayScene(scene, Corvane::ControllerType::Mobile);
    });
    // A second scene under another name, built by the same function with a different scheme. The
    // assert that follows makes sure the scheme arrived before the touch controls are judged by
    // it.
    engine_.LoadSceneNow("GamePlay on touch");
    ASSERT_EQ(AdvancedGameManager::Instance->controllerType, Corvane::ControllerType::Mobile);
    engine_.Step(kDt);
    for (const auto& group : hud().Panels_Mobile) ASSERT_TRUE(group->activeSelf()) << "shown on touch";
    const Corvane::SimpleJoystick* stick = Corvane::SimpleJoystick::Instance.Get();
    ASSERT_NE(stick, nullptr);
    ASSERT_TRUE(stick->gameObject().activeInHierarchy()) << "the stick stays on touch";
    ASSERT_TRUE(Corvane::Touchpad::Instance);
    EXPECT_TRUE(Corvane::Touchpad::Instance->gameObject().activeInHierarchy());
    ASSERT_TRUE(stick->JoystickBase && stick->Stick);
    EXPECT_NE(stick->JoystickBase->GetComponent<engine::RectTransform>(), nullptr);
    EXPECT_NE(stick->Stick->GetComponent<engine::RectTransform>(), nullptr);

    // Pointer state is shared across tests, so it is cleared before the first touch, and again at
    // the end so that nothing is carried on.
    engine::EventSystem::Reset();
    for (double t = 0; t < kPastTheLoadingCover; t += kDt) engine_.Step(kDt);
    const glm::vec2 rest = stick->Stick->GetComponent<engine::RectTransform>()->ScreenCenter();
    // If something else lay on top at this point, the press would go there and the failure to walk
    // would look like a fault of the stick. Asserting the target first keeps the two apart.
    ASSERT_EQ(engine::EventSystem::WidgetAt(rest), &stick->gameObject());
    const engine::Transform& body = HeroPlayerScript::Instance->transform();
    const glm::vec3 before = body.position();
    engine::EventSystem::PointerDown(0, rest);
    // Moves the finger straight up by the stick's full range, which asks for full speed forward
    // with no sideways part.
    engine::EventSystem::PointerMove(0, rest + glm::vec2(0, stick->MovementRange));
    // Half a second of walking. The finger stays down meanwhile, so no further pointer calls are
    // needed to keep the stick pushed.
    for (int frame = 0; frame < 25; ++frame) engine_.Step(kDt);
    engine::EventSystem::PointerUp(0, rest);
    EXPECT_GT(body.position().x - before.x, 1) << "forward along heading 90";

    GameObject* jump = engine_.FindActive("Button_Jump");
    ASSERT_NE(jump, nullptr);
    ASSERT_TRUE(jump->GetComponent<engine::Button>()->Click());
    engine_.Step(kDt);
    // Read one frame after the press, while the upward speed is still high; a few more frames
    // would let gravity eat into it and the bound of 5 would no longer tell a jump.
    EXPECT_GT(Corvane::FirstPersonController::Instance->verticalVelocity(), 5);
    EXPECT_EQ(engine::AudioJournal::CountOf("Audio_Jump"), 1u);
    engine::EventSystem::Reset();
}

TEST_F(GamePlaySceneTest, TheEconomyManagerHasHungerThirstAndTheThreeActionKeys) {
    engine_.LoadSceneNow("GamePlay");
    const AdvancedGameManager& manager = *AdvancedGameManager::Instance;
    // The flags and the speeds belong together, as a need that is switched off gets a speed of 0.
    // Checking both catches a manager that woke before its flags were set.
    EXPECT_TRUE(manager.HungrinessActive);
    EXPECT_TRUE(manager.ThirstActive);
    // Both on, so neither speed was forced to 0 when the manager woke up.
    EXPECT_EQ(manager.HungerSpeed, 1);
    EXPECT_EQ(manager.ThirstSpeed, 2);
    EXPECT_EQ(manager.InteractingKey, engine::KeyCode::E);
    EXPECT_EQ(manager.RepairingKey, engine::KeyCode::R);
    EXPECT_EQ(manager.GrabbingKey, engine::KeyCode::G);
    EXPECT_EQ(manager.controllerType, Corvane::ControllerType::PC);
    // Manager and hero must share one camera object; with two, switching one off would leave the
    // other view untouched.
    EXPECT_EQ(manager.CameraMain.Get(), HeroPlayerScript::Instance->MainCamera.Get());
}

TEST_F(GamePlaySceneTest, TheStageRegistryHoldsTenRootsWithFourGuidePointsAndOnlyStageZeroOn) {
    Start();
    const GameManager& registry = *GameManager::Instance;
    EXPECT_EQ(registry.Player.Get(), &HeroPlayerScript::Instance->transform());
    // The size is asserted because the stages are looked up by index below, and the expected names
    // are made from that index.
    ASSERT_EQ(registry.Levels.size(), 10u);
    for (std::size_t stage = 0; stage < registry.Levels.size(); ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        ASSERT_TRUE(registry.Levels[stage]);
        const GameObject& root = registry.Levels[stage]->gameObject();
        EXPECT_EQ(root.name, "Stage " + std::to_string(stage));
        // Children 0 to 3 are the guide points; the stage's items come after them.
        ASSERT_GE(root.transform().childCount(), 4u);
        // The order of the children is the contract here: in stage 2, child 3 must be called
        // "Stage 2 Point 3". An item placed before the points would shift them and fail this
        // check.
        for (std::size_t point = 0; point < 4; ++point)
            EXPECT_EQ(root.transform().GetChild(point)->name(), root.name + " Point " + std::to_string(point));
        EXPECT_EQ(root.activeInHierarchy(), stage == 0);
        EXPECT_EQ(registry.IsStageActive(stage), stage == 0);
        // Point 3 is the last of the four, and it has to be found for the nine stages that are
        // switched off as well.
        EXPECT_NE(registry.StagePoint(stage, 3), nullptr);
    }
    ASSERT_TRUE(registry.Npcs);
    EXPECT_EQ(registry.Npcs->name, "Npcs");
    EXPECT_FALSE(registry.Npcs->activeSelf());
    EXPECT_FALSE(log_.Contains("Npc's")); // stage 6 is off, so the civilians stay hidden
}

// Every object field of the HUD that the player, the economy manager and the
// HUD itself use, with the name `click` and the log know it by.
TEST_F(GamePlaySceneTest, EveryHudObjectIsSetAndNamedAfterItsField) {
    engine_.LoadSceneNow("GamePlay");
    const GameCanvas& canvas = hud();
    // Fields that hold a component are turned into the object they sit on. The test for null in
    // each such row is needed because the whole table is filled before the first check: a missing
    // widget then gives a null row that fails by name, and not a crash.
    const struct {
        const char* name;
        const GameObject* object;
    } fields[] = {
        {"Image_Blinking", canvas.image_Blinking ? &canvas.image_Blinking->gameObject() : nullptr},
        {"Panel_WarningPanel", canvas.Panel_WarningPanel.Get()},
        {"Panel_GameUI", canvas.Panel_GameUI.Get()},
        {"Panel_Pause", canvas.Panel_Pause.Get()},
        {"Panel_Settings", canvas.Panel_Settings.Get()},
        {"Panel_Inventory", canvas.Panel_Inventory.Get()},
        {"Panel_Note", canvas.Panel_Note.Get()},
        {"Panel_Note_Text", canvas.Panel_Note_Text.Get()},
        {"Panel_GameOver", canvas.Panel_GameOver.Get()},
        {"Panel_Loading", canvas.Panel_Loading.Get()},
        {"Image_Sprite_Blood", canvas.Image_Sprite_Blood ? &canvas.Image_Sprite_Blood->gameObject() : nullptr},
        {"Image_Health", canvas.Image_Health ? &canvas.Image_Health->gameObject() : nullptr},
        {"Image_Stamina", canvas.Image_Stamina ? &canvas.Image_Stamina->gameObject() : nullptr},
        {"Image_Hungriness", canvas.Image_Hungriness ? &canvas.Image_Hungriness->gameObject() : nullptr},
        {"Panel_Hungriness", canvas.Panel_Hungriness.Get()},
        {"Image_Thirst", canvas.Image_Thirst ? &canvas.Image_Thirst->gameObject() : nullptr},
        {"Panel_Thirst", canvas.Panel_Thirst.Get()},
        {"Text_Info", canvas.Text_Info ? &canvas.Text_Info->gameObject() : nullptr},
        {"Crosshair", canvas.Crosshair.Get()},
        {"Panel_FoodDrink", canvas.Panel_FoodDrink.Get()},
        {"Container_FoodDrink", canvas.Container_FoodDrink.Get()},
        {"Item_FoodDrink", canvas.Item_FoodDrink ? &canvas.Item_FoodDrink->reference() : nullptr},
        {"Text_Money", canvas.Text_Money ? &canvas.Text_Money->gameObject() : nullptr},
        {"Text_Experience", canvas.Text_Experience ? &canvas.Text_Experience->gameObject() : nullptr},
        {"Text_RepairHint", canvas.Text_RepairHint ? &canvas.Text_RepairHint->gameObject() : nullptr},
        {"Text_GrabHint", canvas.Text_GrabHint ? &canvas.Text_GrabHint->gameObject() : nullptr},
        {"Button_Interact", canvas.Button_Interact.Get()},
        {"Text_Map", canvas.Text_Map ? &canvas.Text_Map->gameObject() : nullptr},
        {"MapPanel", canvas.MapPanel.Get()},
        {"MapPanelCamera", canvas.MapPanelCamera.Get()},
        {"Panel_SpendGetNotification", canvas.Panel_SpendGetNotification.Get()},
        {"Text_SpendGetNotification",
         canvas.Text_SpendGetNotification ? &canvas.Text_SpendGetNotification->gameObject() : nullptr},
        {"HandposterImageForInverntory", canvas.HandposterImageForInverntory.Get()},
        {"handPosterImageForDispatch", canvas.handPosterImageForDispatch.Get()},
        {"handPosterImageForBuild", canvas.handPosterImageForBuild.Get()},
        {"handPosterImageForBuild2", canvas.handPosterImageForBuild2.Get()},
        {"handPosterImageForCleanMachine", canvas.handPosterImageForCleanMachine.Get()},
        {"handPosterImageForCleanMachinetol", canvas.handPosterImageForCleanMachinetol.Get()},
        {"HandTutorialPoolMachine1", canvas.HandTutorialPoolMachine1.Get()},
        {"CleanMachineHand", canvas.CleanMachineHand.Get()},
    };
    for (const auto& field : fields) {
        SCOPED_TRACE(field.name);
        // Ends the test at the first missing object, since the next line reads its name. Objects
        // that are set but misnamed are reported one after the other.
        ASSERT_NE(field.object, nullptr);
        EXPECT_EQ(field.object->name, field.name);
    }
    ASSERT_FALSE(canvas.Panels_Mobile.empty());
    for (const auto& group : canvas.Panels_Mobile) EXPECT_TRUE(group);
    EXPECT_NE(canvas.color_positive, canvas.color_negative);
}

TEST_F(GamePlaySceneTest, HudWidgetsCarryWhatTheHudUsesThemFor) {
    engine_.LoadSceneNow("GamePlay");
    GameCanvas& canvas = hud();

    // The fullness and hydration bars sit in the groups the HUD shows and hides.
    EXPECT_TRUE(canvas.Image_Hungriness->transform().IsChildOf(canvas.Panel_Hungriness->transform()));
    EXPECT_TRUE(canvas.Image_Thirst->transform().IsChildOf(canvas.Panel_Thirst->transform()));
    // The label must sit right below its button, so that it is shown, hidden and moved along with
    // it.
    EXPECT_EQ(canvas.Text_Map->transform().parent()->gameObject().name, "Button_Map");

    // The notice panel tints its own image and writes the first text below it.
    EXPECT_NE(canvas.Panel_WarningPanel->GetComponent<engine::Image>(), nullptr);
    EXPECT_NE(canvas.Panel_WarningPanel->GetComponentInChildren<engine::Text>(true), nullptr);
    EXPECT_TRUE(canvas.Text_SpendGetNotification->transform().IsChildOf(canvas.Panel_SpendGetNotification->transform()));
    EXPECT_NE(canvas.Button_Interact->GetComponent<engine::Button>(), nullptr);

    // Animations: the money notice and the blink play their default clip; the
    // blood flash plays "BloodEffect".
    auto* notice = canvas.Panel_SpendGetNotification->GetComponent<engine::Animation>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->clip);
    auto* blink = canvas.image_Blinking->GetComponent<engine::Animation>();
    ASSERT_NE(blink, nullptr);
    EXPECT_TRUE(blink->clip);
    auto* blood = canvas.Image_Sprite_Blood->GetComponent<engine::Animation>();
    ASSERT_NE(blood, nullptr);
    EXPECT_NE(blood->State("BloodEffect"), nullptr);
}

TEST_F(GamePlaySceneTest, TheFirstFrameStartsTheDayAsTheManagersExpect) {
    // The first frame is needed because the checks below are about what the managers do when they
    // start, such as locking the cursor, filling in the texts and hiding panels, and not about how
    // the scene was built.
    Start();
    GameCanvas& canvas = hud();
    EXPECT_TRUE(canvas.Crosshair->activeInHierarchy());
    EXPECT_TRUE(AdvancedGameManager::Instance->CameraMain->activeInHierarchy());
    ASSERT_TRUE(Corvane::CameraScript::Instance);
    EXPECT_TRUE(Corvane::CameraScript::Instance->IsActiveAndEnabled());
    EXPECT_TRUE(HeroPlayerScript::Instance->firstPersonController->IsActiveAndEnabled());
    // On the PC scheme play begins with the pointer locked and hidden, so that the mouse turns the
    // view. The menus have to free it when they open.
    EXPECT_EQ(engine_.input().lockState, engine::CursorLockMode::Locked);
    EXPECT_FALSE(engine_.input().cursorVisible);
    EXPECT_EQ(engine_.targetFrameRate, 60);
    EXPECT_TRUE(canvas.image_Blinking->GetComponent<engine::Animation>()->isPlaying());

    EXPECT_EQ(canvas.Text_Money->text, "1000");
    EXPECT_EQ(canvas.Text_Experience->text, "1");
    EXPECT_EQ(canvas.Text_Map->text, "Map (M)") << "the key to press, on the keyboard";
    EXPECT_FALSE(canvas.Text_RepairHint->gameObject().activeSelf());
    EXPECT_FALSE(canvas.Text_GrabHint->gameObject().activeSelf());
    for (const auto& group : canvas.Panels_Mobile) EXPECT_FALSE(group->activeSelf()) << group->name << ": touch only";
    EXPECT_TRUE(canvas.Panel_Hungriness->activeSelf());
    EXPECT_TRUE(canvas.Panel_Thirst->activeSelf());
    EXPECT_TRUE(canvas.Panel_FoodDrink->activeSelf());
    // One list for what must be hidden, with the object's name in the message, so that a panel
    // left open is named and the rest are still checked.
    for (const GameObject* hidden : {canvas.Panel_Pause.Get(), canvas.Panel_Settings.Get(),
                                     canvas.Panel_GameOver.Get(), canvas.Panel_Loading.Get(),
                                     canvas.Panel_WarningPanel.Get(), canvas.Button_Interact.Get()})
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name;
    EXPECT_EQ(canvas.Image_Health->fillAmount(), 1);
    EXPECT_EQ(canvas.Image_Stamina->fillAmount(), 1);
}

TEST_F(GamePlaySceneTest, TheSoundServicePlaysOneOfTheThreeGameplayTracksLooped) {
    Start();
    SoundManager& service = SoundManager::Instance();
    EXPECT_EQ(service.gameObject().name, "SoundManager");
    // Being in the persistent scene is what lets the music outlast a scene change; the reload test
    // below relies on it.
    EXPECT_EQ(&service.gameObject().scene(), &engine_.persistentScene());
    ASSERT_TRUE(service.bgMusic);
    ASSERT_TRUE(service.sound);
    ASSERT_TRUE(service.soundEffectSource);
    EXPECT_EQ(service.soundEffectSource->transform().parent(), &service.transform());
    for (const engine::AudioClipRef* clip :
         {&service.ButtonSound, &service.audioClip_ObjectiveCompleted, &service.audioClip_ObjectiveAssigned,
          &service.audioClip_Coin, &service.audioClip_Eat, &service.audioClip_Drink, &service.audioClip_Mana,
          &service.mainMenuMusic, &service.CutSceneMusic}) {
        ASSERT_TRUE(*clip);
        EXPECT_GT((*clip)->length, 0);
    }
    ASSERT_EQ(service.gameplayMusic.size(), 3u);
    EXPECT_TRUE(service.bgMusic->isPlaying());
    EXPECT_TRUE(service.bgMusic->loop);
    // Which track starts is not fixed, so the test accepts any of the three and asks only that the
    // playing clip is one of them.
    EXPECT_NE(std::find(service.gameplayMusic.begin(), service.gameplayMusic.end(), service.bgMusic->clip),
              service.gameplayMusic.end());
}

TEST_F(GamePlaySceneTest, TheSoundServiceSurvivesAReloadAndIsNotDuplicated) {
    Start();
    // These references turn false once their object is destroyed, so they can be asked about it
    // safely after the reload. A plain pointer could not be.
    const engine::Ref<SoundManager> first = &SoundManager::Instance();
    const engine::Ref<HeroPlayerScript> firstHero = HeroPlayerScript::Instance;

    engine_.LoadScene("GamePlay");
    engine_.Step(kDt); // the reload, at the end of this frame
    engine_.Step(kDt); // the new copy of the service removes itself at the end of this one

    // The old hero must be gone, which proves that the scene really was rebuilt. Without this the
    // checks on the service would also pass if no reload had happened.
    EXPECT_FALSE(firstHero);
    EXPECT_TRUE(HeroPlayerScript::Instance);
    ASSERT_TRUE(first);
    // Reads the stored pointer itself instead of calling Instance(), so the check cannot be
    // influenced by anything that call might do.
    EXPECT_EQ(SoundManager::_instance.Get(), first.Get());
    // Comparing with a list of one covers two failures at once: a second copy that stayed, and the
    // first one having been replaced by the new.
    EXPECT_EQ(SoundServices(), std::vector<SoundManager*>{first.Get()});
    EXPECT_TRUE(first->bgMusic->isPlaying());
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Error), 0);
}

// The settings panel's buttons and the events it fires for each state.
struct SettingCase {
    const char* button;
    const char* key;
    // Name of the mark that is shown while the setting is off and hidden while it is on.
    const char* offBar;
    // The service source the setting mutes, or none.
    engine::Ref<engine::AudioSource> SoundManager::*source;
};

// Runs each test once for each setting, with the scene fixture's helpers at hand.
class GamePlaySettingsTest : public GamePlaySceneTest, public ::testing::WithParamInterface<SettingCase> {
protected:
    // The pause menu opens the settings panel; its manager starts the next frame.
    void OpenSettings() {
        Start();
        // Opens the panel directly and leaves the pause menu out, so the clock keeps running and
        // these tests depend on the settings panel alone.
        hud().Panel_Settings->SetActive(true);
        engine_.Step(kDt);
    }
    // Applies the case's member pointer to the service that is alive now. A null member pointer
    // means that the setting has no sound source, and the callers then skip their mute checks.
    engine::AudioSource* Source() {
        const SettingCase& setting = GetParam();
        return setting.source ? (SoundManager::Instance().*setting.source).Get() : nullptr;
    }
};

TEST_P(GamePlaySettingsTest, EachPressFlipsTheStoredSettingItsBarAndTheSource) {
    const SettingCase& setting = GetParam();
    OpenSettings();
    ASSERT_TRUE(SettingsManager::Instance);
    GameObject* offBar = nullptr;
    // Walks through all objects because the bar is still hidden at this point and FindActive would
    // not see it. The pointer stays valid through both presses, as no scene is loaded in between.
    for (const auto& object : engine_.activeScene().objects())
        if (object->name == setting.offBar) offBar = object.get();
    ASSERT_NE(offBar, nullptr);
    EXPECT_FALSE(offBar->activeSelf());

    ASSERT_TRUE(Click(setting.button));
    // The stored number stands for "off": 1 means muted and 0 means heard. It therefore moves
    // together with the bar and the mute flag, not against them.
    EXPECT_EQ(engine_.store().GetInt(setting.key), 1);
    EXPECT_TRUE(offBar->activeSelf());
    if (engine::AudioSource* source = Source()) {
        EXPECT_TRUE(source->mute);
    }

    ASSERT_TRUE(Click(setting.button));
    EXPECT_EQ(engine_.store().GetInt(setting.key), 0);
    EXPECT_FALSE(offBar->activeSelf());
    if (engine::AudioSource* source = Source()) {
        EXPECT_FALSE(source->mute);
    }
}

TEST_P(GamePlaySettingsTest, OpeningThePanelAppliesAStoredOffSetting) {
    const SettingCase& setting = GetParam();
    // Stored before the scene starts, so the value is in place whenever the service or the panel
    // comes to read it. Nothing is pressed in this test; the stored number alone must bring about
    // the bar and the mute.
    engine_.store().SetInt(setting.key, 1);
    OpenSettings();
    // Here FindActive is enough, since the bar has to be visible. Were it hidden, the search would
    // give null.
    EXPECT_TRUE(engine_.FindActive(setting.offBar) != nullptr);
    if (engine::AudioSource* source = Source()) {
        EXPECT_TRUE(source->mute);
    }
}

// The key also names the case, which works because googletest allows only letters, digits and
// underscores in such names. Vibration passes a null source because it has no sound to mute.
INSTANTIATE_TEST_SUITE_P(PanelButtons, GamePlaySettingsTest,
                         ::testing::Values(SettingCase{"Button_Sound", "sound", "Image_SoundOff", &SoundManager::sound},
                                           SettingCase{"Button_Music", "music", "Image_MusicOff", &SoundManager::bgMusic},
                                           SettingCase{"Button_Vibration", "vibrate", "Image_VibrationOff", nullptr}),
                         [](const auto& info) { return std::string(info.param.key); });

} // namespace

namespace {

TEST_F(GamePlaySceneTest, TheMenuButtonsPauseOpenTheSettingsResumeAndToggleTheMap) {
    Start();
    // A precondition for the map part further down: fog must be on at first, or seeing it go off
    // and come back would prove nothing.
    ASSERT_TRUE(engine::RenderSettings::fog());

    ASSERT_TRUE(Click("Button_Pause"));
    EXPECT_TRUE(hud().Panel_Pause->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    ASSERT_TRUE(Click("Button_Settings"));
    EXPECT_TRUE(hud().Panel_Settings->activeSelf());
    // Closing the settings must lead back to the pause menu, which stayed open underneath, and not
    // straight into play.
    ASSERT_TRUE(Click("Button_Close_Settings"));
    EXPECT_TRUE(hud().Panel_Pause->activeSelf());
    ASSERT_TRUE(Click("Button_Continue"));
    EXPECT_FALSE(hud().Panel_Pause->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    ASSERT_TRUE(Click("Button_Map"));
    EXPECT_TRUE(hud().MapPanel->activeSelf());
    // The fog goes off with the map open and must return when the same button closes it, or play
    // would go on without fog.
    EXPECT_FALSE(engine::RenderSettings::fog());
    ASSERT_TRUE(Click("Button_Map"));
    EXPECT_FALSE(hud().MapPanel->activeSelf());
    EXPECT_TRUE(engine::RenderSettings::fog());

    // Without a tool panel in the scene the button changes nothing and logs nothing.
    engine_.Step(0.3f);
    // Cleared after the step, so that what the earlier presses and that frame wrote does not
    // count. What remains in the log can only come from the press on the next line.
    log_.Clear();
    EXPECT_TRUE(Click("Button_Tab"));
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(GamePlaySceneTest, TheRestartMenuAndQuitButtonsReloadLeaveAndEndTheGame) {
    Start();
    hud().Show_GameOverPanel();
    // 205 frames are 4.1 s, as the panel does not appear at once when the game is lost.
    for (int frame = 0; frame < 205; ++frame) engine_.Step(kDt);
    ASSERT_TRUE(hud().Panel_GameOver->activeSelf());

    ASSERT_TRUE(Click("Button_GameOver_Restart"));
    // Restarting asks for a scene load, which happens at the end of a frame. The first step
    // carries it out and the second gives the new scene its first frame.
    engine_.Step(kDt);
    engine_.Step(kDt);
    EXPECT_FALSE(hud().isGameOver);
    // A clock left stopped or slowed by the old scene would carry over into the new one, because
    // the time scale does not belong to a scene.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    // The menu and quit buttons are on the pause menu, and Click finds active objects only, so the
    // menu has to be opened first.
    hud().Click_Pause();
    ASSERT_TRUE(Click("Button_MainMenu"));
    engine_.Step(kDt);
    EXPECT_EQ(engine_.activeScene().name(), "MainMenu");

    // The main menu has replaced the scene, so the game is loaded again for the last button. hud()
    // looks the canvas up anew at each call and so finds the new one.
    engine_.LoadSceneNow("GamePlay");
    engine_.Step(kDt);
    hud().Click_Pause();
    ASSERT_TRUE(Click("Button_Quit"));
    // Quitting sets a request on the engine and does not end the process, which is why the test
    // can go on to read it.
    EXPECT_TRUE(engine_.quitRequested());
}

// The touch interact button works while held: its press and release reach the
// hero, which then interacts every frame.
TEST_F(GamePlaySceneTest, HoldingTheInteractButtonReachesTheHero) {
    engine_.LoadSceneNow("GamePlay");
    // The scheme is switched after loading but before the first frame, so the objects start as on
    // touch although the scene was built for PC.
    AdvancedGameManager::Instance->controllerType = Corvane::ControllerType::Mobile;
    for (double t = 0; t < kPastTheLoadingCover; t += kDt) engine_.Step(kDt);
    GameObject& button = *hud().Button_Interact;
    button.SetActive(true);
    // The button has just been shown and no frame has run since. Resolving the layout now gives it
    // its place on the screen, which both the centre below and the pointer's hit test need.
    engine_.ui().Resolve(engine_);
    const glm::vec2 centre = button.GetComponent<engine::RectTransform>()->ScreenCenter();
    HeroPlayerScript& hero = *HeroPlayerScript::Instance;

    engine::EventSystem::PointerDown(0, centre);
    EXPECT_EQ(engine::EventSystem::PressedWidget(0), &button);
    // The press reaches the hero within the PointerDown call itself, with no frame in between.
    EXPECT_TRUE(hero.isButtonInteractHeld);
    engine_.Step(kDt);
    EXPECT_TRUE(hero.isButtonInteractHeld) << "held across frames";

    // The release goes to the widget that was pressed and not to what lies under the finger, here
    // 300 pixels to the right. Otherwise sliding off the button would leave the hero interacting
    // for good.
    engine::EventSystem::PointerUp(0, centre + glm::vec2(300, 0)); // released off the button
    EXPECT_FALSE(hero.isButtonInteractHeld);
}

} // namespace
