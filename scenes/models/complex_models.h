#pragma once
// The complex's models by group, each registered by its own file.

void RegisterOutdoorModels();   // buildings, fences, benches, the fountain, planters, the sign, leaves, the cart
void RegisterMachineModels();   // the machine, lockers and shower, dusty, clean or broken
void RegisterFurnitureModels(); // doors, gate, tables, desk, drawer, cabinet, bed, boards, bins
void RegisterSmallThingModels(); // what the player picks up or carries
