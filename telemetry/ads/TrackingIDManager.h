#pragma once
// The device's advertising id, read for the once-per-installation device report.

#include "engine/core/Delegate.h"
#include "services/AdvertisingId.h"

#include <optional>
#include <string>

namespace Vorn::SDK {

class TrackingIDManager {
public:
    TrackingIDManager() = delete;

    /// Calls back once, on this thread, with the id, or with none (the error logged) when it cannot be read.
    static void GetAdvertisingID(const Engine::Action<std::optional<std::string>>& callback);

    /// The service read from now on; null restores the stand-in. The installer keeps it alive.
    static void Install(Services::AdvertisingId* service);
};

} // namespace Vorn::SDK
