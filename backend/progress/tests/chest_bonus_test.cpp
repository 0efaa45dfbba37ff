#include "backend/progress/ProgressService.h"
// The models above come before anything of the game client: the client brings a Shared::Utility
// namespace that some model headers would then resolve their Utility:: names against.
#include "backend/core/testing/BackendFixture.h"
#include "backend/economy/EconomyService.h"
#include "backend/economy/Grants.h"
#include "backend/progress/tests/ProgressTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Lumio::Backend::Progress {
namespace {

using namespace Testing;
using Economy::Balance;
using Shared::Models::TheoreticalItem;

// A chest opened through the economy offers its bonus; the progress service pays that offer on a claim.
class ChestBonusTest : public Backend::Testing::BackendFixture {
protected:
    ChestBonusTest() { SignInDirectly(player, "P1"); }

    PlayerRecord Stored() { return *host.Players().Load("P1"); }
    Pumper Pump() {
        return [this](const std::function<bool()>& done) { return PumpUntil(done); };
    }
    Client::Modules::UserInventory& Inventory() { return player.client.Inventory; }

    void GiveChest(const std::string& chestId) {
        PlayerRecord record = Stored();
        ASSERT_TRUE(Economy::Grant(record, TheoreticalItem(chestId, "chest", 1), host.GetContent(), now));
        host.Players().Save(record);
    }
    // Opens a held chest and returns the bonus it offers.
    std::vector<TheoreticalItem> Open(const std::string& chestId) {
        GiveChest(chestId);
        Q::OpenChestRequest request;
        request.chestId = chestId;
        const auto opened = Ask(Pump(), Inventory().OpenChest, request);
        EXPECT_EQ(Code(opened), 0) << chestId;
        if (Code(opened) != 0) {
            return {};
        }
        return std::get<Q::OpenChestResponse>(opened).bonusItems.value_or(std::vector<TheoreticalItem>{});
    }
    std::int32_t Claim(const std::vector<TheoreticalItem>& bonus) {
        Q::ClaimBonusRequest request;
        request.token = Shared::Models::Token::GE;
        request.bonusItems = bonus;
        return Code(Ask(Pump(), Inventory().ClaimBonus, request));
    }

    TestClient& player = AddClient();
    Economy::EconomyService economy{host, 11};
    ProgressService progress{host, {}, 7};
};

TEST_F(ChestBonusTest, TheBonusOfTheChestJustOpenedIsPaidOnce) {
    EXPECT_EQ(Claim({TheoreticalItem("CO", "currency", 50)}), 409) << "no chest opened, nothing on offer";

    const auto bonus = Open("c_wooden");
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_EQ(bonus.front().id, "CO");
    const PlayerRecord before = Stored();
    ASSERT_EQ(Claim(bonus), 0);
    EXPECT_EQ(Balance(Stored(), "CO"), Balance(before, "CO") + bonus.front().amount);
    EXPECT_EQ(Balance(Stored(), "GE"), Balance(before, "GE") - 10) << "the gem price of a bonus";
    EXPECT_EQ(Claim(bonus), 409) << "paid once";
    EXPECT_EQ(Balance(Stored(), "CO"), Balance(before, "CO") + bonus.front().amount);
}

TEST_F(ChestBonusTest, OpeningAnotherChestReplacesTheOffer) {
    const auto steel = Open("c_steel");   // gems on offer
    const auto wooden = Open("c_wooden"); // coins on offer
    ASSERT_FALSE(steel.empty());
    ASSERT_FALSE(wooden.empty());
    const std::int32_t gems = Balance(Stored(), "GE");
    EXPECT_EQ(Claim(steel), 409) << "the earlier chest's bonus is gone";
    EXPECT_EQ(Balance(Stored(), "GE"), gems) << "a refused claim charges nothing";
    EXPECT_EQ(Claim(wooden), 0);
}

} // namespace
} // namespace Lumio::Backend::Progress
