#pragma once
// The paint-weapon screen: one weapon at a time in the showcase hero's hands, its skins as cards after the
// card of its default look. A tap puts the skin on the showcase weapon; the player's weapon and the
// weapon's skin are kept on the phone when owned; the shown weapon (while locked) or skin can be unlocked
// with gems; the choice can be tried in the practice room. The weapon is bound to the showcase hero when
// that is the showcase ragdoll. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "foundation/core/SceneListeners.h"
#include "menu/UIPurchaseButton.h"
#include "menu/collection/HowToUnlockVisualizer.h"
#include "menu/collection/ItemVisualizers.h"
#include "menu/collection/ShowcaseHero.h"
#include "menu/collection/UnlockableShowcaseScreen.h"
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
    : public UnlockableShowcaseScreen<PaintWeaponSkinVisualizer,
                                      std::shared_ptr<Lumio::Shared::Models::InventoryPaintWeaponSkin>,
                                      PaintWeaponVisualizer> {
    ENGINE_TYPE("Vorn.Game.Menu.PaintWeaponManager")
public:
    static inline const UI::LocalizedKey NeedToUnlockWeaponFirst{"need_to_unlock_weapon_first"};

    /// The weapon shown; empty until the screen first selects.
    std::string PaintWeaponId;
    /// The skin shown; empty for the default look.
    std::string PaintWeaponSkinId;
    /// The weapon model on the showcase.
    Engine::Ref<Gameplay::Presentation::ShowcaseWeapon> Current;

    PaintWeaponManager() = default;
    /// The designer fields only, as a copy made from a template takes them.
    PaintWeaponManager& operator=(const PaintWeaponManager& other) {
        UnlockableShowcaseScreen::operator=(other);
        return *this;
    }

    void OnInitialize() override;
    void OnSceneDestroy() override;
    void OnShow() override;
    void OnHide() override;

    /// The shown weapon, else the stored one, else the catalog's first; empty when there is none.
    std::string GetPaintWeaponId() const;
    void OnMenuReady(bool isReady) override;
    void RefreshItems();
    void Select(const std::string& paintWeaponId, const std::string& paintWeaponSkinId);
    void SwitchPaintWeapon(int idxDelta);
    void SelectHero(const Lumio::Shared::Models::InventoryHero& hero);
    void RefreshUnlockButton();
    void OnUnlockClicked() override;
    void OnTryClicked() override;
    void OnNextClicked() override;
    void OnPrevClicked() override;

protected:
    void Update() override;

private:
    void PutOn(Gameplay::Presentation::ShowcaseWeapon* weapon);
    void VisualizeDefault(const std::string& paintWeaponId);
    void OnDefaultClicked() override { Select(std::string(), std::string()); }
};

} // namespace Vorn::Game::Menu
