/*
 * Follows a note from being read to being closed. A use puts the note into reading mode at once,
 * and the reader panel opens a quarter of a second later; Hide_Note or a second use gives the game
 * back. The tests therefore check one group of effects right after the use and the other after
 * stepping time past 0.25 seconds.
 */
#include "game/player/note_script.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "tests/game/player/items_fixture.h"

namespace Corvane::testing {
namespace {

constexpr const char* kText = "The pump key is under the bench.";

class NoteScriptTest : public ItemsFixture {
protected:
    // Gives the note a collider and a renderer, the two things reading switches off. The listener
    // counts in events_, which lets the closing test tell an opening from a closing.
    NoteScript& MakeNote() {
        ItemScript& item = MakeItem("Letter", ItemType::Note, InteractionType::Read, [](engine::GameObject& o) {
            o.AddComponent<engine::BoxCollider>();
            auto& note = o.AddComponent<NoteScript>();
            note.noteText = kText;
            note.meshRenderer = &o.AddComponent<engine::MeshRenderer>();
        });
        item.eventToInvokeWhenInteract.AddListener([this] { ++events_; });
        return *item.GetComponent<NoteScript>();
    }
    // Moves the last use half a second back first, so that two uses close together are both taken.
    void Use(NoteScript& note) {
        ReadyToInteract();
        note.GetComponent<ItemScript>()->Interact();
    }
    std::string ReaderText() { return canvas().Panel_Note_Text->GetComponent<engine::Text>()->text; }
    bool ReaderOpen() { return canvas().Panel_Note->activeSelf(); }

    int events_ = 0;
};

TEST_F(NoteScriptTest, ReadingHidesTheNoteAndOpensTheReaderAQuarterSecondLater) {
    LoadItemsScene();
    NoteScript& note = MakeNote();
    // Set beforehand, so that finding it unset after the use shows that reading cleared it.
    canvas().LastClickedArea = &engine_.CreateObject("Area");

    Use(note);
    EXPECT_TRUE(note.isReading);
    EXPECT_EQ(manager().CurrentMode, Mode::ReadingNote);
    EXPECT_FALSE(note.meshRenderer->IsEnabled());
    EXPECT_FALSE(note.GetComponent<engine::BoxCollider>()->IsEnabled());
    EXPECT_EQ(canvas().CurrentNote.Get(), &note);
    EXPECT_FALSE(canvas().LastClickedArea.WasSet());
    EXPECT_EQ(events_, 1);

    // 0.2 and then 0.26 seconds lie on either side of the quarter second; the player's controller
    // stays on until the reader is open.
    RunFor(0.2);
    EXPECT_FALSE(ReaderOpen());
    EXPECT_TRUE(scene_.controller->IsEnabled());

    RunFor(0.06);
    EXPECT_TRUE(ReaderOpen());
    EXPECT_EQ(ReaderText(), kText);
    EXPECT_FALSE(canvas().Panel_GameUI->activeSelf());
    EXPECT_FALSE(scene_.controller->IsEnabled());
    EXPECT_EQ(Heard("Note_Reading"), 1u);
    EXPECT_EQ(Errors(), Names{});
}

TEST_F(NoteScriptTest, ReadingTwiceHasNoEffect) {
    LoadItemsScene();
    NoteScript& note = MakeNote();

    // Calls Read directly, past the waiting time between uses, so the second call has to be turned
    // away by Read itself.
    note.Read();
    note.Read();
    RunFor(0.5);

    EXPECT_EQ(Heard("Note_Reading"), 1u);
}

TEST_F(NoteScriptTest, UsingAnOpenNoteClosesItForGoodAndReportsAgain) {
    LoadItemsScene();
    NoteScript& note = MakeNote();
    engine::Ref<engine::GameObject> object = &note.gameObject();
    Use(note);
    RunFor(0.5);

    Use(note);
    Frames(1);

    EXPECT_FALSE(object) << "gone from the scene";
    EXPECT_FALSE(canvas().CurrentNote);
    EXPECT_EQ(manager().CurrentMode, Mode::Free);
    EXPECT_FALSE(ReaderOpen());
    EXPECT_EQ(ReaderText(), "");
    EXPECT_TRUE(canvas().Panel_GameUI->activeSelf());
    EXPECT_TRUE(scene_.controller->IsEnabled());
    EXPECT_EQ(Heard("Item_Close"), 1u);
    EXPECT_EQ(events_, 1) << "closing fires no event";
    EXPECT_EQ(Objectives(), (Names{"Read", "Letter", "Read", "Letter"}));
}

TEST_F(NoteScriptTest, ClosingWithoutANoteStillRestoresTheGame) {
    LoadItemsScene();
    // The mode is set by hand with no CurrentNote, so Hide_Note has to restore the game without a
    // note to close.
    manager().CurrentMode = Mode::ReadingNote;
    canvas().Panel_GameUI->SetActive(false);

    canvas().Hide_Note();

    EXPECT_EQ(manager().CurrentMode, Mode::Free);
    EXPECT_TRUE(canvas().Panel_GameUI->activeSelf());
    EXPECT_EQ(Heard("Item_Close"), 1u);
}

TEST_F(NoteScriptTest, ANoteClosedBeforeTheReaderOpenedNeverOpensIt) {
    LoadItemsScene();
    NoteScript& note = MakeNote();

    note.Read();
    RunFor(0.1);
    canvas().Hide_Note();
    // Runs to 0.6 seconds after the read, well past the moment the reader would have opened.
    RunFor(0.5);

    EXPECT_FALSE(ReaderOpen());
    EXPECT_TRUE(canvas().Panel_GameUI->activeSelf());
    EXPECT_TRUE(scene_.controller->IsEnabled());
    EXPECT_EQ(Heard("Note_Reading"), 0u);
}

} // namespace
} // namespace Corvane::testing
