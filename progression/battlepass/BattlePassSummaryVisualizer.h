#pragma once
// The summary's content: the season banner, the one or two store offers of the premium pass, every
// premium reward merged by item and ordered by kind, and the headline benefit. Tiles are reused by item id;
// tiles of items no longer in the season are only hidden. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/assets/NetworkRawImage.h"
#include "models/BattlePass.h"
#include "progression/rewards/UniversalTheoreticalItemVisualizer.h"
#include "progression/store/StorefrontItemVisualizer.h"
#include "ui/UINumericalText.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class BattlePassSummaryVisualizer : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.BattlePassSummaryVisualizer")
public:
    Engine::Ref<EasyUI::NetworkExtension::NetworkRawImage> image;
    /// The reward tile, kept inactive.
    Engine::Ref<UniversalTheoreticalItemVisualizer> template_;
    Engine::Ref<StorefrontItemVisualizer> purchaseOptionA;
    Engine::Ref<StorefrontItemVisualizer> purchaseOptionB;
    Engine::Ref<Engine::GameObject> purchaseButtonOr;
    Engine::Ref<UI::UINumericalText> benefitValue;
    /// Kept in front of the tiles.
    std::vector<Engine::Ref<Engine::GameObject>> overlayItems;
    std::vector<Engine::Ref<UniversalTheoreticalItemVisualizer>> Spawned;
    std::map<std::string, std::int32_t> AllItems;

    BattlePassSummaryVisualizer() = default;
    BattlePassSummaryVisualizer& operator=(const BattlePassSummaryVisualizer& other);

    /// Fills the content from the battle-pass screen's season and the storefront.
    void Refersh();
    void Refersh(const Lumio::Shared::Models::BattlePass& season);

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Game::Menu
