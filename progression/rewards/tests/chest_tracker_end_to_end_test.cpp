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

    /// Changes the player's stored record through the administration requests.
    void Administer(const std::string& userId, const std::function<void(Lumio::Admin::UserExport&)>& change) {
        Lumio::Messaging::TcpClientTransport admin;
        admin.Connect("127.0.0.1", backend->Port());
        pump = [&] {
            backend->Update();
            admin.Update();
        };
        ASSERT_TRUE(StepUntil([&] { return admin.Connected(); }));
        const auto ask = [&]<class TResponse, class TRequest>(TRequest request) {
            std::optional<TResponse> answer;
            bool done = false;
            admin.Queries().Request<TRequest, TResponse>(
                std::move(request),
                [&](const TResponse& response) {
                    answer = response;
                    done = true;
                },
                [&](const TRequest&, const Lumio::Messaging::InternalMessages::ErrorResponse&) {
                    done = true;
                });
            EXPECT_TRUE(StepUntil([&] { return done; }));
            return answer;
        };
        auto proof =
            Lumio::Admin::AdminLogInRequest::Create(kAdminSecret, kAdminAlphabet, Settings().signIn.rolling);
        ASSERT_TRUE(proof);
        ASSERT_TRUE((ask.template operator()<Lumio::Admin::AdminLogInResponse>(proof.Value())));
        Lumio::Admin::AdminGetUsersRequest get;
        get.filter = "id = \"" + userId + "\"";
        const auto users = ask.template operator()<Lumio::Admin::AdminGetUsersResponse>(get);
        ASSERT_TRUE(users && users->users && users->users->size() == 1u);
        Lumio::Admin::UserExport user = users->users->front();
        ASSERT_TRUE(user.inventory);
        change(user);
        Lumio::Admin::AdminSetUsersRequest set;
        set.users = std::map<std::string, Lumio::Admin::UserExport>{{userId, user}};
        ASSERT_TRUE((ask.template operator()<Lumio::Admin::AdminSetUsersResponse>(set)));
        pump = [this] { backend->Update(); };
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
    int answers = 0;
    backend->Host().Server().Messages().AddListener<Lumio::Shared::Queries::OpenChestRequest>(
        [&](const std::int32_t&, const Lumio::Shared::Queries::OpenChestRequest& r) {
            EXPECT_EQ(r.chestId, std::optional<std::string>("c_wooden"));
            requestsAfterAnswers.push_back(answers);
        });
    manager->Client.Inventory.OpenChest.OnResponse.Add(
        [&](const Lumio::Shared::Queries::OpenChestResponse&) { ++answers; });

    auto* menu = Engine::GameObject::Create("Menu");
    menu->SetActive(false);
    auto* shell = menu->AddComponent<MenuManager>();
    auto* rewards = Engine::GameObject::Create("Rewards", menu->transform())->AddComponent<RewardManager>();
    shell->rewardManager = rewards;
    menu->SetActive(true);

    ASSERT_TRUE(StepUntil([&] { return presented == 3; }));
    StepFor(0.5f, 0.02f);
    EXPECT_EQ(presented, 3);
    EXPECT_EQ(requestsAfterAnswers, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(manager->Inventory.GetItemAmount("c_wooden", "chest"), 0);
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
