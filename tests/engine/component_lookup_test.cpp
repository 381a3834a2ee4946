// Every component carries the key of the class it was made as, whichever way
// it came onto its object, and the lookups by a final class find exactly that
// class: never a sibling class, never a class derived from another.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/engine/test_scene_fixture.h"

namespace engine::test {
namespace {

using ComponentLookupTest = SceneFixture;

// A class others derive from, and one derived from it: each has its own key.
class Sensor : public Behaviour {};
class DoorSensor : public Sensor {};

TEST_F(ComponentLookupTest, EveryWayOfMakingAComponentKeysItByTheClassItWasMadeAs) {
    auto prefab = std::make_shared<Prefab>("Sign", [](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateObject("Sign", parent);
        root.AddComponent<RectTransform>();
        root.AddComponent<Text>();
        scene.CreateObject("Plate", &root.transform()).AddComponent<DoorSensor>();
        return root;
    });
    Scene& scene = LoadNow("Level", [](Scene& s) {
        GameObject& built = s.CreateObject("Built");
        built.AddComponent<Image>();
    });
    GameObject& root = engine.CreateObject("Root");
    GameObject& child = engine.CreateObject("Child", &root.transform());
    root.AddComponent<Sensor>();
    root.AddComponent<Graphic>(); // a class with derived ones, made as itself
    GameObject& copy = prefab->Instantiate();

    struct Case {
        const char* path;
        const Component* component;
        TypeKey expected;
    };
    GameObject* built = scene.FindActive("Built");
    ASSERT_NE(built, nullptr);
    const Case cases[] = {
        {"a root's transform", &root.transform(), TypeKeyOf<Transform>()},
        {"a child's transform", &child.transform(), TypeKeyOf<Transform>()},
        {"a non-final class added", root.components()[1].get(), TypeKeyOf<Sensor>()},
        {"a base class added as itself", root.components()[2].get(), TypeKeyOf<Graphic>()},
        {"a component built with its scene", built->components()[1].get(), TypeKeyOf<Image>()},
        {"a prefab copy's transform", &copy.transform(), TypeKeyOf<Transform>()},
        {"a prefab copy's rectangle", copy.components()[1].get(), TypeKeyOf<RectTransform>()},
        {"a prefab copy's text", copy.components()[2].get(), TypeKeyOf<Text>()},
        {"a derived class in a prefab copy's child", copy.transform().GetChild(0)->gameObject().components()[1].get(),
         TypeKeyOf<DoorSensor>()},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.component, nullptr) << c.path;
        EXPECT_NE(c.component->typeKey(), nullptr) << c.path;
        EXPECT_EQ(c.component->typeKey(), c.expected) << c.path;
    }
}

TEST_F(ComponentLookupTest, KeysAreOnePerClass) {
    const TypeKey keys[] = {TypeKeyOf<Transform>(), TypeKeyOf<RectTransform>(), TypeKeyOf<Text>(),
                            TypeKeyOf<Image>(),     TypeKeyOf<Graphic>(),       TypeKeyOf<Sensor>(),
                            TypeKeyOf<DoorSensor>()};
    for (std::size_t i = 0; i < std::size(keys); ++i)
        for (std::size_t j = i + 1; j < std::size(keys); ++j) EXPECT_NE(keys[i], keys[j]) << i << " and " << j;
    EXPECT_EQ(TypeKeyOf<const Text>(), TypeKeyOf<Text>());
}

TEST_F(ComponentLookupTest, AFinalClassFindsOnlyItselfAndABaseClassFindsEveryDerivedOne) {
    GameObject& object = engine.CreateObject("Panel");
    Text& caption = object.AddComponent<Text>();
    Image& first = object.AddComponent<Image>();
    Image& second = object.AddComponent<Image>();
    DoorSensor& door = object.AddComponent<DoorSensor>();

    // Text and Image are both graphics: the final lookups never mix them up.
    EXPECT_EQ(object.GetComponent<Image>(), &first);
    EXPECT_EQ(object.GetComponent<Text>(), &caption);
    EXPECT_EQ(object.GetComponent<const Text>(), &caption);
    EXPECT_EQ(object.GetComponent<RectTransform>(), nullptr);
    EXPECT_EQ(object.GetComponent<Transform>(), &object.transform());
    std::vector<Image*> images;
    object.GetComponents<Image>(images);
    EXPECT_EQ(images, (std::vector<Image*>{&first, &second}));

    // The base classes still find what derives from them, in order.
    EXPECT_EQ(object.GetComponent<Graphic>(), &caption);
    std::vector<Graphic*> graphics;
    object.GetComponents<Graphic>(graphics);
    EXPECT_EQ(graphics, (std::vector<Graphic*>{&caption, &first, &second}));
    EXPECT_EQ(object.GetComponent<Sensor>(), &door);
    EXPECT_EQ(caption.GetComponent<DoorSensor>(), &door);
}

// What the UI's resolve and layouts work with on a rectangle's object: the
// first of each kind, any of the three kinds of group, and the UI children.
TEST_F(ComponentLookupTest, ARectanglesPartsAreTheFirstOfEachKindOnItsObject) {
    struct GroupCase {
        const char* kind;
        std::function<LayoutGroup&(GameObject&)> add;
    };
    const GroupCase groups[] = {
        {"vertical", [](GameObject& o) -> LayoutGroup& { return o.AddComponent<VerticalLayoutGroup>(); }},
        {"horizontal", [](GameObject& o) -> LayoutGroup& { return o.AddComponent<HorizontalLayoutGroup>(); }},
        {"grid", [](GameObject& o) -> LayoutGroup& { return o.AddComponent<GridLayoutGroup>(); }},
    };
    for (const GroupCase& g : groups) {
        SCOPED_TRACE(g.kind);
        GameObject& object = engine.CreateObject("Panel");
        auto& rect = object.AddComponent<RectTransform>();
        object.AddComponent<Image>();
        Text& caption = object.AddComponent<Text>();
        object.AddComponent<Text>();
        LayoutGroup& group = g.add(object);
        object.AddComponent<GridLayoutGroup>();
        LayoutElement& element = object.AddComponent<LayoutElement>();
        object.AddComponent<LayoutElement>();
        engine.CreateObject("NotUi", &object.transform());
        auto& first = engine.CreateObject("First", &object.transform()).AddComponent<RectTransform>();
        auto& second = engine.CreateObject("Second", &object.transform()).AddComponent<RectTransform>();

        const RectTransform::Parts& parts = rect.parts();
        EXPECT_EQ(parts.text, &caption);
        EXPECT_EQ(parts.group, &group);
        EXPECT_EQ(parts.element, &element);
        EXPECT_EQ(parts.fitter, nullptr);
        EXPECT_EQ(parts.mask, nullptr);
        EXPECT_EQ(parts.children, (std::vector<RectTransform*>{&first, &second}));

        // Added later, without a frame between: looked up again.
        RectMask2D& mask = object.AddComponent<RectMask2D>();
        ContentSizeFitter& fitter = object.AddComponent<ContentSizeFitter>();
        EXPECT_EQ(rect.parts().mask, &mask);
        EXPECT_EQ(rect.parts().fitter, &fitter);
        engine.Destroy(object);
        Step();
    }
}

} // namespace
} // namespace engine::test
