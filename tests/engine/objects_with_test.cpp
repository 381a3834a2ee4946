/*
 * Checks that a scene's look-ups by component type stay right while objects and components are
 * added, destroyed, disabled or moved to the persistent scene. A table of changes is run, each
 * against a freshly loaded scene: the lists are read, the change is applied, a frame is stepped
 * and the lists are read again. The first read matters, since it gives the scene a chance to keep
 * a list that the change must then update. A separate test makes a look-up in the middle of a
 * destroy.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "tests/engine/test_scene_fixture.h"

namespace engine::test {
namespace {

using ObjectsWithTest = SceneFixture;

// Keeps the order of the list, so comparisons check the order of the objects as well as which ones
// are there.
std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (const GameObject* object : objects) names.push_back(object->name);
    return names;
}

// Looks the lamps up while it is being destroyed, as a renderer drawing then would.
class LampCounter : public Behaviour {
public:
    explicit LampCounter(std::size_t* seen) : seen_(seen) {}
    // Runs while the object is going away, so the count shows whether a look-up still lists its
    // light at that moment.
    void OnDestroy() override { *seen_ = gameObject().scene().ObjectsWith<Light>().size(); }

private:
    std::size_t* seen_;
};

// "Lamp" holds a light, "Box" a mesh (with "Bulb", a child lamp), "Bare" nothing.
struct World {
    GameObject* lamp;
    GameObject* box;
    GameObject* bulb;
    GameObject* bare;
};

TEST_F(ObjectsWithTest, FollowEveryChangeOfWhatTheObjectsHold) {
    struct Case {
        const char* change;
        // Receives the engine, the freshly loaded scene and the objects built in it. It may leave
        // a destroy pending, as a step follows.
        std::function<void(Engine&, Scene&, World&)> apply;
        std::vector<std::string> lamps;          // ObjectsWith<Light>
        std::vector<std::string> lampsOrMeshes;  // ObjectsWith<MeshRenderer, Light>
        std::vector<std::string> persistentLamps;
        std::vector<std::string> lightsOn; // the objects of ComponentsOf<Light>, one per light
    };
    // The expected lists follow the order in which the objects were created, not that in which
    // lights were added: a second light on "Lamp" comes last in time, yet gives Lamp, Lamp, Bulb.
    // An object with two lights appears once in an object list and twice among the components.
    const Case cases[] = {
        {"nothing", [](Engine&, Scene&, World&) {}, {"Lamp", "Bulb"}, {"Lamp", "Box", "Bulb"}, {}, {"Lamp", "Bulb"}},
        {"a light added to an object without one",
         [](Engine&, Scene&, World& w) { w.bare->AddComponent<Light>(); },
         {"Lamp", "Bulb", "Bare"}, {"Lamp", "Box", "Bulb", "Bare"}, {}, {"Lamp", "Bulb", "Bare"}},
        {"a second light on an object that has one",
         [](Engine&, Scene&, World& w) { w.lamp->AddComponent<Light>(); },
         {"Lamp", "Bulb"}, {"Lamp", "Box", "Bulb"}, {}, {"Lamp", "Lamp", "Bulb"}},
        {"a new object with a light",
         [](Engine&, Scene& s, World&) { s.CreateObject("New").AddComponent<Light>(); },
         {"Lamp", "Bulb", "New"}, {"Lamp", "Box", "Bulb", "New"}, {}, {"Lamp", "Bulb", "New"}},
        {"a light destroyed",
         [](Engine& e, Scene&, World& w) { e.Destroy(*w.lamp->GetComponent<Light>()); },
         {"Bulb"}, {"Box", "Bulb"}, {}, {"Bulb"}},
        {"an object destroyed with its child",
         [](Engine& e, Scene&, World& w) { e.Destroy(*w.box); },
         {"Lamp"}, {"Lamp"}, {}, {"Lamp"}},
        {"a light disabled (listed: the reader asks whether it shines)",
         [](Engine&, Scene&, World& w) { w.lamp->GetComponent<Light>()->SetEnabled(false); },
         {"Lamp", "Bulb"}, {"Lamp", "Box", "Bulb"}, {}, {"Lamp", "Bulb"}},
        {"an object deactivated (listed: the reader asks whether it is active)",
         [](Engine&, Scene&, World& w) { w.lamp->SetActive(false); },
         {"Lamp", "Bulb"}, {"Lamp", "Box", "Bulb"}, {}, {"Lamp", "Bulb"}},
        {"an object kept across loads",
         [](Engine& e, Scene&, World& w) { e.DontDestroyOnLoad(*w.lamp); },
         {"Bulb"}, {"Box", "Bulb"}, {"Lamp"}, {"Bulb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Filled by the build callback, which captures it by reference, so the load must have run
        // that callback before `apply` uses the pointers.
        World w{};
        Scene& scene = LoadNow(std::string("Objects ") + c.change, [&](Scene& s) {
            w.lamp = &s.CreateObject("Lamp");
            w.lamp->AddComponent<Light>();
            w.box = &s.CreateObject("Box");
            w.box->AddComponent<MeshFilter>();
            w.box->AddComponent<MeshRenderer>();
            w.bulb = &s.CreateObject("Bulb", &w.box->transform());
            w.bulb->AddComponent<Light>();
            w.bare = &s.CreateObject("Bare");
        });
        // Looked up once before the change, so a kept list that missed it shows.
        EXPECT_EQ(Names(scene.ObjectsWith<Light>()), (std::vector<std::string>{"Lamp", "Bulb"}));
        EXPECT_EQ(Names(scene.ObjectsWith<MeshRenderer, Light>()), (std::vector<std::string>{"Lamp", "Box", "Bulb"}));
        // Primes the component list too, so that all three look-ups have been made before the
        // change.
        EXPECT_EQ(scene.ComponentsOf<Light>().size(), 2u);
        c.apply(engine, scene, w);
        Step(); // destroyed things go at the end of the frame
        EXPECT_EQ(Names(scene.ObjectsWith<Light>()), c.lamps);
        EXPECT_EQ(Names(scene.ObjectsWith<MeshRenderer, Light>()), c.lampsOrMeshes);
        // Keeping an object across loads moves it between scenes: in the last row "Lamp" leaves
        // the loaded scene's lists and appears here.
        EXPECT_EQ(Names(engine.persistentScene().ObjectsWith<Light>()), c.persistentLamps);
        std::vector<std::string> lightsOn;
        for (const Light* light : scene.ComponentsOf<Light>()) lightsOn.push_back(light->gameObject().name);
        EXPECT_EQ(lightsOn, c.lightsOn);
        // A kept object would outlive the next load and show up in the next row's persistent list.
        // Destroying inside the loop leaves the list being walked alone, because removal waits for
        // the step below.
        for (GameObject* kept : engine.persistentScene().ObjectsWith<Light>()) engine.Destroy(*kept);
        Step();
    }
}

TEST_F(ObjectsWithTest, ALookUpDuringADestroyForgetsTheDestroyedOnceTheyAreGone) {
    GameObject* doomed = nullptr;
    Scene& scene = LoadNow("Doomed lamp", [&](Scene& s) {
        s.CreateObject("Lamp").AddComponent<Light>();
        doomed = &s.CreateObject("Doomed");
        doomed->AddComponent<Light>();
    });
    std::size_t seenWhileDying = 0;
    // This makes a look-up happen inside the destroy. If the list built then were kept afterwards,
    // it would still hold the doomed object, which the last check would show.
    doomed->AddComponent<LampCounter>(&seenWhileDying);
    engine.Destroy(*doomed);
    Step();
    // Both lamps count, since the dying object's light is still listed during `OnDestroy`.
    EXPECT_EQ(seenWhileDying, 2u); // still readable then
    EXPECT_EQ(Names(scene.ObjectsWith<Light>()), (std::vector<std::string>{"Lamp"}));
}

} // namespace
} // namespace engine::test
