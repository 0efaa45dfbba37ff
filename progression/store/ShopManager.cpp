/*
 * Keeps the store screen in step with the backend and turns purchase results into rewards. A new
 * storefront reaches OnStorefrontChanged, which fills the shelves, rebuilds the pack cards and
 * then raises OnUpdated; changed user data only redraws what is there. A repeating task fetches
 * again after expiry, and so does a granted item that a shown pack contains. SpawnedPacks is the
 * shared state: UpdatePacks trims it, GetVisualizer adds to it, and GoTo and the reward check
 * search it. The static methods find the shop through the menu, so purchases also complete without
 * one.
 */
#include "progression/store/ShopManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/core/GameEvents.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/tools/ToolsInvoke.h"
#include "menu/toolkit/LayoutContentSizeFitter.h"
#include "models/GD.h"
#include "online/LumioManager.h"
#include "online/LumioTime.h"
#include "progression/store/SceneTexts.h"

#include <algorithm>

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::GD;
using Lumio::Shared::Models::ShopStorefront;
using Lumio::Shared::Models::TheoreticalItem;
using Lumio::Shared::Models::UserDataModel;
using Networking::LumioManager;
using Networking::ShouldRaise;

const Engine::FieldTable& StorefrontPackVisualizerResource::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("visualizer", &StorefrontPackVisualizerResource::visualizer)
                                  .Field("layoutId", &StorefrontPackVisualizerResource::layoutId);
    return table;
}

// Copies the references set in the designer and nothing else. Spawned cards, listeners and the two
// flags belong to one running store, so a copy starts without them. A new designer field has to be
// added both here and in DesignerFields.
ShopManager& ShopManager::operator=(const ShopManager& other) {
    MenuModule::operator=(other);
    uiElement = other.uiElement;
    scollRect = other.scollRect;
    scollRectTween = other.scollRectTween;
    visualizerTemplates = other.visualizerTemplates;
    dailyItemsShelf = other.dailyItemsShelf;
    boosterShelf = other.boosterShelf;
    chestsShelf = other.chestsShelf;
    gemsShelf = other.gemsShelf;
    coinsShelf = other.coinsShelf;
    return *this;
}

const Engine::FieldTable& ShopManager::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &ShopManager::uiElement)
                                  .Field("scollRect", &ShopManager::scollRect)
                                  .Field("scollRectTween", &ShopManager::scollRectTween)
                                  .Field("visualizerTemplates", &ShopManager::visualizerTemplates)
                                  .Field("dailyItemsShelf", &ShopManager::dailyItemsShelf)
                                  .Field("boosterShelf", &ShopManager::boosterShelf)
                                  .Field("chestsShelf", &ShopManager::chestsShelf)
                                  .Field("gemsShelf", &ShopManager::gemsShelf)
                                  .Field("coinsShelf", &ShopManager::coinsShelf);
    return table;
}

// Built anew on each call, so callers need no null checks and a shelf whose reference no longer
// resolves drops out.
std::vector<StoreShelfHandler*> ShopManager::Shelves() const {
    std::vector<StoreShelfHandler*> shelves;
    for (const auto* ref : {&dailyItemsShelf, &boosterShelf, &chestsShelf, &gemsShelf, &coinsShelf}) {
        if (StoreShelfHandler* shelf = ref->Get()) {
            shelves.push_back(shelf);
        }
    }
    return shelves;
}

void ShopManager::Awake() {
    // The shell sets up the store its `shopManager` names; one it does not name sets itself up under it.
    if (!IsInitialized() && MenuManager::HasInstanceCheck()) {
        // Remembered so that OnDestroy takes down only a store that set itself up.
        selfSetUp_ = true;
        SetUp(MenuManager::Inst());
    }
}

void ShopManager::OnDestroy() {
    if (selfSetUp_) {
        Destroy();
    }
}

void ShopManager::OnInitialize() {
    MenuModule::OnInitialize();
    // The shelves are set up before any listener is added, because the listeners draw into them.
    for (StoreShelfHandler* shelf : Shelves()) {
        shelf->SetUp(this);
    }
    // The actions are kept as members so that Destroy can remove the very ones added here.
    storefrontListener_ =
        Engine::Action<const std::shared_ptr<ShopStorefront>&>::Bind<&ShopManager::OnStorefrontChanged>(this);
    userDataListener_ =
        Engine::Action<const std::shared_ptr<UserDataModel>&>::Bind<&ShopManager::OnUserDataChanged>(this);
    rewardListener_ = Engine::Action<const RewardDescription&>::Bind<&ShopManager::OnRewardGranted>(this);
    listening_ = true;
    if (LumioManager::HasInstanceCheck()) {
        auto& user = LumioManager::Inst()->User;
        user.ShopStorefront.AddListener(storefrontListener_, ShouldRaise::IfNonDefaultValue);
        user.Data.AddListener(userDataListener_, ShouldRaise::IfNonDefaultValue);
    }
    SharedUtility::TaskMaster::Inst()->Listeners.AddRepeating(this, CheckIntervalSeconds);
    GameEvents::OnRewardGranted.Add(rewardListener_);
}

void ShopManager::Destroy() {
    // The base class is taken down on each call, but the listeners only once: `listening_` turns a
    // second call, or one before OnInitialize, into an early return.
    MenuModule::Destroy();
    if (!listening_) {
        return;
    }
    listening_ = false;
    // The singletons may already be gone at shutdown, so each is checked before its listener is
    // removed.
    if (SharedUtility::TaskMaster::HasInstance()) {
        SharedUtility::TaskMaster::Inst()->Listeners.Remove(static_cast<SharedUtility::ITaskListener*>(this));
    }
    if (LumioManager::HasInstanceCheck()) {
        auto& user = LumioManager::Inst()->User;
        user.ShopStorefront.RemoveListener(storefrontListener_);
        user.Data.RemoveListener(userDataListener_);
    }
    GameEvents::OnRewardGranted.Remove(rewardListener_);
}

// Searches inactive children too, since the store screen may be closed. A shop found but not yet
// initialized counts as none.
ShopManager* ShopManager::Current() {
    if (!MenuManager::HasInstanceCheck()) {
        return nullptr;
    }
    auto* shop = MenuManager::Inst()->gameObject()->GetComponentInChildren<ShopManager>(true);
    return shop != nullptr && shop->IsInitialized() ? shop : nullptr;
}

void ShopManager::OnStorefrontChanged(const std::shared_ptr<ShopStorefront>& storefront) {
    // A cleared storefront leaves the shelves and cards as they were.
    if (!storefront) {
        return;
    }
    // Pairs each shelf object with its shelf id and its part of the storefront. The pointers reach
    // into `storefront`, so the table must not outlive this call.
    const std::pair<StoreShelfHandler*, std::pair<std::string_view, const ShopStorefront::Shelf*>> shelves[] =
        {
            {dailyItemsShelf.Get(), {GD::StoreShelves::DAILY_ITEMS, &storefront->dailyItems}},
            {boosterShelf.Get(), {GD::StoreShelves::BOOSTER, &storefront->boosters}},
            {chestsShelf.Get(), {GD::StoreShelves::CHESTS, &storefront->chests}},
            {gemsShelf.Get(), {GD::StoreShelves::GEMS, &storefront->gems}},
            {coinsShelf.Get(), {GD::StoreShelves::COINS, &storefront->coins}},
        };
    for (const auto& [shelf, entry] : shelves) {
        if (shelf != nullptr) {
            shelf->UpdateShelf(std::string(entry.first), entry.second->item, entry.second->validUntil);
        }
    }
    UpdatePacks(*storefront);
    // Raised last, so listeners find the shelves and the cards already updated.
    SharedUtility::Tools::SafeInvoke(OnUpdated);
}

Engine::Transform* ShopManager::PacksParent() const {
    const Engine::UI::ScrollRect* scroll = scollRect.Get();
    Engine::UI::RectTransform* content = scroll != nullptr ? scroll->content() : nullptr;
    if (content != nullptr) {
        return content->transform();
    }
    // Without a scroll view the packs stand at the top of the store screen.
    const UI::UIElementBase* screen = uiElement.Get();
    return screen != nullptr ? screen->transform() : transform();
}

void ShopManager::UpdatePacks(const ShopStorefront& storefront) {
    // Every card is switched off first. A pack that is still listed but now carries HideFromShop
    // keeps its card, and since the loop below skips it, the card stays off.
    for (const auto& ref : SpawnedPacks) {
        if (StorefrontPackVisualizer* card = ref.Get()) {
            card->gameObject()->SetActive(false);
        }
    }
    // Walks backwards so that erasing an entry does not shift the ones still to be checked.
    // Entries whose card is already gone are dropped as well.
    for (std::size_t i = SpawnedPacks.size(); i-- > 0;) {
        StorefrontPackVisualizer* card = SpawnedPacks[i].Get();
        const bool listed =
            card != nullptr && card->Target &&
            std::any_of(storefront.specialPacks.begin(), storefront.specialPacks.end(),
                        [card](const auto& pack) { return pack.item.storeId == card->Target->storeId; });
        if (!listed) {
            if (card != nullptr) {
                Engine::Object::Destroy(card->gameObject());
            }
            SpawnedPacks.erase(SpawnedPacks.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Goes from last to first because each card is moved to the front. For packs A, B, C the card
    // of C is placed first, then B before it, then A, which gives A, B, C above whatever else the
    // parent holds.
    for (std::size_t i = storefront.specialPacks.size(); i-- > 0;) {
        const auto& entry = storefront.specialPacks[i];
        const auto hidden = static_cast<std::int32_t>(Lumio::Shared::Models::StorePackFlags::HideFromShop);
        // The flags are a bit set, so the test masks out one bit and ignores the others.
        if ((static_cast<std::int32_t>(entry.item.flags) & hidden) != 0) {
            continue;
        }
        if (StorefrontPackVisualizer* card = GetVisualizer(entry.item)) {
            card->Visualize(std::string(GD::StoreShelves::SPECIAL_PACK), entry.item);
            card->SetValidUntil(entry.validUntil);
            card->transform()->SetAsFirstSibling();
        }
    }
    // Done once all cards are filled and in place, as the fitters measure their content. Only
    // direct children of the parent are rebuilt.
    Engine::Transform* parent = PacksParent();
    for (int i = 0; i < parent->childCount(); ++i) {
        if (auto* fitter = parent->GetChild(i)->gameObject()->GetComponent<LayoutContentSizeFitter>()) {
            fitter->Rebuild();
        }
    }
}

// Looks for a card by store id before making one, so a pack that stays listed keeps its card
// across storefronts. UpdatePacks depends on this when it trims the old cards first.
StorefrontPackVisualizer*
ShopManager::GetVisualizer(const Lumio::Shared::Models::SpecialStorefrontPack& pack) {
    for (const auto& ref : SpawnedPacks) {
        if (StorefrontPackVisualizer* card = ref.Get();
            card != nullptr && card->Target && card->Target->storeId == pack.storeId) {
            return card;
        }
    }
    // The first template with the layout wins; a later one with the same layoutId is never used.
    const auto found = std::find_if(visualizerTemplates.begin(), visualizerTemplates.end(),
                                    [&pack](const auto& t) { return t.layoutId == pack.layoutId; });
    StorefrontPackVisualizer* prototype =
        found != visualizerTemplates.end() ? found->visualizer.Value() : nullptr;
    // Reached both when no template has the layout and when the template's resource yields no
    // prefab. The caller then leaves this pack out and goes on with the next.
    if (prototype == nullptr) {
        Engine::Debug::LogError("Unable to find special pack prefab with layout: " + pack.layoutId);
        return nullptr;
    }
    StorefrontPackVisualizer* card = Engine::Instantiate(prototype, PacksParent(), false);
    SpawnedPacks.emplace_back(card);
    // Run-time copies are not part of the scene's own texts, so a new card is registered here,
    // once, when it is made.
    RegisterSceneTexts(*card->gameObject());
    return card;
}

// The store is opened before the search, so an unknown store id still leaves the player in the
// store, unscrolled, with an error in the log.
void ShopManager::GoTo(std::int32_t storeId) {
    ShowStore();
    for (const auto& ref : SpawnedPacks) {
        if (StorefrontPackVisualizer* card = ref.Get();
            card != nullptr && card->Target && card->Target->storeId == storeId) {
            GoTo(card->gameObject()->GetComponent<Engine::UI::RectTransform>());
            return;
        }
    }
    Engine::Debug::LogError("Unable to fin Spawned Pack StoreId " + std::to_string(storeId));
}

void ShopManager::GoTo(Engine::UI::RectTransform* pivot) {
    if (UI::UIElementBase* screen = uiElement.Get()) {
        screen->Show();
    }
    if (ScrollRectTween* tween = scollRectTween.Get()) {
        // The target and duration have to be set before Tween starts the movement.
        tween->targetPivot = pivot;
        tween->animationDuration = GoToSeconds;
        tween->Tween();
    }
}

// The model itself is not used; its change is just the signal for shelves and cards to redraw.
void ShopManager::OnUserDataChanged(const std::shared_ptr<UserDataModel>&) {
    for (StoreShelfHandler* shelf : Shelves()) {
        shelf->Refresh();
    }
    for (const auto& ref : SpawnedPacks) {
        if (StorefrontPackVisualizer* card = ref.Get()) {
            card->OnUpdated();
        }
    }
    SharedUtility::Tools::SafeInvoke(OnUpdated);
}

float ShopManager::GetValidSeconds() const {
    if (!LumioManager::HasInstanceCheck() || !LumioManager::Inst()->User.ShopStorefront.Value) {
        // Reads as never expiring, so the repeating check does not ask for a first storefront;
        // that one has to come from elsewhere.
        return std::numeric_limits<float>::max();
    }
    const ShopStorefront& storefront = *LumioManager::Inst()->User.ShopStorefront.Value;
    std::int64_t earliest =
        std::min({storefront.dailyItems.validUntil, storefront.chests.validUntil, storefront.gems.validUntil,
                  storefront.coins.validUntil, storefront.boosters.validUntil});
    // Packs hidden from the shop count too, so the date of a pack without a visible card can
    // trigger the fetch.
    for (const auto& pack : storefront.specialPacks) {
        earliest = std::min(earliest, pack.validUntil);
    }
    // The integer division drops fractions toward zero: 500 ms past the date gives 0 and 1500 ms
    // past gives -1. As TaskInvoke wants a value below zero, nothing is fetched within the first
    // second after expiry.
    return static_cast<float>((earliest - Networking::LumioTime::ServerUtc()) / 1000);
}

void ShopManager::TaskInvoke() {
    // Nothing marks a fetch as running, so the request is repeated at each check until a
    // storefront with later dates arrives.
    if (GetValidSeconds() < 0.0f) {
        FetchStorefront();
    }
}

// Static, so the delayed call from OnRewardGranted holds no pointer to a store that may be gone by
// then.
void ShopManager::FetchStorefront() {
    if (!LumioManager::HasInstanceCheck()) {
        return;
    }
    Lumio::Shared::Queries::CombinedDataParams params(false);
    params.shopStorefront = true;
    LumioManager::Inst()->User.FetchCombinedData(params, {});
}

void ShopManager::OnRewardGranted(const RewardDescription& description) {
    // A cosmetic or hero granted elsewhere may change what a shown pack offers.
    for (const TheoreticalItem& item : description.items) {
        if (GD::ItemClass::IsConsumable(item.itemClass)) {
            continue;
        }
        const bool inPack = std::any_of(SpawnedPacks.begin(), SpawnedPacks.end(), [&item](const auto& ref) {
            const StorefrontPackVisualizer* card = ref.Get();
            return card != nullptr && card->Target &&
                   std::any_of(card->Target->items.begin(), card->Target->items.end(),
                               [&item](const TheoreticalItem& held) { return held.id == item.id; });
        });
        if (inPack) {
            SharedUtility::TaskMaster::AddFrameDelayed(Engine::Action<>(&ShopManager::FetchStorefront),
                                                       RefetchDelayFrames);
            // One match is enough: the fetch brings the whole storefront, so further items of this
            // reward need no request of their own.
            return;
        }
    }
}

// Takes the shop from Current instead of an instance, which lets it serve as a plain reward
// callback and do nothing once the menu is gone.
void ShopManager::ShowStore() {
    if (ShopManager* shop = Current()) {
        if (UI::UIElementBase* screen = shop->uiElement.Get()) {
            screen->Show();
        }
    }
}

// Splits the claimed items in two: chests must each be opened by a request of their own, while
// everything else is granted directly.
void ShopManager::ProcessStorePurchaseResult(const Lumio::Shared::Queries::PurchaseItemResponse& response) {
    const std::vector<TheoreticalItem> claimed =
        response.claimedItems.value_or(std::vector<TheoreticalItem>{});
    std::vector<TheoreticalItem> chests;
    std::vector<TheoreticalItem> rest;
    for (const TheoreticalItem& item : claimed) {
        if (item.itemClass != GD::ItemClass::CHEST) {
            rest.push_back(item);
            continue;
        }
        // Each chest of a granted amount is opened and presented on its own.
        for (std::int32_t k = 0; k < std::max(item.amount, 1); ++k) {
            chests.push_back(item);
        }
    }
    const bool menu = MenuManager::HasInstanceCheck();
    // In the menu the reward queue presents the items and then returns to the store. Elsewhere
    // there is nothing to present them, so only the local inventory amounts change.
    if (!rest.empty()) {
        if (menu) {
            RewardDescription::Create(rest).SetSkipSummary(true).SetCallback(&ShowStore).Reward();
        } else if (LumioManager::HasInstanceCheck()) {
            LumioManager::Inst()->Inventory.ModifyItemAmountsLocally(rest);
        }
    }
    // Chest i waits i steps, so three chests are due after 0, 1 and 2 seconds.
    for (std::size_t i = 0; i < chests.size(); ++i) {
        const std::string chestId = chests[i].id;
        // The action captures a copy of the id because the `chests` list ends with this call, long
        // before the later openings run.
        SharedUtility::TaskMaster::AddDelayed(
            Engine::Action<>([chestId] {
                // Checked again because the manager may have gone away during the delay.
                if (!LumioManager::HasInstanceCheck()) {
                    return;
                }
                Lumio::Shared::Queries::OpenChestRequest request;
                request.chestId = chestId;
                // A failure reaches the global error popup and presents nothing.
                LumioManager::Inst()->Client.Inventory.OpenChest.Execute(
                    std::move(request), [chestId](const Lumio::Shared::Queries::OpenChestResponse& opened) {
                        RewardDescription::Create(opened.claimedItems.value_or(RewardDescription::Items{}))
                            .SetBonus(opened.bonusItems.value_or(RewardDescription::Items{}))
                            .SetChestId(chestId)
                            .SetCallback(&ShowStore)
                            .Reward();
                    });
            }),
            ChestOpeningStepSeconds * static_cast<float>(i));
    }
    // With nothing claimed no reward runs and no callback would reopen the store, so it is shown
    // directly.
    if (claimed.empty() && menu) {
        ShowStore();
    }
    // Raised for each result, with or without a menu. Later chests are still waiting at this
    // point, so listeners must not expect their contents yet.
    SharedUtility::Tools::SafeInvoke(GameEvents::OnItemPurchased, response);
}

} // namespace Vorn::Game::Menu
