#pragma once
// A team's score behind the mode's icon, with a slider towards the target and a marker that follows the
// slider's handle. After a format change (each status change and, in Brawl, each team colour refresh) it
// redraws the team's current total. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "presentation/hud/ScoreVisualizerUIBase.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
namespace UI {
class RectTransform;
class Slider;
} // namespace UI
} // namespace Engine

namespace Vorn::UI {
class LocalizedText;
class TweenPlayer;
} // namespace Vorn::UI

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Hud {

class ScoreVisualizerUI_V2 : public ScoreVisualizerUIBase {
    ENGINE_TYPE("Vorn.Gameplay.Hud.ScoreVisualizerUI_V2")
public:
    Engine::Ref<UI::LocalizedText> scoreText;
    Engine::Ref<Engine::UI::Slider> slider;
    Engine::Ref<UI::TweenPlayer> scorePunchAnimation;
    std::vector<Engine::Ref<Engine::GameObject>> enableOnCountdown;
    std::vector<Engine::Ref<UI::TweenPlayer>> onCountdownAnimations;
    std::uint8_t targetID = 0;
    Character::TeamGraphics::ReferenceType teamIdReference =
        Character::TeamGraphics::ReferenceType::Localized;
    bool useIcons = true;
    bool disableMoveAlong = false;
    Engine::Ref<Engine::UI::RectTransform> moveAlongRect;
    Engine::Ref<Engine::UI::RectTransform> moveAlongPivot;
    Engine::Vector2 minMoveAlongPos;
    Engine::Vector2 maxMoveAlongPos;
    std::string scoreFormat = "{0}";

    ScoreVisualizerUI_V2() = default;
    ScoreVisualizerUI_V2& operator=(const ScoreVisualizerUI_V2& other);

    void Initialize() override;
    void Dispose() override;
    void OnMatchStatusChange(MatchStatus oldStatus, MatchStatus status) override;

    /// Picks the mode's format, then redraws the team's current total.
    void UpdateScoreFormat();
    void UpdateScoreValue(float totalScore);
    void UpdateMoveAlong();
    void OnTeamColorRefresh();
    void OnPlayerScoreChange(PlayerData* player, float score, float oldScore);
    void OnTargetScoreCountdownChange(double timestamp);

    std::uint8_t TargetTeamId() const { return TeamOf(targetID, teamIdReference); }
    float Score() const { return score_; }

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnEnable() override;

private:
    void Bind(bool add);
    float TeamTotal() const;

    float score_ = 0.0f;
};

} // namespace Vorn::Gameplay::Hud
