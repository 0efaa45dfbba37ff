// The ticket gate against the stand-in backend: a player without tickets watches the one advert the price
// book asks, the backend exchanges it for a ticket, and the queueing goes on half a second after the answer.
#include "backend/server/LumioBackendServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "lumio/messaging/TcpClientTransport.h"
#include "lumio/schema/AdminMessages.h"
#include "menu/MenuRegistration.h"
#include "netplay/PingRegionManager.h"
#include "online/tests/EndToEndFixture.h"
#include "progression/store/StoreRegistration.h"
#include "progression/store/TicketLimitReachedUI.h"
#include "services/RewardedAdvert.h"
#include "social/matchmaking/EventsUI.h"
#include "social/matchmaking/PlayButton.h"
#include "social/matchmaking/TicketLimitGate.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIButton.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace Vorn::Game::Menu {
namespace {

// Fixture that runs a signed-in client against the backend. A test signs in, has the balances set
// to zero, builds the gate and if needed a play button, presses the advert button and steps time
// until the backend's answer shows in the inventory. The scripted advert records what was shown
// and the sent list records what reached the backend's matchmaking, so both ends of the path can
// be checked.
class TicketEndToEndTest : public Networking::Testing::EndToEndFixture {
protected:
    TicketEndToEndTest() {
        SharedUtility::SecurePrefsSettings::Load();
        RegisterMenuTypes();
        RegisterStoreTypes();
        MakePopups();
        // The service is given a pointer to a member of this fixture. Members are constructed
        // before the constructor body, so it is valid here.
        Services::RewardedAdvert::Install(&advert);
        Social::EventsUI::ResetStatics();
    }
    ~TicketEndToEndTest() override {
        // The destructor body runs before the members are destroyed, so the service lets go of the
        // advert while it still exists.
        Services::RewardedAdvert::Install(nullptr);
        // The selected events are static and would otherwise carry over into the next test.
        Social::EventsUI::ResetStatics();
    }

    // A failed wait is recorded but does not stop the test, so the manager is returned even when
    // it is not ready. Signing in again with the same device id gives the same player, which the
    // tests use to load changed balances.
    Networking::LumioManager* SignIn(const std::string& deviceId) {
        StoreEndpoint();
        Networking::LumioManager* manager = MakeSigningInManager(deviceId);
        EXPECT_TRUE(StepUntil([manager] { return manager->IsReady.Value; }));
        return manager;
    }

    // Builds the gate inactive and activates it once its popup and both buttons are set. The popup
    // is a child that starts inactive, so it becomes visible only when the gate opens it.
    TicketLimitReachedUI* MakeGate() {
        auto* object = Engine::GameObject::Create("TicketLimit");
        object->SetActive(false);
        auto* gate = object->AddComponent<TicketLimitReachedUI>();
        auto* popup = Engine::GameObject::Create("Popup", object->transform());
        popup->SetActive(false);
        gate->uiElement = popup->AddComponent<UI::UIAutonomeElement>();
        gate->adButton =
            Engine::GameObject::Create("Ads", object->transform())->AddComponent<UIWatchAdButton>();
        // This is the name the advert service receives, and the first test compares it with
        // shownPlacements. The key set after activation is a different value, TI, the same code
        // the inventory uses for tickets.
        gate->adButton->placement = "refill_tickets";
        gate->purchaseButton =
            Engine::GameObject::Create("Buy", object->transform())->AddComponent<UIPurchaseButton>();
        object->SetActive(true);
        gate->adButton->SetPlacementKey("TI");
        return gate;
    }

    /// A signed-in player whose tickets, gems and coins the administration requests set to 0, the region
    /// pings in and the tickets the backend receives recorded.
    Networking::LumioManager* SignInWithoutTickets(const std::string& device) {
        Networking::LumioManager* manager = SignIn(device);
        if (manager == nullptr) {
            return nullptr;
        }
        Administer(manager->Client.Auth.UserId(), [](Lumio::Admin::UserExport& user) {
            user.inventory->currency["TI"] = 0;
            user.inventory->currency["GE"] = 0;
            user.inventory->currency["CO"] = 0;
        });
        // The request changed the player on the backend, while this manager signed in with the old
        // balances. It is destroyed and the player signs in afresh to read the zeros.
        Engine::Object::DestroyImmediate(manager->gameObject());
        Frame(0.02f);
        manager = SignIn(device);
        EXPECT_EQ(manager->Inventory.Tickets.Value, 0);
        // Listens on the backend's side, so an entry in the sent list means a request arrived
        // there and not merely that the client meant to send one.
        backend->Host().Server().Messages().AddListener<Lumio::Shared::Queries::CreateTicketRequest>(
            [this](const std::int32_t&, const Lumio::Shared::Queries::CreateTicketRequest& r) {
                sent.push_back(r);
            });
        Engine::GameObject::Create("Pings")->AddComponent<Networking::PingRegionManager>()->Results["eu"] =
            {};
        // The selected event comes back as the search tag of the queue request, which the play
        // test checks.
        Social::EventsUI::SelectedGameEvents = {"brawl"};
        return manager;
    }

    // The frame gives the new button a chance to act before a test uses it. A button made while a
    // paid queueing is waiting takes that up.
    Social::PlayButton* MakePlay() {
        auto* object = Engine::GameObject::Create("Play");
        object->AddComponent<UI::UIButton>();
        auto* play = object->AddComponent<Social::PlayButton>();
        Frame(0.02f);
        return play;
    }

    Services::ScriptedRewardedAdvert advert;
    std::vector<Lumio::Shared::Queries::CreateTicketRequest> sent;
};

TEST_F(TicketEndToEndTest, WithoutTicketsOneAdvertBuysTheTicketAndTheQueueingGoesOn) {
    const std::string device = "store-e2e-tickets";
    Networking::LumioManager* manager = SignIn(device);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Inventory.Tickets.Value, 5) << "a new player's tickets";
    const std::string userId = manager->Client.Auth.UserId();
    Administer(userId, [](Lumio::Admin::UserExport& user) {
        user.inventory->currency["TI"] = 0;
        // Gems and coins go to zero as well as tickets, so that the advert is the only offer and
        // the purchase button stays hidden.
        user.inventory->currency["GE"] = 0;
        user.inventory->currency["CO"] = 0;
    });
    Engine::Object::DestroyImmediate(manager->gameObject());
    Frame(0.02f);
    manager = SignIn(device);
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->Inventory.Tickets.Value, 0);

    TicketLimitReachedUI* gate = MakeGate();
    int continued = 0;
    Social::ITicketLimitGate::Run(Engine::Action<>([&] { ++continued; }));
    ASSERT_TRUE(gate->HasContinuation());
    EXPECT_TRUE(gate->uiElement->IsVisible());
    EXPECT_TRUE(gate->adButton->gameObject()->activeSelf());
    EXPECT_EQ(gate->adButton->count, 1);
    EXPECT_FALSE(gate->purchaseButton->gameObject()->activeSelf()) << "no gems or coins to pay with";

    gate->adButton->Press();
    // The small step catches the answer soon after it arrives, so nearly the whole half second is
    // still ahead for the checks that follow.
    ASSERT_TRUE(StepUntil([manager] { return manager->Inventory.Tickets.Value == 1; }, 0.02f));
    EXPECT_EQ(advert.shownPlacements, std::vector<std::string>{"refill_tickets"});
    EXPECT_FALSE(gate->uiElement->IsVisible()) << "hidden with the answer";
    EXPECT_EQ(continued, 0) << "half a second after the answer";
    // After 0.4 s the continuation must still be waiting. The next 0.2 s bring the total to 0.6 s,
    // past the half second, and it has run once.
    StepFor(0.4f, 0.1f);
    EXPECT_EQ(continued, 0);
    StepFor(0.2f, 0.1f);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(gate->HasContinuation());

    // Bought again, and the menu goes before the half second is out: the queueing still goes on.
    manager->Inventory.Tickets.UpdateValue(0);
    Social::ITicketLimitGate::Run(Engine::Action<>([&] { ++continued; }));
    ASSERT_TRUE(gate->HasContinuation());
    gate->adButton->Press();
    ASSERT_TRUE(StepUntil([manager] { return manager->Inventory.Tickets.Value == 2; }, 0.02f));
    EXPECT_EQ(continued, 1);
    // Destroying the gate runs the waiting continuation at once instead of dropping it, so a
    // ticket already paid for still leads to the queue. The count goes from 1 to 2 without time
    // moving.
    Engine::Object::DestroyImmediate(gate->gameObject());
    EXPECT_EQ(continued, 2);
}

TEST_F(TicketEndToEndTest, PlayWithoutTicketsGoesThroughTheGateOneAdvertAndOneTicketToTheQueue) {
    Networking::LumioManager* manager = SignInWithoutTickets("store-e2e-play");
    ASSERT_NE(manager, nullptr);
    TicketLimitReachedUI* gate = MakeGate();
    Social::PlayButton* play = MakePlay();

    play->OnClicked();
    // Ten steps give a request sent too early time to reach the backend, so the empty list below
    // means something.
    StepFor(0.2f, 0.02f);
    EXPECT_TRUE(sent.empty()) << "no ticket before the missing one is bought";
    ASSERT_TRUE(gate->HasContinuation());
    gate->adButton->Press();
    ASSERT_TRUE(StepUntil([&] { return manager->Client.Matchmaker.GetTicket().has_value(); }, 0.05f));
    EXPECT_EQ(advert.shownPlacements.size(), 1u);
    // The bought ticket is still in the balance here: joining the queue has not lowered it.
    EXPECT_EQ(manager->Inventory.Tickets.Value, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].searchFields->tags, (std::vector<std::string>{"brawl"}));
    EXPECT_TRUE(Social::PlayButton::IsMatchmaking());
}

TEST_F(TicketEndToEndTest, APaidTicketWhoseMenuWentQueuesFromTheNextPlayButton) {
    Networking::LumioManager* manager = SignInWithoutTickets("store-e2e-arrival");
    ASSERT_NE(manager, nullptr);
    TicketLimitReachedUI* gate = MakeGate();
    Social::PlayButton* play = MakePlay();
    play->OnClicked();
    // The press follows the click with no step between, so the gate must open within the click
    // itself.
    gate->adButton->Press();
    ASSERT_TRUE(StepUntil([&] { return manager->Inventory.Tickets.Value == 1; }, 0.02f));

    // The scene goes inside the half second, the button before the gate.
    Engine::Object::DestroyImmediate(play->gameObject());
    Engine::Object::DestroyImmediate(gate->gameObject());
    // 0.6 s is longer than the gate's delay, so a late request would have shown up by now.
    StepFor(0.6f, 0.1f);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(Social::PlayButton::QueueOnArrival());

    MakePlay();
    ASSERT_TRUE(StepUntil([&] { return manager->Client.Matchmaker.GetTicket().has_value(); }, 0.05f));
    EXPECT_EQ(sent.size(), 1u);
    // The flag is used up by the button that acts on it, so a later button does not queue a second
    // time.
    EXPECT_FALSE(Social::PlayButton::QueueOnArrival());
}

} // namespace
} // namespace Vorn::Game::Menu
