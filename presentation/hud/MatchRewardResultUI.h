#pragma once
// The last screen of a match: what the backend granted for it (outcome, result rewards with the trophy
// change, MVP bonus, boosted and win-streak rewards and their total), the key-token and ticket warnings,
// the win-streak restore offer and the missions this match advanced. It fills itself from the stored
// match-finished answer of this match whenever that arrives; an answer without its match counts as
// another match's, one without statistics as a match without a streak. Shown, it may play an
// interstitial after 0.45 s and offers the exit after 0.5 s, which leaves through the HUD root. Main thread.

#include "engine/core/Ref.h"
#include "lumio/schema/MatchReportMessages.h"
#include "presentation/hud/GameUI.h"

#include <memory>

namespace Engine {
class FieldTable;
class Material;
} // namespace Engine

namespace Engine::UI {
class RectTransform;
}

namespace Vorn::UI {
class LocalizedText;
class UIButtonBase;
class UIElementBase;
} // namespace Vorn::UI

namespace Vorn::Gameplay::Hud {

class MatchRewardVisualizerUI;
class RewardResultMissionsUI;

class MatchRewardResultUI : public MatchEndScreen {
    ENGINE_TYPE("Vorn.Gameplay.Hud.MatchRewardResultUI")
public:
    static constexpr float InterstitialDelay = 0.45f;
    static constexpr float ExitDelay = 0.5f;
    static constexpr const char* InterstitialPlacement = "match_end";
    static constexpr const char* TrophyIcon = "TROPHY_ICO";

    Engine::Ref<Vorn::UI::UIElementBase> uiElement;
    Engine::Ref<Vorn::UI::UIButtonBase> exitButton;
    Engine::Ref<RewardResultMissionsUI> missionsUI;
    Engine::Ref<Engine::UI::RectTransform> keyTokenLimitLabel;
    Engine::Ref<Engine::UI::RectTransform> ticketsExhausted;
    std::shared_ptr<Engine::Material> uiGrayscaleMaterial;
    Engine::Ref<MatchRewardVisualizerUI> winStreakRewardsVisualizer;
    Engine::Ref<MatchRewardVisualizerUI> mvpRewardsVisualizer;
    Engine::Ref<MatchRewardVisualizerUI> boostedRewardsVisualizer;
    Engine::Ref<MatchRewardVisualizerUI> matchResultRewardsVisualizer;
    Engine::Ref<MatchRewardVisualizerUI> totalRewardsVisualizer;
    Engine::Ref<Vorn::UI::LocalizedText> matchResultText;

    /// Lets go of what set-up bound.
    void OnDispose(GameUI& manager) override;
    UI::UIElementBase* ScreenElement() const override;

    void OnShowPanel();
    void UpdateRewardsUI();

    static const Engine::FieldTable& DesignerFields();

protected:
    /// Binds the show event, the exit button to the root's ExitRoom and the missions list; once.
    void OnInitialize() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnResponse(const Lumio::Shared::Queries::SetMatchFinishedResponse& response);
    void Exit();

    bool setUp_ = false;
    bool listening_ = false;
};

} // namespace Vorn::Gameplay::Hud
