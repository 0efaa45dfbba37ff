/*
 * Answers whether the player owns a hero or may play a mode, read from the live backend state at
 * each call. Nothing is cached, so a new unlock counts at the next question.
 */
#include "missions/MissionUnlocks.h"

#include "online/CloudExtensions.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"

namespace Vorn::Gameplay::Missions {

namespace {

class PlayerUnlocks final : public MissionUnlocks {
public:
    bool IsHeroUnlocked(const std::string& heroId) const override {
        auto* lumio = Networking::LumioManager::Inst();
        if (lumio == nullptr) {
            // Without a backend manager a hero counts as locked, just like one missing from the
            // inventory.
            return false;
        }
        const auto hero = lumio->Inventory.Heroes.Find(heroId);
        return hero && hero->IsUnlocked();
    }

    bool IsModeUnlocked(const std::string& modeId) const override {
        auto* lumio = Networking::LumioManager::Inst();
        if (lumio == nullptr || !lumio->User.Data.HasNonDefaultValue() || !lumio->User.Data.Value) {
            return false;
        }
        const auto* item = Networking::CloudExtensions::FindItem(Networking::Title::TrophyRoad().Value,
                                                                 "game_event_", modeId);
        // A mode without a trophy-road unlock is open to everyone.
        return item == nullptr || lumio->User.Data.Value->playerInfo.trophyRoad.maxRewardClaimedTrophies >=
                                      item->requiredTrophies;
    }
};

} // namespace

const MissionUnlocks& MissionUnlocks::Player() {
    static const PlayerUnlocks unlocks;
    return unlocks;
}

} // namespace Vorn::Gameplay::Missions
