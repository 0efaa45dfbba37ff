/*
 * Reads the advertising id from the installed service, or from a scripted one made on the spot,
 * and passes the result to the callback.
 */
#include "telemetry/ads/TrackingIDManager.h"

#include "engine/core/Log.h"
#include "foundation/tools/ToolsInvoke.h"

#include <exception>

namespace Vorn::SDK {

namespace {

// Returns a reference to the pointer, so Install can assign through it.
Services::AdvertisingId*& InstalledAdvertisingId() {
    static Services::AdvertisingId* service = nullptr;
    return service;
}

} // namespace

void TrackingIDManager::Install(Services::AdvertisingId* service) {
    InstalledAdvertisingId() = service;
}

void TrackingIDManager::GetAdvertisingID(const Engine::Action<std::optional<std::string>>& callback) {
    std::optional<std::string> id;
    try {
        if (InstalledAdvertisingId() != nullptr) {
            id = InstalledAdvertisingId()->Read();
        } else {
            Services::ScriptedAdvertisingId standIn;
            id = standIn.Read();
        }
    } catch (const std::exception& error) {
        Engine::Debug::LogException(error);
        id.reset();
    }
    // Outside the try block, so that trouble in the callback is not taken for a failed read.
    SharedUtility::Tools::SafeInvoke(callback, id);
}

} // namespace Vorn::SDK
