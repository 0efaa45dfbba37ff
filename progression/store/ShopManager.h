#pragma once
// The store module of the menu: the backend's storefront on five shelves, a new storefront asked for once
// the earliest shelf has expired, prices and cooldowns redrawn when the player's purchases change, and the
// items of a finished purchase handed to the reward queue (bought chests opened one after another). Special
// packs stand above the shelves, each in a card of its layout, reused by store id. Main thread.

#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/assets/ResourceReference.h"
#include "foundation/core/ITaskListener.h"
#include "lumio/schema/CurrencyMessages.h"
#include "menu/MenuManager.h"
#include "menu/toolkit/ScrollRectTween.h"
#include "models/ShopStorefront.h"
#include "models/UserDataModel.h"
#include "online/RewardDescription.h"
#include "progression/store/StoreShelfHandler.h"
#include "progression/store/StorefrontPackVisualizer.h"
#include "ui/UIElementBase.h"

#include <limits>
#include <memory>

namespace Vorn::Game::Menu {

/// A pack card template, by the layout it shows.
struct StorefrontPackVisualizerResource {
    SharedUtility::ResourceReference<StorefrontPackVisualizer> visualizer;
    std::string layoutId = "generic";

    static const Engine::FieldTable& DesignerFields();
};

class ShopManager : public MenuModule, public SharedUtility::ITaskListener {
    ENGINE_TYPE("Vorn.Game.Menu.ShopManager")
public:
    /// How often the storefront's expiry is checked.
    static constexpr float CheckIntervalSeconds = 10.0f;
    /// A bought chest is opened this long after the one before it.
    static constexpr float ChestOpeningStepSeconds = 1.0f;
    /// A pack's item granted elsewhere asks for the storefront this many frames later.
    static constexpr int RefetchDelayFrames = 5;
    /// The scroll to a pack takes this long.
    static constexpr float GoToSeconds = 0.2f;

    Engine::Ref<UI::UIElementBase> uiElement;
    /// The store's scroll view; special packs are placed in its content.
    Engine::Ref<Engine::UI::ScrollRect> scollRect;
    Engine::Ref<ScrollRectTween> scollRectTween;
    Engine::Ref<StoreShelfHandler> dailyItemsShelf;
    Engine::Ref<StoreShelfHandler> boosterShelf;
    Engine::Ref<StoreShelfHandler> chestsShelf;
    Engine::Ref<StoreShelfHandler> gemsShelf;
    Engine::Ref<StoreShelfHandler> coinsShelf;
    std::vector<StorefrontPackVisualizerResource> visualizerTemplates;
    /// The pack cards made so far, owned by the store.
    std::vector<Engine::Ref<StorefrontPackVisualizer>> SpawnedPacks;
    /// Raised after each storefront or purchases update.
    Engine::Event<> OnUpdated;

    ShopManager() = default;
    ShopManager& operator=(const ShopManager& other);

    void Destroy() override;
    /// The repeating store check: a storefront-only fetch once the earliest shelf is over by a second.
    void TaskInvoke() override;
    /// Whole seconds until the earliest shelf expires; the largest float without a storefront.
    float GetValidSeconds() const;

    /// The pack's card: the spawned one of its store id, else a new one of its layout; none without a
    /// template.
    StorefrontPackVisualizer* GetVisualizer(const Lumio::Shared::Models::SpecialStorefrontPack& pack);
    /// Shows the store scrolled to the card of the pack with that store id.
    void GoTo(std::int32_t storeId);
    void GoTo(Engine::UI::RectTransform* pivot);

    /// The completion of every store purchase.
    static void ProcessStorePurchaseResult(const Lumio::Shared::Queries::PurchaseItemResponse& response);
    /// The shop of the menu shell, when there is one set up.
    static ShopManager* Current();

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStorefrontChanged(const std::shared_ptr<Lumio::Shared::Models::ShopStorefront>& storefront);
    void OnUserDataChanged(const std::shared_ptr<Lumio::Shared::Models::UserDataModel>& data);
    void OnRewardGranted(const RewardDescription& description);
    static void FetchStorefront();
    void UpdatePacks(const Lumio::Shared::Models::ShopStorefront& storefront);
    Engine::Transform* PacksParent() const;
    static void ShowStore();
    /// The five shelves in their order (absent ones left out).
    std::vector<StoreShelfHandler*> Shelves() const;

    Engine::Action<const std::shared_ptr<Lumio::Shared::Models::ShopStorefront>&> storefrontListener_;
    Engine::Action<const std::shared_ptr<Lumio::Shared::Models::UserDataModel>&> userDataListener_;
    Engine::Action<const RewardDescription&> rewardListener_;
    bool listening_ = false;
    bool selfSetUp_ = false;
};

} // namespace Vorn::Game::Menu
