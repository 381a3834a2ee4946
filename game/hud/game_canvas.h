#pragma once
// The gameplay HUD. game_canvas.cpp: start-up, status, bars, notices, prompt
// and hints; game_canvas_panels.cpp: the note reader, flashes and game over;
// game_canvas_menus.cpp: the menu keys, pause, map, seller shop, inventory
// panel and the scene exits; game_canvas_tutorials.cpp: the one-time hand
// tutorials.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/message_table.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Corvane {

class ItemScript;
class NoteScript;

class GameCanvas final : public engine::Behaviour {
public:
    static inline engine::Ref<GameCanvas> Instance;
    engine::Ref<engine::Image> image_Blinking; // with an Animation on its object
    engine::Ref<engine::GameObject> Panel_WarningPanel;
    engine::Ref<engine::GameObject> Panel_GameUI;
    engine::Ref<engine::GameObject> Panel_Pause;
    engine::Ref<engine::GameObject> Panel_Settings;
    engine::Ref<engine::GameObject> Panel_Inventory;
    engine::Ref<engine::GameObject> Panel_Note;
    engine::Ref<engine::GameObject> Panel_Note_Text;
    engine::Ref<engine::GameObject> Panel_GameOver;
    engine::Ref<engine::GameObject> Panel_Loading;
    engine::Ref<engine::Image> Image_Sprite_Blood; // with an Animation holding "BloodEffect"
    engine::Ref<engine::Image> Image_Health;
    engine::Ref<engine::Image> Image_Stamina;
    engine::Ref<engine::Image> Image_Hungriness;
    engine::Ref<engine::GameObject> Panel_Hungriness;
    engine::Ref<engine::Image> Image_Thirst;
    engine::Ref<engine::GameObject> Panel_Thirst;
    engine::Ref<engine::Text> Text_Info;
    engine::Ref<engine::GameObject> LastClickedArea;
    engine::Ref<NoteScript> CurrentNote;
    bool isGameOver = false;
    bool isPaused = false;
    engine::Ref<engine::GameObject> Crosshair;
    engine::Ref<engine::GameObject> Panel_FoodDrink;
    engine::Ref<engine::GameObject> Container_FoodDrink;
    engine::PrefabRef Item_FoodDrink; // the row template of the list
    engine::Ref<engine::Text> Text_Money;
    engine::Ref<engine::Text> Text_Experience;
    engine::Ref<engine::Text> Text_RepairHint;
    engine::Ref<engine::Text> Text_GrabHint;
    std::vector<engine::Ref<engine::GameObject>> Panels_Mobile;
    engine::Ref<engine::GameObject> Button_Interact;
    engine::Ref<engine::GameObject> HandposterImageForInverntory;
    engine::Ref<engine::GameObject> handPosterImageForDispatch;
    engine::Ref<engine::GameObject> handPosterImageForBuild;
    engine::Ref<engine::GameObject> handPosterImageForBuild2;
    engine::Ref<engine::GameObject> handPosterImageForCleanMachine;
    engine::Ref<engine::GameObject> handPosterImageForCleanMachinetol;
    engine::Ref<engine::GameObject> HandTutorialPoolMachine1;
    engine::Ref<engine::GameObject> CleanMachineHand;
    engine::Ref<engine::Text> Text_Map;
    float lastTabClick = 0;
    engine::Ref<engine::GameObject> MapPanel;
    engine::Ref<engine::GameObject> MapPanelCamera;
    engine::Ref<engine::GameObject> Panel_SpendGetNotification; // with an Animation
    engine::Ref<engine::Text> Text_SpendGetNotification;
    engine::RoutineHandle i; // the notice panel's close timer
    glm::vec4 color_positive = {0, 1, 0, 1};
    glm::vec4 color_negative = {1, 0, 0, 1};
    engine::Ref<ItemScript> lastInteractedItem;

    // Status and bars.
    void UpdateStatus();
    void Show_SpendGet(int amount);
    void UpdateHealth();
    void UpdateStamina();
    void UpdateHungerUI();
    void UpdateThirstUI();

    // Notice panel.
    void ShowWarningPanel(const std::string& text, bool isPositive);
    void Show_Warning_Not(const std::string& textID, bool isPositive) { ShowWarningPanel(textID, isPositive); }
    void Hide_Warning_Not();

    // Info line and hints.
    void Show_Warning(ItemScript* item, const std::string& message);
    void Hide_Warning();
    void Show_WarningShort(const std::string& message);
    void ShowHint(const std::string& text);
    void Show_GrabbingHint();
    void Hide_GrabbingHint();
    void Show_RepareHint();
    void Hide_RepareHint();

    // Panels (game_canvas_panels.cpp).
    void Show_Blood_Effect();
    void Blink();
    void Show_GameOverPanel();
    // Opens the note reader 0.25 s later, so the key release that read the
    // note does not close it again.
    void Show_Note(const std::string& text);
    void Hide_Note();
    void Click_ShowNote();
    void Show_GameUI();
    void Hide_GameUI();

    // Menus (game_canvas_menus.cpp). The seller shop pauses the HUD's menus
    // (isPaused) but not time; the pause menu stops time as well.
    void Show_Panel_SellerShop();
    void Hide_Panel_SellerShop();
    void Show_Inventory(); // the panel of Instance, as the tool panel expects
    void Hide_Inventory();
    void ToogleMap(); // neither the mode, the pause nor time changes
    void Click_Pause();
    void Click_Continue();
    void Click_ButtonPause();
    // The pause menu or its settings are up: nothing but that menu acts.
    bool PauseMenuOpen() const;
    // The pause menu, the map, the tool panel, the shop or inventory, or a note
    // (from its reading on) holds the player: nothing in the world is looked at or used.
    bool PanelHoldsPlayer() const;
    void Click_Settings();
    void Click_Close_Settings();
    void Click_Tab(); // the tool-panel button: at most once per 0.25 s, and only in play
    void Click_Restart();
    void BacktoMainMenu();
    void Click_BacktoMenu(); // quits the application

    // One-time hand tutorials (game_canvas_tutorials.cpp), bound to scene
    // events: the first call on a device shows its pointers and remembers
    // that it did; every later call hides them.
    void HandTutorial();
    void HandTutorialDispatch();
    void HandTutorialBuild();
    void HandTutorialBuild2();
    void HandTutorialcleanMachine();
    void HandTutorialcleanMachine1();
    void HandTutorialcleanMachinetool();
    void HandTutorialPoolMachine();
    void HandTutorialPoolMachine11();

    void Awake() override;
    void Start() override;
    void Update() override; // the menu keys
    // The tutorials, for scene events sent by name.
    const engine::MessageTable& Messages() const override;

private:
    engine::Routine CloseWarningPanelAfter(float seconds);
    engine::Routine HintRoutine(std::string text);
    engine::Routine HideBloodAfter(float seconds);
    engine::Routine GameOverRoutine(int delay);
    engine::Routine OpenNoteAfter(float seconds, std::string text);
    void OnEscape();
    void OnEscapeUnderPause();
    bool MapOpen() const;
    void CloseMap(bool lockCursor);

    engine::RoutineHandle noteOpening_; // a reader closed before it opened must not open after all

    struct Tutorial;
    void RunTutorial(const Tutorial& tutorial);
};

} // namespace Corvane
