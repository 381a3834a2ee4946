#pragma once
// The sun's shadow: a depth map drawn from the sun over a square of the world
// around what the camera looks at near it, which the mesh programs compare
// against with a soft filter. Fitted anew each frame, its centre moved only in
// whole texels and the sun's direction in steps too small to see, so a still
// edge does not shimmer while the player walks and a still map stays the same.
//
// What stands still is kept: while the fit holds, the casters that have not
// moved for kStillFrames are drawn once into a layer of their own. A frame
// with nothing else to cast samples that layer as it is; one with movers draws
// them on a second layer, which is mended from the kept one only in the tiles
// the last movers' shadows covered.

#include <bitset>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh_filter.h"
#include "platform/render/gl_program.h"

namespace platform {

class PrimitiveMeshes;

// A part drawn into the map: its shape and place, and where its instance is
// in the mesh instance buffer.
struct ShadowCaster {
    engine::PrimitiveType shape;
    const glm::mat4* model;
    int instance;
};

class ShadowMap {
public:
    static constexpr int kSize = 1024;
    // Half the side of the square it covers, in metres.
    static constexpr float kReach = 28;
    // The longest shadow looked for from a caster.
    static constexpr float kShadowLength = 40;
    // Frames a caster stays put before it is kept: one that only pauses
    // between steps is not worth drawing the kept layer again for.
    static constexpr int kStillFrames = 8;

    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Centres the map ahead of `eye` along `forward` (flattened), seen along `sunDirection`.
    void Fit(glm::vec3 sunDirection, glm::vec3 eye, glm::vec3 forward);
    // World to the light's clip space; culls its casters.
    const glm::mat4& viewProjection() const { return viewProjection_; }
    // World to the map's texture coordinates and depth.
    glm::mat4 textureMatrix() const;
    float texel() const { return 1.0f / kSize; }
    // A texel and a half, in metres: how far off a surface its lookup goes.
    float normalOffset() const { return 1.5f * 2 * kReach / kSize; }
    // The layer of the last Draw: the kept one when nothing moved on it.
    unsigned texture() const { return sampled_->texture; }

    // The map of these casters, sorted by shape, from the fit; gives back the
    // framebuffer bound before, with `viewport`.
    void Draw(const PrimitiveMeshes& meshes, std::span<const ShadowCaster> casters, glm::ivec2 viewport);
    // Of the last Draw: its instanced draws, and the casters drawn (the still
    // layer's when it was drawn anew, and what moved on it).
    int drawCalls() const { return drawCalls_; }
    int castersDrawn() const { return castersDrawn_; }
    // Of the last Draw: the texels copied from the kept layer to mend the other.
    int texelsRestored() const { return texelsRestored_; }

private:
    struct Layer {
        unsigned framebuffer = 0;
        unsigned texture = 0;
    };
    static Layer MakeLayer();
    void Begin(const Layer& layer, bool clear);
    // Draws the casters for which `pick` holds, in runs of one shape.
    template <class Pick>
    void DrawRuns(const PrimitiveMeshes& meshes, std::span<const ShadowCaster> casters, Pick pick);
    // The movers' layer made the kept one again where it differs from it.
    void Restore();
    // Marks the tiles a caster's shadow depths may fall in as differing from the kept layer.
    void MarkCovered(const PrimitiveMeshes& meshes, const ShadowCaster& caster);

    // The movers' layer is mended in squares of this many texels.
    static constexpr int kTile = 32;
    static constexpr int kTiles = kSize / kTile;

    Layer map_;   // the kept layer with the movers drawn over it
    Layer still_; // the casters that stood still, under the last fit they were drawn with
    const Layer* sampled_ = &map_; // what the mesh programs sample: map_, or still_ when nothing moved
    // The tiles of map_ that may differ from still_, row by row.
    std::bitset<kTiles * kTiles> differs_;
    GlProgram program_;
    int viewProjectionUniform_ = -1;
    glm::mat4 viewProjection_{1.0f};
    glm::mat4 lastFit_{0.0f};
    glm::mat4 stillFit_{0.0f};
    bool stillDrawn_ = false;
    std::vector<std::uint64_t> keys_;       // this frame's casters', in their order
    std::vector<std::uint64_t> sortedKeys_; // and sorted
    // The last frame's, sorted, each with the frames it had stood still.
    std::vector<std::pair<std::uint64_t, int>> ages_;
    std::vector<std::pair<std::uint64_t, int>> nextAges_;
    std::vector<std::uint64_t> stillKeys_;  // in the still layer, sorted
    int drawCalls_ = 0;
    int castersDrawn_ = 0;
    int texelsRestored_ = 0;
};

} // namespace platform
