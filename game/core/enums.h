/*
 * Fixes the number of each enumerator and declares ToString for six of the enums. For those six
 * the numbers double as indexes into the name tables in enums.cpp, so inserting or renumbering an
 * enumerator means changing its table in the same step.
 */
#pragma once
// The game's shared enumerations. Their enumerator names are also text the
// game shows and reports (interaction names are task objectives).

#include <string_view>

namespace Corvane {

enum class Mode { Free = 0, InInventoryLocating = 1, InMechanicSelecting = 2, ReadingNote = 3, InSellerList = 4 };

enum class ControllerType { PC = 0, Mobile = 1 };

enum class CollactableType { Money = 0, Experience = 1 };

enum class Hand_Type { Free = 0, Repair = 1, Build = 2, Clean = 3, Any = 4 };

// Starts at 1, so a value-initialised variable matches no enumerator.
enum class ControlMovementDirection { Horizontal = 1, Vertical = 2, Both = 3 };

// None is 4, not 0, so a value-initialised ItemType is a Door; "no type" has to be set explicitly.
enum class ItemType {
    Door = 0, Key = 1, Note = 2, Cabinet = 3, None = 4, Drawer = 5, Box = 6, MedKit = 7, Bed = 8,
    ItemToMaintain = 9, NPC = 10, Shop = 11, MoneyBag = 12, Seller = 13, Bin = 14, Equipment = 15,
    OldPaper = 16, Flower = 17, Food = 18, Drink = 19, PaintBuilding = 20, GroundFloor = 21
};

// Zero is Grab here, and None is 10. These numbers differ from those of Hand_Type, where Repair is
// 1 and not 9, so a cast between the two gives a wrong name.
enum class InteractionType {
    Grab = 0, Sleep = 1, Carry = 2, Read = 3, Open = 4, Clean = 5, Talk = 6, Design = 7, Sit = 8,
    Repair = 9, None = 10, Follow = 11, Remove = 12, Interact = 13, Build = 14
};

enum class EquipmentType { Decoration = 0, Poster = 1 };

enum class InventoryMode { SellerShopIsOpen = 0, PlayerInventoryIsOpen = 1 };

std::string_view ToString(Mode mode);
std::string_view ToString(ControllerType type);
std::string_view ToString(Hand_Type type);
std::string_view ToString(ItemType type);
std::string_view ToString(InteractionType type);
std::string_view ToString(EquipmentType type);

} // namespace Corvane
