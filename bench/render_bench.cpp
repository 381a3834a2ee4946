// The gameplay scene drawn at 1280 x 720 into an offscreen target on Mesa's
// software renderer: a whole frame (simulation and drawing) and the drawing
// alone, with the draw calls of a frame and its heap allocations (the C++
// ones of the whole process, Mesa's own included).

#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"
#include "bench/support/drawn_world.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include <epoxy/gl.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/world/npc_manager.h"
#include "platform/game_view.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/gl_program.h"
#include "platform/render/primitive_meshes.h"
#include "platform/render/render_target.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/render/view_matrices.h"


namespace {

using bench::DrawnWorld;
constexpr float kDt = DrawnWorld::kDt;
constexpr glm::ivec2 kSize = DrawnWorld::kSize;

// As the frame benchmark: every schedule has fired once and the scene holds
// all it will (the last leaf blows in at 50 s); every texture, pattern and
// buffer is made and grown.
constexpr DrawnWorld::Setup kSettled{};
constexpr DrawnWorld::Setup kBusy{.busy = true};
// A crowd is out of its first pause (3 to 9 s) and on its way after 12 s; its
// frames are slow, so only some of them are drawn.
constexpr std::size_t kCrowd = 1000;
constexpr DrawnWorld::Setup kCrowded{.civilians = kCrowd, .warmUpFrames = 600, .drawEvery = 50};

void Report(benchmark::State& state, const DrawnWorld& world, std::uint64_t before) {
    const auto allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["draw_calls"] = world.view->drawCalls();
    state.counters["mesh_batches"] = world.view->sceneBatches();
    state.counters["ui_draw_calls"] = world.view->uiDrawCalls();
    state.counters["world_quads"] = static_cast<double>(world.view->worldQuads());
}

void BM_GameplayFrame(benchmark::State& state) {
    std::string error;
    DrawnWorld world(error, kSettled);
    if (!world.context) return state.SkipWithError(("no offscreen OpenGL: " + error).c_str());
    const auto before = bench::AllocationCount();
    for (auto _ : state) {
        world.engine.Step(kDt);
        world.Draw();
    }
    Report(state, world, before);
}
BENCHMARK(BM_GameplayFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GameplayDrawOnly(benchmark::State& state) {
    std::string error;
    DrawnWorld world(error, kSettled);
    if (!world.context) return state.SkipWithError(("no offscreen OpenGL: " + error).c_str());
    const auto before = bench::AllocationCount();
    for (auto _ : state) world.Draw();
    Report(state, world, before);
}
BENCHMARK(BM_GameplayDrawOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// Rain falling, the map open (its camera drawing the complex from above into
// the map's texture) and the guide line drawn to the first task.
void BM_GameplayFrameRainMapGuide(benchmark::State& state) {
    std::string error;
    DrawnWorld world(error, kBusy);
    if (!world.context) return state.SkipWithError(("no offscreen OpenGL: " + error).c_str());
    const auto before = bench::AllocationCount();
    for (auto _ : state) {
        world.engine.Step(kDt);
        world.Draw();
    }
    Report(state, world, before);
}
BENCHMARK(BM_GameplayFrameRainMapGuide)->Unit(benchmark::kMillisecond)->UseRealTime();

// The civilians' world drawn by the renderer. Its warm-up is the same fixed
// steps as the baseline's below and neither steps after it, so both draw the
// same frame.

void BM_CivilianCrowdDrawOnly(benchmark::State& state) {
    std::string error;
    DrawnWorld world(error, kCrowded);
    if (!world.context) return state.SkipWithError(("no offscreen OpenGL: " + error).c_str());
    const auto before = bench::AllocationCount();
    for (auto _ : state) world.Draw();
    Report(state, world, before);
    const Corvane::NPCManager* schedule = Corvane::NPCManager::Instance.Get();
    state.counters["civilians"] = schedule ? static_cast<double>(schedule->Civilians.size()) : 0;
}
BENCHMARK(BM_CivilianCrowdDrawOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor for the same frame: the parts the renderer draws in the main
// camera's view (those whose bounding sphere is in it, each at the detail and
// shape the renderer chose), uploaded and drawn with one instanced draw per
// mesh by a program that only places and colours them, into the same target
// cleared the same way.
class BareInstancedDraw {
public:
    explicit BareInstancedDraw(engine::Engine& engine)
        : meshes_(Buffer()), program_("bare", kVertex, kFragment) {
        const engine::Camera* camera = engine::Camera::main();
        if (!camera) return;
        viewProjection_ = platform::ProjectionMatrix(*camera, static_cast<float>(kSize.x) / kSize.y) *
                          platform::ViewMatrix(camera->transform());
        std::vector<platform::SceneRenderer::DrawnPart> parts;
        {
            platform::TextureCache textures;
            platform::SceneRenderer renderer(textures);
            renderer.Draw(engine, kSize);
            renderer.ViewParts(parts);
            shadowTriangles_ = renderer.shadowTriangles();
        }
        for (const platform::SceneRenderer::DrawnPart& part : parts)
            byShape_[static_cast<int>(part.shape)].push_back(part.model);
        for (const auto& models : byShape_)
            for (const glm::mat4& model : models) {
                platform::MeshInstance instance;
                instance.model = model;
                instances_.push_back(instance);
            }
        for (int shape = 0; shape < platform::kPrimitiveCount; ++shape)
            triangles_ += static_cast<double>(byShape_[shape].size()) *
                          meshes_.Get(static_cast<engine::PrimitiveType>(shape)).indexCount / 3;
    }
    ~BareInstancedDraw() { glDeleteBuffers(1, &buffer_); }

    void Draw() {
        glViewport(0, 0, kSize.x, kSize.y);
        glClearColor(0.05f, 0.05f, 0.07f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)), nullptr,
                     GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                        instances_.data());
        program_.Use();
        glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection_[0][0]);
        int first = 0;
        for (int shape = 0; shape < platform::kPrimitiveCount; ++shape) {
            const auto count = static_cast<int>(byShape_[shape].size());
            if (count == 0) continue;
            const auto type = static_cast<engine::PrimitiveType>(shape);
            meshes_.BindInstances(type, first);
            glDrawElementsInstanced(GL_TRIANGLES, meshes_.Get(type).indexCount, GL_UNSIGNED_INT, nullptr, count);
            first += count;
        }
        glBindVertexArray(0);
        glFinish();
    }
    double triangles() const { return triangles_; }
    // What the renderer drew into the sun's map for the same frame, which this draw leaves out.
    double shadowTriangles() const { return shadowTriangles_; }

private:
    using Instance = platform::MeshInstance;
    static constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }
)";
    static constexpr const char* kFragment = R"(#version 330 core
out vec4 fragColor;
void main() { fragColor = vec4(0.6, 0.6, 0.6, 1.0); }
)";
    unsigned Buffer() {
        glGenBuffers(1, &buffer_);
        return buffer_;
    }

    unsigned buffer_ = 0;
    platform::PrimitiveMeshes meshes_;
    platform::GlProgram program_;
    glm::mat4 viewProjection_{1.0f};
    std::vector<glm::mat4> byShape_[platform::kPrimitiveCount];
    std::vector<Instance> instances_;
    double triangles_ = 0;
    double shadowTriangles_ = 0;
};

void BM_CivilianCrowdBareBaseline(benchmark::State& state) {
    std::string error;
    DrawnWorld world(error, kCrowded);
    if (!world.context) return state.SkipWithError(("no offscreen OpenGL: " + error).c_str());
    BareInstancedDraw bare(world.engine);
    for (auto _ : state) bare.Draw();
    state.counters["visible_triangles"] = bare.triangles();
    state.counters["renderer_shadow_triangles"] = bare.shadowTriangles();
}
BENCHMARK(BM_CivilianCrowdBareBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
