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
#include "menu/collection/InventoryManagerBase.h"
#include "menu/collection/ItemVisualizers.h"
#include "menu/collection/ShowcaseHero.h"
#include "ui/UIButton.h"
#include "ui/localization/LocalizedKey.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class CostumeManager : public InventoryManagerBase<CostumeVisualizer,
                                                   std::shared_ptr<Lumio::Shared::Models::InventoryCostume>>,
                       public Components::ISceneDestroyListener {
    ENGINE_TYPE("Vorn.Game.Menu.CostumeManager")
public:
    static inline const UI::LocalizedKey NeedToUnlockHeroFirst{"need_to_unlock_hero_first"};

    Engine::Ref<HeroVisualizer> defaultVisualizer;
    Engine::Ref<CostumeVisualizer> templateVisualizer;
    Engine::Ref<HowToUnlockVisualizer> howToUnlock;
    Engine::Ref<UI::UIButton> nextButton;
    Engine::Ref<UI::UIButton> prevButton;
    Engine::Ref<UI::UIButton> tryButton;
    Engine::Ref<UIPurchaseButton> unlockButton;
    Engine::Ref<UI::LocalizedTextMesh> unlockPriceText;
    /// The showcase hero (a component implementing IShowcaseHero).
    Engine::Ref<Engine::Component> ragdollReference;
    bool viewLockedHeroes = true;
    std::vector<CostumeVisualizer*> unsortedList;
    /// The costume shown; empty for the default look.
    std::string CostumeId;

    CostumeManager() = default;
    CostumeManager& operator=(const CostumeManager& other);

    void OnInitialize() override;
    void OnSceneDestroy() override;
    /// A screen destroyed without its scene leaves nothing listening either: the menu's readiness outlives
    /// it.
    void OnDestroy() override { OnSceneDestroy(); }
    void OnShow() override;
    void OnHide() override;

    void OnMenuReady(bool isReady);
    void RefreshItems();
    void CheckActivity();
    void SelectCostume(const std::string& costumeId);
    void SelectHero(const Lumio::Shared::Models::InventoryHero& hero);
    void SwitchHero(int idxDelta);
    void RefreshUnlockButton();
    void OnUnlockClicked();
    void OnTryClicked();
    void OnNextClicked();
    void OnPrevClicked();

    static const Engine::FieldTable& DesignerFields();

private:
    Engine::Sequence currentRagdollScaleTween;
    IShowcaseHero* Ragdoll() const { return AsShowcase(ragdollReference.Get()); }
    std::string ShownHeroId() const;
    void OnMenuReadyChanged(const bool& isReady) { OnMenuReady(isReady); }
    void OnDefaultClicked() { SelectCostume(std::string()); }
};

} // namespace Vorn::Game::Menu
