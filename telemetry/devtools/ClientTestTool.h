#pragma once
// The hidden developer panel of the client. More than five taps within 1.5 s on a menu scene open it
// (on any scene when `disableDuringGameplay` is off); from it the person holding the phone sets the backend
// endpoint, joins a game server by its endpoint, picks the hero, sets the delay before a local match,
// spawns and switches bots in a match hosted here, frees memory and opens the advert inspector.
// Hidden at wake; the gesture routine runs for the component's whole life. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace Engine::UI {
class Button;
class InputField;
} // namespace Engine::UI

namespace Vorn::UI {
class UIAutonomeElement;
}

namespace Vorn::Testing {

class ClientTestTool final : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Testing.ClientTestTool")
public:
    static constexpr const char* GameServerInputKey = "dbg_gs_input_field";
    static constexpr const char* SelectedCharacterKey = "selected_character";
    static constexpr float GestureWindow = 1.5f;
    static constexpr int GestureThreshold = 5;

    Engine::Ref<Engine::UI::InputField> gsConnectInputField;
    Engine::Ref<Engine::UI::InputField> lumioEndpointInputField;
    Engine::Ref<Engine::UI::InputField> selectedHeroField;
    Engine::Ref<Engine::UI::InputField> localMatchDelay;
    Engine::Ref<Engine::UI::Button> gsConnectButton;
    Engine::Ref<Engine::UI::Button> hideButton;
    Engine::Ref<Engine::UI::Button> cleanMemory;
    Engine::Ref<Engine::UI::Button> adInspector;
    Engine::Ref<Engine::UI::Button> spawnAI;
    Engine::Ref<Engine::UI::Button> toggleAi;
    bool disabled = false;
    bool disableDuringGameplay = true;

    static const Engine::FieldTable& DesignerFields();

    /// Fills the endpoint and hero fields from what is stored and shows the panel; nothing when disabled.
    void Show();
    void Hide();
    bool IsShown() const;
    /// Keeps the endpoint under "dbg_gs_input_field", asks the game server connector to join it and hides
    /// the panel.
    void ConnectGameServer();
    /// A host and a port 1..65535 become the only endpoint of the stored backend connection settings;
    /// anything else is logged and leaves them as they were.
    void OnLumioEndpointChange(const std::string& text);
    /// Keeps the hero id enciphered under "selected_character".
    void OnSelectedHeroChanged(const std::string& text);
    /// A number becomes both local match delays of the title settings, in memory; other text is ignored.
    void OnLocalMatchDelayChanged(const std::string& text);
    /// In a match hosted here: one more bot, then the bot count is logged.
    void SpawnAI();
    /// In a match hosted here: every bot takes the inverse of the first one's state.
    void ToggleAI();
    void CleanMemory();
    void OpenAdInspector();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Engine::Routine Gesture(ClientTestTool* self);
    bool GestureCounts() const;
    void Bind(bool on);

    Engine::Ref<UI::UIAutonomeElement> uiElement;
    std::vector<float> touchTimes_;
    bool bound_ = false;
};

} // namespace Vorn::Testing
