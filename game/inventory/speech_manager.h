#pragma once
// The speech panel of the HUD: a line typed out a character at a time under
// the speaker's name. It hides 8 s after the last line was shown, and early
// when the player walks more than 6 units away from the speaker; a civilian
// left like that walks off somewhere.

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/text.h"

namespace Corvane {

class SpeechManager final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Panel_Speech;
    engine::Ref<engine::Text> Text_Speaker;
    engine::Ref<engine::Text> Text_SpeechText;
    static inline engine::Ref<SpeechManager> instance;
    engine::RoutineHandle lastRoutine; // the typing now running
    engine::RoutineHandle hideSpeech;  // the hide timer now running
    float lastTimePressE = 0;
    float lastTimeCheckSpeaker = 0;
    engine::Ref<engine::GameObject> LastSpeakerObject;

    // Shows at once and remembers the speaker for the walk-away check; a new
    // line replaces the one being typed and restarts the 8 s.
    void Show_Speach(const std::string& speech, const std::string& speaker, engine::GameObject* speakerObject);

    void Awake() override { instance = this; }
    void Update() override;

private:
    engine::Routine ShowText(std::string speech);
    engine::Routine HidetheSpeech();
    bool PanelShown() const { return Panel_Speech && Panel_Speech->activeSelf(); }
};

} // namespace Corvane
