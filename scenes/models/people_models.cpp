#include "scenes/models/models.h"

void RegisterPeopleModels() {}
