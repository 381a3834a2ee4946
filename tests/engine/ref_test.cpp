/*
 * Pins down when a Ref reads as empty: once its target has been destroyed and the frame has ended,
 * or once the scene that owned it is gone, and still so when a new object takes the freed slot.
 * Destroy leaves the object readable until Step ends the frame, so it matters on which side of
 * Step a check stands. Refs converted to base classes and a Ref held in a static member are put
 * through the same rules.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/objects.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "tests/engine/test_scene_fixture.h"

namespace engine::test {
namespace {

using RefTest = SceneFixture;

TEST_F(RefTest, EmptyOnceTheTargetIsFreedEvenWhenItsSlotIsReused) {
    Ref<Recorder> none;
    EXPECT_FALSE(none);
    EXPECT_FALSE(none.WasSet());

    GameObject& crate = engine.CreateObject("Crate");
    Recorder& recorder = AddRecorder(crate);
    const Ref<GameObject> crateRef = crate;
    const Ref<Recorder> recorderRef = recorder;
    // Copied while the objects are alive, because after Step there is nothing left to ask for an
    // id.
    std::vector<ObjectId> oldIds = {crate.Id(), crate.transform().Id(), recorder.Id()};

    Destroy(crate);
    EXPECT_EQ(crateRef.Get(), &crate) << "readable until the end of the frame";
    Step();
    EXPECT_FALSE(crateRef);
    EXPECT_EQ(recorderRef.Get(), nullptr);
    EXPECT_TRUE(recorderRef.WasSet());

    // Newcomers take the freed slots; the old handles must not see them.
    bool reused = false;
    // Each round makes three objects with ids of their own (game object, transform, recorder), so
    // nine new slot indices are compared with the three old ones.
    for (int i = 0; i < 3; ++i) {
        GameObject& newcomer = engine.CreateObject("Newcomer");
        Recorder& r = AddRecorder(newcomer);
        for (ObjectId old : oldIds)
            for (ObjectId now : {newcomer.Id(), newcomer.transform().Id(), r.Id()})
                reused = reused || old.index == now.index;
    }
    ASSERT_TRUE(reused) << "no slot was reused, so the check below proves nothing";
    EXPECT_FALSE(crateRef);
    EXPECT_FALSE(recorderRef);
}

// A second base first, so the Object part does not sit at the start of the
// derived object and a wrong cast would show.
class Openable {
public:
    virtual ~Openable() = default;
    virtual bool IsOpen() const { return open; }
    bool open = false;
};
class Door : public Behaviour {
public:
    int hinges = 2;
};
class SlidingDoor : public Openable, public Door {};

TEST_F(RefTest, RefToBaseClassReadsTheSameObject) {
    GameObject& wall = engine.CreateObject("Wall");
    SlidingDoor& door = wall.AddComponent<SlidingDoor>();
    door.open = true;

    const Ref<SlidingDoor> exact = door;
    // Conversions climb one class at a time from Ref to Ref, while asComponent starts from a raw
    // pointer. Comparing with static_cast results checks the pointer adjustment that the leading
    // Openable base makes necessary.
    const Ref<Door> asDoor = exact;
    const Ref<Behaviour> asBehaviour = asDoor;
    const Ref<Component> asComponent = &door;
    const Ref<Door> found = wall.GetComponent<Door>();

    EXPECT_EQ(exact.Get(), &door);
    EXPECT_TRUE(exact->IsOpen());
    EXPECT_EQ(asDoor.Get(), static_cast<Door*>(&door));
    EXPECT_EQ(asDoor->hinges, 2);
    EXPECT_EQ(asBehaviour.Get(), static_cast<Behaviour*>(&door));
    EXPECT_EQ(asComponent.Get(), static_cast<Component*>(&door));
    EXPECT_EQ(found, asDoor);

    Destroy(door);
    Step();
    EXPECT_FALSE(exact);
    EXPECT_FALSE(asDoor);
    EXPECT_FALSE(asBehaviour);
    EXPECT_FALSE(asComponent);
    EXPECT_EQ(wall.GetComponent<Door>(), nullptr);
}

class Director : public Behaviour {
public:
    static Ref<Director> Instance;
    bool persistent = false;
    void Awake() override {
        Instance = this;
        if (persistent) DontDestroyOnLoad(gameObject());
    }
};
Ref<Director> Director::Instance;

class StaticInstanceTest : public SceneFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(StaticInstanceTest, EmptyOnceItsSceneIsUnloadedUnlessPersistent) {
    const bool persistent = GetParam();
    // The static member outlives a single test case, so it is cleared here and again at the end to
    // keep one parameter's run from leaking into the next.
    Director::Instance.Reset();
    engine.scenes().Add("Empty", [](Scene&) {});
    // The flag is set after AddComponent returns, yet Awake reads it. The persistent case
    // therefore relies on Awake running later than this assignment.
    LoadNow("Stage", [&](Scene& scene) { scene.CreateObject("Director").AddComponent<Director>().persistent = persistent; });
    Director* director = engine.FindObjectOfType<Director>();
    ASSERT_NE(director, nullptr);
    ASSERT_EQ(Director::Instance.Get(), director);

    engine.LoadScene("Empty");
    Step();
    ASSERT_EQ(engine.activeScene().name(), "Empty");
    if (persistent) EXPECT_EQ(Director::Instance.Get(), director);
    else EXPECT_FALSE(Director::Instance);
    Director::Instance.Reset();
}

INSTANTIATE_TEST_SUITE_P(Scenes, StaticInstanceTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Persistent" : "SceneBound"; });

} // namespace
} // namespace engine::test
