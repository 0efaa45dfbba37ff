#pragma once
// The details screen of one hero: stats, level and card progress; select, try, gem unlock or card-and-coin
// upgrade; previous and next over the collection's order. Unlock and upgrade are backend requests whose
// result goes to the reward presentation. Main thread.

#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "lumio/schema/ItemClaimMessages.h"
#include "menu/MenuManager.h"
#include "menu/UIPurchaseButton.h"
#include "menu/collection/HeroVisualizers.h"
#include "menu/collection/ShowcaseHero.h"
#include "ui/UIButton.h"
#include "ui/UIElement.h"
#include "ui/localization/LocalizedKey.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <string>

namespace Vorn::Game::Menu {

class HeroDescriptionUI : public MenuModule {
    ENGINE_TYPE("Vorn.Game.Menu.HeroDescriptionUI")
public:
    static inline const UI::LocalizedKey unlockKey{"Unlock"};
    static inline const UI::LocalizedKey lvUpgradeTextFormat{"Lv.{0} Upgrade"};
    static inline const UI::LocalizedKey selectKey{"Select"};
    static inline const UI::LocalizedKey selectedKey{"Selected"};
    static inline const UI::LocalizedKey locked{"Locked"};

    Engine::Ref<UI::UIElement> uiElement;
    Engine::Ref<HeroVisualizerUpgradeExtended> visualizer;
    Engine::Ref<UIPurchaseButton> upgradeButton;
    Engine::Ref<UI::LocalizedTextMesh> upgradeButtonLabel;
    Engine::Ref<UI::UIButton> nextButton;
    Engine::Ref<UI::UIButton> prevButton;
    Engine::Ref<UI::UIButton> selectButton;
    Engine::Ref<UI::UIButton> tryButton;
    Engine::Ref<UI::LocalizedTextMesh> selectButtonLabel;
    /// The details screen's showcase hero (a component implementing IShowcaseHero).
    Engine::Ref<Engine::Component> ragdollReference;
    Engine::Event<> OnUpdated;
    std::string HeroId;

    HeroDescriptionUI() = default;
    HeroDescriptionUI& operator=(const HeroDescriptionUI& other);

    void OnInitialize() override;
    void Destroy() override;

    /// An empty id is logged and shows nothing.
    void Show(const std::string& heroId);
    void OnUpgradeClicked();
    /// The answers of the upgrade and unlock requests.
    static void OnUpgraded(const std::string& heroId, std::int32_t cards,
                           const Lumio::Shared::Queries::UpgradeHeroResponse& response);
    static void OnUnlocked(const std::string& heroId,
                           const Lumio::Shared::Queries::UnlockItemResponse& response);
    void OnSelectClicked();
    void OnTryClicked();
    void OnNextClicked();
    void OnPrevClicked();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Update() override;

private:
    IShowcaseHero* Ragdoll() const { return AsShowcase(ragdollReference.Get()); }
    void OnScreenShown();
    void OnScreenHidden();
    HeroItem FindHero(const std::string& heroId) const;
    /// On the menu of the moment (a new one after the practice room).
    static void ShowAgain(const std::string& heroId);
};

} // namespace Vorn::Game::Menu
