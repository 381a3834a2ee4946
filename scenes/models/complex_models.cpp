#include "scenes/models/models.h"

void RegisterComplexModels() {}
