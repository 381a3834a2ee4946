// Placing a piece taken out of the inventory: the hologram follows the point
// below the crosshair, turns green where it may stand, and is located (a
// decoration becomes a built piece in the shop area, a poster a picture on a
// board) or dropped with the stock kept.

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/key_code.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/objects.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/enums.h"
#include "game/inventory/change_materials_poster.h"
#include "game/inventory/object_placing.h"
#include "game/tasks/player_controller.h"
#include "tests/game/inventory/inventory_fixture.h"

namespace Corvane::testing {
namespace {

// Compared exactly with the tint, alpha included.
constexpr glm::vec4 kGreen = {0, 1, 0, 1};
constexpr glm::vec4 kRed = {1, 0, 0, 1};
constexpr float kShopLook = 30; // degrees down: the placement ray meets the shop floor about 2.7 ahead

class InventoryPlacingTest : public InventoryFixture {
protected:
    void SetUp() override { LoadItemsScene(); }

    // Takes the piece out and lets the hologram settle where the player looks.
    void StartPlacing(const std::string& name) {
        // Guarantees at least one piece without lowering a stock the test has set: 0 becomes 1,
        // while 2 stays 2.
        SetStock(name, std::max(Stock(name), 1));
        TakeOut(name);
        // Longer than the fifth of a second between placement checks, so at least one check has
        // judged the place by the end.
        RunFor(0.3);
    }
    // Reads the renderer's own materials, not the shared ones, as the tint is put on the piece. It
    // works for decorations only: a poster has a sprite renderer and no mesh renderer.
    glm::vec4 Emission(engine::GameObject& piece) {
        return piece.GetComponent<engine::MeshRenderer>()->materials()[0]->GetColor("_EmissionColor");
    }
    bool Emitting(engine::GameObject& piece) {
        return piece.GetComponent<engine::MeshRenderer>()->materials()[0]->IsKeywordEnabled("_EMISSION");
    }
    void ClickLocate() {
        input().Press(engine::KeyCode::Mouse0);
        Frames(1);
        // The release gets a frame of its own, so a second ClickLocate counts as a new press and
        // not as a held button.
        input().Release(engine::KeyCode::Mouse0);
        Frames(1);
    }
    // Matches the whole text of a line at the given level; a line that merely contains the text
    // does not count.
    bool Logged(engine::LogLevel level, const std::string& text) {
        for (const std::string& line : log_.TextsAtLevel(level))
            if (line == text) return true;
        return false;
    }
    // The slot at index 1 is the picture's. Reading the shared material lets the tests compare it
    // with the board's default by identity.
    engine::MaterialRef BoardPicture() { return inventory_.board->objRenderer->sharedMaterials[1]; }
    PlayerController& Guide() {
        auto& guide = engine_.CreateObject("GuideLine").AddComponent<PlayerController>();
        // Aimed at the first stage's root, so that a move to another stage's point can be seen.
        guide.target = &world_.stageRoots[0]->transform();
        return guide;
    }
};

TEST_F(InventoryPlacingTest, ADecorationOverTheShopAreaTurnsGreenWithinAFifthOfASecond) {
    LookDown(kShopLook);
    SetStock(kLamp, 1);
    TakeOut(kLamp);
    // Too short for a check: the hologram already shows and follows the view, but its place has
    // not been judged yet.
    Frames(2); // the view settles again after the player is given back its movement
    engine::GameObject& hologram = *Hologram();
    EXPECT_TRUE(hologram.activeSelf());
    EXPECT_FLOAT_EQ(hologram.transform().position().y, kShopFloorY) << "at the height of what it points at";
    EXPECT_GT(hologram.transform().position().x, 1);
    EXPECT_LT(hologram.transform().position().x, 5);
    RunFor(0.22); // the next check
    // The shop area is touched and the list of other contacts is empty; together these go with a
    // place that is allowed.
    EXPECT_TRUE(Placing()->isTriggeringCorrect);
    EXPECT_TRUE(Placing()->list.empty());
    EXPECT_TRUE(Placing()->CanLocate);
    EXPECT_EQ(Emission(hologram), kGreen);
}

TEST_F(InventoryPlacingTest, TheHologramFollowsAPointTenPixelsBelowTheCrosshair) {
    LookDown(kShopLook);
    StartPlacing(kLamp);
    const engine::Camera& camera = MainCamera();
    // Screen height counts upwards, so subtracting moves the point below the centre: with a view
    // 600 pixels high and an offset of 10 it lies at 290.
    const glm::vec3 below = {static_cast<float>(camera.pixelWidth()) / 2,
                             static_cast<float>(camera.pixelHeight()) / 2 - inventory().HologramOffset, 0};
    engine::RaycastHit hit;
    // The shop floor under the "Shop" trigger, which the placement passes over.
    ASSERT_TRUE(engine::Physics::Raycast(camera.ScreenPointToRay(below), hit, 6, inventory().layermask,
                                         engine::QueryTriggerInteraction::Ignore));
    // Only x and z are compared. The hologram takes the height of the object pointed at, here 0,
    // while the ray meets the floor's top at 0.01.
    EXPECT_NEAR(Hologram()->transform().position().x, hit.point.x, 1e-4f);
    EXPECT_NEAR(Hologram()->transform().position().z, hit.point.z, 1e-4f);
}

TEST_F(InventoryPlacingTest, LocatingADecorationBuildsItInTheShopAndStoresIt) {
    LookDown(kShopLook);
    StartPlacing(kLamp);
    // Held separately because the manager lets go of the hologram when it is located; the same
    // object lives on as the built piece.
    const engine::Ref<engine::GameObject> piece = Hologram();
    ClickLocate();
    const glm::vec3 where = piece->transform().position();

    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->transform().parent(), &inventory_.shop->transform());
    EXPECT_EQ(piece->layer, engine::LayerMask::NameToLayer("Default"));
    // Once built, the piece is solid, no longer a trigger that only reports contacts.
    EXPECT_FALSE(piece->GetComponent<engine::BoxCollider>()->isTrigger);
    EXPECT_EQ(piece->GetComponent<ObjectPlacing>(), nullptr);
    EXPECT_EQ(piece->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_FALSE(Emitting(*piece)) << "the tint goes with the placement component";
    EXPECT_EQ(piece->GetComponent<ObjectPlacing>(), nullptr);
    EXPECT_EQ(Hologram(), nullptr);
    EXPECT_FALSE(inventory_.locatingInfo->activeSelf());
    EXPECT_EQ(manager().CurrentMode, Mode::Free);
    // Locating reports two objectives, the kind's own and the general one, in this order.
    EXPECT_EQ(Objectives(), (Names{"Decoration", "Build"}));
    EXPECT_EQ(Stock(kLamp), 0);
    EXPECT_EQ(inventory().CurrentEquipmentList.size(), 1u);
    // The stored count is the index of the last piece, so the first one leaves 0, and its position
    // lies under keys starting with Lamp0. A fallback of -1 keeps that 0 apart from no key at all.
    EXPECT_EQ(store().GetInt("Lamp_Count", -1), 0);
    // Exact equality works because the shop stands at the origin, so no offset has to be added and
    // taken away again.
    EXPECT_EQ(store().GetFloat("Lamp0_PosX", 0), where.x);
    EXPECT_EQ(store().GetFloat("Lamp0_PosY", 0), where.y);
    EXPECT_EQ(store().GetFloat("Lamp0_ScaleY", 0), 1);
    EXPECT_NE(engine::FindActiveObject("BuildPuff"), nullptr);

    EXPECT_EQ(world_.hands->Current_HandType, Hand_Type::Build);
    RunFor(1.5);
    EXPECT_EQ(world_.hands->Current_HandType, Hand_Type::Free) << "the free hand comes back 1.5 s later";
}

TEST_F(InventoryPlacingTest, RowsRebuiltWhilePlacingStillGiveUpThePieceWhenItIsLocated) {
    LookDown(kShopLook);
    // StartPlacing keeps this 2, so one piece is left over and the rebuilt list can still have a
    // lamp row.
    SetStock(kLamp, 2);
    StartPlacing(kLamp);
    EXPECT_NE(Hologram()->GetComponent<ObjectPlacing>(), nullptr);
    inventory().LoadAllObjects(); // the seller's shop opened meanwhile
    Frames(1);
    // The row the piece was taken from is gone. Locating therefore has to find the stock by the
    // piece itself: it must go from 2 to 1 with no row to ask.
    ASSERT_FALSE(inventory().currentEquipment);
    inventory().Click_Button_Locate();
    EXPECT_EQ(Stock(kLamp), 1);
    EXPECT_EQ(store().GetInt("Lamp_Count", -1), 0);
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(InventoryPlacingTest, TouchingAnythingButTheShopAndThePlayerTurnsItRedAndRefusesLocating) {
    LookDown(kShopLook);
    StartPlacing(kLamp);
    engine::GameObject& crate = engine_.CreateObject("Crate");
    // Stands beside the hologram, near enough for the two boxes to overlap, while the hologram is
    // still over the shop area. The shop contact alone is thus not enough for green.
    crate.transform().SetPosition(Hologram()->transform().position() + glm::vec3(0, 0.5f, 0.6f));
    crate.AddComponent<engine::BoxCollider>();
    RunFor(0.3);
    EXPECT_FALSE(Placing()->CanLocate);
    EXPECT_EQ(Emission(*Hologram()), kRed);

    // A refused press must leave everything as it was: hologram, mode, stock and objectives.
    inventory().Click_Button_Locate();
    EXPECT_NE(Hologram(), nullptr);
    EXPECT_EQ(manager().CurrentMode, Mode::InInventoryLocating);
    EXPECT_EQ(Stock(kLamp), 1);
    EXPECT_TRUE(Objectives().empty());
}

TEST_F(InventoryPlacingTest, UnderThePauseMenuAClickPlacesNothingAndTheHologramWaits) {
    LookDown(kShopLook);
    StartPlacing(kLamp);
    // Makes sure the place is allowed before pausing, so that only the pause can be what stops the
    // click.
    ASSERT_TRUE(Placing()->CanLocate);
    const glm::vec3 where = Hologram()->transform().position();
    canvas().Click_Pause();

    ClickLocate();
    input().SetAxis("Mouse ScrollWheel", 0.1f);
    Frames(1);
    input().SetAxis("Mouse ScrollWheel", 0);

    EXPECT_NE(Hologram(), nullptr);
    EXPECT_EQ(Stock(kLamp), 1);
    EXPECT_TRUE(Objectives().empty());
    EXPECT_EQ(Hologram()->transform().position(), where);
    EXPECT_EQ(manager().CurrentMode, Mode::InInventoryLocating);

    canvas().Click_Continue();
    // Leaves time for another check after the pause, so the click below meets a place that has
    // been judged.
    RunFor(0.3);
    ClickLocate();
    EXPECT_EQ(Stock(kLamp), 0) << "placed once play goes on";
}

TEST_F(InventoryPlacingTest, MakeRedRefusesThePlaceUntilTheNextCheck) {
    LookDown(kShopLook);
    StartPlacing(kLamp);
    // Takes effect at once, without waiting for a check. The place itself has not changed, so the
    // next check allows it again.
    Placing()->MakeRed();
    EXPECT_FALSE(Placing()->CanLocate);
    EXPECT_EQ(Emission(*Hologram()), kRed);
    RunFor(0.3);
    EXPECT_TRUE(Placing()->CanLocate);
}

TEST_F(InventoryPlacingTest, PointingAtNothingHidesTheHologramAndEmptiesItsContacts) {
    LookDown(kShopLook);
    StartPlacing(kLamp);
    ASSERT_TRUE(Placing()->CanLocate);
    // The opposite of the starting heading of 90, so the shop and the board are both behind the
    // player.
    TurnTo(270); // open ground all the way
    LookDown(0);
    EXPECT_FALSE(Hologram()->activeSelf());
    // The contacts and the shop flag are reset on hiding; kept, they would describe a place the
    // hologram has left.
    EXPECT_TRUE(Placing()->list.empty());
    EXPECT_FALSE(Placing()->isTriggeringCorrect);
    EXPECT_FALSE(Placing()->CanLocate) << "shown again elsewhere, it is checked there first";
}

TEST_F(InventoryPlacingTest, AHiddenHologramIsNeverLocated) {
    LookDown(kShopLook);
    StartPlacing(kLamp);
    ASSERT_TRUE(Placing()->CanLocate);
    TurnTo(270);
    LookDown(0);
    ASSERT_FALSE(Hologram()->activeSelf());

    // Whatever the last check said: by click and by the button.
    Placing()->CanLocate = true;
    ClickLocate();
    // Set again because the frames run by ClickLocate may have changed it.
    Placing()->CanLocate = true;
    inventory().Click_Button_Locate();

    EXPECT_NE(Hologram(), nullptr);
    EXPECT_EQ(manager().CurrentMode, Mode::InInventoryLocating);
    EXPECT_EQ(Stock(kLamp), 1);
    EXPECT_TRUE(Objectives().empty());
    EXPECT_TRUE(inventory().CurrentEquipmentList.empty());
    // Still the fallback, so no count was written; after a first piece it would be 0.
    EXPECT_EQ(store().GetInt("Lamp_Count", -1), -1);
}

TEST_F(InventoryPlacingTest, AHologramShownAgainWaitsForItsNextCheckBeforeItIsLocated) {
    LookDown(kShopLook);
    StartPlacing(kLamp);
    TurnTo(270);
    LookDown(0);
    // Turns back to the shop, where the place is allowed, so a hologram that stayed refused would
    // fail below.
    TurnTo(90);
    LookDown(kShopLook);
    ASSERT_TRUE(Hologram()->activeSelf());
    RunFor(0.3);
    EXPECT_TRUE(Placing()->CanLocate) << "checked again where it shows";
    ClickLocate();
    EXPECT_EQ(Stock(kLamp), 0);
    EXPECT_EQ(Objectives(), (Names{"Decoration", "Build"}));
}

TEST_F(InventoryPlacingTest, PointingOnlyAtTheShopAreaHidesTheHologram) {
    engine::GameObject& area = engine_.CreateObject("LoneShopArea");
    area.tag = "Shop";
    // At 3 units it is within the placement ray's reach of 6, so distance is not why it gives no
    // place to stand. It is a trigger with no solid floor, and the ray passes through triggers.
    area.transform().SetPosition(AtHeading(270, 3));
    area.AddComponent<engine::BoxCollider>().isTrigger = true;
    LookDown(kShopLook);
    StartPlacing(kLamp);
    // Shown over the real shop first, so that being hidden afterwards is a change caused by the
    // turn.
    ASSERT_TRUE(Hologram()->activeSelf());
    TurnTo(270);
    LookDown(0);
    EXPECT_FALSE(Hologram()->activeSelf());
}

TEST_F(InventoryPlacingTest, EachRotatePressTurnsTheHologramByTenDegrees) {
    LookDown(kShopLook);
    StartPlacing(kLamp);
    const float before = Hologram()->transform().eulerAngles().y;
    inventory().Click_Button_Rotate();
    // Adding 360 before the remainder keeps the difference positive across the wrap: from 355 to 5
    // it gives 5 - 355 + 360 = 10.
    EXPECT_NEAR(std::fmod(Hologram()->transform().eulerAngles().y - before + 360, 360.0f), 10, 1e-3f);
    inventory().Click_Button_Rotate();
    // Measured from the angle before the first press, so two presses make 20.
    EXPECT_NEAR(std::fmod(Hologram()->transform().eulerAngles().y - before + 360, 360.0f), 20, 1e-3f);
}

TEST_F(InventoryPlacingTest, TheMouseWheelTurnsTheHologramUnderThePcScheme) {
    LookDown(kShopLook);
    StartPlacing(kLamp);
    const float before = Hologram()->transform().eulerAngles().y;
    input().SetAxis("Mouse ScrollWheel", 0.1f);
    // The wheel is moved for one frame only; a single notch of 0.1 is one step of ten degrees,
    // like one press of the button.
    Frames(1);
    input().SetAxis("Mouse ScrollWheel", 0);
    EXPECT_NEAR(std::fmod(Hologram()->transform().eulerAngles().y - before + 360, 360.0f), 10, 1e-3f);
}

TEST_F(InventoryPlacingTest, EscapeCancelsAndKeepsTheStockAndTheTool) {
    LookDown(kShopLook);
    StartPlacing(kLamp);
    const engine::Ref<engine::GameObject> hologram = Hologram();
    Tap(engine::KeyCode::Escape);
    // The reference turned false, so the hologram was destroyed and not just released by the
    // manager.
    EXPECT_FALSE(hologram);
    EXPECT_EQ(Hologram(), nullptr);
    EXPECT_EQ(manager().CurrentMode, Mode::Free);
    EXPECT_FALSE(inventory_.locatingInfo->activeSelf());
    EXPECT_EQ(Stock(kLamp), 1);
    // Cancelling leaves the build hand in place, whereas locating gives the free hand back after a
    // delay.
    EXPECT_EQ(world_.hands->Current_HandType, Hand_Type::Build);
    EXPECT_EQ(store().GetInt("Lamp_Count", -1), -1);
}

TEST_F(InventoryPlacingTest, APosterOverTheBoardFacesItAndTurnsGreen) {
    StartPlacing(kSunsetPoster);
    engine::GameObject& hologram = *Hologram();
    // No LookDown is needed, because the level view already meets the board. Unlike a decoration,
    // the poster sits at the wall's face, not at the height of the object.
    EXPECT_NEAR(hologram.transform().position().x, kBoardFaceX, 1e-4f);
    EXPECT_TRUE(Placing()->CanLocate);
    // A poster shows the tint as its sprite's colour, since it has no material with emission.
    EXPECT_EQ(hologram.GetComponent<engine::SpriteRenderer>()->color, kGreen);
    // The board is not rotated, so its yaw of 0 gives 90.
    EXPECT_NEAR(hologram.transform().eulerAngles().y, 90, 1e-3f) << "the wall's yaw plus 90";
}

TEST_F(InventoryPlacingTest, LocatingAPosterPutsItsPictureOnTheBoardAndRemembersIt) {
    PlayerController& guide = Guide();
    // An active second stage gives the guide somewhere new to go; it starts out aimed at the
    // first.
    world_.stageRoots[1]->SetActive(true);
    StartPlacing(kSunsetPoster);
    const engine::Ref<engine::GameObject> hologram = Hologram();
    ClickLocate();

    EXPECT_EQ(BoardPicture()->mainTexture(), poster_);
    EXPECT_EQ(store().GetInt("Board_Lobby_PosterPlaced", 0), 1);
    // The texture's name is stored, and the next start looks the picture up by it.
    EXPECT_EQ(store().GetString("Board_Lobby_PosterPlaced_Texture", ""), kSunsetPicture);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Poster applied on: Board_Lobby"));
    EXPECT_FALSE(hologram);
    EXPECT_EQ(Objectives(), (Names{"Poster", "Build"}));
    EXPECT_EQ(Stock(kSunsetPoster), 0);
    EXPECT_TRUE(inventory().CurrentEquipmentList.empty()) << "a poster is a picture, not a built piece";
    // Posters write no piece count; their place is remembered by the board's keys instead.
    EXPECT_EQ(store().GetInt("SunsetPoster_Count", -1), -1);
    // Index 3 is the fourth child of the stage root, the extra point that the fixture adds for
    // this purpose.
    EXPECT_EQ(guide.target.Get(), world_.stageRoots[1]->transform().GetChild(3));
}

TEST_F(InventoryPlacingTest, APosterOnAWallWithoutABoardStaysInHandAndInStockWithANotice) {
    engine::GameObject& wall = engine_.CreateObject("Wall_Plain");
    wall.tag = "Wall";
    // Heading 0 looks along +z. The wall is 0.2 deep and centred at 4.1, so its face is 4 units
    // away, within the ray's reach.
    wall.transform().SetPosition({0, 1.6f, 4.1f});
    wall.AddComponent<engine::BoxCollider>().size = {4, 3, 0.2f};
    TurnTo(0);
    StartPlacing(kSunsetPoster);
    // Any object tagged as a wall turns the poster green; whether it is a board comes up only when
    // the poster is located.
    ASSERT_TRUE(Placing()->CanLocate);
    inventory().Click_Button_Locate();
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Board does not have ChangeMaterialsPoster script."));
    EXPECT_TRUE(Objectives().empty());
    EXPECT_EQ(Stock(kSunsetPoster), 1);
    EXPECT_NE(Hologram(), nullptr) << "still being placed";
    EXPECT_EQ(manager().CurrentMode, Mode::InInventoryLocating);
    EXPECT_EQ(Notice(), "Posters go on a board!");
    EXPECT_EQ(BoardPicture(), inventory_.board->defaultMaterial);

    // Moved onto the board, the same poster goes up.
    TurnTo(90);
    // Lets a check judge the new place before the button is pressed.
    RunFor(0.3);
    inventory().Click_Button_Locate();
    EXPECT_EQ(BoardPicture()->mainTexture(), poster_);
    EXPECT_EQ(Stock(kSunsetPoster), 0);
    EXPECT_EQ(Objectives(), (Names{"Poster", "Build"}));
}

TEST_F(InventoryPlacingTest, TheBoardShowsItsStoredPosterAtTheNextStart) {
    StartPlacing(kSunsetPoster);
    ClickLocate();
    // Cleared so that the line found below can only come from the second start.
    log_.Clear();
    // Builds a new board with its default material, so the picture can only have come back through
    // the stored keys.
    LoadGameplay();
    EXPECT_EQ(BoardPicture()->mainTexture(), poster_);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Poster restored on Board_Lobby from SunsetPicture"));
}

TEST_F(InventoryPlacingTest, AStoredPictureTheResourcesDoNotHoldLeavesTheBoardAlone) {
    store().SetInt("Board_Lobby_PosterPlaced", 1);
    // The registry holds only the sunset picture, so this name finds nothing even though the board
    // is marked as placed.
    store().SetString("Board_Lobby_PosterPlaced_Texture", "Faded");
    LoadGameplay();
    EXPECT_EQ(BoardPicture(), inventory_.board->defaultMaterial);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Poster marked placed but texture not found at path: Faded"));
}

TEST_F(InventoryPlacingTest, AStoredPictureNameNeverWritesALineOfItsOwn) {
    store().SetInt("Board_Lobby_PosterPlaced", 1);
    // The line break would otherwise start a log line that reads like a real error. Only the break
    // is dropped: the rest of the name stays in the warning as plain text.
    store().SetString("Board_Lobby_PosterPlaced_Texture", "Faded\n[error] forged");
    log_.Clear();
    LoadGameplay();
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Poster marked placed but texture not found at path: Faded[error] forged"));
    for (const engine::LogLine& line : log_.Lines()) EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
}

// Only a board marked placed, with a picture named, shows a stored poster.
struct StoredPosterCase {
    const char* name;
    // Only 1 counts as placed; the cases also try 0 and 2.
    int mark;
    const char* picture;
    bool shown;
};
void PrintTo(const StoredPosterCase& c, std::ostream* os) { *os << c.name; }

class InventoryStoredPosterTest : public InventoryPlacingTest, public ::testing::WithParamInterface<StoredPosterCase> {};

TEST_P(InventoryStoredPosterTest, TheNextStartShowsOnlyAPosterMarkedPlaced) {
    const StoredPosterCase& c = GetParam();
    // The keys come from the component's own helpers; elsewhere the tests spell them out, so a
    // change of format shows up there.
    store().SetInt(ChangeMaterialsPoster::PlacedKey("Board_Lobby"), c.mark);
    store().SetString(ChangeMaterialsPoster::TextureKey("Board_Lobby"), c.picture);
    log_.Clear();
    LoadGameplay();
    if (c.shown) {
        EXPECT_EQ(BoardPicture()->mainTexture(), poster_);
    } else {
        EXPECT_EQ(BoardPicture(), inventory_.board->defaultMaterial);
    }
    // The restoring line has to appear exactly when the poster is shown, and must be absent in the
    // other cases.
    EXPECT_EQ(Logged(engine::LogLevel::Info, "Poster restored on Board_Lobby from SunsetPicture"), c.shown);
    // No case here warns. That is kept for a marked board whose named picture cannot be found.
    EXPECT_TRUE(log_.TextsAtLevel(engine::LogLevel::Warning).empty())
        << ::testing::PrintToString(log_.TextsAtLevel(engine::LogLevel::Warning));
}

// The mark 2 is there because a test for any nonzero value would wrongly show the poster. The last
// argument puts the case names into the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Marks, InventoryStoredPosterTest,
                         ::testing::Values(StoredPosterCase{"Placed", 1, kSunsetPicture, true},
                                           StoredPosterCase{"TakenDown", 0, kSunsetPicture, false},
                                           StoredPosterCase{"AnUnknownMark", 2, kSunsetPicture, false},
                                           StoredPosterCase{"PlacedWithoutAPicture", 1, "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InventoryPlacingTest, ABoardWithOneMaterialTakesNoPoster) {
    engine::GameObject& plain = engine_.CreateObject("Board_Small");
    // The renderer comes before the component, which looks for it and counts its materials as soon
    // as it is added.
    plain.AddComponent<engine::MeshRenderer>().sharedMaterials = {engine::MakeMaterial("Wood")};
    auto& board = plain.AddComponent<ChangeMaterialsPoster>();
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "ChangeMaterialsPoster: Object has only one material. Using element[0] instead."));
    board.ApplyPosterTexture(poster_);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "ChangeMaterialsPoster: Object has only one material, can't apply to element[1]."));
    // The picture is refused, not put elsewhere: no second slot is added, and the only material
    // keeps its empty texture.
    EXPECT_EQ(board.objRenderer->sharedMaterials.size(), 1u);
    EXPECT_EQ(board.objRenderer->sharedMaterials[0]->mainTexture(), nullptr);

    // Without any renderer the component warns on being added, and again when a picture is
    // applied, where it stops before touching a material.
    auto& bare = engine_.CreateObject("Board_Bare").AddComponent<ChangeMaterialsPoster>();
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "ChangeMaterialsPoster: Renderer not found on object."));
    bare.ApplyPosterTexture(poster_);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "ChangeMaterialsPoster: Cannot apply texture. Missing renderer or texture."));
}

TEST_F(InventoryPlacingTest, RevertToDefaultPutsTheBoardsOwnMaterialBackAndKeepsTheKeys) {
    StartPlacing(kSunsetPoster);
    ClickLocate();
    inventory_.board->RevertToDefault();
    // The default material has no texture, so null here means the picture is gone.
    EXPECT_EQ(BoardPicture()->mainTexture(), nullptr);
    // Reverting changes only what is shown now. The mark stays at 1, which is the value a start
    // reads as a placed poster.
    EXPECT_EQ(store().GetInt("Board_Lobby_PosterPlaced", 0), 1);
}

} // namespace
} // namespace Corvane::testing
