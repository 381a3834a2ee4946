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
// The tools in the first-person hands, each with the hand that holds it, its
// grip at the origin and its working end up +y.
inline constexpr const char* kHeldWrench = "HeldWrench";
inline constexpr const char* kHeldHammer = "HeldHammer";
inline constexpr const char* kHeldBroom = "HeldBroom";
// The broom standing in the world, bristles down, its middle at the origin.
inline constexpr const char* kBroom = "Broom";

// --- the complex -----------------------------------------------------------------
// Buildings: walls, a gable roof, windows and a door in the middle of the +z
// face; slot 0 paints the walls, slot 1 the trim.
inline constexpr const char* kBuilding = "Building";
// Built in stages: Progress 0 is broken (planks fallen), 1 whole.
inline constexpr const char* kFence = "Fence";
inline constexpr const char* kBench = "Bench";
// State: dusty (0) through its cleaning to clean (1); broken and smoking (2).
// Their fronts face -z.
inline constexpr const char* kMachine = "Machine";
inline constexpr const char* kLockers = "Lockers";
inline constexpr const char* kShower = "Shower";
inline constexpr float kStateDusty = 0;
inline constexpr float kStateClean = 1;
inline constexpr float kStateBroken = 2;
inline constexpr const char* kBin = "Bin"; // open at the top, to show what is thrown in
inline constexpr const char* kBinBoxes = "Bin Boxes";
inline constexpr const char* kBinBags = "Bin Bags";
inline constexpr const char* kBox = "Box";
inline constexpr const char* kRubbish = "Rubbish"; // a plastic barrel of rubbish
inline constexpr const char* kFountain = "Fountain";
inline constexpr const char* kPlanter = "Planter";
inline constexpr const char* kWelcomeSign = "Welcome Sign";
// Authored with the object's z up, as the spawner lays them down.
inline constexpr const char* kLeaf = "Leaf";
inline constexpr const char* kLeafPile = "Leaf Pile";
inline constexpr const char* kPosterBoard = "Poster Board"; // facing -x; slot 1 the cork the poster goes on
inline constexpr const char* kCabinet = "Wall Cabinet";     // facing +z, its back on the wall, open at the front
inline constexpr const char* kCabinetLeafLeft = "Wall Cabinet Leaf Left";   // about its middle
inline constexpr const char* kCabinetLeafRight = "Wall Cabinet Leaf Right";
inline constexpr const char* kDrawer = "Drawer";            // facing +z
inline constexpr const char* kDesk = "Desk";                // the drawer's carcass
inline constexpr const char* kDoor = "Door";                // a leaf across x
inline constexpr const char* kGate = "Gate";
inline constexpr const char* kKey = "Key";
inline constexpr const char* kNote = "Note";
inline constexpr const char* kTable = "Table";
inline constexpr const char* kBed = "Bed";
inline constexpr const char* kOldPaper = "Old Paper"; // pinned to a wall facing -x
inline constexpr const char* kStand = "Stand";
inline constexpr const char* kBadge = "Badge";
inline constexpr const char* kMedKit = "Med Kit";
inline constexpr const char* kMoneyBag = "Money Bag";
inline constexpr const char* kBurger = "Burger";
inline constexpr const char* kSoda = "Soda";
inline constexpr const char* kRose = "Rose";
inline constexpr const char* kBandages = "Bandages";
// The service cart about its axles, which ride at the wheels' radius; the
// wheels are objects of their own that the driver turns.
inline constexpr const char* kCart = "Cart";
inline constexpr const char* kCartWheel = "Cart Wheel";
inline constexpr float kCartWheelRadius = 0.3f;

} // namespace model

void RegisterPeopleModels();
void RegisterComplexModels();
