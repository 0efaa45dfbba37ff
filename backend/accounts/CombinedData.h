#pragma once

// The combined data a client asks for at sign-in and with GetCombinedDataRequest: the backend clock
// always, then each part the selection names. Other services call it to push a fresh part to a player.

#include "backend/core/PlayerStore.h"
#include "backend/core/RequestContext.h"
#include "lumio/schema/CombinedDataParams.h"
#include "lumio/schema/PushMessages.h"

#include <cstddef>

namespace Lumio::Backend::Accounts {

// Friends beyond this many get no profile in one answer.
inline constexpr std::size_t kMaxFriendProfiles = 500;

// Brings what the player's data shows for the day up to date before it is sent (today's wheel), saving
// the player in the request's transaction when that changed it. Call it before BuildCombinedData when the
// user data is sent.
void RefreshDailyData(RequestContext& ctx, PlayerRecord& player,
                      const Shared::Queries::CombinedDataParams& parts);

// The parts of `parts` for `player`; unselected parts stay nil (the client keeps what it has).
Shared::Messages::CombinedDataMessage BuildCombinedData(RequestContext& ctx, const PlayerRecord& player,
                                                        const Shared::Queries::CombinedDataParams& parts);

} // namespace Lumio::Backend::Accounts
