/*
 * Fills in one slider mark through small setters that return the mark, so calls can be chained in
 * any order. Each setter writes one aspect, and those that go through a designer reference skip it
 * when it is unassigned.
 */
#include "progression/trophyroad/TrophyRoadPoint.h"

#include "engine/core/Transform.h"
#include "foundation/tools/ToolsText.h"

#include <string>

namespace Vorn::Game::Menu {

const Engine::FieldTable& TrophyRoadPoint::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("canvasGroup", &TrophyRoadPoint::canvasGroup)
                                  .Field("rankText", &TrophyRoadPoint::rankText)
                                  .Field("trophyText", &TrophyRoadPoint::trophyText)
                                  .Field("rankBackground", &TrophyRoadPoint::rankBackground);
    return table;
}

TrophyRoadPoint& TrophyRoadPoint::SetAlpha(float alpha) {
    if (Engine::UI::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
    return *this;
}

TrophyRoadPoint& TrophyRoadPoint::SetTrophies(std::int32_t trophies) {
    if (UI::LocalizedText* text = trophyText.Get()) {
        text->SetTextValue("<sprite name=trophy>" + std::to_string(trophies));
    }
    return *this;
}

// Scales the whole mark evenly, its texts and background included when they are its children.
TrophyRoadPoint& TrophyRoadPoint::SetScale(float scale) {
    transform()->SetLocalScale(Engine::Vector3(scale, scale, scale));
    return *this;
}

// Below one step an empty string is written rather than nothing, so a reused mark loses its old
// numeral. Four steps read "IV"; 0 and -2 both clear the text.
TrophyRoadPoint& TrophyRoadPoint::SetStepsToRankUp(std::int32_t steps) {
    if (UI::LocalizedText* text = rankText.Get()) {
        text->SetTextValue(steps >= 1 ? SharedUtility::Tools::ConvertToRomanNumber(steps) : std::string());
    }
    return *this;
}

TrophyRoadPoint& TrophyRoadPoint::SetRankBackground(std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::UI::Image* image = rankBackground.Get()) {
        image->SetSprite(std::move(sprite));
    }
    return *this;
}

} // namespace Vorn::Game::Menu
