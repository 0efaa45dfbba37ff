#pragma once
// The end-of-match screen. On a client it takes the match result from its channel, fills the two sides
// (the local team always on the left), keeps a copy, tells the application (the backend report and the
// mission trackers follow it) and has the match hand-off disconnect 3 s later. Shown, it picks the banner
// and sound of the winning side, tilts the halves toward it and offers the reward screen after 0.3 s.
// The channel is listened to for the scene's whole life, set up or not; the buttons once set up by the
// HUD root. Main thread.

#include "engine/core/Ref.h"
#include "match/MatchResultMessage.h"
#include "netplay/MessageListeners.h"
#include "presentation/hud/GameUI.h"
#include "ui/sound/SoundGroupReference.h"

#include <string>
#include <vector>

namespace Engine {
class FieldTable;
}

namespace Engine::UI {
class RectTransform;
}

namespace Netcode {
class NetworkClient;
}

namespace Vorn::UI {
class LocalizedText;
class UIButtonBase;
class UIElementBase;
} // namespace Vorn::UI

namespace Vorn::Gameplay::Hud {

class PlayerVisualizerUI;

class FinalResultUI : public MatchEndScreen, public Networking::IClientListener<MatchResultMessage> {
    ENGINE_TYPE("Vorn.Gameplay.FinalResultUI")
public:
    /// Seconds between the result's arrival and the disconnect.
    static constexpr float DisconnectDelay = 3.0f;
    /// Seconds between showing and the continue button.
    static constexpr float ContinueDelay = 0.3f;
    static constexpr const char* VictoryKey = "Victory!";
    static constexpr const char* DrawKey = "Draw";
    static constexpr const char* DefeatKey = "Defeat";

    Engine::Ref<Vorn::UI::UIElementBase> uiElement;
    Engine::Ref<Engine::UI::RectTransform> leftSide;
    Engine::Ref<Engine::UI::RectTransform> rightSide;
    Engine::Ref<Vorn::UI::UIElementBase> blueWonElement;
    Engine::Ref<Vorn::UI::UIElementBase> redWonElement;
    Engine::Ref<Vorn::UI::LocalizedText> blueResultText;
    Engine::Ref<Vorn::UI::LocalizedText> redResultText;
    Engine::Ref<Vorn::UI::UIButtonBase> continueButton;
    Engine::Ref<PlayerVisualizerUI> blueBestPlayer;
    Engine::Ref<PlayerVisualizerUI> redBestPlayer;
    Engine::Ref<Vorn::UI::LocalizedText> blueScore;
    Engine::Ref<Vorn::UI::LocalizedText> redScore;
    std::vector<Engine::Ref<PlayerVisualizerUI>> bluePlayers;
    std::vector<Engine::Ref<PlayerVisualizerUI>> redPlayers;
    Vorn::UI::SoundIdentityReference wonSfx;
    Vorn::UI::SoundIdentityReference lostSfx;

    /// Lets go of what set-up bound; a screen never set up lets go of nothing.
    void OnDispose(GameUI& manager) override;
    UI::UIElementBase* ScreenElement() const override;

    void OnClientReceive(Netcode::NetworkConnection& connection, MatchResultMessage& message) override;
    void ShowFinalResult() override;
    /// The first inactive card of `list`, activated; null when every card is in use.
    static PlayerVisualizerUI* GetEmptyOne(const std::vector<Engine::Ref<PlayerVisualizerUI>>& list);

    /// The tilt of the halves: 1 the blue (left) half wide, -1 the red one.
    float InclinationValue() const { return inclinationValue; }
    void SetInclinationValue(float value);

    /// The last result received; empty until one arrives.
    const MatchResultMessage& Result() const { return lastResult; }
    bool HasResult() const { return hasResult_; }

    static const Engine::FieldTable& DesignerFields();

protected:
    /// Binds the hide event and the continue button to the root's reward screen; once.
    void OnInitialize() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ListenOnActiveClient();
    void OnHide();
    void ShowReward();
    void FillSides(const MatchResultMessage& message);

    MatchResultMessage lastResult;
    bool hasResult_ = false;
    float inclinationValue = 0.0f;
    bool setUp_ = false;
    // Compared only, never followed: the client whose handler table holds the channel's handler.
    const Netcode::NetworkClient* listenedClient_ = nullptr;
};

} // namespace Vorn::Gameplay::Hud
