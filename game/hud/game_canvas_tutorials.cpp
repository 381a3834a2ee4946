// The one-time hand tutorials of GameCanvas.
#include <initializer_list>
#include <string>

#include "engine/game_object.h"
#include "engine/message_table.h"
#include "engine/prefs.h"
#include "engine/ref.h"
#include "game/hud/game_canvas.h"
#include "game/hud/game_canvas_fields.h"

namespace Corvane {

using namespace canvas_fields;

namespace {

// What a tutorial stores once it has been shown; any value above 0 counts as shown.
constexpr int kShown = 2;

using Pointer = engine::Ref<engine::GameObject> GameCanvas::*;

struct PointerField {
    Pointer field;
    const char* name;
};

#define CANVAS_POINTER(field) PointerField{&GameCanvas::field, #field}

const PointerField kAllPointers[] = {
    CANVAS_POINTER(HandposterImageForInverntory),
    CANVAS_POINTER(handPosterImageForDispatch),
    CANVAS_POINTER(handPosterImageForBuild),
    CANVAS_POINTER(handPosterImageForBuild2),
    CANVAS_POINTER(handPosterImageForCleanMachine),
    CANVAS_POINTER(handPosterImageForCleanMachinetol),
    CANVAS_POINTER(HandTutorialPoolMachine1),
    CANVAS_POINTER(CleanMachineHand),
};

bool Lists(std::initializer_list<PointerField> pointers, Pointer field) {
    for (const PointerField& pointer : pointers)
        if (pointer.field == field) return true;
    return false;
}

} // namespace

// A tutorial's key, the pointers it hides once shown, and the pointers it
// shows the first time. The pool-machine tutorials show one pointer more than
// they hide, which is left as it is once they have been shown.
struct GameCanvas::Tutorial {
    const char* key;
    std::initializer_list<PointerField> hides;
    std::initializer_list<PointerField> shows;
};

void GameCanvas::RunTutorial(const Tutorial& tutorial) {
    engine::Store& store = engine::Prefs();
    const bool shown = store.GetInt(tutorial.key, 0) > 0;
    // The tutorial now due is the one a player follows: an earlier pointer
    // still up would point somewhere else at the same time.
    if (!shown)
        for (const PointerField& pointer : kAllPointers)
            if (!Lists(tutorial.shows, pointer.field) && this->*pointer.field && (this->*pointer.field)->activeSelf())
                SetShown(this->*pointer.field, false, pointer.name);
    for (const PointerField& pointer : shown ? tutorial.hides : tutorial.shows)
        SetShown(this->*pointer.field, !shown, pointer.name);
    // The store saves this on its own; a tutorial is not worth a write to disk now.
    if (!shown) store.SetInt(tutorial.key, kShown);
}

void GameCanvas::HandTutorial() {
    RunTutorial({"HandTutorial", {CANVAS_POINTER(HandposterImageForInverntory)},
                 {CANVAS_POINTER(HandposterImageForInverntory)}});
}

void GameCanvas::HandTutorialDispatch() {
    RunTutorial({"HandTutorialDispatch", {CANVAS_POINTER(handPosterImageForDispatch)},
                 {CANVAS_POINTER(handPosterImageForDispatch)}});
}

void GameCanvas::HandTutorialBuild() {
    RunTutorial({"HandTutorialBuild", {CANVAS_POINTER(handPosterImageForBuild)},
                 {CANVAS_POINTER(handPosterImageForBuild)}});
}

void GameCanvas::HandTutorialBuild2() {
    RunTutorial({"HandTutorialBuild2", {CANVAS_POINTER(handPosterImageForBuild2)},
                 {CANVAS_POINTER(handPosterImageForBuild2)}});
}

void GameCanvas::HandTutorialcleanMachine() {
    RunTutorial({"HandTutorialcleanMachine",
                 {CANVAS_POINTER(handPosterImageForCleanMachine), CANVAS_POINTER(CleanMachineHand)},
                 {CANVAS_POINTER(handPosterImageForCleanMachine), CANVAS_POINTER(CleanMachineHand)}});
}

void GameCanvas::HandTutorialcleanMachine1() {
    RunTutorial({"HandTutorialcleanMachine1",
                 {CANVAS_POINTER(handPosterImageForCleanMachine), CANVAS_POINTER(CleanMachineHand)},
                 {CANVAS_POINTER(handPosterImageForCleanMachine), CANVAS_POINTER(CleanMachineHand)}});
}

void GameCanvas::HandTutorialcleanMachinetool() {
    // The key is one letter shorter than the operation's name.
    RunTutorial({"HandTutorialcleanMachinetol",
                 {CANVAS_POINTER(handPosterImageForCleanMachinetol), CANVAS_POINTER(CleanMachineHand)},
                 {CANVAS_POINTER(handPosterImageForCleanMachinetol), CANVAS_POINTER(CleanMachineHand)}});
}

void GameCanvas::HandTutorialPoolMachine() {
    RunTutorial({"HandTutorialPoolMachine", {CANVAS_POINTER(HandTutorialPoolMachine1)},
                 {CANVAS_POINTER(HandTutorialPoolMachine1), CANVAS_POINTER(handPosterImageForBuild)}});
}

void GameCanvas::HandTutorialPoolMachine11() {
    RunTutorial({"HandTutorialPoolMachine11", {CANVAS_POINTER(HandTutorialPoolMachine1)},
                 {CANVAS_POINTER(HandTutorialPoolMachine1), CANVAS_POINTER(CleanMachineHand)}});
}

const engine::MessageTable& GameCanvas::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::Of<GameCanvas>({
        {"HandTutorial", &GameCanvas::HandTutorial},
        {"HandTutorialDispatch", &GameCanvas::HandTutorialDispatch},
        {"HandTutorialBuild", &GameCanvas::HandTutorialBuild},
        {"HandTutorialBuild2", &GameCanvas::HandTutorialBuild2},
        {"HandTutorialcleanMachine", &GameCanvas::HandTutorialcleanMachine},
        {"HandTutorialcleanMachine1", &GameCanvas::HandTutorialcleanMachine1},
        {"HandTutorialcleanMachinetool", &GameCanvas::HandTutorialcleanMachinetool},
        {"HandTutorialPoolMachine", &GameCanvas::HandTutorialPoolMachine},
        {"HandTutorialPoolMachine11", &GameCanvas::HandTutorialPoolMachine11},
    });
    return table;
}

#undef CANVAS_POINTER

} // namespace Corvane
