#pragma once
// A team's score as a number (or "total / target" for the slider styles) with a fill bar, a crown marker,
// a pop counting up the local player's gains, a punch when it rises, and objects and animations shown
// while this team leads a target-score countdown. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "presentation/hud/ScoreVisualizerUIBase.h"

#include <vector>

namespace Engine {
class GameObject;
namespace UI {
class Image;
}
} // namespace Engine

namespace Vorn::UI {
class LocalizedText;
class TweenPlayer;
class UINotification;
class UINumericalText;
} // namespace Vorn::UI

namespace Vorn::Gameplay {
class CrownObject;
class PlayerData;
} // namespace Vorn::Gameplay

namespace Vorn::Gameplay::Hud {

class ScoreVisualizerUI : public ScoreVisualizerUIBase {
    ENGINE_TYPE("Vorn.Gameplay.Hud.ScoreVisualizerUI")
public:
    Engine::Ref<UI::LocalizedText> scoreText;
    Engine::Ref<Engine::UI::Image> sliderFill;
    Engine::Ref<Engine::GameObject> crownIco;
    Engine::Ref<UI::UINotification> pop;
    Engine::Ref<UI::UINumericalText> popTxt;
    Engine::Ref<UI::TweenPlayer> scorePunchAnimation;
    std::vector<Engine::Ref<Engine::GameObject>> enableOnCountdown;
    std::vector<Engine::Ref<UI::TweenPlayer>> onCountdownAnimations;
    std::uint8_t targetID = 0;
    Character::TeamGraphics::ReferenceType teamIdReference =
        Character::TeamGraphics::ReferenceType::Localized;
    std::vector<GameplayMode> whenToUseScorePop;

    ScoreVisualizerUI() = default;
    ScoreVisualizerUI& operator=(const ScoreVisualizerUI& other);

    void Initialize() override;
    void Dispose() override;
    void OnMatchStatusChange(MatchStatus oldStatus, MatchStatus status) override;

    void OnPlayerScoreChange(PlayerData* player, float score, float oldScore);
    void UpdateScoreValue(float totalScore, float deltaScore, bool isLocalPlayer);
    void OnCrownOwnerChanged(PlayerData* newOwner, PlayerData* oldOwner, CrownObject* crown);
    void OnTargetScoreCountdownChange(double timestamp);

    std::uint8_t TargetTeamId() const { return TeamOf(targetID, teamIdReference); }
    float Score() const { return score_; }

    static const Engine::FieldTable& DesignerFields();

private:
    void Bind(bool add);

    float score_ = 0.0f;
};

} // namespace Vorn::Gameplay::Hud
