/*
 * Checks which material a renderer hands out, when a renderer counts as visible, and how a line
 * keeps its points. Refs are compared by identity, which is what tells a shared material from a
 * renderer's own copy. Reading through material() or materials() replaces the shared ref in the
 * slot, so the order of reads matters: sharedMaterial() answers differently before and after.
 * Calls that should log are followed by ExpectError.
 */
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/test_scene_fixture.h"

namespace engine::test {
namespace {

// Two crates drawn with the same shared material, as a scene would build them.
class RendererTest : public SceneFixture {
protected:
    void SetUp() override {
        wood->SetColor("_EmissionColor", {0, 0, 0, 1});
        first.sharedMaterials = {wood};
        second.sharedMaterials = {wood};
    }

    // The fixture base is constructed before these members, so the engine can already be used in
    // their initialisers; SetUp runs later and finds all three ready.
    MaterialRef wood = MakeMaterial("Wood");
    MeshRenderer& first = engine.CreateObject("Crate").AddComponent<MeshRenderer>();
    MeshRenderer& second = engine.CreateObject("Crate (1)").AddComponent<MeshRenderer>();
};

TEST_F(RendererTest, MaterialIsCopiedPerRendererOnFirstAccess) {
    const MaterialRef glowing = first.material();
    ASSERT_NE(glowing, nullptr);
    EXPECT_NE(glowing, wood);
    EXPECT_EQ(glowing->name, "Wood (Instance)");
    EXPECT_EQ(first.material(), glowing) << "later reads reuse the copy";
    EXPECT_EQ(first.sharedMaterial(), glowing) << "the slot now holds the copy";

    // Changing the copy must leave wood alone, and with it the second renderer, which still shares
    // wood.
    glowing->SetColor("_EmissionColor", {1, 0.5f, 0, 1});
    glowing->EnableKeyword("_EMISSION");
    EXPECT_EQ(wood->GetColor("_EmissionColor"), glm::vec4(0, 0, 0, 1));
    EXPECT_FALSE(wood->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(second.sharedMaterial(), wood);

    // This copy is made after the first one was recoloured, so a black emission proves it came
    // from wood and not from the other copy.
    const MaterialRef other = second.material();
    EXPECT_NE(other, glowing);
    EXPECT_EQ(other->GetColor("_EmissionColor"), glm::vec4(0, 0, 0, 1)) << "copied from the shared one";
}

TEST_F(RendererTest, MaterialsCopyEverySlotWhileMaterialCopiesOnlyTheFirst) {
    const MaterialRef frame = MakeMaterial("Frame");
    first.sharedMaterials = {wood, frame, nullptr};
    second.sharedMaterials = {wood, frame};

    // The result is dropped on purpose: the call matters for what it does to slot 0.
    second.material();
    EXPECT_EQ(second.sharedMaterials[1], frame) << "only the main material is copied";

    const std::vector<MaterialRef>& own = first.materials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[0]->name, "Wood (Instance)");
    EXPECT_EQ(own[1]->name, "Frame (Instance)");
    EXPECT_EQ(own[2], nullptr) << "an empty slot stays empty";
    // Held by value, because own is a reference and may show the same storage that the next
    // materials() call returns.
    const MaterialRef ownFrame = own[1];
    EXPECT_EQ(first.materials()[1], ownFrame);
}

TEST_F(RendererTest, AMaterialAssignedLaterIsCopiedAtTheNextRead) {
    const MaterialRef ownWood = first.material();
    const MaterialRef poster = MakeMaterial("Poster");
    // Assigning the vector puts a foreign material in the slot, so the next material() has to copy
    // again even though this renderer already made a copy once.
    first.sharedMaterials = {poster};
    EXPECT_EQ(first.sharedMaterial(), poster);
    const MaterialRef ownPoster = first.material();
    EXPECT_NE(ownPoster, poster);
    EXPECT_EQ(ownPoster->name, "Poster (Instance)");

    // Its own copies, given back after holding something else, stay its own.
    first.sharedMaterials = {ownWood};
    EXPECT_EQ(first.material(), ownWood);
}

TEST_F(RendererTest, AnItemsRenderersOfEveryKindAreFoundAndShownWhileEnabled) {
    GameObject& item = engine.CreateObject("Poster");
    item.AddComponent<MeshRenderer>();
    GameObject& picture = engine.CreateObject("Picture", &item.transform());
    auto& sprite = picture.AddComponent<SpriteRenderer>();
    GameObject& guide = engine.CreateObject("Guide", &item.transform());
    auto& line = guide.AddComponent<LineRenderer>();

    std::vector<Renderer*> renderers;
    item.GetComponentsInChildren<Renderer>(renderers);
    // The search covers the object itself as well as its children: one mesh, one sprite and one
    // line renderer make 3.
    EXPECT_EQ(renderers.size(), 3u);
    EXPECT_EQ(sprite.color, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(sprite.sprite, nullptr);

    EXPECT_TRUE(line.IsVisible());
    // Visibility is lost in two ways: by disabling the component, and by deactivating the object
    // that carries it.
    line.SetEnabled(false);
    EXPECT_FALSE(line.IsVisible());
    picture.SetActive(false);
    EXPECT_FALSE(sprite.IsVisible());
}

// --- line renderer ------------------------------------------------------------------

TEST_F(RendererTest, LinePointsFollowTheCountAndKeepTheirValues) {
    auto& line = engine.CreateObject("GuideLine").AddComponent<LineRenderer>();
    EXPECT_EQ(line.positionCount(), 0);
    line.SetPositionCount(3);
    line.SetPosition(0, {1, 0, 0});
    line.SetPosition(2, {3, 0, 0});
    EXPECT_EQ(line.GetPosition(1), glm::vec3(0)) << "new points start at the origin";

    // Going 3, 2, 4 drops (3, 0, 0) for good; the regrown index 2 reads as the origin, not as its
    // old value.
    line.SetPositionCount(2);
    line.SetPositionCount(4);
    EXPECT_EQ(line.positions(),
              (std::vector<glm::vec3>{{1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}))
        << "shrinking dropped the third point";
}

TEST_F(RendererTest, LineIndicesOutsideTheLineAreLoggedAndSkipped) {
    auto& line = engine.CreateObject("GuideLine").AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    // Valid indices run from 0 to count - 1, so 2 is the first one outside a line of two points.
    line.SetPosition(2, {9, 9, 9});
    ExpectError("LineRenderer 'GuideLine': SetPosition index 2 outside a line of 2 points");
    line.SetPosition(-1, {9, 9, 9});
    ExpectError("SetPosition index -1");
    EXPECT_EQ(line.GetPosition(5), glm::vec3(0));
    ExpectError("GetPosition index 5");
    EXPECT_EQ(line.positions(), (std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 0}}));

    // A negative count empties the line instead of leaving the earlier two points in place.
    line.SetPositionCount(-3);
    ExpectError("negative point count -3");
    EXPECT_EQ(line.positionCount(), 0);
}

} // namespace
} // namespace engine::test
