#pragma once
// The paint-weapon screen: one weapon at a time in the showcase hero's hands, its skins as cards after the
// card of its default look. A tap puts the skin on the showcase weapon; the player's weapon and the
// weapon's skin are kept on the phone when owned; the shown weapon (while locked) or skin can be unlocked
// with gems; the choice can be tried in the practice room. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "foundation/core/SceneListeners.h"
#include "menu/UIPurchaseButton.h"
#include "menu/collection/HowToUnlockVisualizer.h"
#include "menu/collection/InventoryManagerBase.h"
#include "menu/collection/ItemVisualizers.h"
#include "menu/collection/ShowcaseHero.h"
#include "ui/UIButton.h"
#include "ui/localization/LocalizedKey.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Presentation {
class ShowcaseWeapon;
}

namespace Vorn::Game::Menu {

class PaintWeaponManager
    : public InventoryManagerBase<PaintWeaponSkinVisualizer,
                                  std::shared_ptr<Lumio::Shared::Models::InventoryPaintWeaponSkin>>,
      public Components::ISceneDestroyListener {
    ENGINE_TYPE("Vorn.Game.Menu.PaintWeaponManager")
public:
    static inline const UI::LocalizedKey NeedToUnlockWeaponFirst{"need_to_unlock_weapon_first"};

    Engine::Ref<PaintWeaponVisualizer> defaultVisualizer;
    Engine::Ref<PaintWeaponSkinVisualizer> templateVisualizer;
    Engine::Ref<HowToUnlockVisualizer> howToUnlock;
    Engine::Ref<UI::UIButton> nextButton;
    Engine::Ref<UI::UIButton> prevButton;
    Engine::Ref<UI::UIButton> tryButton;
    Engine::Ref<UIPurchaseButton> unlockButton;
    Engine::Ref<UI::LocalizedTextMesh> unlockPriceText;
    /// The showcase hero (a component implementing IShowcaseHero; the weapon is bound to it when it is
    /// the showcase ragdoll).
    Engine::Ref<Engine::Component> ragdollReference;
    std::vector<PaintWeaponSkinVisualizer*> unsortedList;
    /// The weapon shown; empty until the screen first selects.
    std::string PaintWeaponId;
    /// The skin shown; empty for the default look.
    std::string PaintWeaponSkinId;
    /// The weapon model on the showcase.
    Engine::Ref<Gameplay::Presentation::ShowcaseWeapon> Current;

    PaintWeaponManager() = default;
    PaintWeaponManager& operator=(const PaintWeaponManager& other);

    void OnInitialize() override;
    void OnSceneDestroy() override;
    /// A screen destroyed without its scene leaves nothing listening either: the menu's readiness outlives
    /// it.
    void OnDestroy() override { OnSceneDestroy(); }
    void OnShow() override;
    void OnHide() override;

    /// The shown weapon, else the stored one, else the catalog's first; empty when there is none.
    std::string GetPaintWeaponId() const;
    void OnMenuReady(bool isReady);
    void RefreshItems();
    void Select(const std::string& paintWeaponId, const std::string& paintWeaponSkinId);
    void SwitchPaintWeapon(int idxDelta);
    void SelectHero(const Lumio::Shared::Models::InventoryHero& hero);
    void RefreshUnlockButton();
    void OnUnlockClicked();
    void OnTryClicked();
    void OnNextClicked();
    void OnPrevClicked();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Update() override;

private:
    Engine::Sequence currentRagdollScaleTween;
    IShowcaseHero* Ragdoll() const { return AsShowcase(ragdollReference.Get()); }
    void PutOn(Gameplay::Presentation::ShowcaseWeapon* weapon);
    void VisualizeDefault(const std::string& paintWeaponId);
    void OnMenuReadyChanged(const bool& isReady) { OnMenuReady(isReady); }
    void OnDefaultClicked() { Select(std::string(), std::string()); }
};

} // namespace Vorn::Game::Menu
