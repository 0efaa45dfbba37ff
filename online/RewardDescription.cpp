#include "online/RewardDescription.h"

#include "engine/core/Log.h"
#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsInvoke.h"
#include "models/GD.h"
#include "online/LumioManager.h"

namespace Vorn::Game {

RewardDescription RewardDescription::Create(Items rewardItems) {
    RewardDescription description;
    description.items = std::move(rewardItems);
    return description;
}

RewardDescription& RewardDescription::SetChestId(std::string chest) {
    chestId = std::move(chest);
    return *this;
}

RewardDescription& RewardDescription::SetSkipSummary(bool skip) {
    skipSummary = skip;
    return *this;
}

RewardDescription& RewardDescription::SetCallback(Engine::Action<> action) {
    callback = {std::move(action)};
    return *this;
}

void RewardDescription::Reward() const {
    if (handoff_) {
        SharedUtility::Tools::SafeInvoke(handoff_, *this);
    } else {
        ApplyAtOnce(*this);
    }
}

void RewardDescription::SetHandoff(Handoff handoff) {
    handoff_ = std::move(handoff);
}

void RewardDescription::ApplyAtOnce(const RewardDescription& description) {
    using Lumio::Shared::Models::GD;
    auto* manager = Networking::LumioManager::Inst();
    if (manager == nullptr) {
        Engine::Debug::LogError("Reward: no backend manager to apply the items to");
    } else {
        for (const auto& item : description.items) {
            if (item.itemClass != GD::ItemClass::HERO) {
                continue;
            }
            const auto hero = manager->Inventory.Heroes.Find(item.id);
            if (hero == nullptr || !hero->IsUnlocked()) {
                SharedUtility::Tools::SafeInvoke(GameEvents::OnHeroUnlocked, item.id);
            }
        }
        if (description.addItemsLocally) {
            manager->Inventory.ModifyItemAmountsLocally(description.items);
        }
    }
    for (const auto& action : description.callback) {
        SharedUtility::Tools::SafeInvoke(action);
    }
}

} // namespace Vorn::Game
