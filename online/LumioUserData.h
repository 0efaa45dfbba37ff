#pragma once
// The signed-in player's account, user data, remote settings and storefront; applies combined data.

#include "foundation/core/ModuleBase.h"

namespace Vorn::Networking {

class LumioManager;

class LumioUserData : public SharedUtility::ModuleBase<LumioManager> {
public:
};

} // namespace Vorn::Networking
