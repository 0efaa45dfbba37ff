#pragma once
// The skin screen: the player's skins as cards in five categories, worn by the showcase hero; a tap puts a
// skin on or takes it off, and the choice is kept per hero on the phone. Next and previous step through the
// heroes. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/SceneListeners.h"
#include "menu/collection/InventoryManagerBase.h"
#include "menu/collection/ItemVisualizers.h"
#include "menu/collection/ShowcaseHero.h"
#include "ui/UIButton.h"
#include "ui/UIToggle.h"

#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class SkinManager
    : public InventoryManagerBase<SkinVisualizer, std::shared_ptr<Lumio::Shared::Models::InventorySkin>>,
      public Components::ISceneDestroyListener {
    ENGINE_TYPE("Vorn.Game.Menu.SkinManager")
public:
    Engine::Ref<SkinVisualizer> templateVisualizer;
    Engine::Ref<UI::UIToggle> hatsAndHelmetsToggle;
    Engine::Ref<UI::UIToggle> maskToggle;
    Engine::Ref<UI::UIToggle> glassesToggle;
    Engine::Ref<UI::UIToggle> mustacheToggle;
    Engine::Ref<UI::UIToggle> otherToggle;
    Engine::Ref<UI::UIButton> nextButton;
    Engine::Ref<UI::UIButton> prevButton;
    /// The showcase hero (a component implementing IShowcaseHero).
    Engine::Ref<Engine::Component> ragdollReference;
    bool viewLockedHeroes = false;
    bool viewLockedSkins = false;
    std::vector<SkinVisualizer*> unsortedList;
    /// Put-on animations under way.
    std::vector<Engine::Sequence> currentlyPlaying;

    SkinManager() = default;
    SkinManager& operator=(const SkinManager& other);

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
    void SelectSkin(const std::string& skinId);
    void SwitchHero(int idxDelta);
    void OnNextClicked() { SwitchHero(1); }
    void OnPrevClicked() { SwitchHero(-1); }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Update() override;

private:
    Engine::Sequence currentRagdollScaleTween;
    IShowcaseHero* Ragdoll() const { return AsShowcase(ragdollReference.Get()); }
    std::string ShownHeroId() const;
    void OnMenuReadyChanged(const bool& isReady) { OnMenuReady(isReady); }
};

} // namespace Vorn::Game::Menu
