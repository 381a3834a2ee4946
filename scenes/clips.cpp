/*
 * Turns a few numbers, and for some motions an object's Transform, into curves on single
 * properties, which MakeAnimationClip bundles into a clip. Key lists give times as fractions of
 * the clip, and Eased and AddVector scale them to seconds. A Transform is read once, while the
 * clip is built, so the object must already be in its rest pose then; moving it later does not
 * change the clip.
 */
#include "scenes/clips.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/animation_curve.h"

namespace clips {
namespace {

using engine::AnimatedProperty;
using engine::AnimationClipRef;
using engine::AnimationCurve;
using engine::AnimationTrack;
using engine::Keyframe;
using engine::Transform;
using engine::WrapMode;

// The value is the property's final value, unlike the lists given to AddVector, which hold offsets
// from rest.
struct Key {
    float at; // fraction of the clip
    float value;
};

// Flat tangents at every key: each stretch eases out of one key into the next,
// as a hand moves, and nothing overshoots the keys.
AnimationCurve Eased(float length, std::initializer_list<Key> keys) {
    std::vector<Keyframe> frames;
    // Time is scaled but value is not: a key at 0.25 in a 2 s clip lands at 0.5 s. The two zeros
    // are the flat tangents.
    for (const Key& key : keys) frames.push_back({key.at * length, key.value, 0, 0});
    return AnimationCurve(std::move(frames));
}

// Offsets from a rest value, one key list for each of a vector's three channels.
void AddVector(std::vector<AnimationTrack>& tracks, AnimatedProperty first, glm::vec3 rest, float length,
               std::initializer_list<std::pair<float, glm::vec3>> offsets) {
    // Channels are reached by adding 0, 1 and 2 to the first property, so callers pass the X one,
    // and X, Y and Z must stay consecutive in AnimatedProperty.
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<Keyframe> frames;
        for (const auto& [at, offset] : offsets) frames.push_back({at * length, rest[axis] + offset[axis], 0, 0});
        tracks.push_back({"", static_cast<AnimatedProperty>(static_cast<int>(first) + axis),
                          AnimationCurve(std::move(frames))});
    }
}

// A stroke of the model's rotation (and position) through offsets from its rest pose.
AnimationClipRef Stroke(std::string name, const Transform& model, float length,
                        std::initializer_list<std::pair<float, glm::vec3>> turns,
                        std::initializer_list<std::pair<float, glm::vec3>> moves) {
    std::vector<AnimationTrack> tracks;
    // Offsets are added to the Euler angles channel by channel, not composed as rotations: a rest
    // pitch of 20 with a turn of -35 gives -15. Turns and moves may have keys at different times,
    // as they become separate tracks.
    AddVector(tracks, AnimatedProperty::EulerX, model.localEulerAngles(), length, turns);
    AddVector(tracks, AnimatedProperty::PositionX, model.localPosition, length, moves);
    return engine::MakeAnimationClip(std::move(name), length, WrapMode::Once, std::move(tracks));
}

} // namespace

// The curve holds yaw itself, not an offset from the leaf's rest, so the leaf must be mounted with
// 0 as shut. A negative angle swings it the other way.
AnimationClipRef DoorSwing(std::string name, float angle, float length) {
    return engine::MakeAnimationClip(std::move(name), length, WrapMode::Once,
                                     {{"", AnimatedProperty::EulerY, AnimationCurve::EaseInOut(0, 0, length, angle)}});
}

AnimationClipRef DrawerSlide(std::string name, const Transform& drawer, glm::vec3 offset, bool out, float length) {
    // Rest is taken as shut for both directions, so build the closing clip while the drawer is
    // still shut, too. With rest z 0.1 and offset 0.4, out runs 0.1 to 0.5 and back runs 0.5 to
    // 0.1.
    const glm::vec3 shut = drawer.localPosition;
    const glm::vec3 from = out ? shut : shut + offset;
    const glm::vec3 to = out ? shut + offset : shut;
    std::vector<AnimationTrack> tracks;
    // An axis without offset gets no track, which leaves that coordinate to whatever else sets it.
    for (int axis = 0; axis < 3; ++axis)
        if (offset[axis] != 0)
            tracks.push_back({"", static_cast<AnimatedProperty>(static_cast<int>(AnimatedProperty::PositionX) + axis),
                              AnimationCurve::EaseInOut(0, from[axis], length, to[axis])});
    return engine::MakeAnimationClip(std::move(name), length, WrapMode::Once, std::move(tracks));
}

// Opposite signs mirror the leaves, so a positive angle turns the left one negative and the right
// one positive. The tracks find the leaves by name, so the cabinet's children must use the two
// constants.
AnimationClipRef CabinetDoors(std::string name, float angle, float length) {
    return engine::MakeAnimationClip(
        std::move(name), length, WrapMode::Once,
        {{kCabinetLeftLeaf, AnimatedProperty::EulerY, AnimationCurve::EaseInOut(0, 0, length, -angle)},
         {kCabinetRightLeaf, AnimatedProperty::EulerY, AnimationCurve::EaseInOut(0, 0, length, angle)}});
}

// Side to side across the floor: the head swings about the view's axis and the hands follow it.
AnimationClipRef BroomSweep(std::string name, const Transform& broom, float length) {
    // Roll and sideways shift have opposite signs at both extremes. The pitch of 10 is equal at
    // 0.25 and 0.75, so it holds through the whole stroke across.
    return Stroke(std::move(name), broom, length,
                  {{0, {0, 0, 0}}, {0.25f, {10, 0, 25}}, {0.75f, {10, 0, -25}}, {1, {0, 0, 0}}},
                  {{0, {0, 0, 0}}, {0.25f, {-0.08f, 0, 0.05f}}, {0.75f, {0.08f, 0, 0.05f}}, {1, {0, 0, 0}}});
}

// Raised back, brought down hard, lifted again.
AnimationClipRef HammerStrike(std::string name, const Transform& hammer, float length) {
    // The blow covers 95 degrees, from -35 to 60, in a fifth of the clip, while the lift back
    // takes 0.45 of it; that contrast makes it look hard.
    return Stroke(std::move(name), hammer, length,
                  {{0, {0, 0, 0}}, {0.35f, {-35, 0, 0}}, {0.55f, {60, 0, 0}}, {1, {0, 0, 0}}},
                  {{0, {0, 0, 0}}, {0.35f, {0, 0.05f, -0.03f}}, {0.55f, {0, -0.06f, 0.06f}}, {1, {0, 0, 0}}});
}

// A quarter turn about the bolt it holds, a pause, and back for the next grip.
AnimationClipRef WrenchTurn(std::string name, const Transform& wrench, float length) {
    // The pause comes from two equal keys at 0.45 and 0.6; without the second, the wrench would
    // start back at once.
    return Stroke(std::move(name), wrench, length,
                  {{0, {0, 0, 0}}, {0.45f, {0, 0, 90}}, {0.6f, {0, 0, 90}}, {1, {0, 0, 0}}},
                  {{0, {0, 0, 0}}, {0.45f, {0.03f, 0, 0}}, {0.6f, {0.03f, 0, 0}}, {1, {0, 0, 0}}});
}

AnimationClipRef HandBob(std::string name, const Transform& hands, float length) {
    // First and last keys are both the rest value, so the loop has no jump. The lowest point, at
    // half the clip, falls where the sideways sway crosses the middle.
    const glm::vec3 rest = hands.localPosition;
    constexpr float kDip = 0.025f;
    constexpr float kSway = 0.012f;
    return engine::MakeAnimationClip(
        std::move(name), length, WrapMode::Loop,
        {{"", AnimatedProperty::PositionX,
          Eased(length, {{0, rest.x}, {0.25f, rest.x + kSway}, {0.5f, rest.x}, {0.75f, rest.x - kSway}, {1, rest.x}})},
         {"", AnimatedProperty::PositionY,
          Eased(length, {{0, rest.y}, {0.5f, rest.y - kDip}, {1, rest.y}})}});
}

// A single key makes a constant 0. Both lean channels are written here, and the walk and talk
// clips likewise write the one they do not use, so a lean from the previous clip is overwritten.
AnimationClipRef StandUpright(std::string name) {
    return engine::MakeAnimationClip(std::move(name), 0, WrapMode::Once,
                                     {{"", AnimatedProperty::EulerX, AnimationCurve({{0, 0, 0, 0}})},
                                      {"", AnimatedProperty::EulerZ, AnimationCurve({{0, 0, 0, 0}})}});
}

AnimationClipRef WalkSway(std::string name, float length) {
    constexpr float kSway = 3; // degrees each way
    return engine::MakeAnimationClip(
        std::move(name), length, WrapMode::Loop,
        {{"", AnimatedProperty::EulerX, AnimationCurve({{0, 0, 0, 0}})},
         {"", AnimatedProperty::EulerZ,
          Eased(length, {{0, 0}, {0.25f, kSway}, {0.5f, 0}, {0.75f, -kSway}, {1, 0}})}});
}

// Returning to 0 halfway makes two nods out of one clip.
AnimationClipRef TalkNod(std::string name, float length) {
    constexpr float kNod = 5; // degrees: the whole figure leans, from the feet
    return engine::MakeAnimationClip(
        std::move(name), length, WrapMode::Once,
        {{"", AnimatedProperty::EulerX, Eased(length, {{0, 0}, {0.25f, kNod}, {0.5f, 0}, {0.75f, kNod}, {1, 0}})},
         {"", AnimatedProperty::EulerZ, AnimationCurve({{0, 0, 0, 0}})}});
}

// Equal keys at 0.3 and 0.7 hold the tilt between leaning over and coming back.
AnimationClipRef TalkTilt(std::string name, float length) {
    constexpr float kTilt = 6;
    return engine::MakeAnimationClip(
        std::move(name), length, WrapMode::Once,
        {{"", AnimatedProperty::EulerX, AnimationCurve({{0, 0, 0, 0}})},
         {"", AnimatedProperty::EulerZ, Eased(length, {{0, 0}, {0.3f, kTilt}, {0.7f, kTilt}, {1, 0}})}});
}

AnimationClipRef PopUpScaleIn(std::string name, float length) {
    constexpr float kGrow = 0.15f;  // seconds to a little past full size
    constexpr float kSettle = 0.25f; // seconds to full size
    // Short clips pull the keys in so none lies past the end: at length 0.2 the peak stays at 0.15
    // and settling moves to 0.2. Length must be above 0, as the first tangent divides by grow.
    const float grow = glm::min(kGrow, length);
    const float settle = glm::min(kSettle, length);
    auto scale = [&] {
        // The first tangent is the straight-line slope to the peak, 1.1 / 0.15 or about 7.3 per
        // second, so the panel starts fast and arrives at 1.1 with no speed left.
        return AnimationCurve({{0, 0, 0, 1.1f / grow}, {grow, 1.1f, 0, 0}, {settle, 1, 0, 0}, {length, 1, 0, 0}});
    };
    return engine::MakeAnimationClip(
        std::move(name), length, WrapMode::Once,
        {{"", AnimatedProperty::ScaleX, scale()}, {"", AnimatedProperty::ScaleY, scale()}});
}

AnimationClipRef Fade(std::string name, float fromAlpha, float toAlpha, float length) {
    return engine::MakeAnimationClip(
        std::move(name), length, WrapMode::Once,
        {{"", AnimatedProperty::ColorA, AnimationCurve::Linear(0, fromAlpha, length, toAlpha)}});
}

AnimationClipRef Crumple(std::string name, const Transform& sheet, float length) {
    const glm::vec3 flat = sheet.localScale;
    const glm::vec3 rest = sheet.localPosition;
    std::vector<AnimationTrack> tracks;
    // From thin across the wall to a ball as deep as it is wide.
    const glm::vec3 balled = flat * glm::vec3(4, 0.4f, 0.4f) - flat;
    // The offsets are the balled scale less the flat one. A sheet of (0.05, 0.5, 0.5) ends at 0.2
    // on all axes, having passed (0.17, 0.26, 0.26) at 0.6. It comes out round only if the sheet
    // is ten times as wide as thick.
    AddVector(tracks, AnimatedProperty::ScaleX, flat, length, {{0, {0, 0, 0}}, {0.6f, balled * 0.8f}, {1, balled}});
    // Roll is set outright, not added to the sheet's own, so this expects a sheet pinned with no
    // roll.
    tracks.push_back({"", AnimatedProperty::EulerZ, Eased(length, {{0, 0}, {0.6f, 25}, {1, 40}})});
    // Height holds until 0.6, so the drop starts when the sheet is mostly folded.
    tracks.push_back(
        {"", AnimatedProperty::PositionY, Eased(length, {{0, rest.y}, {0.6f, rest.y}, {1, rest.y - 0.05f}})});
    return engine::MakeAnimationClip(std::move(name), length, WrapMode::Once, std::move(tracks));
}

} // namespace clips
