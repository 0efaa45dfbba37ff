/*
 * Finds player records by scanning the current match's Records in order, and supplies the shared
 * do-nothing match used while none is installed.
 */
#include "netplay/IMatchForNetplay.h"

#include "netplay/IPlayerData.h"

namespace Vorn::Networking {

IMatchForNetplay& IMatchForNetplay::None() {
    static NoMatchForNetplay none;
    return none;
}

IPlayerData* IMatchForNetplay::FindById(const std::string& playerId) {
    // Without this, an empty search would match a record whose id is still empty.
    if (playerId.empty()) {
        return nullptr;
    }
    for (IPlayerData* record : Get().Records()) {
        if (record != nullptr && record->PlayerID() == playerId) {
            return record;
        }
    }
    return nullptr;
}

IPlayerData* IMatchForNetplay::FindByNetId(std::uint32_t netId) {
    for (IPlayerData* record : Get().Records()) {
        if (record != nullptr && record->NetworkId() == netId) {
            return record;
        }
    }
    return nullptr;
}

} // namespace Vorn::Networking
