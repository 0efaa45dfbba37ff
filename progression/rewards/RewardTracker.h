#pragma once
// Opens the chests the player holds, one after another while the menu is up, and keeps the hero-upgrade
// badge. Only one chest opening is in flight at a time: the chest container also changes while an answer
// is awaited (the answer itself lowers the count), and a second request then would open the same chest
// twice. Main thread.

#include "foundation/core/ModuleBase.h"
#include "models/InventoryChest.h"
#include "online/containers/InventoryContainerBase.h"

#include <memory>
#include <vector>

namespace Vorn::Game::Menu {

class RewardManager;

class RewardTracker : public SharedUtility::ModuleBase<RewardManager> {
public:
    using Chests = std::vector<std::shared_ptr<Lumio::Shared::Models::InventoryChest>>;

    void CheckUnopenedChests(const Chests& chests);
    void CheckHeroesUpgradeAvailableTag();

    bool OpeningInFlight() const { return opening_; }

    void Destroy() override;

protected:
    void OnInitialize() override;

private:
    void OnChestsUpdated(const Chests& chests) { CheckUnopenedChests(chests); }

    bool listening_ = false;
    bool opening_ = false;
};

} // namespace Vorn::Game::Menu
