#pragma once
// The costume screen: one hero at a time on the showcase, its costumes as cards after the card of its
// default look. A tap puts the costume on the showcase and keeps it for the hero when owned; the shown
// costume (or the hero itself while locked) can be unlocked with gems; the hero and costume can be tried in
// the practice room. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/SceneListeners.h"
#include "menu/UIPurchaseButton.h"
#include "menu/collection/HeroVisualizers.h"
#include "menu/collection/ItemVisualizers.h"
#include "menu/collection/ShowcaseHero.h"
#include "menu/collection/UnlockableShowcaseScreen.h"
#include "ui/UIButton.h"
#include "ui/localization/LocalizedKey.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class CostumeManager
    : public UnlockableShowcaseScreen<
          CostumeVisualizer, std::shared_ptr<Lumio::Shared::Models::InventoryCostume>, HeroVisualizer> {
    ENGINE_TYPE("Vorn.Game.Menu.CostumeManager")
public:
    static inline const UI::LocalizedKey NeedToUnlockHeroFirst{"need_to_unlock_hero_first"};

    bool viewLockedHeroes = true;
    /// The costume shown; empty for the default look.
    std::string CostumeId;

    CostumeManager() = default;
    CostumeManager& operator=(const CostumeManager& other);

    void OnInitialize() override;
    void OnSceneDestroy() override;
    void OnShow() override;
    void OnHide() override;

    void OnMenuReady(bool isReady) override;
    void RefreshItems();
    void CheckActivity();
    void SelectCostume(const std::string& costumeId);
    void SelectHero(const Lumio::Shared::Models::InventoryHero& hero);
    void SwitchHero(int idxDelta);
    void RefreshUnlockButton();
    void OnUnlockClicked() override;
    void OnTryClicked() override;
    void OnNextClicked() override;
    void OnPrevClicked() override;

    static const Engine::FieldTable& DesignerFields();

private:
    std::string ShownHeroId() const;
    void OnDefaultClicked() override { SelectCostume(std::string()); }
};

} // namespace Vorn::Game::Menu
