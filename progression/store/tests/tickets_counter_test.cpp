// The ticket counter's recharge text and refetch rule, and the toast of ticket changes.
#include "StoreFixture.h"
#include "engine/ui/Label.h"
#include "menu/MenuManager.h"
#include "online/LumioTime.h"
#include "online/containers/Title.h"
#include "progression/store/TicketsChangeNotificationUI.h"
#include "progression/store/TicketsVisualizer.h"
#include "ui/UIAutonomeElement.h"
#include "ui/localization/LocalizedUIText.h"

#include <gmock/gmock.h>

namespace Vorn::Game::Menu {
namespace {

// The wrapper and the Label it writes through share one object, and the link between them is set
// by hand here.
UI::LocalizedUIText* MakeLabel(const char* name) {
    auto* object = Engine::GameObject::Create(name);
    auto* text = object->AddComponent<Engine::UI::Label>();
    auto* label = object->AddComponent<UI::LocalizedUIText>();
    label->text = text;
    return label;
}

class TicketsCounterTest : public Testing::StoreFixture {
protected:
    // One ticket comes back every 600 seconds up to a limit of 5. The starting balance of 2 lies
    // below that limit, so the counter has a recharge to show.
    TicketsCounterTest() {
        Lumio::Shared::Models::CurrencyRechargeSettings recharge;
        recharge.rate = 1;
        recharge.interval = 600;
        recharge.isLimited = true;
        recharge.limit = 5;
        Networking::Title::Settings::CurrencyRecharge().UpdateValue({{"TI", recharge}});
        manager->Inventory.Tickets.UpdateValue(2);
        MenuManager::IsReady().UpdateValue(true);
    }
    // The ready flag is reached without an instance and so outlives the fixture. Left true, it
    // would make the next test start with a menu that is already loaded.
    ~TicketsCounterTest() override { MenuManager::IsReady().UpdateValue(false); }

    /// The last ticket recharge was `ago` ms before now on the backend clock.
    void RechargedAgo(std::int64_t ago) {
        // A fresh model is published rather than the current one edited, so everything except the
        // recharge time holds its default.
        auto data = std::make_shared<Lumio::Shared::Models::UserDataModel>();
        data->playerInfo.currencyRecharge["TI"].lastUtc = Networking::LumioTime::ServerUtc() - ago;
        manager->User.Data.UpdateValue(data);
    }

    TicketsVisualizer* MakeCounter() {
        auto* object = Engine::GameObject::Create("Tickets");
        // The object stays inactive until both labels are assigned, so that enabling the counter
        // finds them in place.
        object->SetActive(false);
        auto* counter = object->AddComponent<TicketsVisualizer>();
        counter->ticketsText = MakeLabel("Count");
        counter->rechargeText = MakeLabel("Recharge");
        object->SetActive(true);
        Frame(0.02f);
        return counter;
    }
};

TEST_F(TicketsCounterTest, TheRechargeShowsAtLeastAMinuteAndAnOverdueTicketIsFetchedOnceAMinute) {
    // 580 of the 600 seconds have passed, which leaves 20 seconds: not yet overdue, but less than
    // the smallest time the text shows.
    RechargedAgo(600'000 - 20'000);
    TicketsVisualizer* counter = MakeCounter();
    counter->OnTicketsUpdated();
    EXPECT_EQ(counter->ticketsText->GetTextValue(), "2/5");
    const std::string due = counter->rechargeText->GetTextValue();
    EXPECT_EQ(due.rfind("New in: ", 0), 0u) << due;
    EXPECT_EQ(counter->lastFetchUtc, 0) << "not overdue";

    // The expected text comes from the same formatter given 60 seconds, so the test checks the
    // rounding up from 20 seconds without fixing the wording of the time.
    UI::FormattedNumber minute;
    minute.format = UI::FormatType::TimeDD_HH_MM;
    EXPECT_EQ(due, "New in: " + minute.PeekResult(60.0f));

    // At 610 seconds the ticket is 10 seconds overdue. Publishing the data is enough to start the
    // fetch, as the test makes no call to the counter in between.
    RechargedAgo(600'000 + 10'000);
    EXPECT_EQ(counter->lastFetchUtc, now);
    const std::int64_t first = now;
    now += 30'000;
    counter->EnsureTicketsAreUpToDate();
    EXPECT_EQ(counter->lastFetchUtc, first) << "within a minute of the last fetch";
    // Together with the earlier 30,000 ms this makes 61,001 ms since the first fetch, just over
    // the one-minute pause.
    now += 31'001;
    counter->EnsureTicketsAreUpToDate();
    EXPECT_EQ(counter->lastFetchUtc, now);

    // The first counter still exists. The ticket is still overdue and 61 seconds have gone by, so
    // time alone would allow a fetch and only the presence of the first counter holds the second
    // one back.
    TicketsVisualizer* second = MakeCounter();
    now += 61'000;
    second->EnsureTicketsAreUpToDate();
    EXPECT_EQ(second->lastFetchUtc, 0) << "only the first counter fetches";
}

TEST_F(TicketsCounterTest, AtTheLimitTheRechargeIsHidden) {
    // The balance equals the limit of 5, so no further ticket is due and the whole label object is
    // switched off.
    manager->Inventory.Tickets.UpdateValue(5);
    RechargedAgo(0);
    TicketsVisualizer* counter = MakeCounter();
    counter->OnTicketsUpdated();
    EXPECT_FALSE(counter->rechargeText->gameObject()->activeSelf());
}

TEST_F(TicketsCounterTest, TheToastShowsSignedChanges) {
    // This undoes the fixture's ready flag, so the toast is enabled while the menu still counts as
    // loading and takes the balance of 3 as its baseline without showing it.
    MenuManager::IsReady().UpdateValue(false);
    manager->Inventory.Tickets.UpdateValue(3);
    auto* panelObject = Engine::GameObject::Create("Matchmaking");
    auto* panel = panelObject->AddComponent<Social::MatchmakingUI>();
    auto* searching = Engine::GameObject::Create("Searching", panelObject->transform());
    searching->SetActive(false);
    panel->uiElement = searching->AddComponent<UI::UIAutonomeElement>();
    auto* object = Engine::GameObject::Create("Toast");
    object->SetActive(false);
    auto* toast = object->AddComponent<TicketsChangeNotificationUI>();
    toast->labels = {MakeLabel("Change")};
    toast->matchmakingUI = panel;
    object->SetActive(true);
    Frame(0.02f);
    EXPECT_EQ(toast->prevTickets, 3) << "the first balance while the menu loads";
    EXPECT_EQ(toast->ShownCount, 0);

    MenuManager::IsReady().UpdateValue(true);
    manager->Inventory.Tickets.UpdateValue(2);
    EXPECT_EQ(toast->labels[0]->GetTextValue(), "-1");
    // The count is compared with this reading, so the check does not depend on how many toasts the
    // balance change above has raised.
    const int shown = toast->ShownCount;
    // The balance stays at 2 from here on. Showing and hiding the search element alone produces
    // the -1 and the +1, and each needs a frame before the toast reacts.
    panel->uiElement->Show();
    Frame(0.02f);
    EXPECT_EQ(toast->ShownCount, shown + 1) << "opening the search takes the cost";
    EXPECT_EQ(toast->labels[0]->GetTextValue(), "-1");
    panel->uiElement->Hide();
    Frame(0.02f);
    EXPECT_EQ(toast->labels[0]->GetTextValue(), "+1");
}

} // namespace
} // namespace Vorn::Game::Menu
