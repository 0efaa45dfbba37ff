// The network settings' designer check: what it reports, the one value it corrects, and that it runs
// when a settings asset or a template holding the settings is loaded.

#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "netcode/NetworkManager.h"
#include "netcode/NetworkSettings.h"
#include "netcode/NetworkSettingsAsset.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Netcode {
namespace {

// Each case edits a default-constructed NetworkSettings, runs Validate() and states the exact
// error lines and the maxConnections expected afterwards. Errors are logged and the call returns
// normally, so a case can expect several lines from one run.
TEST(NetworkSettingsValidate, ReportsWhatCannotWork) {
    struct Case {
        const char* name;
        std::function<void(NetworkSettings&)> edit;
        std::vector<std::string> errors;
        // The value expected after the check, not the one put in: -5 comes back as 0, while 12
        // stays 12.
        int maxConnections;
    };
    const SpawnableAsset crate{"Prefabs/Crate", "crate", nullptr};
    const std::vector<Case> cases = {
        {"defaults", [](NetworkSettings&) {}, {}, 0},
        {"negative connections", [](NetworkSettings& s) { s.maxConnections = -5; }, {}, 0},
        {"positive connections", [](NetworkSettings& s) { s.maxConnections = 12; }, {}, 12},
        {"empty address",
         [](NetworkSettings& s) { s.defaultNetworkAddress.clear(); },
         {"NetworkSettings: defaultNetworkAddress is empty"},
         0},
        {"spawnables by index",
         [&](NetworkSettings& s) {
             // Entry 0 is complete and gives no line. Entry 3 lacks both texts but is reported for
             // its assetId alone, so an entry yields at most one line and the assetId is looked at
             // before the path.
             s.spawnable = {
                 crate, {"Prefabs/Crate", "", nullptr}, {"", "barrel", nullptr}, {"", "", nullptr}};
         },
         {"NetworkSettings: spawnable[1] has no assetId", "NetworkSettings: spawnable[2] has no path",
          "NetworkSettings: spawnable[3] has no assetId"},
         0},
        {"player asset without a path ends the check",
         [&](NetworkSettings& s) {
             // -1 must still become 0 although the player asset ends the check, so the correction
             // has to come before that exit. The faulty spawnable entry adds no line because the
             // list is checked after the player asset.
             s.maxConnections = -1;
             s.playerAsset = {"", "NetworkPlayer", nullptr};
             s.spawnable = {{"", "", nullptr}};
         },
         {"NetworkSettings: playerAsset has no path"},
         0},
        {"no player asset is no fault", [](NetworkSettings& s) { s.playerAsset = {}; }, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkSettings settings;
        c.edit(settings);
        // Copied after the edit and before Validate(), so the comparisons below show that the
        // check reports a bad address or entry without changing the address or dropping entries.
        const NetworkSettings before = settings;
        Engine::Testing::LogCapture log;
        settings.Validate();
        // Comparing whole vectors also pins the order of the lines and fails on an extra one.
        EXPECT_EQ(log.Messages(Engine::LogType::Error), c.errors);
        EXPECT_EQ(settings.maxConnections, c.maxConnections);
        EXPECT_EQ(settings.defaultNetworkAddress, before.defaultNetworkAddress);
        EXPECT_EQ(settings.spawnable.size(), before.spawnable.size());
    }
}

// Loads real files from the test data folder. The types are registered before a test body loads
// anything, and the resource root is put back afterwards because it is set through a static call
// and would otherwise carry over to later tests.
class SettingsLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterEngineTypes();
        RegisterNetcodeTypes();
        Engine::Resources::SetRoot("netcode/tests/data/Resources");
    }
    void TearDown() override { Engine::Resources::SetRoot("assets/Resources"); }
    Engine::Testing::EngineScope engine;
};

TEST_F(SettingsLoadTest, ASettingsAssetIsCheckedWhenItLoads) {
    Engine::Testing::LogCapture log;
    auto* asset = Engine::Resources::Load<NetworkSettingsAsset>("Settings/NetworkFaulty");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->settings.maxConnections, 0);
    // Exactly one line is expected, so a check that ran twice during one load would fail here too.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"NetworkSettings: spawnable[1] has no assetId"});
}

TEST_F(SettingsLoadTest, SettingsInsideATemplateAreCheckedWhenItLoads) {
    Engine::Testing::LogCapture log;
    auto* manager = Engine::Resources::Load<Engine::GameObject>("Prefabs/FaultyManager");
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->GetComponent<NetworkManager>(), nullptr);
    // The settings are a member of a component here, so the check has to be reached through the
    // template's NetworkManager and its correction has to land in the loaded object.
    EXPECT_EQ(manager->GetComponent<NetworkManager>()->settings.maxConnections, 0);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"NetworkSettings: defaultNetworkAddress is empty"});
}

} // namespace
} // namespace Netcode
