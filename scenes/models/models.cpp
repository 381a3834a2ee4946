/*
 * Registers the people's models first, then hands on to the complex's.
 */
#include "scenes/models/models.h"

void RegisterModels() {
    RegisterPeopleModels();
    RegisterComplexModels();
}
