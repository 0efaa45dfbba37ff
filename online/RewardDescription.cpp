/*
 * Builds a reward step by step and passes it on for presentation. The setters return the same
 * object, so calls can be chained up to Reward, which picks the installed hand-off or ApplyAtOnce.
 * The hand-off is static and thus shared by all descriptions.
 */
#include "online/RewardDescription.h"

#include "engine/core/Log.h"
#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsInvoke.h"
#include "models/GD.h"
#include "models/SharedCatalog.h"
#include "online/LumioManager.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Vorn::Game {

RewardDescription RewardDescription::Create(Items rewardItems) {
    RewardDescription description;
    description.items = std::move(rewardItems);
    return description;
}

RewardDescription& RewardDescription::SetBonus(Items bonus) {
    bonusItems = std::move(bonus);
    return *this;
}

namespace {

// The result is the first sort key, so the numbers fix the reveal order; group 1 also catches
// classes this function does not know.
int ClassGroup(std::string_view itemClass) {
    using Class = Lumio::Shared::Models::GD::ItemClass;
    if (itemClass == Class::CURRENCY) {
        return 0;
    }
    if (itemClass == Class::CARD) {
        return 2;
    }
    if (itemClass == Class::HERO) {
        return 3;
    }
    if (itemClass == Class::EMOTE || itemClass == Class::SKIN || itemClass == Class::COSTUME ||
        itemClass == Class::PAINT_WEAPON || itemClass == Class::PAINT_WEAPON_SKIN) {
        return 4;
    }
    // Chests, boosters and any other class sit between the currencies and the cards.
    return 1;
}

void SortItems(RewardDescription::Items& items) {
    using Lumio::Shared::Models::SharedCatalog;
    // One catalog lookup per item: a missing id is logged once, not at every comparison.
    std::vector<std::pair<std::pair<int, int>, std::size_t>> keys;
    keys.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The key is group, then rarity, with the source index beside it. A card of rarity 2, a
        // currency of rarity 0 and a card of rarity 1 give (2,2), (0,0), (2,1), so the order
        // becomes indices 1, 2, 0.
        keys.push_back(
            {{ClassGroup(items[i].itemClass), static_cast<int>(SharedCatalog::GetRarity(items[i]))}, i});
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    RewardDescription::Items sorted;
    sorted.reserve(items.size());
    for (const auto& key : keys) {
        // Moving is sound because each index occurs exactly once in keys.
        sorted.push_back(std::move(items[key.second]));
    }
    items = std::move(sorted);
}

} // namespace

RewardDescription& RewardDescription::Sort() {
    SortItems(items);
    SortItems(bonusItems);
    return *this;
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
    // Replaces the whole list, so a second call drops the earlier callback; append to the public
    // member to run several.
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
            // Looked up before the amounts change below, so the event depends on the state before
            // the reward. A hero absent from the inventory counts as locked.
            const auto hero = manager->Inventory.Heroes.Find(item.id);
            if (hero == nullptr || !hero->IsUnlocked()) {
                SharedUtility::Tools::SafeInvoke(GameEvents::OnHeroUnlocked, item.id);
            }
        }
        // The flag holds back just the amounts; unlock events and callbacks still happen.
        if (!description.doNotModifyInventory) {
            manager->Inventory.ModifyItemAmountsLocally(description.items);
        }
    }
    // Runs even without a backend manager, so whoever waits for the end of the reward is still
    // told.
    for (const auto& action : description.callback) {
        SharedUtility::Tools::SafeInvoke(action);
    }
}

} // namespace Vorn::Game
