#pragma once
// What an object of one kind looks like: a model of parts (primitives placed
// in the object's own units) that the object's pose moves. A mesh filter names
// its model (MeshFilter::model); the game registers its kinds once, by name.
// Headless: the posed parts are plain data, which the renderer draws and the
// tests read.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/primitive_type.h"

namespace engine {

class MeshFilter;

// The values a model's parts follow, set by the object's behaviours.
enum class PoseChannel : std::uint8_t {
    Stride,   // walking: the limbs' swing phase in radians
    Speed,    // walking or driving speed in m/s
    Wheel,    // wheels' roll angle in radians
    Talk,     // 0 idle, 1 talking
    Work,     // a tool's work phase, 0 to 1
    Progress, // building or cleaning, 0 to 1
    State,    // the kind's own state number
    Breath,   // a phase in radians that runs on while the object idles: breathing, gestures
    Count
};

struct ModelPose {
    std::array<float, static_cast<std::size_t>(PoseChannel::Count)> values{};
    float Get(PoseChannel channel) const { return values[static_cast<std::size_t>(channel)]; }
    void Set(PoseChannel channel, float value) { values[static_cast<std::size_t>(channel)] = value; }
    bool operator==(const ModelPose&) const = default;
};

// One part as posed: its shape and where it stands in the object's own units
// (its size included). A part takes the colour and texture of the renderer's
// material slot `materialSlot` tinted by `color`, or, with a slot of -1, its
// own `color` and `surface` texture ("" for none).
struct PosedPart {
    PrimitiveType shape = PrimitiveType::Box;
    glm::mat4 local{1.0f};
    int materialSlot = 0;
    glm::vec4 color{1, 1, 1, 1};
    std::string_view surface;
};

// How a part moves with the pose, about its pivot.
enum class PartMotion : std::uint8_t {
    None,
    Swing, // about `axis` by `amount` degrees times sin(channel + phase), times the scale channel's share
    Spin,  // about `axis` by `amount` degrees per unit of the channel
    Slide, // along `axis` by `amount` metres per unit of the channel
    Bob,   // along `axis` by `amount` metres times sin(channel + phase), times the scale channel's share
};

// One part of a model as authored, in the model's own units.
struct PartDesign {
    PrimitiveType shape = PrimitiveType::Box;
    glm::vec3 size{1, 1, 1};
    glm::vec3 position{0, 0, 0}; // the part's middle at rest
    glm::vec3 rotation{0, 0, 0}; // at rest, Euler degrees (applied z, x, y as transforms do)
    int materialSlot = 0;        // -1: its own colour and surface
    glm::vec4 color{1, 1, 1, 1};
    std::string surface;

    PartMotion motion = PartMotion::None;
    PoseChannel channel = PoseChannel::Stride;
    glm::vec3 axis{1, 0, 0};
    glm::vec3 pivot{0, 0, 0}; // in model units
    float amount = 0;
    float phase = 0; // radians, for Swing and Bob
    // Swing's and Bob's size follows this channel up to `scaleFull` (a walk's speed);
    // Count: always full.
    PoseChannel scaleBy = PoseChannel::Count;
    float scaleFull = 1;

    // Shown only while this channel lies within [showFrom, showTo]; Count: always.
    PoseChannel showChannel = PoseChannel::Count;
    float showFrom = 0;
    float showTo = 0;
};

// How much of a model to pose, by how large the object shows: every part, a
// few merged ones that still read as the thing a few dozen pixels tall, or
// its bare mass for a handful of pixels (and for a shadow cast from afar).
enum class ModelDetail : std::uint8_t { Full, Distant, Far };

// A kind's model. Authored at `size`; a filter of another size stretches it
// to fit, each axis on its own (a zero size: drawn as authored). A detail
// without parts of its own poses the next finer one's.
struct ModelDesign {
    std::string name;
    glm::vec3 size{0, 0, 0};
    std::vector<PartDesign> parts;
    std::vector<PartDesign> distant{};
    std::vector<PartDesign> far{};
};

// The models by kind. Registering a name again replaces it.
class ModelLibrary {
public:
    static void Register(ModelDesign model);
    static const ModelDesign* Find(std::string_view name);
    static std::size_t Count();
    // Moves on with every registration: what was posed before may differ now.
    static std::uint64_t Revision();
    // In name order.
    static std::vector<const ModelDesign*> All();
};

// Appends the posed parts of the filter's model at `detail` to `parts`; a
// filter without a model (or with an unknown one) is its one primitive at its
// size and centre, taking its material slot, at any detail.
void PoseModel(const MeshFilter& filter, std::vector<PosedPart>& parts, ModelDetail detail = ModelDetail::Full);
// The detail whose parts PoseModel poses for `detail`: two details giving the
// same one pose the same parts.
ModelDetail PosedDetail(const MeshFilter& filter, ModelDetail detail);

} // namespace engine
