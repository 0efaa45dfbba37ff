#pragma once
// The client's mirror of the player's currencies and item collections.

#include "foundation/core/ModuleBase.h"

namespace Vorn::Networking {

class LumioManager;

class LumioUserInventory : public SharedUtility::ModuleBase<LumioManager> {
public:
    bool IsFetched() const { return false; }
    void RaiseAllOnUpdated() {}
};

} // namespace Vorn::Networking
