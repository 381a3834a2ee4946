/*
 * Registers the complex's models by running each group's function in turn.
 */
#include "scenes/models/complex_models.h"
#include "scenes/models/models.h"

void RegisterComplexModels() {
    RegisterOutdoorModels();
    RegisterMachineModels();
    RegisterFurnitureModels();
    RegisterSmallThingModels();
}
