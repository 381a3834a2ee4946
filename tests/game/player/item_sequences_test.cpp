// The timed sequences items start: the two paint fills and the old paper's fall.
#include <string>

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/objects.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "game/tasks/change_materials.h"
#include "tests/game/player/items_fixture.h"

namespace Corvane::testing {
namespace {

// A five-second run is 300 steps of this length, the number the 299 to 302 bounds below are built
// around.
constexpr float kSixtyFps = 1.0f / 60;
constexpr const char* kPainted = "Building painted successfully!";
constexpr const char* kDoneSound = "Audio_PressAndHoldMaintainDone";

// Builds a building or floor that can be painted and counts what its run reports. The run outlives
// the call to Interact, so the tests step the engine and then read the log, the texture, the
// stored key and events_.
class ItemSequencesTest : public ItemsFixture {
protected:
    // A paintable building: a fill bar and, unless asked otherwise, a surface
    // of one material slot.
    ItemScript& PaintItem(const std::string& name, ItemType type, bool withBar = true) {
        // The lambda runs after MakeItem has added the ItemScript and before the object wakes up,
        // so GetComponent finds the item below and the bar is in place when the components start.
        ItemScript& item = MakeItem(name, type, InteractionType::Design, [&](engine::GameObject& o) {
            o.AddComponent<engine::MeshRenderer>().sharedMaterials = {engine::MakeMaterial("Plaster")};
            auto& surface = o.AddComponent<ChangeMaterials>();
            // The id appears in the stored key "3textureChanged" and in the log line for id 3, so
            // those checks depend on this number.
            surface.id = 3;
            surface.materialIndexes = {0};
            surface.Textures = {paint_};
            if (withBar) {
                engine::Image& bar = engine_.CreateObject("PaintBar", &o.transform()).AddComponent<engine::Image>();
                bar.SetFillAmount(0);
                o.GetComponent<ItemScript>()->imageToFill = &bar;
            }
        });
        item.eventToInvokeWhenInteract.AddListener([this] { ++events_; });
        // The surface takes its renderer before its first frame.
        Frames(1);
        ReadyToInteract();
        return item;
    }
    // Frames of `dt` until the run's last line, at most `limit`; how many it took.
    int FramesUntilPainted(float dt, int limit = 1000) {
        // The limit keeps a run that never reports from looping forever. The result is then
        // `limit` itself, and the callers' checks for the painted line fail instead of the test
        // hanging.
        int frames = 0;
        while (log_.Count(kPainted) == 0 && frames < limit) {
            engine_.Step(dt);
            ++frames;
        }
        return frames;
    }
    static engine::TextureRef TextureOf(const ItemScript& item) {
        return item.GetComponent<engine::MeshRenderer>()->sharedMaterials[0]->mainTexture();
    }

    const engine::TextureRef paint_ = engine::MakeTexture("FreshPaint");
    int events_ = 0;
};

TEST_F(ItemSequencesTest, ABuildingFillAtSixtyFramesASecondTakesFiveSecondsAndReportsOnce) {
    LoadItemsScene();
    ItemScript& building = PaintItem("Main Building", ItemType::PaintBuilding);

    building.Interact();
    // The first step runs within the use, in this frame.
    EXPECT_EQ(log_.Count("Playerpref is already set for id: 3"), 1);
    EXPECT_EQ(TextureOf(building), paint_);
    EXPECT_EQ(store().GetInt("3textureChanged"), 1);
    // The paint and the stored key come with the first step, while the event waits for the end of
    // the run.
    EXPECT_EQ(events_, 0);

    const int frames = FramesUntilPainted(kSixtyFps);

    EXPECT_GE(frames, 299);
    EXPECT_LE(frames, 302);
    EXPECT_FLOAT_EQ(building.imageToFill->fillAmount(), 1);
    // Interact wrote the first line and the frame that reports the end writes none, so a run of
    // 300 frames has 1 + 299 lines.
    EXPECT_EQ(log_.Count("Playerpref is already set for id: 3"), frames) << "once per step";
    // The first two names come from the use itself, the third from the end of the run; a run cut
    // short leaves just the first two.
    EXPECT_EQ(Objectives(), (Names{"Design", "Main Building", "PaintBuilding"}));
    EXPECT_EQ(events_, 1);
    EXPECT_EQ(Heard(kDoneSound), 1u);
    EXPECT_EQ(log_.Count("CHANGED!"), 0);

    RunFor(6);
    EXPECT_EQ(Objectives().size(), 3u);
    EXPECT_EQ(log_.Count(kPainted), 1);
}

TEST_F(ItemSequencesTest, TheGroundFloorFillWritesALinePerStepAndReportsItsOwnObjective) {
    LoadItemsScene();
    ItemScript& floor = PaintItem("Ground Floor", ItemType::GroundFloor);

    floor.Interact();
    const int frames = FramesUntilPainted(kDt);

    EXPECT_EQ(log_.Count("CHANGED!"), frames);
    EXPECT_EQ(log_.Count(kPainted), 1);
    EXPECT_EQ(Objectives(), (Names{"Design", "Ground Floor", "GroundFloorPaint"}));
    EXPECT_FALSE(hero().IsPainting);
}

TEST_F(ItemSequencesTest, WithoutAFillBarTheRunStillCountsItsFiveSecondsButPaintsNothing) {
    LoadItemsScene();
    ItemScript& floor = PaintItem("Ground Floor", ItemType::GroundFloor, false);

    floor.Interact();
    // 4.9 and then 5.1 seconds bracket the end of the run, which shows that the timer does not
    // depend on the bar.
    RunFor(4.9);
    EXPECT_EQ(log_.Count(kPainted), 0);
    RunFor(0.2);

    EXPECT_EQ(log_.Count(kPainted), 1);
    EXPECT_EQ(TextureOf(floor), nullptr);
    EXPECT_FALSE(store().HasKey("3textureChanged"));
    EXPECT_EQ(log_.Count("CHANGED!"), 0);
    EXPECT_EQ(events_, 1);
    EXPECT_EQ(Heard(kDoneSound), 1u);
}

TEST_F(ItemSequencesTest, AClearedFlagEndsTheRunWithNothingReported) {
    LoadItemsScene();
    ItemScript& building = PaintItem("Main Building", ItemType::PaintBuilding);
    building.Interact();
    RunFor(2);

    hero().IsPainting = false;
    RunFor(5);

    // Two of five seconds make about 0.4 with an even fill; a run that had gone on would have
    // reached 1 by now.
    EXPECT_LT(building.imageToFill->fillAmount(), 0.5f);
    EXPECT_EQ(log_.Count(kPainted), 0);
    EXPECT_EQ(Objectives(), (Names{"Design", "Main Building"}));
    EXPECT_EQ(events_, 0);
    EXPECT_EQ(Heard(kDoneSound), 0u);
}

TEST_F(ItemSequencesTest, AStoppedClockFreezesTheFillWhereItWas) {
    LoadItemsScene();
    ItemScript& building = PaintItem("Main Building", ItemType::PaintBuilding);
    building.Interact();
    RunFor(2);
    const float fill = building.imageToFill->fillAmount();

    // The ten frozen seconds are twice a run's length. Afterwards 2 + 2.9 = 4.9 seconds have
    // counted, and 0.2 more pass the five.
    engine::Time::SetTimeScale(0);
    RunFor(10);
    EXPECT_FLOAT_EQ(building.imageToFill->fillAmount(), fill);
    EXPECT_EQ(log_.Count(kPainted), 0);

    engine::Time::SetTimeScale(1);
    RunFor(2.9);
    EXPECT_EQ(log_.Count(kPainted), 0);
    RunFor(0.2);
    EXPECT_EQ(log_.Count(kPainted), 1);
}

TEST_F(ItemSequencesTest, ABuildingGoneMidFillEndsItsRun) {
    LoadItemsScene();
    ItemScript& building = PaintItem("Main Building", ItemType::PaintBuilding);
    building.Interact();
    RunFor(1);

    // `building` must not be used after this, so the checks read the log and events_, which belong
    // to the fixture. The six seconds cover the four the run had left.
    engine::Destroy(building.gameObject());
    RunFor(6);

    EXPECT_EQ(log_.Count(kPainted), 0);
    EXPECT_EQ(events_, 0);
}

TEST_F(ItemSequencesTest, AnOldPaperPlaysItsClipFallsAndIsGoneAfterThreeSeconds) {
    LoadItemsScene();
    AddFloor();
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::GameObject> sheet;
    ItemScript& paper = MakeItem("Old Paper", ItemType::OldPaper, InteractionType::Remove,
                                 [&](engine::GameObject& o) {
                                     o.AddComponent<engine::BoxCollider>().size = {0.3f, 0.02f, 0.3f};
                                     auto& rigidbody = o.AddComponent<engine::Rigidbody>();
                                     // Kinematic, without gravity and frozen, the paper hangs at
                                     // height 2 until the release, which undoes all three
                                     // settings.
                                     rigidbody.isKinematic = true;
                                     rigidbody.useGravity = false;
                                     rigidbody.constraints = engine::kFreezeAll;
                                     body = &rigidbody;
                                     // Created first so that the sheet becomes child 1, the child
                                     // the item looks for and switches off at the release.
                                     engine_.CreateObject("Shadow", &o.transform());
                                     engine::GameObject& model = engine_.CreateObject("Sheet", &o.transform());
                                     model.AddComponent<engine::Animation>().clip =
                                         engine::MakeAnimationClip("Crumple", 1);
                                     sheet = &model;
                                 },
                                 {0, 2, 0});

    paper.Interact();
    EXPECT_TRUE(AnimationOn(*sheet).IsPlaying("Crumple"));
    // The release lies between 1.08 and 1.12 seconds after the use, shortly after the one-second
    // clip has run out.
    RunFor(1.08);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_TRUE(sheet->activeSelf());

    RunFor(0.04);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(body->useGravity);
    EXPECT_EQ(body->constraints, engine::kFreezeNone);
    EXPECT_FALSE(sheet->activeSelf());

    engine::Ref<engine::GameObject> object = &paper.gameObject();
    // At 1.12 + 1.9 = 3.02 seconds after the use the paper is still there; 0.2 seconds later it is
    // gone.
    RunFor(1.9);
    EXPECT_TRUE(object);
    RunFor(0.2);
    EXPECT_FALSE(object);
    EXPECT_EQ(Errors(), Names{});
}

TEST_F(ItemSequencesTest, AnOldPaperWithoutItsPartsIsLoggedAndStillGoes) {
    LoadItemsScene();
    ItemScript& paper = MakeItem("Old Paper", ItemType::OldPaper, InteractionType::Remove);
    engine::Ref<engine::GameObject> object = &paper.gameObject();

    paper.Interact();
    RunFor(3.2);

    EXPECT_FALSE(object);
    // The comparison covers order and number: each missing part is logged once, and none of them
    // stops the removal.
    EXPECT_EQ(Errors(), (Names{"ItemScript: old paper 'Old Paper' has no Animation",
                               "ItemScript: old paper 'Old Paper' has no Rigidbody to fall with",
                               "ItemScript: old paper 'Old Paper' has no child 1"}));
}

} // namespace
} // namespace Corvane::testing
