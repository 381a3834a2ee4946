/*
 * Checks that a prefab runs its builder anew for each instance, wakes the finished copy only
 * afterwards and puts it in the right scene and pose. The fixture's builder makes a crate with a
 * lid, counts its runs and writes "built" to the log the recorders also write to, so one list
 * shows building against waking. Crate reads its lid in Awake, which proves the wiring was done by
 * then. The reference copy comes from the same builder but stays asleep and out of searches and
 * update lists.
 */
#include <cmath>
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "tests/engine/test_scene_fixture.h"

namespace engine::test {
namespace {

// The root of the prefab; its lid is wired by the builder and read in Awake.
class Crate : public Recorder {
public:
    using Recorder::Recorder;
    int capacity = 0;
    Ref<Recorder> lid;
    void Awake() override {
        Recorder::Awake();
        // An unset lid is logged as "SeesLid none", so a copy woken before its builder had wired
        // it would show in the log.
        Record(lid ? "SeesLid " + lid->name() : std::string("SeesLid none"));
    }
};

class PrefabTest : public SceneFixture {
protected:
    void SetUp() override {
        crate_ = std::make_unique<Prefab>("Crate", [this](Scene& scene, Transform* parent) -> GameObject& {
            ++builds;
            GameObject& root = scene.CreateObject("Crate", parent);
            Crate& crate = root.AddComponent<Crate>(&log);
            crate.capacity = 12;
            crate.lid = &AddRecorder(scene.CreateObject("Lid", &root.transform()));
            log.push_back("built");
            return root;
        });
    }
    void TearDown() override {
        crate_.reset();
        SceneFixture::TearDown();
    }
    Prefab& crate() { return *crate_; }
    int builds = 0;

private:
    std::unique_ptr<Prefab> crate_;
};

TEST_F(PrefabTest, InstantiateBuildsAFreshCopyThenWakesItInCreationOrder) {
    GameObject& first = crate().Instantiate();
    // The root is woken and enabled before the lid's Awake, so a root may use the wiring to its
    // children in Awake but not what their Awake sets up.
    EXPECT_EQ(log, (EventLog{"built", "Crate.Awake", "Crate.SeesLid Lid", "Crate.OnEnable", "Lid.Awake", "Lid.OnEnable"}));
    GameObject& second = crate().Instantiate();
    EXPECT_EQ(builds, 2);
    EXPECT_NE(&first, &second);
    for (GameObject* copy : {&first, &second}) {
        EXPECT_EQ(&copy->scene(), &engine.activeScene());
        const Crate* c = copy->GetComponent<Crate>();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(&c->lid->transform(), copy->transform().GetChild(0)) << "each copy wires its own lid";
    }
    log.clear();
    Step();
    // Start waits for the first step, and the first copy's lid comes before the second crate.
    EXPECT_EQ(Only({"Start"}), (EventLog{"Crate.Start", "Lid.Start", "Crate.Start", "Lid.Start"}));
}

TEST_F(PrefabTest, InstantiateUnderAParentLandsInTheParentsScene) {
    GameObject& shelf = engine.CreateObject("Shelf");
    // Moves the shelf out of the active scene, so a copy put in the active scene by default would
    // fail the checks below.
    DontDestroyOnLoad(shelf);
    GameObject& copy = crate().Instantiate(&shelf.transform());
    EXPECT_EQ(copy.transform().parent(), &shelf.transform());
    EXPECT_EQ(&copy.scene(), &engine.persistentScene());
    EXPECT_EQ(&copy.transform().GetChild(0)->gameObject().scene(), &engine.persistentScene());

    GameObject& attic = engine.CreateObject("Attic");
    attic.SetActive(false);
    log.clear();
    GameObject& stored = crate().Instantiate(&attic.transform());
    EXPECT_EQ(log, EventLog{"built"}) << "an inactive parent holds back Awake";
    EXPECT_FALSE(stored.activeInHierarchy());
    attic.SetActive(true);
    EXPECT_EQ(Only({"Awake"}), (EventLog{"Crate.Awake", "Lid.Awake"}));
}

TEST_F(PrefabTest, InstantiateAtAPoseSetsTheWorldPose) {
    const glm::vec3 position = {3, 0, -2};
    const glm::quat rotation = QuaternionFromEuler({0, 90, 0});
    GameObject& loose = crate().Instantiate(position, rotation);
    EXPECT_EQ(loose.transform().parent(), nullptr);
    EXPECT_NEAR(glm::distance(loose.transform().position(), position), 0.0f, 1e-5f);
    // q and -q are the same rotation, so the dot product may come out as -1 as well as 1.
    EXPECT_NEAR(std::abs(glm::dot(loose.transform().rotation(), rotation)), 1.0f, 1e-5f);

    GameObject& cart = engine.CreateObject("Cart");
    cart.transform().localPosition = {10, 5, 0};
    cart.transform().SetEulerAngles({0, 45, 0});
    // The pose is the world's even under a parent: the cart is already turned by 45, so the copy
    // must hold a local turn of 45 to reach 90.
    GameObject& loaded = crate().Instantiate(position, rotation, &cart.transform());
    EXPECT_EQ(loaded.transform().parent(), &cart.transform());
    EXPECT_NEAR(glm::distance(loaded.transform().position(), position), 0.0f, 1e-5f);
    EXPECT_NEAR(std::abs(glm::dot(loaded.transform().rotation(), rotation)), 1.0f, 1e-5f);
}

TEST_F(PrefabTest, ReferenceCopyIsBuiltOnceInactiveReadableAndHidden) {
    GameObject& reference = crate().reference();
    EXPECT_EQ(&crate().reference(), &reference);
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(reference.activeSelf());
    EXPECT_FALSE(reference.activeInHierarchy());
    const Crate* data = reference.GetComponent<Crate>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->capacity, 12);
    EXPECT_TRUE(data->lid);
    EXPECT_EQ(engine.FindObjectOfType<Crate>(true), nullptr);
    EXPECT_EQ(FindActiveObject("Crate"), nullptr);

    Step(3);
    EXPECT_EQ(log, EventLog{"built"}) << "never woken, never updated";

    const GameObject& copy = crate().Instantiate();
    // The builder runs again here: the reference copy is not handed out or used up as the first
    // instance.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(engine.FindObjectOfType<Crate>(), copy.GetComponent<Crate>());
}

TEST_F(PrefabTest, OnlyCopiesInPlayJoinTheFramesLists) {
    const std::size_t before = engine.PhaseListSize(kPhaseUpdate);

    crate().reference();
    EXPECT_EQ(engine.PhaseListSize(kPhaseUpdate), before) << "the reference copy never runs";

    crate().Instantiate();
    EXPECT_EQ(engine.PhaseListSize(kPhaseUpdate), before + 2) << "the crate and its lid";
}

} // namespace
} // namespace engine::test
