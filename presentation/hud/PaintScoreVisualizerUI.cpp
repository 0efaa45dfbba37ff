/*
 * Waits for the match status to settle whether the widget is needed, then builds the chart once
 * and polls the team totals every frame. CreateChart fixes the order in teams_, and
 * UpdateScoreValues relies on it to find each team's segment and text by position, so both must
 * agree on the segment layout. A hash of the totals keeps unchanged frames from touching the
 * chart.
 */
#include "presentation/hud/PaintScoreVisualizerUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/Team.h"
#include "match/Teams.h"
#include "paint/grid/PaintGridManager.h"
#include "presentation/hud/HudTools.h"
#include "presentation/hud/ScoreVisualizerUIBase.h"
#include "ui/UICanvas.h"
#include "ui/UIElement.h"
#include "ui/UIPieChart.h"
#include "ui/localization/LocalizedText.h"

#include <bit>
#include <cmath>
#include <limits>
#include <string>

namespace Vorn::Gameplay::Hud {
namespace {

using PaintStatusHandler = Engine::Action<MatchStatus, MatchStatus>;

/// The float's bits for the detector: both zeros alike, every not-a-number as infinity.
std::uint32_t ScoreBits(float value) {
    // The two zeros compare equal but differ in the sign bit, so without this a change from 0.0 to
    // -0.0 would count as a new score.
    if (value == 0.0f) {
        return 0;
    }
    if (std::isnan(value)) {
        value = std::numeric_limits<float>::infinity();
    }
    return std::bit_cast<std::uint32_t>(value);
}

} // namespace

const Engine::FieldTable& PaintScoreVisualizerUI::DesignerFields() {
    using P = PaintScoreVisualizerUI;
    static const auto table = Engine::FieldTable()
                                  .Field("teamIdReferences", &P::teamIdReferences)
                                  .Field("paintScoreColor", &P::paintScoreColor)
                                  .Field("paintScoreTextColor", &P::paintScoreTextColor)
                                  .Field("totalPaintableArea", &P::totalPaintableArea)
                                  .Field("outlineSize", &P::outlineSize)
                                  .Field("outlineColor", &P::outlineColor)
                                  .Field("teamScoreTexts", &P::teamScoreTexts);
    return table;
}

// Copies the designer's settings only; the chart, the team order, the last hash and the event
// binding stay this object's own.
PaintScoreVisualizerUI& PaintScoreVisualizerUI::operator=(const PaintScoreVisualizerUI& other) {
    UIModule::operator=(other);
    teamIdReferences = other.teamIdReferences;
    paintScoreColor = other.paintScoreColor;
    paintScoreTextColor = other.paintScoreTextColor;
    totalPaintableArea = other.totalPaintableArea;
    outlineSize = other.outlineSize;
    outlineColor = other.outlineColor;
    teamScoreTexts = other.teamScoreTexts;
    return *this;
}

UI::UIPieChart* PaintScoreVisualizerUI::PieChart() const {
    return pieChart_.Get();
}

void PaintScoreVisualizerUI::OnInitialize() {
    UIModule::OnInitialize();
    pieChart_ = gameObject()->GetComponent<UI::UIPieChart>();
    ModeEventsBase::OnMatchStatusChange.Add(
        PaintStatusHandler::Bind<&PaintScoreVisualizerUI::OnMatchStatusChange>(this));
    bound_ = true;
}

void PaintScoreVisualizerUI::OnDispose(GameplayUI& manager) {
    UIModule::OnDispose(manager);
    Dispose();
}

void PaintScoreVisualizerUI::OnDestroy() {
    Dispose();
}

void PaintScoreVisualizerUI::Dispose() {
    ModeEventsBase::OnMatchStatusChange.Remove(
        PaintStatusHandler::Bind<&PaintScoreVisualizerUI::OnMatchStatusChange>(this));
    // bound_ limits the canvas clean-up to one run per initialization, although OnDispose,
    // OnDestroy and a status change in another mode can each lead here.
    if (bound_) {
        bound_ = false;
        const Engine::Transform* under = transform();
        UI::UICanvas::RemoveUIElements(
            [under](const UI::UIElement& element) { return element.transform()->IsChildOf(under); });
    }
}

void PaintScoreVisualizerUI::OnMatchStatusChange(MatchStatus /*oldStatus*/, MatchStatus status) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        ModeManagerBase* mode = ModeManagerBase::Inst();
        // Nothing can be decided yet, so the handler stays bound for the next change.
        if (status == MatchStatus::None || mode == nullptr) {
            return;
        }
        if (mode->GetGameplayMode() != GameplayMode::Paint) {
            Engine::Object::Destroy(gameObject());
            // Called here as well as from OnDestroy, so the handler and the canvas elements are
            // gone by the time this handler returns.
            Dispose();
            return;
        }
        if (status != MatchStatus::Active) {
            return;
        }
        if (!Gameplay::Teams::List().empty() && Gameplay::Teams::LocalTeam() != 0) {
            CreateChart();
        }
        gameObject()->SetActive(true);
        // The widget needs only the first Active; from here on Update keeps the chart current.
        ModeEventsBase::OnMatchStatusChange.Remove(
            PaintStatusHandler::Bind<&PaintScoreVisualizerUI::OnMatchStatusChange>(this));
    });
}

void PaintScoreVisualizerUI::CreateChart() {
    teams_.clear();
    for (const Team* team : Gameplay::Teams::List()) {
        // The entries are exact team ids or localized indices, depending on teamIdReferences; the
        // colours below are looked up with the same values.
        teams_.push_back(teamIdReferences == Character::TeamGraphics::ReferenceType::Exact
                             ? team->Id
                             : Gameplay::Teams::GetLocalizedIndex(team->Id));
    }
    // With two localized teams, index 1 gets the first segment and the first text: 2, 1 becomes 1,
    // 2.
    if (teamIdReferences == Character::TeamGraphics::ReferenceType::Localized && teams_.size() == 2 &&
        teams_[0] != 1) {
        std::swap(teams_[0], teams_[1]);
    }
    // The transparent segment for unpainted area follows the first team, so three teams give: team
    // 0, gap, team 1, team 2.
    std::vector<UI::PieChartSegment> segments;
    for (std::size_t i = 0; i < teams_.size(); ++i) {
        segments.push_back(
            UI::PieChartSegment{paintScoreColor.Get(teams_[i]), 0.0f, outlineSize, outlineColor});
        if (i == 0) {
            segments.push_back(
                UI::PieChartSegment{Engine::Color(0, 0, 0, 0), 0.0f, 0.0f, Engine::Color(0, 0, 0, 0)});
        }
    }
    // A single team has just added itself and the gap; removing the last segment leaves the team
    // alone, and UpdateScoreValues then skips the gap.
    if (teams_.size() == 1) {
        segments.pop_back();
    }
    for (std::size_t i = 0; i < teams_.size(); ++i) {
        if (i < teamScoreTexts.size() && teamScoreTexts[i].Get() != nullptr) {
            teamScoreTexts[i]->SetTextColor(paintScoreTextColor.Get(teams_[i]));
        } else {
            Engine::Debug::LogError("teamScoreTexts does not contain a value for Team Index: " +
                                    std::to_string(i));
        }
    }
    if (pieChart_.Get() != nullptr) {
        pieChart_->SetSegments(std::move(segments));
    }
    // The new segments all start at value 0. Forgetting the old hash lets the next call fill them
    // even when no total has changed since the last draw.
    prevScoresHashCode_ = 0;
    UpdateScoreValues();
}

// Multiplying before each xor makes the order count, so two teams exchanging totals is normally
// seen as a change, which a plain xor would miss. The arithmetic is unsigned because it is meant
// to wrap on overflow.
std::int32_t PaintScoreVisualizerUI::ScoresHash() {
    std::uint32_t h = 1430287u;
    for (const Team* team : Gameplay::Teams::List()) {
        h = (h * 7302013u) ^ ScoreBits(team->GetTotalScore());
    }
    return static_cast<std::int32_t>(h);
}

void PaintScoreVisualizerUI::UpdateScoreValues() {
    UI::UIPieChart* chart = pieChart_.Get();
    if (chart == nullptr || chart->Segments().empty()) {
        return;
    }
    const std::int32_t hash = ScoresHash();
    if (hash == prevScoresHashCode_) {
        return;
    }
    prevScoresHashCode_ = hash;
    // Editing a copy of the current segments keeps the colours and outlines from CreateChart and
    // changes only the values.
    std::vector<UI::PieChartSegment> segments = chart->Segments();
    float sum = 0.0f;
    for (std::size_t i = 0; i < teams_.size(); ++i) {
        const Team* team = Gameplay::Teams::GetTeam(teams_[i]);
        const float total = team != nullptr ? team->GetTotalScore() : 0.0f;
        sum += total;
        // Skips the gap at position 1: teams 0, 1 and 2 use segments 0, 2 and 3.
        const std::size_t at = i == 0 ? 0 : i + 1;
        if (at < segments.size()) {
            segments[at].value = total;
        }
        if (i < teamScoreTexts.size() && teamScoreTexts[i].Get() != nullptr) {
            teamScoreTexts[i]->SetTextValue(FormatN0(total));
        }
    }
    // Only the unpainted rest is scaled. With 1000 nodes, totals of 300 and 200 and the default
    // 0.75, the gap is 500 * 0.75 = 375, drawn against 300 and 200.
    if (segments.size() > 1) {
        segments[1].value =
            (static_cast<float>(Painting::PaintGridManager::GetTotalNodeCount()) - sum) * totalPaintableArea;
    }
    chart->SetSegments(std::move(segments));
    chart->Refresh();
}

void PaintScoreVisualizerUI::Update() {
    // Rebuilds when the number of teams changes after a chart was made. An empty teams_ means none
    // was built yet, and the first build is left to the status change.
    if (pieChart_.Get() != nullptr && teams_.size() != Gameplay::Teams::List().size() && !teams_.empty()) {
        CreateChart();
    }
    UpdateScoreValues();
}

} // namespace Vorn::Gameplay::Hud
