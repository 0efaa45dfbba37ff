#pragma once
// A manager with the user-data and inventory modules set up, on a fresh engine and key-value store with a
// fixed device clock; the process-wide catalog, title data and backend clock are reset afterwards.

#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/tests/StorageFixture.h"
#include "models/GD.h"
#include "models/SharedCatalog.h"
#include "online/LumioManager.h"
#include "online/LumioTime.h"
#include "online/containers/ServerClock.h"
#include "online/containers/Title.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>

namespace Vorn::Networking::Testing {

class OnlineTest : public SharedUtility::Testing::StorageTest {
protected:
    OnlineTest() {
        Engine::Time::SetUtcClock([this] { return deviceNow; });
        owned = std::make_unique<LumioManager>();
        manager = owned.get();
        // The manager may already set its modules up itself.
        if (!manager->User.IsInitialized()) {
            manager->User.SetUp(manager);
        }
        if (!manager->Inventory.IsInitialized()) {
            manager->Inventory.SetUp(manager);
        }
    }

    ~OnlineTest() override {
        Title::Destroy();
        Lumio::Shared::Models::SharedCatalog::Reset();
        Lumio::Shared::Models::GD::IDs::ResetCatalogValues();
        LumioTime::serverUtcDelta = 0;
        ServerClock::SetSource({});
    }

    Engine::Testing::LogCapture capture;
    std::int64_t deviceNow = 1'800'000'000'000;
    // Built directly: the tests drive the modules, not the engine's life cycle.
    std::unique_ptr<LumioManager> owned;
    LumioManager* manager = nullptr;
};

} // namespace Vorn::Networking::Testing
