/*
 * Moves a note from the world to the HUD's reader: Read hides its body, switches the game mode and
 * hands over the text, and Unread destroys the object.
 */
#include "game/player/note_script.h"

#include "engine/log.h"
#include "engine/objects.h"
#include "engine/physics/collider.h"
#include "game/hud/game_canvas.h"
#include "game/player/advanced_game_manager.h"

namespace Corvane {

void NoteScript::Read() {
    if (isReading) return;
    isReading = true;
    if (AdvancedGameManager* manager = AdvancedGameManager::Instance.Get()) manager->CurrentMode = Mode::ReadingNote;
    else engine::Log::Error("NoteScript: no AdvancedGameManager to switch to reading");

    // Only the body and the collider are switched off; the object itself has to live on until
    // Unread.
    if (meshRenderer) meshRenderer->SetEnabled(false);
    else engine::Log::Error("NoteScript: '" + gameObject().name + "' has no meshRenderer to hide");
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    else engine::Log::Error("NoteScript: '" + gameObject().name + "' has no collider to switch off");

    GameCanvas* hud = GameCanvas::Instance.Get();
    if (!hud) {
        engine::Log::Error("NoteScript: no HUD to show '" + gameObject().name + "'");
        return;
    }
    hud->Show_Note(noteText);
    // Tells the HUD which note to call Unread on when the reader closes.
    hud->CurrentNote = this;
    hud->LastClickedArea.Reset();
}

void NoteScript::Unread() { engine::Destroy(gameObject()); }

} // namespace Corvane
