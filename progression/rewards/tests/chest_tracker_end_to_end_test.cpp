// The chest tracker against the stand-in backend: chests held when the menu starts are opened one at a
// time, each request after the previous answer, and each opening is presented in turn.
#include "RewardsFixture.h"
#include "backend/server/LumioBackendServices.h"
#include "lumio/messaging/TcpClientTransport.h"
#include "lumio/schema/AdminMessages.h"
#include "online/tests/EndToEndFixture.h"
#include "ui/NotificationTagManager.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Game::Menu::Testing {
namespace {

// Counts the rewards granted while a test runs. The action is a member because the destructor must
// remove the same one that the constructor added; left registered, it would write to a destroyed
// fixture.
class ChestTrackerEndToEndTest : public Networking::Testing::EndToEndFixture {
protected:
    ChestTrackerEndToEndTest() {
        RegisterMenuTypes();
        RegisterRewardsTypes();
        GameEvents::OnRewardGranted.Add(granted);
    }
    ~ChestTrackerEndToEndTest() override { GameEvents::OnRewardGranted.Remove(granted); }

    Networking::LumioManager* SignIn(const std::string& deviceId) {
        StoreEndpoint();
        Networking::LumioManager* manager = MakeSigningInManager(deviceId);
        EXPECT_TRUE(StepUntil([manager] { return manager->IsReady.Value; }));
        return manager;
    }

    int presented = 0;
    Engine::Action<const RewardDescription&> granted{[this](const RewardDescription& d) {
        EXPECT_EQ(d.chestId, "c_wooden");
        ++presented;
    }};
};

TEST_F(ChestTrackerEndToEndTest, ThreeHeldChestsOpenOneAfterAnotherAndArePresentedInTurn) {
    Networking::LumioManager* manager = SignIn("chest-tracker");
    ASSERT_NE(manager, nullptr);
    // The edit changes the account on the backend, not the manager that has already signed in.
    // Destroying that manager and signing in with the same device id loads the three chests, which
    // the assertion below confirms before the menu exists.
    Administer(manager->Client.Auth.UserId(), [](Lumio::Admin::UserExport& user) {
        user.inventory->chests = {Lumio::Shared::Models::InventoryItem{}};
        user.inventory->chests.front().id = "c_wooden";
        user.inventory->chests.front().count = 3;
    });
    Engine::Object::DestroyImmediate(manager->gameObject());
    Frame(0.02f);
    manager = SignIn("chest-tracker");
    ASSERT_EQ(manager->Inventory.GetItemAmount("c_wooden", "chest"), 3);

    // Each request is recorded with the number of answers already given.
    std::vector<int> requestsAfterAnswers;
    // Requests store the value of this counter, so opening in sequence gives 0, 1, 2, while
    // sending all three at once would give 0, 0, 0. Both listeners capture locals by reference, so
    // stepping must stay within this test body.
    int answers = 0;
    backend->Host().Server().Messages().AddListener<Lumio::Shared::Queries::OpenChestRequest>(
        [&](const std::int32_t&, const Lumio::Shared::Queries::OpenChestRequest& r) {
            EXPECT_EQ(r.chestId, std::optional<std::string>("c_wooden"));
            requestsAfterAnswers.push_back(answers);
        });
    manager->Client.Inventory.OpenChest.OnResponse.Add(
        [&](const Lumio::Shared::Queries::OpenChestResponse&) { ++answers; });

    auto* menu = Engine::GameObject::Create("Menu");
    // Kept inactive until rewardManager is assigned, so that activation finds the menu fully
    // wired.
    menu->SetActive(false);
    auto* shell = menu->AddComponent<MenuManager>();
    auto* rewards = Engine::GameObject::Create("Rewards", menu->transform())->AddComponent<RewardManager>();
    shell->rewardManager = rewards;
    menu->SetActive(true);

    ASSERT_TRUE(StepUntil([&] { return presented == 3; }));
    // Waiting stops at the third presentation. The extra half second gives a surplus fourth one
    // time to appear and fail the exact counts below.
    StepFor(0.5f, 0.02f);
    EXPECT_EQ(presented, 3);
    EXPECT_EQ(requestsAfterAnswers, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(manager->Inventory.GetItemAmount("c_wooden", "chest"), 0);
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
