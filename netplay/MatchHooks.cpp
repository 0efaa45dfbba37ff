/*
 * Both lookups scan the current record list in order and return the first match or null; an unset
 * records hook gives an empty list.
 */
#include "netplay/MatchHooks.h"

#include "netplay/IPlayerData.h"

namespace Vorn::Networking {

IPlayerData* MatchHooks::FindById(const std::string& playerId) {
    // Otherwise a record whose id is still empty would match.
    if (playerId.empty()) {
        return nullptr;
    }
    for (IPlayerData* record : Records()) {
        if (record != nullptr && record->PlayerID() == playerId) {
            return record;
        }
    }
    return nullptr;
}

IPlayerData* MatchHooks::FindByNetId(std::uint32_t netId) {
    for (IPlayerData* record : Records()) {
        if (record != nullptr && record->NetworkId() == netId) {
            return record;
        }
    }
    return nullptr;
}

} // namespace Vorn::Networking
