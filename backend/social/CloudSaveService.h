#pragma once

// The cloud save: named byte values of the signed-in player, with an optional lifetime and, when asked,
// kept deflated. A request that names another user is refused: a player reads and writes their own values
// only. Values are bounded per key and in total per player.

#include "backend/core/BackendHost.h"

namespace Lumio::Backend::Social {

class CloudSaveService {
public:
    explicit CloudSaveService(BackendHost& host);
};

} // namespace Lumio::Backend::Social
