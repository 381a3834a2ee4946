/*
 * Checks the mapping between layer names and numbers, the bit masks built from names, and the
 * warning for a name that is not known.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/physics/layer_mask.h"

namespace engine {
namespace {

TEST(PhysicsLayerMaskTest, NamedLayersHaveTheirNumbers) {
    const struct {
        const char* name;
        int layer;
    } layers[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},
                  {"UI", 5},      {"Ground", 6},        {"Player", 7},         {"Hologram", 8}};
    // Each pair is looked up in both directions, and the streamed name tells which entry failed.
    for (const auto& l : layers) {
        EXPECT_EQ(LayerMask::NameToLayer(l.name), l.layer) << l.name;
        EXPECT_EQ(LayerMask::LayerToName(l.layer), l.name);
    }
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // Layer 3 is in range but has no name; 32 and -1 lie outside the 32 layers.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

TEST(PhysicsLayerMaskTest, MasksAreBitSetsOfLayers) {
    EXPECT_EQ(LayerMask::GetMask({"Default"}), 1);
    // The shift binds tighter than the or: 1 | 256 = 257.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Hologram"}), 1 | 1 << 8);
    EXPECT_EQ(LayerMask::GetMask({}), 0);
    EXPECT_TRUE(LayerMask::Contains(LayerMask::kAllLayers, 31));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::kDefaultRaycastLayers, LayerMask::kIgnoreRaycastLayer));
    EXPECT_TRUE(LayerMask::Contains(LayerMask::kDefaultRaycastLayers, 8));
    // A shift by 32 or -1 is undefined for a 32-bit int, so the range has to be checked before
    // shifting.
    EXPECT_FALSE(LayerMask::Contains(LayerMask::kAllLayers, 32));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::kAllLayers, -1));
}

TEST(PhysicsLayerMaskTest, AnUnknownNameIsLoggedAndLeftOut) {
    // Must exist before GetMask runs in order to capture its warning.
    CapturingLogSink sink;
    EXPECT_EQ(LayerMask::GetMask({"Water", "Lava"}), 1 << 4);
    ASSERT_EQ(sink.Lines().size(), 1u);
    EXPECT_EQ(sink.Lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(sink.ContainsSubstring("'Lava'"));
}

} // namespace
} // namespace engine
