#pragma once
// The motions the scenes give their clips: each builds a clip whose tracks move
// the object it is played on (or the children it names) the way a player
// expects. Clips that move a thing and give it back start and end at its rest
// pose, read from its transform as built.

#include <string>

#include <glm/glm.hpp>

#include "engine/animation_clip.h"
#include "engine/transform.h"

namespace clips {

// A leaf hinged at its origin turns about y from shut (0) to `angle` degrees.
engine::AnimationClipRef DoorSwing(std::string name, float angle, float length);
// From where the drawer rests to `offset` away from it, in its parent's frame; `out` false slides it back.
engine::AnimationClipRef DrawerSlide(std::string name, const engine::Transform& drawer, glm::vec3 offset, bool out,
                                     float length);
// The cabinet's two leaves, children named kCabinetLeftLeaf and kCabinetRightLeaf
// hinged at their outer edges, turn out by `angle` degrees.
inline constexpr const char* kCabinetLeftLeaf = "Door Left";
inline constexpr const char* kCabinetRightLeaf = "Door Right";
engine::AnimationClipRef CabinetDoors(std::string name, float angle, float length);

// The tools' strokes, from and back to the model's rest pose.
engine::AnimationClipRef BroomSweep(std::string name, const engine::Transform& broom, float length);
engine::AnimationClipRef HammerStrike(std::string name, const engine::Transform& hammer, float length);
engine::AnimationClipRef WrenchTurn(std::string name, const engine::Transform& wrench, float length);
// One step of the hands, looped while the player walks: a small arc, out to one side,
// down through the middle and out to the other.
engine::AnimationClipRef HandBob(std::string name, const engine::Transform& hands, float length);

// A person's bearing for each state of its animator: upright while it stands, a sway
// from foot to foot while it walks (looped), a nod or a tilt of the head while it
// talks. They lean the body and leave its heading to whatever steers it.
engine::AnimationClipRef StandUpright(std::string name);
engine::AnimationClipRef WalkSway(std::string name, float length);
engine::AnimationClipRef TalkNod(std::string name, float length);
engine::AnimationClipRef TalkTilt(std::string name, float length);

// A panel grows from nothing to a little past its size and settles, then holds for the rest of `length`.
engine::AnimationClipRef PopUpScaleIn(std::string name, float length);
// The colour's alpha from `fromAlpha` to `toAlpha` over the clip.
engine::AnimationClipRef Fade(std::string name, float fromAlpha, float toAlpha, float length);
// A sheet pinned flat folds up into a ball and drops from the pin.
engine::AnimationClipRef Crumple(std::string name, const engine::Transform& sheet, float length);

} // namespace clips
