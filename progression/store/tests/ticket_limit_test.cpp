// The match-ticket gate: when it lets the queueing go on at once, which offer it makes, and the ticket bought
// for adverts or currency on the stand-in backend.
#include "StoreFixture.h"
#include "online/containers/Title.h"
#include "progression/store/TicketLimitReachedUI.h"
#include "social/matchmaking/TicketLimitGate.h"
#include "ui/UIAutonomeElement.h"

#include <gmock/gmock.h>

namespace Vorn::Game::Menu {
namespace {

using Lumio::Shared::Models::StoreCurrency;

// Fixture for the gate's decisions, with prices, cost and balances set directly on the client. A
// test sets the prices, calls Ask, and reads from the continued counter and HasContinuation
// whether the gate let the queueing go on or kept it waiting.
class TicketLimitTest : public Testing::StoreFixture {
protected:
    TicketLimitTest() {
        auto* object = Engine::GameObject::Create("TicketLimit");
        object->SetActive(false);
        gate = object->AddComponent<TicketLimitReachedUI>();
        auto* popup = Engine::GameObject::Create("Popup", object->transform());
        popup->SetActive(false);
        gate->uiElement = popup->AddComponent<UI::UIAutonomeElement>();
        auto* ads = Engine::GameObject::Create("Ads", object->transform());
        gate->adButton = ads->AddComponent<UIWatchAdButton>();
        auto* buy = Engine::GameObject::Create("Buy", object->transform());
        gate->purchaseButton = buy->AddComponent<UIPurchaseButton>();
        gate->purchaseButton->confirmPurchase = false;
        gate->adButton->SetPlacementKey("refill_tickets");
        object->SetActive(true);
        // The starting state is a cost of 1 against 0 tickets, one missing, so a test that sets
        // only prices already reaches the choice of offers.
        SetCost(1);
        manager->Inventory.Tickets.UpdateValue(0);
    }

    static void SetCost(int cost) {
        Lumio::Shared::Models::ProgressSettings progress;
        progress.ticketConsumption = {{Lumio::Shared::Models::MatchType::Event, cost}};
        Networking::Title::Settings::Progress().UpdateValue(progress);
    }

    // Starts from an empty book, so prices from an earlier call are gone. A currency other than AD
    // or GE lands in the coin list.
    static void SetPrices(std::vector<std::pair<StoreCurrency, float>> prices) {
        Lumio::Shared::Models::PriceBook book;
        for (const auto& [currency, price] : prices) {
            auto& list = currency == StoreCurrency::AD   ? book.ad
                         : currency == StoreCurrency::GE ? book.gem
                                                         : book.coin;
            list.push_back({"TI", price});
        }
        Networking::Title::PriceBook().UpdateValue(book);
    }

    void Ask() {
        Social::ITicketLimitGate::Run(Engine::Action<>([this] { ++continued; }));
    }

    TicketLimitReachedUI* gate = nullptr;
    int continued = 0;
};

TEST_F(TicketLimitTest, NoMissingTicketGoesOnAtOnce) {
    struct Case {
        const char* name;
        int cost;
        int tickets;
    };
    // An advert price is set so that an offer would be possible. Going on at once then comes from
    // no ticket being missing, and not from having nothing to offer.
    SetPrices({{StoreCurrency::AD, 2}});
    for (const Case& c : {Case{"free match type", 0, 0}, Case{"balance equals the cost", 2, 2}}) {
        SCOPED_TRACE(c.name);
        continued = 0;
        SetCost(c.cost);
        manager->Inventory.Tickets.UpdateValue(c.tickets);
        Ask();
        EXPECT_EQ(continued, 1);
        EXPECT_FALSE(gate->HasContinuation());
    }
}

TEST_F(TicketLimitTest, TheOffersFollowThePriceBookAndTheBalances) {
    struct Case {
        const char* name;
        std::vector<std::pair<StoreCurrency, float>> prices;
        int gems;
        int coins;
        int adverts; // 0: no advert offer
        StoreCurrency currency;
        float price; // below 0: no currency offer
    };
    // An advert price of 2.5 gives 2 and 3.5 gives 4, rounding halves to the even number, where
    // std::round would give 3 and 4. A balance must exceed the price: 10 gems against 10 do not
    // qualify, so the 500 coins against 100 are offered. With 11 gems both would do, and gems win.
    const Case cases[] = {
        {"adverts tie to even down", {{StoreCurrency::AD, 2.5f}}, 0, 0, 2, StoreCurrency::None, -1},
        {"adverts tie to even up", {{StoreCurrency::AD, 3.5f}}, 0, 0, 4, StoreCurrency::None, -1},
        {"exact gems do not qualify",
         {{StoreCurrency::GE, 10}, {StoreCurrency::CO, 100}},
         10,
         500,
         0,
         StoreCurrency::CO,
         100},
        {"gems first",
         {{StoreCurrency::GE, 10}, {StoreCurrency::CO, 100}},
         11,
         500,
         0,
         StoreCurrency::GE,
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        continued = 0;
        SetPrices(c.prices);
        manager->Inventory.Gems.UpdateValue(c.gems);
        manager->Inventory.Coins.UpdateValue(c.coins);
        Ask();
        EXPECT_EQ(continued, 0);
        EXPECT_TRUE(gate->HasContinuation());
        EXPECT_TRUE(gate->uiElement->IsVisible());
        EXPECT_EQ(gate->adButton->gameObject()->activeSelf(), c.adverts > 0);
        if (c.adverts > 0) {
            EXPECT_EQ(gate->adButton->count, c.adverts);
        }
        EXPECT_EQ(gate->purchaseButton->gameObject()->activeSelf(), c.price >= 0);
        if (c.price >= 0) {
            EXPECT_EQ(gate->purchaseButton->Currency(), c.currency);
            EXPECT_EQ(gate->purchaseButton->Price(), c.price);
        }
        // Closing drops the continuation and hides the popup, so the next case starts from a
        // closed gate.
        gate->OnCloseClicked();
        EXPECT_FALSE(gate->HasContinuation());
        EXPECT_FALSE(gate->uiElement->IsVisible());
    }
    EXPECT_EQ(continued, 0) << "closing never goes on";
}

TEST_F(TicketLimitTest, NothingToOfferLeavesTheShortageToTheBackend) {
    SetPrices({{StoreCurrency::GE, 10}});
    manager->Inventory.Gems.UpdateValue(5);
    // 5 gems do not cover 10, and there is no advert or coin price. The gate goes on at once
    // although a ticket is missing, instead of showing a popup without an offer.
    Ask();
    EXPECT_EQ(continued, 1);
}

TEST_F(TicketLimitTest, ContinueRunsTheLatestContinuationOnce) {
    SetPrices({{StoreCurrency::AD, 1}});
    int first = 0;
    gate->ShowIfRequired(Engine::Action<>([&] { ++first; }));
    // The second request replaces the first while the gate is open, so the first callback stays at
    // 0.
    Ask();
    gate->OnContinueClicked();
    // The first click used up the continuation, so this one finds nothing to run and the count
    // stays at 1.
    gate->OnContinueClicked();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(continued, 1);
    // An empty callback is reported in the log rather than stored for a later click.
    gate->ShowIfRequired(Engine::Action<>());
    EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::HasSubstr("Continue With callback is required")));
}

} // namespace
} // namespace Vorn::Game::Menu
