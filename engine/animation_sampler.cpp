#include "engine/animation_sampler.h"

#include <array>
#include <cmath>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

enum class Group { Position, Euler, Scale, Color };

Group GroupOf(AnimatedProperty property) {
    const int p = static_cast<int>(property);
    if (p <= static_cast<int>(AnimatedProperty::PositionZ)) return Group::Position;
    if (p <= static_cast<int>(AnimatedProperty::EulerZ)) return Group::Euler;
    if (p <= static_cast<int>(AnimatedProperty::ScaleZ)) return Group::Scale;
    return Group::Color;
}

int ChannelOf(AnimatedProperty property) {
    const int p = static_cast<int>(property);
    return GroupOf(property) == Group::Color ? p - static_cast<int>(AnimatedProperty::ColorR) : p % 3;
}

Transform* Resolve(Transform& root, std::string_view path) {
    Transform* at = &root;
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        at = at->Find(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

// The channels a clip sets on one target's group, written in one go: a pose
// field tells the physics of a move only when written whole, and Euler angles
// read back from a rotation must not be mixed channel by channel.
struct Write {
    Transform* target = nullptr;
    Group group = Group::Position;
    glm::vec4 value{0.0f};
    std::array<bool, 4> set{};
};

// A pose that did not change is not written again: a write tells the physics
// and the UI tree that the object moved.
template <class Vector, class Store>
void Merge(const Write& write, Vector current, Store&& store) {
    Vector merged = current;
    for (int i = 0; i < current.length(); ++i)
        if (write.set[i]) merged[i] = write.value[i];
    if (merged != current) store(merged);
}

bool Apply(const Write& write) {
    Transform& t = *write.target;
    switch (write.group) {
    case Group::Position:
        Merge(write, glm::vec3(t.localPosition), [&](glm::vec3 v) { t.localPosition = v; });
        return true;
    case Group::Scale:
        Merge(write, glm::vec3(t.localScale), [&](glm::vec3 v) { t.localScale = v; });
        return true;
    case Group::Euler:
        // Compared as rotations: -90 reads back as 270.
        Merge(write, t.localEulerAngles(), [&](glm::vec3 v) {
            if (const glm::quat turned = QuaternionFromEuler(v); turned != glm::quat(t.localRotation))
                t.localRotation = turned;
        });
        return true;
    case Group::Color:
        if (auto* graphic = t.gameObject().GetComponent<Graphic>()) {
            Merge(write, graphic->color, [&](glm::vec4 c) { graphic->color = c; });
            return true;
        }
        if (auto* renderer = t.gameObject().GetComponent<Renderer>())
            if (MaterialRef material = renderer->material()) {
                Merge(write, material->color(), [&](glm::vec4 c) { material->SetColor(c); });
                return true;
            }
        return false;
    }
    return false;
}

} // namespace

float WrapClipTime(WrapMode mode, float time, float length) {
    if (!(length > 0) || !std::isfinite(time)) return 0;
    switch (mode) {
    case WrapMode::Once:
    case WrapMode::ClampForever: return glm::clamp(time, 0.0f, length);
    case WrapMode::Loop: {
        const float t = std::fmod(time, length);
        return t < 0 ? t + length : t;
    }
    case WrapMode::PingPong: {
        float t = std::fmod(time, 2 * length);
        if (t < 0) t += 2 * length;
        return t > length ? 2 * length - t : t;
    }
    }
    return 0;
}

bool SampleClip(const AnimationClip& clip, float clipTime, Transform& root, std::string* missing) {
    // Clips have a handful of tracks: a short list beats a map. Kept from
    // call to call, so a steady frame of animated objects allocates nothing.
    thread_local std::vector<Write> writes;
    writes.clear();
    bool complete = true;
    auto miss = [&](const std::string& path) {
        if (complete && missing) *missing = path.empty() ? std::string(root.gameObject().name) : path;
        complete = false;
    };
    for (const AnimationTrack& track : clip.tracks) {
        Transform* target = Resolve(root, track.path);
        if (!target) {
            miss(track.path);
            continue;
        }
        const Group group = GroupOf(track.property);
        Write* write = nullptr;
        for (Write& w : writes)
            if (w.target == target && w.group == group) write = &w;
        if (!write) write = &writes.emplace_back(Write{target, group, glm::vec4(0.0f), {}});
        const int channel = ChannelOf(track.property);
        write->value[channel] = track.curve.Evaluate(clipTime);
        write->set[channel] = true;
    }
    for (const Write& write : writes)
        if (!Apply(write)) miss(write.target == &root ? std::string() : write.target->gameObject().name);
    return complete;
}

} // namespace engine
