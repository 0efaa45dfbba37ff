#pragma once
// The paint match's pie chart: each team's painted nodes, with the unpainted share of the paintable area
// between the first team and the others, built at Active and redrawn only when the totals change.
// Removed at the first status change of any other mode. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "hero/TeamGraphics.h"
#include "match/MatchTypes.h"
#include "presentation/hud/UIModule.h"

#include <cstdint>
#include <vector>

namespace Vorn::UI {
class LocalizedText;
class UIPieChart;
} // namespace Vorn::UI

namespace Vorn::Gameplay::Hud {

class GameplayUI;

class PaintScoreVisualizerUI : public UIModule<GameplayUI> {
    ENGINE_TYPE("Vorn.Gameplay.Hud.PaintScoreVisualizerUI")
public:
    Character::TeamGraphics::ReferenceType teamIdReferences =
        Character::TeamGraphics::ReferenceType::Localized;
    Character::TeamGraphics::ColorReference paintScoreColor{"ui_paint_score"};
    Character::TeamGraphics::ColorReference paintScoreTextColor{"ui_paint_score_text"};
    float totalPaintableArea = 0.75f;
    float outlineSize = 1.0f;
    Engine::Color outlineColor = Engine::Color::black;
    std::vector<Engine::Ref<UI::LocalizedText>> teamScoreTexts;

    PaintScoreVisualizerUI() = default;
    PaintScoreVisualizerUI& operator=(const PaintScoreVisualizerUI& other);

    void OnDispose(GameplayUI& manager) override;
    /// Unbinds and drops the canvas's elements under this widget; safe more than once.
    void Dispose();
    void OnMatchStatusChange(MatchStatus oldStatus, MatchStatus status);
    void CreateChart();
    void UpdateScoreValues();

    /// The change detector over the team list's totals.
    static std::int32_t ScoresHash();

    const std::vector<std::uint8_t>& Teams() const { return teams_; }
    UI::UIPieChart* PieChart() const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Ref<UI::UIPieChart> pieChart_;
    std::vector<std::uint8_t> teams_;
    std::int32_t prevScoresHashCode_ = 0;
    bool bound_ = false;
};

} // namespace Vorn::Gameplay::Hud
