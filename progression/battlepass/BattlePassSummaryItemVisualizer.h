#pragma once
// A reward tile of the battle-pass summary: an item view whose count decorations hide while it shows no
// count. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "progression/rewards/UniversalTheoreticalItemVisualizer.h"

#include <vector>

namespace Vorn::Game::Menu {

class BattlePassSummaryItemVisualizer : public UniversalTheoreticalItemVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.BattlePassSummaryItemVisualizer")
public:
    std::vector<Engine::Ref<Engine::GameObject>> disableOnEmptyCount;

    BattlePassSummaryItemVisualizer() = default;
    BattlePassSummaryItemVisualizer& operator=(const BattlePassSummaryItemVisualizer& other);

    void SetCount(float count) override;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Game::Menu
