/*
 * Shows a reward's count through the base item view and switches the listed decoration objects on
 * or off to match the text that results.
 */
#include "progression/battlepass/BattlePassSummaryItemVisualizer.h"

namespace Vorn::Game::Menu {

BattlePassSummaryItemVisualizer&
BattlePassSummaryItemVisualizer::operator=(const BattlePassSummaryItemVisualizer& other) {
    UniversalTheoreticalItemVisualizer::operator=(other);
    disableOnEmptyCount = other.disableOnEmptyCount;
    return *this;
}

const Engine::FieldTable& BattlePassSummaryItemVisualizer::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&UniversalTheoreticalItemVisualizer::DesignerFields())
            .Field("disableOnEmptyCount", &BattlePassSummaryItemVisualizer::disableOnEmptyCount);
    return table;
}

void BattlePassSummaryItemVisualizer::SetCount(float count) {
    // Must come first, since the label is read right after it. The test is on the text and not on
    // the number, so the base class decides which counts are shown; a missing label counts as
    // empty.
    UniversalTheoreticalItemVisualizer::SetCount(count);
    const UI::LocalizedTextMesh* label = countText.Get();
    const bool empty = label == nullptr || label->GetTextValue().empty();
    for (const auto& object : disableOnEmptyCount) {
        if (Engine::GameObject* target = object.Get()) {
            target->SetActive(!empty);
        }
    }
}

} // namespace Vorn::Game::Menu
