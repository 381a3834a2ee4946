/*
 * Checks that highlighting a pump changes its visible parts and leaves the materials they came
 * from alone. SetUp builds the pump so that, when it wakes up, the effect finds three active parts
 * sharing one material; their copies exist before Enable is called. Enable and Disable then set
 * the emission colour of those copies and the outline state of the renderers, and the canvas
 * prompt drives the same switch.
 */
#include "game/player/outline_effect.h"

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "tests/game/player/items_fixture.h"

namespace Corvane::testing {
namespace {

const glm::vec4 kGlow = {1, 0.5f, 0, 1};
// Alpha stays 1, so switched off means opaque black and not a vector of zeros.
const glm::vec4 kNoGlow = {0, 0, 0, 1};

// A pump whose three visible parts share one material, with a second slot on
// one part, a hidden part and a part added after it woke up.
class OutlineEffectTest : public ItemsFixture {
protected:
    void SetUp() override {
        LoadItemsScene();
        shared_ = engine::MakeMaterial("Metal");
        trim_ = engine::MakeMaterial("Trim");
        // Runs inside MakeItem before the pump wakes up, so the effect finds what is built here;
        // Late is made after MakeItem returns and is missed.
        auto build = [&](engine::GameObject& o) {
            for (const char* name : {"Body", "Pipe", "Valve"}) parts_.push_back(&Part(name, o));
            // A second slot on Pipe shows whether the effect touches more than slot 0.
            parts_[1]->sharedMaterials.push_back(trim_);
            engine::MeshRenderer& hidden = Part("Hidden", o);
            // Inactive before the wake-up, which is what keeps this part out.
            hidden.gameObject().SetActive(false);
            hidden_ = &hidden;
            auto& outline = o.AddComponent<OutlineEffect>();
            outline.endColor = kGlow;
            outline_ = &outline;
        };
        ItemScript& item = MakeItem("Pump", ItemType::ItemToMaintain, InteractionType::Repair, build);
        pump_ = &item;
        late_ = &Part("Late", item.gameObject());
    }

    engine::MeshRenderer& Part(const std::string& name, engine::GameObject& parent) {
        auto& renderer = engine_.CreateObject(name, &parent.transform()).AddComponent<engine::MeshRenderer>();
        // Each part starts from the same material reference, so a plain comparison with shared_
        // tells whether it got its own copy.
        renderer.sharedMaterials = {shared_};
        return renderer;
    }
    static glm::vec4 Emission(const engine::MaterialRef& material) { return material->GetColor("_EmissionColor"); }

    engine::MaterialRef shared_;
    engine::MaterialRef trim_;
    std::vector<engine::Ref<engine::MeshRenderer>> parts_;
    engine::Ref<engine::MeshRenderer> hidden_;
    engine::Ref<engine::MeshRenderer> late_;
    engine::Ref<OutlineEffect> outline_;
    engine::Ref<ItemScript> pump_;
};

TEST_F(OutlineEffectTest, EachVisiblePartGlowsOnItsOwnCopyOfItsMainMaterial) {
    for (const auto& part : parts_) {
        // An assert, because without a copy the emission checks below would be reading the shared
        // material.
        ASSERT_NE(part->sharedMaterial(), shared_) << part->name() << " has its own copy";
        EXPECT_TRUE(part->sharedMaterial()->IsKeywordEnabled("_EMISSION"));
    }

    outline_->Enable();

    EXPECT_TRUE(outline_->IsOutlined());
    for (const auto& part : parts_) EXPECT_EQ(Emission(part->sharedMaterial()), kGlow) << part->name();
    EXPECT_FALSE(shared_->HasProperty("_EmissionColor")) << "the shared material is untouched";
    EXPECT_FALSE(shared_->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(parts_[1]->sharedMaterials[1], trim_) << "only the main slot is copied";
    EXPECT_FALSE(trim_->HasProperty("_EmissionColor"));
    EXPECT_EQ(hidden_->sharedMaterial(), shared_) << "a hidden part is left out";
    EXPECT_EQ(late_->sharedMaterial(), shared_) << "a part added later is left out";
    // What the renderer draws the outline from.
    for (const auto& part : parts_) {
        EXPECT_TRUE(part->outlined) << part->name();
        EXPECT_EQ(part->outlineColor, kGlow) << part->name();
    }
    EXPECT_FALSE(hidden_->outlined);
    EXPECT_FALSE(late_->outlined);
}

TEST_F(OutlineEffectTest, DisableTurnsTheGlowToOpaqueBlackAndTheOutlineOff) {
    // Called before any Enable, so the black is there even with no glow to take away; the second
    // round starts from a lit pump.
    outline_->Disable();
    for (const auto& part : parts_) EXPECT_EQ(Emission(part->sharedMaterial()), kNoGlow);
    EXPECT_FALSE(outline_->IsOutlined());

    outline_->Enable();
    outline_->Disable();
    for (const auto& part : parts_) EXPECT_EQ(Emission(part->sharedMaterial()), kNoGlow);
    for (const auto& part : parts_) EXPECT_FALSE(part->outlined) << part->name();
    EXPECT_FALSE(outline_->IsOutlined());
}

TEST_F(OutlineEffectTest, ThePromptSwitchesTheHighlight) {
    // The canvas is handed the item and an empty text, and the highlight comes on all the same.
    canvas().Show_Warning(pump_.Get(), "");
    EXPECT_EQ(Emission(parts_[0]->sharedMaterial()), kGlow);

    canvas().Hide_Warning();
    EXPECT_EQ(Emission(parts_[0]->sharedMaterial()), kNoGlow);
    EXPECT_FALSE(outline_->IsOutlined());
}

} // namespace
} // namespace Corvane::testing
