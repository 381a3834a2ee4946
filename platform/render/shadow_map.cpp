#include "platform/render/shadow_map.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/frustum.h"
#include "platform/render/primitive_meshes.h"

namespace platform {

namespace {

const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }
)";

const char* const kFragment = R"(#version 330 core
void main() {}
)";

// How far towards the sun casters are taken from: a tall building outside
// the square still throws its shadow into it.
constexpr float kTowardsSun = 80;
// The sun's direction in steps of this, each part: the day turns it by one
// every few seconds, which moves a shadow by millimetres.
constexpr float kSunStep = 1.0f / 1024;

// A caster as its shape and place: the same key, the same depths in the map.
std::uint64_t Key(const ShadowCaster& caster) {
    std::uint32_t words[16];
    std::memcpy(words, glm::value_ptr(*caster.model), sizeof(words));
    std::uint64_t key = static_cast<std::uint64_t>(caster.shape) + 1;
    for (std::uint32_t word : words) {
        key = (key ^ word) * 0x9e3779b97f4a7c15ULL;
        key ^= key >> 31;
    }
    return key;
}

bool Holds(const std::vector<std::uint64_t>& sorted, std::uint64_t key) {
    return std::binary_search(sorted.begin(), sorted.end(), key);
}

} // namespace

ShadowMap::Layer ShadowMap::MakeLayer() {
    Layer layer;
    glGenTextures(1, &layer.texture);
    glBindTexture(GL_TEXTURE_2D, layer.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);

    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &layer.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, layer.texture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(previous));
    return layer;
}

ShadowMap::ShadowMap() : map_(MakeLayer()), still_(MakeLayer()), program_("shadow", kVertex, kFragment) {
    viewProjectionUniform_ = program_.Uniform("uViewProjection");
    constexpr std::size_t kInitialCasters = 1024;
    for (auto* keys : {&keys_, &sortedKeys_, &stillKeys_}) keys->reserve(kInitialCasters);
    ages_.reserve(kInitialCasters);
    nextAges_.reserve(kInitialCasters);
}

ShadowMap::~ShadowMap() {
    for (const Layer& layer : {map_, still_}) {
        glDeleteFramebuffers(1, &layer.framebuffer);
        glDeleteTextures(1, &layer.texture);
    }
}

void ShadowMap::Fit(glm::vec3 sunDirection, glm::vec3 eye, glm::vec3 forward) {
    sunDirection = glm::round(sunDirection / kSunStep) * kSunStep;
    sunDirection = glm::length(sunDirection) > 0 ? glm::normalize(sunDirection) : glm::vec3(0, -1, 0);
    glm::vec3 ahead = {forward.x, 0, forward.z};
    ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : glm::vec3(0);
    // Most of the square lies in front of the player, some behind for what
    // casts from behind into the view.
    const glm::vec3 focus = eye + ahead * (kReach * 0.5f);
    const glm::vec3 up = std::abs(sunDirection.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 view = glm::lookAt(glm::vec3(0), sunDirection, up);
    // Whole texels only: the map's grid stays fixed on the world.
    const float texelWorld = 2 * kReach / kSize;
    glm::vec3 centre = glm::vec3(view * glm::vec4(focus, 1));
    centre.x = std::floor(centre.x / texelWorld) * texelWorld;
    centre.y = std::floor(centre.y / texelWorld) * texelWorld;
    // The light looks down -z of its view; the map spans the square's
    // reach along it and kTowardsSun towards the sun.
    const glm::mat4 projection = glm::ortho(centre.x - kReach, centre.x + kReach, centre.y - kReach,
                                            centre.y + kReach, -centre.z - kTowardsSun, -centre.z + kReach * 1.5f);
    viewProjection_ = projection * view;
}

glm::mat4 ShadowMap::textureMatrix() const {
    const glm::mat4 toTexture = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    return toTexture * viewProjection_;
}

void ShadowMap::Begin(const Layer& layer, bool clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
    glViewport(0, 0, kSize, kSize);
    glDepthMask(GL_TRUE);
    if (clear) glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    // Both sides: open shapes (planes, quads) cast too, and the lookup's
    // normal offset keeps lit faces off their own depth.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2);
    program_.Use();
    glUniformMatrix4fv(viewProjectionUniform_, 1, GL_FALSE, glm::value_ptr(viewProjection_));
}

template <class Pick>
void ShadowMap::DrawRuns(const PrimitiveMeshes& meshes, std::span<const ShadowCaster> casters, Pick pick) {
    std::size_t first = 0;
    while (first < casters.size()) {
        if (!pick(first)) {
            ++first;
            continue;
        }
        // One draw for neighbours of one shape whose instances follow on.
        std::size_t last = first + 1;
        while (last < casters.size() && pick(last) && casters[last].shape == casters[first].shape &&
               casters[last].instance == casters[last - 1].instance + 1)
            ++last;
        meshes.BindInstances(casters[first].shape, casters[first].instance);
        glDrawElementsInstanced(GL_TRIANGLES, meshes.Get(casters[first].shape).indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(last - first));
        ++drawCalls_;
        castersDrawn_ += static_cast<int>(last - first);
        first = last;
    }
}

void ShadowMap::MarkCovered(const PrimitiveMeshes& meshes, const ShadowCaster& caster) {
    const BoundingSphere sphere = PlacedSphere(*caster.model, meshes.BoundingRadius(caster.shape));
    // The light's projection is orthographic: its clip space is its map, uniformly scaled.
    const glm::vec2 centre = (glm::vec2(viewProjection_ * glm::vec4(sphere.centre, 1)) * 0.5f + 0.5f) * float(kSize);
    // A texel more for what rasterising rounds out to.
    const float radius = sphere.radius * kSize / (2 * kReach) + 1;
    if (centre.x + radius < 0 || centre.y + radius < 0 || centre.x - radius > kSize || centre.y - radius > kSize) return;
    auto tile = [](float texel) { return std::clamp(static_cast<int>(std::floor(texel / kTile)), 0, kTiles - 1); };
    const int right = tile(centre.x + radius);
    const int top = tile(centre.y + radius);
    for (int y = tile(centre.y - radius); y <= top; ++y)
        for (int x = tile(centre.x - radius); x <= right; ++x) differs_.set(static_cast<std::size_t>(y * kTiles + x));
}

void ShadowMap::Restore() {
    if (differs_.none()) return;
    if (stillKeys_.empty()) {
        // Nothing kept yet: clearing is the cheaper copy.
        Begin(map_, true);
        differs_.reset();
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, map_.framebuffer);
    if (differs_.all()) {
        glBlitFramebuffer(0, 0, kSize, kSize, 0, 0, kSize, kSize, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        texelsRestored_ = kSize * kSize;
    } else {
        // A copy for each run of tiles along a row.
        for (int y = 0; y < kTiles; ++y) {
            int x = 0;
            while (x < kTiles) {
                if (!differs_.test(static_cast<std::size_t>(y * kTiles + x))) {
                    ++x;
                    continue;
                }
                int end = x + 1;
                while (end < kTiles && differs_.test(static_cast<std::size_t>(y * kTiles + end))) ++end;
                glBlitFramebuffer(x * kTile, y * kTile, end * kTile, (y + 1) * kTile, x * kTile, y * kTile, end * kTile,
                                  (y + 1) * kTile, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
                texelsRestored_ += (end - x) * kTile * kTile;
                x = end;
            }
        }
    }
    differs_.reset();
}

void ShadowMap::Draw(const PrimitiveMeshes& meshes, std::span<const ShadowCaster> casters, glm::ivec2 viewport) {
    drawCalls_ = 0;
    castersDrawn_ = 0;
    texelsRestored_ = 0;
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);

    keys_.clear();
    for (const ShadowCaster& caster : casters) keys_.push_back(Key(caster));
    // The lists drawn from the casters get room for them all when the casters
    // outgrow it: a later frame, whichever of them stands still, allocates nothing.
    sortedKeys_.reserve(keys_.capacity());
    stillKeys_.reserve(keys_.capacity());
    sortedKeys_.assign(keys_.begin(), keys_.end());
    std::sort(sortedKeys_.begin(), sortedKeys_.end());

    // How long each has stood still: the last frame's ages, matched by key.
    nextAges_.clear();
    std::size_t last = 0;
    for (std::uint64_t key : sortedKeys_) {
        while (last < ages_.size() && ages_[last].first < key) ++last;
        const bool stood = last < ages_.size() && ages_[last].first == key;
        nextAges_.push_back({key, stood ? ages_[last++].second + 1 : 0});
    }
    ages_.swap(nextAges_);
    bool newlyStill = false;
    for (const auto& [key, age] : ages_)
        if (age >= kStillFrames && !Holds(stillKeys_, key)) newlyStill = true;

    const bool fitHeld = viewProjection_ == lastFit_;
    // The kept layer serves while its fit holds and all it holds is still here, unmoved.
    bool stillServes = stillDrawn_ && viewProjection_ == stillFit_ &&
                       std::includes(sortedKeys_.begin(), sortedKeys_.end(), stillKeys_.begin(), stillKeys_.end());
    if ((!stillServes || newlyStill) && fitHeld) {
        stillKeys_.clear();
        for (const auto& [key, age] : ages_)
            if (age >= kStillFrames) stillKeys_.push_back(key);
        Begin(still_, true);
        DrawRuns(meshes, casters, [&](std::size_t i) { return Holds(stillKeys_, keys_[i]); });
        stillFit_ = viewProjection_;
        stillDrawn_ = true;
        differs_.set();
        stillServes = true;
    }
    if (stillServes) {
        const bool moved = sortedKeys_.size() > stillKeys_.size();
        if (moved) {
            // Where the last movers were, the kept layer again; then the movers of now.
            Restore();
            for (std::size_t i = 0; i < casters.size(); ++i)
                if (!Holds(stillKeys_, keys_[i])) MarkCovered(meshes, casters[i]);
            Begin(map_, false);
            DrawRuns(meshes, casters, [&](std::size_t i) { return !Holds(stillKeys_, keys_[i]); });
        }
        sampled_ = moved ? &map_ : &still_;
    } else {
        // The map moved: all of it drawn, and kept only once it holds still.
        stillDrawn_ = false;
        Begin(map_, true);
        DrawRuns(meshes, casters, [](std::size_t) { return true; });
        differs_.set();
        sampled_ = &map_;
    }
    lastFit_ = viewProjection_;

    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(previous));
    glViewport(0, 0, viewport.x, viewport.y);
}

} // namespace platform
