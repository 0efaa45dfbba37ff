#pragma once
// The summary panel that sells the premium track. A player who already has it, or has no season, is sent
// to the battle-pass screen instead. Store packs that include the premium pass are added once per store id
// and kept for the life of the panel. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "menu/MenuManager.h"
#include "progression/battlepass/BattlePassSummaryVisualizer.h"
#include "progression/store/StorefrontPackVisualizer.h"
#include "ui/UIElementBase.h"

#include <vector>

namespace Vorn::Game::Menu {

class BattlePassSummary : public MenuModule {
    ENGINE_TYPE("Vorn.Game.Menu.BattlePassSummary")
public:
    Engine::Ref<UI::UIElementBase> uiElement;
    Engine::Ref<BattlePassSummaryVisualizer> visualizer;
    /// Tinted with the season's premium colour.
    std::vector<Engine::Ref<Engine::UI::Image>> backgroundColors;
    std::vector<Engine::Ref<StorefrontPackVisualizer>> SpawnedPacks;
    Engine::Color defaultPremiumBgColor;

    BattlePassSummary() = default;
    BattlePassSummary& operator=(const BattlePassSummary& other);

    void OnShow();
    void Destroy() override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;

private:
    void AddPacks();
};

} // namespace Vorn::Game::Menu
