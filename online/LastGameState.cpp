/*
 * Loads the stored last-game record and hands the caller a copy, or nothing when the key holds
 * none.
 */
#include "online/LastGameState.h"

#include "foundation/storage/PersistentObject.h"

#include <memory>

namespace Vorn::Networking {

std::optional<LastGameState> LastGameState::Read() {
    const auto stored = SharedUtility::PersistentObject<std::shared_ptr<LastGameState>>(Key).Value();
    if (!stored) {
        return std::nullopt;
    }
    return *stored;
}

} // namespace Vorn::Networking
