#pragma once
// Connection, sign-in, reconnect and account linking.

#include "foundation/core/ModuleBase.h"

namespace Vorn::Networking {

class LumioManager;

class LumioAuth : public SharedUtility::ModuleBase<LumioManager> {
public:
};

} // namespace Vorn::Networking
