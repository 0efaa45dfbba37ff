/*
 * Answers the steps' questions about the player by reading the backend manager's live data on
 * every call, with nothing cached here. Without that manager the answers fall back to null, empty,
 * false or 0.
 */
#include "missions/ftue/FtueData.h"

#include "bots/difficulty/MatchEventsHistory.h"
#include "missions/ftue/FTUEManager.h"
#include "online/LumioManager.h"

namespace Vorn::Gameplay::FTUE::FtueData {

namespace {

Networking::LumioManager* Lumio() {
    return Networking::LumioManager::Inst();
}

} // namespace

const Lumio::Shared::Models::UserDataModel* UserData() {
    Networking::LumioManager* lumio = Lumio();
    if (lumio == nullptr || !lumio->User.Data.HasNonDefaultValue()) {
        return nullptr;
    }
    return lumio->User.Data.Value.get();
}

bool HasUnlockedHero() {
    return !FirstUnlockedHero().empty();
}

std::string FirstUnlockedHero() {
    Networking::LumioManager* lumio = Lumio();
    if (lumio == nullptr || !lumio->Inventory.Heroes.HasNonDefaultValue()) {
        return {};
    }
    for (const auto& hero : lumio->Inventory.Heroes) {
        // Level 0 already counts as unlocked and a negative level does not: with levels -1, 0, 2
        // the second hero's id is returned.
        if (hero && hero->lvl >= 0) {
            return hero->id;
        }
    }
    return {};
}

bool HasUpgradedHero() {
    Networking::LumioManager* lumio = Lumio();
    if (lumio == nullptr || !lumio->Inventory.Heroes.HasNonDefaultValue()) {
        return false;
    }
    for (const auto& hero : lumio->Inventory.Heroes) {
        // Stricter than the unlock test: a hero at level 0 is unlocked but not upgraded.
        if (hero && hero->lvl > 0) {
            return true;
        }
    }
    return false;
}

std::int32_t TotalTrophies() {
    Networking::LumioManager* lumio = Lumio();
    return lumio != nullptr ? lumio->User.TotalTrophies() : 0;
}

bool SkipAbove(const FTUEManager* manager, std::int32_t trophies) {
    // The bound itself does not skip: for 10 trophies, a total of 10 gives false and 11 gives
    // true.
    return manager != nullptr && manager->skipCompleatedSteps && TotalTrophies() > trophies;
}

std::int32_t MatchesFinished() {
    return MatchEventsHistory::MatchesFinished.Value();
}

} // namespace Vorn::Gameplay::FTUE::FtueData
