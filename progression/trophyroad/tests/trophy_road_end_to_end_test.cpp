// The trophy road against the stand-in backend: the first road item claimed once however often it is
// pressed, a chest item opened before it is presented, and an ability's explanation and toast.
#include "TrophyRoadScreen.h"
#include "backend/server/LumioBackendServices.h"
#include "foundation/core/GameEvents.h"
#include "lumio/messaging/TcpClientTransport.h"
#include "lumio/schema/AdminMessages.h"
#include "online/tests/EndToEndFixture.h"
#include "ui/UIPopup.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Game::Menu::Testing {
namespace {

class TrophyRoadEndToEndTest : public Networking::Testing::EndToEndFixture {
protected:
    TrophyRoadEndToEndTest() {
        TrophyRoadScreen::RegisterTypes();
        // The events are shared and outlive the fixture, while both handlers capture it, so the
        // destructor has to remove them again.
        GameEvents::OnTrophyRoadItemClaimed.Add(claimed);
        GameEvents::OnRewardGranted.Add(granted);
    }
    ~TrophyRoadEndToEndTest() override {
        GameEvents::OnTrophyRoadItemClaimed.Remove(claimed);
        GameEvents::OnRewardGranted.Remove(granted);
    }

    Networking::LumioManager* SignIn(const std::string& deviceId) {
        StoreEndpoint();
        Networking::LumioManager* manager = MakeSigningInManager(deviceId);
        // A failed sign-in is reported without ending the test, and the manager is returned either
        // way.
        EXPECT_TRUE(StepUntil([manager] { return manager->IsReady.Value; }));
        return manager;
    }

    /// A player whose first hero holds `trophies` (administration), signed in again, with the road shown.
    Networking::LumioManager* PlayerWithTrophies(const std::string& deviceId, std::int32_t trophies,
                                                 std::int32_t maxClaimed = 0) {
        // The first sign-in creates the account and its heroes, which the administration step can
        // then change on the backend.
        Networking::LumioManager* manager = SignIn(deviceId);
        Administer(manager->Client.Auth.UserId(), [&](Lumio::Admin::UserExport& user) {
            EXPECT_FALSE(user.inventory->heroes.empty());
            user.inventory->heroes.front().trophy = trophies;
            // With the default of 0 the claim record is left as the backend created it, so nothing
            // is marked as claimed.
            if (maxClaimed > 0 && user.data) {
                user.data->playerInfo.trophyRoad.maxRewardClaimedTrophies = maxClaimed;
            }
        });
        // The first client still holds the state from before the change. It is removed and the
        // same device signs in again, so the new client loads the changed trophies.
        Engine::Object::DestroyImmediate(manager->gameObject());
        Frame(0.02f);
        manager = SignIn(deviceId);
        EXPECT_EQ(manager->User.TotalTrophies(), trophies);
        // The listeners count what reaches the server, not what the client meant to send. They are
        // added once per call, so a second call in one test would count each request twice.
        backend->Host().Server().Messages().AddListener<Lumio::Shared::Queries::ClaimTrophyRoadItemRequest>(
            [this](const std::int32_t&, const Lumio::Shared::Queries::ClaimTrophyRoadItemRequest&) {
                ++claimRequests;
            });
        backend->Host().Server().Messages().AddListener<Lumio::Shared::Queries::OpenChestRequest>(
            [this](const std::int32_t&, const Lumio::Shared::Queries::OpenChestRequest& request) {
                events.push_back("open " + request.chestId.value_or(""));
            });
        screen.Build();
        // Closed before the road is used, so a popup found open later was opened by the test's own
        // claim.
        screen.videoPopup->Close();
        screen.Show();
        return manager;
    }

    // Reads the cards from the hierarchy each time, so a test sees the current ones after a claim
    // has redrawn the road. Index 0 is the first item of the road.
    std::vector<TrophyRoadItemVisualizer*> Cards() const {
        return TrophyRoadScreen::Live<TrophyRoadItemVisualizer>(screen.cards, "vis_");
    }

    TrophyRoadScreen screen;
    int claimRequests = 0;
    // Client events and server requests go into one log, so comparing the list checks their order
    // as well as their number.
    std::vector<std::string> events;
    Engine::Action<Lumio::Shared::Models::TrophyRoadRewardItem> claimed{
        [this](Lumio::Shared::Models::TrophyRoadRewardItem item) { events.push_back("claimed " + item.id); }};
    Engine::Action<const RewardDescription&> granted{[this](const RewardDescription& d) {
        // A chest is logged under its own id, other rewards under their first item, so a
        // description without a chest must hold at least one item.
        events.push_back("presented " + (d.chestId.empty() ? d.items.front().id : d.chestId));
    }};
};

TEST_F(TrophyRoadEndToEndTest, TheFirstRoadItemIsClaimedOnceHoweverOftenItIsPressed) {
    Networking::LumioManager* manager = PlayerWithTrophies("road-first", 10);
    const std::int32_t coins = manager->Inventory.Coins.Value;
    auto cards = Cards();
    ASSERT_EQ(cards.size(), 8u);
    // Ten trophies are just enough for the first item, which shows that the threshold itself
    // counts as reached.
    ASSERT_TRUE(cards[0]->ReadyToClaim());
    EXPECT_EQ(cards[0]->ItemId(), "CO");

    cards[0]->button->Press();
    cards[0]->button->Press(); // before the answer: sends nothing
    ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));
    // The extra half second gives a second request or a repeated event time to appear; stopping at
    // the first event would miss it.
    StepFor(0.5f, 0.02f);
    EXPECT_EQ(claimRequests, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"presented CO", "claimed CO"}));
    EXPECT_EQ(manager->Inventory.Coins.Value, coins + 100);
    EXPECT_EQ(manager->User.Data.Value->playerInfo.trophyRoad.maxRewardClaimedTrophies, 10);
    EXPECT_TRUE(Cards()[0]->Claimed());
    EXPECT_FALSE(Cards()[0]->ReadyToClaim());

    // The claimed card has nothing to explain: a further press sends nothing either.
    Cards()[0]->button->Press();
    StepFor(0.5f, 0.02f);
    EXPECT_EQ(claimRequests, 1);

    // The backend granted it once.
    Engine::Object::DestroyImmediate(manager->gameObject());
    Frame(0.02f);
    manager = SignIn("road-first");
    EXPECT_EQ(manager->Inventory.Coins.Value, coins + 100);
    EXPECT_EQ(manager->User.Data.Value->playerInfo.trophyRoad.maxRewardClaimedTrophies, 10);
}

TEST_F(TrophyRoadEndToEndTest, AClaimedChestIsOpenedBeforeItIsPresented) {
    // With 10 already claimed, the first item is done and the chest at 50 is next, within reach of
    // 60 trophies.
    Networking::LumioManager* manager = PlayerWithTrophies("road-chest", 60, 10);
    auto cards = Cards();
    ASSERT_TRUE(cards[1]->ReadyToClaim());
    EXPECT_EQ(cards[1]->ItemId(), "c_wooden");
    screen.road->OnClicked(cards[1]);
    ASSERT_TRUE(StepUntil([&] { return events.size() >= 3; }));
    StepFor(0.5f, 0.02f);
    // The chest is claimed first, then opened, and presented last. A plain item such as the coins
    // is presented before its claimed event.
    EXPECT_EQ(events, (std::vector<std::string>{"claimed c_wooden", "open c_wooden", "presented c_wooden"}));
    EXPECT_EQ(claimRequests, 1);
    // The record holds the threshold of the claimed item, 50, not the player's total of 60.
    EXPECT_EQ(manager->User.Data.Value->playerInfo.trophyRoad.maxRewardClaimedTrophies, 50);
    // Opening uses the chest up, so none is left in the inventory.
    EXPECT_EQ(manager->Inventory.GetItemAmount("c_wooden", "chest"), 0);
}

TEST_F(TrophyRoadEndToEndTest, AClaimedAbilityShowsItsVideoAndTheUnlockedToast) {
    MakePopups();
    PlayerWithTrophies("road-ability", 300, 200);
    screen.road->Infos = {{"ability_double_jump", "#ability_double_jump", "Double Jump",
                           "#double_jump_description", "Videos/TrophyRoad/ability_double_jump"}};
    // The cards were already drawn when the player was set up, before this info was in place, so
    // the road is drawn again. The cards are collected after that.
    screen.road->Refresh();
    auto cards = Cards();
    ASSERT_TRUE(cards[5]->ReadyToClaim());
    screen.road->OnClicked(cards[5]);
    ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));
    StepFor(0.2f, 0.02f);
    // An ability has nothing to present, so the claim is the only event; the popup and the toast
    // take the place of a presentation.
    EXPECT_EQ(events, std::vector<std::string>{"claimed ability_double_jump"});
    EXPECT_TRUE(screen.videoPopup->IsOpen());
    EXPECT_TRUE(Cards()[5]->Claimed());
    UI::UIPopup* toast = UI::UIPopup::Toast();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->IsOpen());
    // The toast joins the translated word with the name from the info above, "Double Jump", not
    // with its title key.
    EXPECT_EQ(Title(toast), UI::Localization::Translate("Unlocked") + " - Double Jump");
    EXPECT_EQ(claimRequests, 1);
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
