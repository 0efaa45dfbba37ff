#pragma once
// The store module of the menu: the backend's storefront on five shelves, a new storefront asked for once
// the earliest shelf has expired, prices and cooldowns redrawn when the player's purchases change, and the
// items of a finished purchase handed to the reward queue (bought chests opened one after another).
// Special packs are not shown yet. Main thread.

#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/ITaskListener.h"
#include "lumio/schema/CurrencyMessages.h"
#include "menu/MenuManager.h"
#include "models/ShopStorefront.h"
#include "models/UserDataModel.h"
#include "online/RewardDescription.h"
#include "progression/store/StoreShelfHandler.h"
#include "ui/UIElementBase.h"

#include <limits>
#include <memory>

namespace Vorn::Game::Menu {

class ShopManager : public MenuModule, public SharedUtility::ITaskListener {
    ENGINE_TYPE("Vorn.Game.Menu.ShopManager")
public:
    /// How often the storefront's expiry is checked.
    static constexpr float CheckIntervalSeconds = 10.0f;
    /// A bought chest is opened this long after the one before it.
    static constexpr float ChestOpeningStepSeconds = 1.0f;
    /// A pack's item granted elsewhere asks for the storefront this many frames later.
    static constexpr int RefetchDelayFrames = 5;

    Engine::Ref<UI::UIElementBase> uiElement;
    Engine::Ref<StoreShelfHandler> dailyItemsShelf;
    Engine::Ref<StoreShelfHandler> boosterShelf;
    Engine::Ref<StoreShelfHandler> chestsShelf;
    Engine::Ref<StoreShelfHandler> gemsShelf;
    Engine::Ref<StoreShelfHandler> coinsShelf;
    /// Raised after each storefront or purchases update.
    Engine::Event<> OnUpdated;

    ShopManager() = default;
    ShopManager& operator=(const ShopManager& other);

    void Destroy() override;
    /// The repeating store check: a storefront-only fetch once the earliest shelf is over by a second.
    void TaskInvoke() override;
    /// Whole seconds until the earliest shelf expires; the largest float without a storefront.
    float GetValidSeconds() const;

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
