#pragma once
// The complex's models, one per kind of object the scenes place, registered
// by name in the engine's model library (see engine/render/model.h). A scene
// gives an object its kind with SetModel (scenes/look.h); it never builds the
// parts itself.

// Registers every model; registering again changes nothing.
void RegisterModels();

// The kinds, by the name a mesh filter gives.
namespace model {
// People, about 1.8 m, standing on the origin and facing +z; their clothes
// take the first slot's colour. A PersonPose (scenes/person_pose.h) poses them.
inline constexpr const char* kCivilian = "Civilian";
inline constexpr const char* kSeller = "Seller";
// The service cart, wheels apart: standing on the road, facing +z, its paint
// the first slot's colour.
inline constexpr const char* kCar = "Car";
// A tyre on a hub, turning about x; the bar across the hub shows the roll.
inline constexpr const char* kCarWheel = "CarWheel";
// The tools in the first-person hands, each with the hand that holds it, its
// grip at the origin and its working end up +y.
inline constexpr const char* kHeldWrench = "HeldWrench";
inline constexpr const char* kHeldHammer = "HeldHammer";
inline constexpr const char* kHeldBroom = "HeldBroom";
// The broom standing in the world, bristles down, its middle at the origin.
inline constexpr const char* kBroom = "Broom";
} // namespace model

void RegisterPeopleModels();
void RegisterComplexModels();
