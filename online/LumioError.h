#pragma once
// Turns backend error responses into popups and tracks bans.

#include "foundation/core/ModuleBase.h"

namespace Vorn::Networking {

class LumioManager;

class LumioError : public SharedUtility::ModuleBase<LumioManager> {
public:
};

} // namespace Vorn::Networking
