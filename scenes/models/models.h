#pragma once
// The complex's models, one per kind of object the scenes place, registered
// by name in the engine's model library (see engine/render/model.h). A scene
// gives an object its kind with SetModel (scenes/look.h); it never builds the
// parts itself.

// Registers every model; registering again changes nothing.
void RegisterModels();

// The kinds, by the name a mesh filter gives.
namespace model {
} // namespace model

void RegisterPeopleModels();
void RegisterComplexModels();
