/*
 * Listens to the inventory mirror and reacts in two ways: a change of cards, coins or heroes
 * recounts the upgradeable heroes, and a change of chests looks for one to open. The opening is a
 * loop closed through the inventory: the answer hands over the reward and lowers the chest count,
 * and that change starts the search again. opening_ guards the loop between request and answer.
 */
#include "progression/rewards/RewardTracker.h"

#include "engine/core/Ref.h"
#include "menu/MenuManager.h"
#include "models/GD.h"
#include "models/SharedCatalog.h"
#include "online/LumioManager.h"
#include "online/RewardDescription.h"
#include "progression/rewards/RewardManager.h"
#include "ui/NotificationTagManager.h"

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::GD;
using Lumio::Shared::Models::SharedCatalog;
using Networking::LumioManager;
using Networking::ShouldRaise;

namespace {

// Builds an equal action for adding and for removing, so that Destroy takes out what OnInitialize
// put in.
Engine::Action<> UpgradeAction(RewardTracker* tracker) {
    return Engine::Action<>::Bind<&RewardTracker::CheckHeroesUpgradeAvailableTag>(tracker);
}

} // namespace

void RewardTracker::OnInitialize() {
    ModuleBase::OnInitialize();
    if (!LumioManager::HasInstanceCheck()) {
        return;
    }
    auto& inventory = LumioManager::Inst()->Inventory;
    inventory.Cards.AddListener(UpgradeAction(this), ShouldRaise::IfNonDefaultValue);
    inventory.Coins.AddListener(UpgradeAction(this), ShouldRaise::IfNonDefaultValue);
    inventory.Heroes.AddListener(UpgradeAction(this), ShouldRaise::IfNonDefaultValue);
    listening_ = true;
    inventory.Chests.AddListener(Engine::Action<const Chests&>::Bind<&RewardTracker::OnChestsUpdated>(this),
                                 ShouldRaise::IfNonDefaultValue);
}

void RewardTracker::Destroy() {
    ModuleBase::Destroy();
    // Without a backend manager at set-up nothing was added, and one already gone leaves nothing
    // to remove from.
    if (!listening_ || !LumioManager::HasInstanceCheck()) {
        return;
    }
    listening_ = false;
    auto& inventory = LumioManager::Inst()->Inventory;
    inventory.Cards.RemoveListener(UpgradeAction(this));
    inventory.Coins.RemoveListener(UpgradeAction(this));
    inventory.Heroes.RemoveListener(UpgradeAction(this));
    inventory.Chests.RemoveListener(
        Engine::Action<const Chests&>::Bind<&RewardTracker::OnChestsUpdated>(this));
}

void RewardTracker::CheckUnopenedChests(const Chests& chests) {
    // The answer lowers the count, which calls this again for the next chest.
    if (opening_) {
        return;
    }
    std::string chestId;
    // Takes the first chest with a count above zero and leaves the rest to later calls; a chest
    // held twice is opened by two requests in turn.
    for (const auto& held : chests) {
        if (held != nullptr && held->count > 0) {
            chestId = held->id;
            break;
        }
    }
    if (chestId.empty() || !MenuManager::HasInstanceCheck() || !LumioManager::HasInstanceCheck()) {
        return;
    }
    Lumio::Shared::Queries::OpenChestRequest request;
    request.chestId = chestId;
    // The answer may come after the menu has gone, so the callbacks reach the tracker through a
    // Ref to its manager instead of capturing this.
    Engine::Ref<RewardManager> owner = Manager();
    opening_ = true;
    // A failure reaches the global error popup; the chest keeps its count and is tried at the next change.
    LumioManager::Inst()->Client.Inventory.OpenChest.Execute(
        std::move(request),
        [owner, chestId](const Lumio::Shared::Queries::OpenChestResponse& response) {
            // Cleared before the count is lowered below; otherwise that change would meet the
            // guard and the next chest would not be opened.
            if (RewardManager* manager = owner.Get()) {
                manager->Tracker().opening_ = false;
            }
            // Without the menu the default hand-off applies the items at once: the chest is opened on the
            // backend either way.
            RewardDescription::Create(response.claimedItems.value_or(RewardDescription::Items{}))
                .SetBonus(response.bonusItems.value_or(RewardDescription::Items{}))
                .SetChestId(chestId)
                .Reward();
            if (LumioManager::HasInstanceCheck()) {
                LumioManager::Inst()->Inventory.ModifyItemAmountLocally(
                    chestId, std::string(GD::ItemClass::CHEST), -1, 0);
            }
        },
        [owner](const auto&, const auto&) {
            // A failure must clear the flag as well, or no further chest would be opened.
            if (RewardManager* manager = owner.Get()) {
                manager->Tracker().opening_ = false;
            }
        });
}

void RewardTracker::CheckHeroesUpgradeAvailableTag() {
    // With no heroes in the catalog the badge keeps its last value.
    if (SharedCatalog::Current()->Heroes.empty() || !LumioManager::HasInstanceCheck()) {
        return;
    }
    auto& inventory = LumioManager::Inst()->Inventory;
    std::int32_t count = 0;
    for (const auto& hero : inventory.Heroes) {
        if (hero != nullptr && hero->IsUpgradeable() && inventory.CanUpgrade(hero.get())) {
            ++count;
        }
    }
    // Sent for zero too, so the badge is updated when no hero qualifies any more.
    UI::NotificationTagManager::UpdateValue(UI::NotificationTag::HeroesUpgrade, count, false);
}

} // namespace Vorn::Game::Menu
