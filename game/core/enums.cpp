/*
 * Turns enum values into their names by using the value as an index into a table per enum. This
 * relies on the enumerators running from 0 without gaps and on the names standing in the same
 * order, so a new enumerator needs its name at the matching position.
 */
#include "game/core/enums.h"

#include <array>

namespace Corvane {
namespace {

// The cast to an unsigned type turns a negative value into a huge one, so a single comparison
// covers both ends: for Hand_Type, 4 gives "Any", while 5 and -1 both give "?".
template <std::size_t N, class E>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
    const auto i = static_cast<std::size_t>(value);
    return i < N ? names[i] : std::string_view("?");
}

} // namespace

std::string_view ToString(Mode mode) {
    // The views refer to string literals, so a caller may keep the result.
    static constexpr std::array<std::string_view, 5> names = {"Free", "InInventoryLocating", "InMechanicSelecting",
                                                              "ReadingNote", "InSellerList"};
    return NameOf(names, mode);
}

std::string_view ToString(ControllerType type) {
    static constexpr std::array<std::string_view, 2> names = {"PC", "Mobile"};
    return NameOf(names, type);
}

std::string_view ToString(Hand_Type type) {
    static constexpr std::array<std::string_view, 5> names = {"Free", "Repair", "Build", "Clean", "Any"};
    return NameOf(names, type);
}

std::string_view ToString(ItemType type) {
    // The count is written out, so it must grow with the enum. A name too many fails to build, but
    // one too few compiles: the last entry is then an empty view, and the names after the gap move
    // down by one.
    static constexpr std::array<std::string_view, 22> names = {
        "Door", "Key", "Note", "Cabinet", "None", "Drawer", "Box", "MedKit", "Bed", "ItemToMaintain", "NPC",
        "Shop", "MoneyBag", "Seller", "Bin", "Equipment", "OldPaper", "Flower", "Food", "Drink",
        "PaintBuilding", "GroundFloor"};
    return NameOf(names, type);
}

std::string_view ToString(InteractionType type) {
    static constexpr std::array<std::string_view, 15> names = {"Grab", "Sleep", "Carry", "Read", "Open",
                                                               "Clean", "Talk", "Design", "Sit", "Repair",
                                                               "None", "Follow", "Remove", "Interact", "Build"};
    return NameOf(names, type);
}

std::string_view ToString(EquipmentType type) {
    static constexpr std::array<std::string_view, 2> names = {"Decoration", "Poster"};
    return NameOf(names, type);
}

} // namespace Corvane
