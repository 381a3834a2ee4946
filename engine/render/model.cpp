/*
 * Holds the registry of model designs and turns a mesh filter into a list of posed parts.
 * PoseModel looks the filter's model up by name, picks the part list for the requested detail,
 * drops parts hidden by the current pose, and composes one matrix for each of the rest. A filter
 * without a registered model yields a single primitive part instead. The registry is process-wide
 * static state, kept sorted by Register because every lookup is a binary search.
 */
#include "engine/render/model.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/log.h"
#include "engine/render/mesh_filter.h"

namespace engine {

namespace {

// Looked up by name at every draw, so kept sorted.
std::vector<std::unique_ptr<ModelDesign>>& Models() {
    // Held by pointer so that a design keeps its address when an insertion shifts or regrows the
    // vector.
    static std::vector<std::unique_ptr<ModelDesign>> models;
    return models;
}

// Gives the first entry not less than the name, which may be the end or a different model, so
// callers must still compare names.
auto LowerBound(std::string_view name) {
    auto& models = Models();
    return std::lower_bound(models.begin(), models.end(), name,
                            [](const std::unique_ptr<ModelDesign>& m, std::string_view n) { return m->name < n; });
}

glm::mat4 PrimitiveMatrix(PrimitiveType primitive, glm::vec3 size, glm::vec3 center) {
    // A sphere stays round by taking its largest extent: (1, 3, 2) becomes (3, 3, 3).
    if (primitive == PrimitiveType::Sphere) size = glm::vec3(std::max(size.x, std::max(size.y, size.z)));
    return glm::scale(glm::translate(glm::mat4(1.0f), center), size);
}

glm::quat EulerDegrees(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // Applied right to left: about z first, then x, then y.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

bool Shown(const PartDesign& part, const ModelPose& pose) {
    // Count stands for no channel here, so the part is unconditional.
    if (part.showChannel == PoseChannel::Count) return true;
    const float value = pose.Get(part.showChannel);
    return value >= part.showFrom && value <= part.showTo;
}

// Where the part's motion takes it, as a transform about its pivot.
glm::mat4 Motion(const PartDesign& part, const ModelPose& pose) {
    if (part.motion == PartMotion::None) return glm::mat4(1.0f);
    const float value = pose.Get(part.channel);
    // Normalising a zero vector would give NaN, so a missing axis falls back to x.
    const glm::vec3 axis = glm::length(part.axis) > 0 ? glm::normalize(part.axis) : glm::vec3(1, 0, 0);
    if (part.motion == PartMotion::Slide) return glm::translate(glm::mat4(1.0f), axis * part.amount * value);
    float share = 1;
    // The second channel fades the wave in: a reading of 2 with scaleFull 4 gives half the swing.
    // A scaleFull of 0 or less holds the wave at zero.
    if (part.scaleBy != PoseChannel::Count)
        share = part.scaleFull > 0 ? std::clamp(pose.Get(part.scaleBy) / part.scaleFull, 0.0f, 1.0f) : 0.0f;
    const float wave = std::sin(value + part.phase) * share;
    if (part.motion == PartMotion::Bob) return glm::translate(glm::mat4(1.0f), axis * part.amount * wave);
    // Swing oscillates within plus or minus amount degrees; the remaining motion turns steadily,
    // amount degrees per unit of the channel.
    const float degrees = part.amount * (part.motion == PartMotion::Swing ? wave : value);
    return glm::translate(glm::mat4(1.0f), part.pivot) * glm::mat4_cast(glm::angleAxis(glm::radians(degrees), axis)) *
           glm::translate(glm::mat4(1.0f), -part.pivot);
}

// Falls back towards finer lists: Far without far parts uses the distant ones, and without those
// the full model.
ModelDetail DetailOf(const ModelDesign& model, ModelDetail detail) {
    if (detail == ModelDetail::Far && !model.far.empty()) return ModelDetail::Far;
    if (detail != ModelDetail::Full && !model.distant.empty()) return ModelDetail::Distant;
    return ModelDetail::Full;
}

const std::vector<PartDesign>& PartsAt(const ModelDesign& model, ModelDetail detail) {
    switch (DetailOf(model, detail)) {
    case ModelDetail::Far: return model.far;
    case ModelDetail::Distant: return model.distant;
    default: return model.parts;
    }
}

const ModelDesign* ModelOf(const MeshFilter& filter) {
    return filter.model.empty() ? nullptr : ModelLibrary::Find(filter.model);
}

} // namespace

namespace {
std::uint64_t revision = 0;
} // namespace

std::uint64_t ModelLibrary::Revision() { return revision; }

void ModelLibrary::Register(ModelDesign model) {
    ++revision;
    auto& models = Models();
    auto at = LowerBound(model.name);
    // Replacing assigns into the existing object, so pointers from Find stay valid but see the new
    // contents.
    if (at != models.end() && (*at)->name == model.name) {
        **at = std::move(model);
        return;
    }
    models.insert(at, std::make_unique<ModelDesign>(std::move(model)));
}

const ModelDesign* ModelLibrary::Find(std::string_view name) {
    auto at = LowerBound(name);
    return at != Models().end() && (*at)->name == name ? at->get() : nullptr;
}

std::size_t ModelLibrary::Count() { return Models().size(); }

std::vector<const ModelDesign*> ModelLibrary::All() {
    std::vector<const ModelDesign*> all;
    for (const auto& model : Models()) all.push_back(model.get());
    return all;
}

// Appends to parts without clearing, so the caller empties the list when reusing it.
void PoseModel(const MeshFilter& filter, std::vector<PosedPart>& parts, ModelDetail detail) {
    const ModelDesign* model = ModelOf(filter);
    if (!model) {
        if (!filter.model.empty()) {
            // Told once per name: drawn every frame.
            static std::vector<std::string> told;
            if (std::find(told.begin(), told.end(), filter.model) == told.end()) {
                told.push_back(filter.model);
                Log::Warning("No model '" + filter.model + "'; drawn as its primitive");
            }
        }
        PosedPart part;
        part.shape = filter.primitive;
        part.local = PrimitiveMatrix(filter.primitive, filter.size, filter.center);
        part.materialSlot = filter.materialSlot;
        parts.push_back(part);
        return;
    }
    glm::vec3 stretch(1.0f);
    // Stretches the design to the filter's size per axis: 3 over a design size of 2 gives 1.5. A
    // design axis of 0 keeps scale 1, avoiding a division by zero.
    for (int axis = 0; axis < 3; ++axis)
        if (model->size[axis] > 0) stretch[axis] = filter.size[axis] / model->size[axis];
    const glm::mat4 fit = glm::scale(glm::translate(glm::mat4(1.0f), filter.center), stretch);
    for (const PartDesign& design : PartsAt(*model, detail)) {
        if (!Shown(design, filter.pose)) continue;
        PosedPart part;
        part.shape = design.shape;
        const glm::mat4 rest = glm::translate(glm::mat4(1.0f), design.position) * glm::mat4_cast(EulerDegrees(design.rotation));
        // Read right to left: size the primitive, place it at rest, move it, then fit the whole
        // model. Motion therefore works in the design's own units, and the fit stretches it too.
        part.local = fit * Motion(design, filter.pose) * rest * PrimitiveMatrix(design.shape, design.size, glm::vec3(0));
        part.materialSlot = design.materialSlot;
        part.color = design.color;
        part.surface = design.surface;
        parts.push_back(part);
    }
}

// Reports the detail PoseModel would really use after fallback, Full for a bare primitive.
ModelDetail PosedDetail(const MeshFilter& filter, ModelDetail detail) {
    const ModelDesign* model = ModelOf(filter);
    return model ? DetailOf(*model, detail) : ModelDetail::Full;
}

} // namespace engine
