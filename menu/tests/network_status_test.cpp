// The menu's status widgets over the authored popups: the reconnecting indicator, the network-error and
// maintenance popups, and the buttons locked while a ticket searches. The end-to-end cases run the
// stand-in backend in this process, stopped and started.
#include "engine/core/GameObject.h"
#include "engine/web/testing/LoopbackServers.h"
#include "menu/DisableButtonsWhileMatchmaking.h"
#include "menu/MenuRegistration.h"
#include "menu/NetworkErrorIndicatorUI.h"
#include "online/LumioConnectionSettings.h"
#include "online/tests/EndToEndFixture.h"
#include "online/tests/ScreenFixture.h"
#include "ui/UIButton.h"
#include "ui/UICanvas.h"
#include "ui/UIElement.h"
#include "ui/UIPopupButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vorn::Game::Menu {
namespace {

using Networking::LumioAuth;
using Networking::LumioConnectionSettings;
using Networking::LumioManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using UI::UIPopup;
using State = LumioAuth::AuthState;

// The indicator on a canvas, its element the first child.
NetworkErrorIndicatorUI* MakeIndicator() {
    auto* canvasObject = Engine::GameObject::Create("Canvas");
    auto* canvas = canvasObject->AddComponent<UI::UICanvas>();
    auto* root = Engine::GameObject::Create("NetworkStatus", canvasObject->transform());
    // The root stays inactive until the element is on the canvas and the indicator is attached, so
    // the indicator becomes active with its whole setup in place.
    root->SetActive(false);
    auto* element =
        Engine::GameObject::Create("Reconnecting", root->transform())->AddComponent<UI::UIElement>();
    // Id, name and the entry in the canvas's list are set by hand because the element is built in
    // code. They have to be there before the root is activated below.
    element->mID = 1;
    element->elementName = "Reconnecting";
    canvas->uiElements.emplace_back(element);
    auto* indicator = root->AddComponent<NetworkErrorIndicatorUI>();
    root->SetActive(true);
    return indicator;
}

// An indicator that holds no element counts as hidden, so the null test comes before the
// visibility call.
bool Shown(const NetworkErrorIndicatorUI* indicator) {
    return indicator->uiElement && indicator->uiElement->IsVisible();
}

// Presses the popup's button with this label; false when there is none.
bool PressButton(UIPopup* popup, const std::string& label) {
    // The popup's spawned objects are of mixed types. The cast passes over those that are not
    // buttons, and a button without a label text is skipped before its text is read.
    for (const auto& spawned : popup->spawnedObjects) {
        auto* button = dynamic_cast<UI::UIPopupButton*>(spawned.Get());
        if (button != nullptr && button->labelText && button->labelText->GetTextValue() == label) {
            // The search ends right after the click, because a handler may close or refill the
            // popup and so change the list being walked.
            button->OnClick();
            return true;
        }
    }
    return false;
}

// Builds settings with one loopback endpoint. The window's times are in milliseconds, and an end
// of 0 means no maintenance parameter at all. Start 1000, end 2000 and message x give
// {"startUtc":1000,"endUtc":2000,"message":"x"}. The message goes into the JSON unescaped, so keep
// quotes and backslashes out of it.
std::shared_ptr<LumioConnectionSettings> Settings(std::uint16_t port, std::int64_t startUtc = 0,
                                                  std::int64_t endUtc = 0, const std::string& message = "") {
    auto settings = std::make_shared<LumioConnectionSettings>();
    settings->endpoints = {"127.0.0.1:" + std::to_string(port)};
    if (endUtc != 0) {
        settings->parameters["maintenance"] = "{\"startUtc\":" + std::to_string(startUtc) +
                                              ",\"endUtc\":" + std::to_string(endUtc) + ",\"message\":\"" +
                                              message + "\"}";
    }
    return settings;
}

// A manager that never starts on its own: the sign-in states are set by hand; nothing answers on the
// stored endpoint and no mirror is asked.
class NetworkIndicatorTest : public Networking::Testing::ScreenFixture {
protected:
    // The order matters: the mirror list is emptied before the manager exists, the manager is
    // disabled before any frame can run it, and the settings are stored before the indicator is
    // made. The closing frame lets the indicator start, so each test changes the state under a
    // running widget.
    NetworkIndicatorTest() : ScreenFixture({}) {
        RegisterMenuTypes();
        MakePopups();
        LumioConnectionSettings::SetURIs({});
        manager = MakeManager();
        manager->SetEnabled(false);
        LumioAuth::ConnectionSettings().Value = Settings(refusing.port());
        indicator = MakeIndicator();
        Frame(0.02f);
    }
    // The URI list is static and outlives the fixture, so the empty list set in the constructor
    // must not stay behind for later tests.
    ~NetworkIndicatorTest() override { LumioConnectionSettings::ReloadURIs(); }

    // Advances time in frames of 0.1 s. Adding 0.1f repeatedly does not land exactly on the
    // target, and the 1e-4 margin keeps such an error from adding a frame: Wait(0.4f) runs at t =
    // 0, 0.1, 0.2 and 0.3, four frames.
    void Wait(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) {
            Frame(0.1f);
        }
    }

    // Initialised before the constructor body, which writes its port into the stored settings, and
    // kept for the whole test so that the endpoint goes on refusing.
    Engine::Testing::RefusingPort refusing;
    LumioManager* manager = nullptr;
    NetworkErrorIndicatorUI* indicator = nullptr;
};

TEST_F(NetworkIndicatorTest, ConnectingForMoreThanSevenSecondsShowsTheNetworkErrorOnce) {
    manager->Auth.State.UpdateValue(State::Connecting);
    // The two waits bracket the limit: at 6.8 s nothing may be open, and at 7.2 s the popup must
    // be.
    Wait(6.8f);
    EXPECT_FALSE(UIPopup::Main()->IsOpen());
    Wait(0.4f);
    UIPopup* popup = UIPopup::Main();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(Title(popup), "Network Error");
    EXPECT_THAT(Lines(popup), ElementsAre(NetworkErrorIndicatorUI::UnableToConnectKey));
    EXPECT_THAT(Buttons(popup), ElementsAre("Try again"));

    // A second trigger while it is up leaves the same popup.
    const auto spawned = popup->spawnedObjects;
    indicator->ShowUnableToConnectPopup();
    manager->Auth.OnUnableToFetchSettings.Invoke();
    // Comparing the spawned objects, not only the title, shows that the popup was left alone. One
    // rebuilt with the same text would hold different objects.
    EXPECT_EQ(popup->spawnedObjects, spawned);
}

TEST_F(NetworkIndicatorTest, ReachingConnectedInTimeShowsNothing) {
    manager->Auth.State.UpdateValue(State::Connecting);
    Wait(3.0f);
    manager->Auth.State.UpdateValue(State::Connected);
    // With the 3 s before it this makes 9 s since Connecting, past the limit. A countdown that
    // kept running after Connected would have opened the popup by now.
    Wait(6.0f);
    EXPECT_FALSE(UIPopup::Main()->IsOpen());
}

TEST_F(NetworkIndicatorTest, ConnectedClosesTheNetworkErrorButNoOtherPopup) {
    indicator->ShowUnableToConnectPopup();
    ASSERT_EQ(Title(UIPopup::Main()), "Network Error");
    manager->Auth.State.UpdateValue(State::Connected);
    EXPECT_FALSE(UIPopup::Main()->IsOpen());

    // The main popup is one shared object, now refilled with other content. Being open is
    // therefore not reason enough for the indicator to close it; it has to tell its own network
    // error from the rest.
    UIPopup::Main()->Clear().SetTitle("Select").AddText("Other").Open();
    manager->Auth.State.UpdateValue(State::Connected);
    EXPECT_TRUE(UIPopup::Main()->IsOpen());
    manager->Auth.State.UpdateValue(State::Authenticated);
    EXPECT_TRUE(UIPopup::Main()->IsOpen());
}

TEST_F(NetworkIndicatorTest, MaintenanceGivesWholeMinutesLeftAndWaitsForTryAgain) {
    struct Case {
        std::int64_t secondsLeft;
        const char* minutes;
    };
    // Whole minutes are cut off, not rounded: 150 s is 2.5 minutes and shows 2. Below one minute
    // the result would be 0, so 30 s and 59 s show 1. Each window began one second ago, which puts
    // the present inside it.
    for (const Case c : {Case{30, "1"}, Case{59, "1"}, Case{150, "2"}, Case{3600, "60"}}) {
        SCOPED_TRACE(c.secondsLeft);
        LumioAuth::ConnectionSettings().Value =
            Settings(refusing.port(), now - 1000, now + c.secondsLeft * 1000, "#Planned");
        // The reconnect loop is set going first. Otherwise the checks below that it is off would
        // pass without the popup having stopped anything.
        manager->Auth.AutoReconnect = true;
        manager->Auth.TryReconnect();
        ASSERT_TRUE(manager->Auth.IsReconnecting());

        indicator->ShowUnableToConnectPopup();
        UIPopup* popup = UIPopup::Main();
        ASSERT_TRUE(popup->IsOpen());
        EXPECT_EQ(Title(popup), "Maintenance Break");
        const auto lines = Lines(popup);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], "<size=48>The servers are down for maintenance.</size>");
        // The closing tag straight after the number makes the match exact, so a 20 could not pass
        // for a 2.
        EXPECT_THAT(lines[1], HasSubstr(std::string("<color=red>") + c.minutes + "</size>"));
        EXPECT_EQ(lines[2], "<size=48>#Planned</size>");
        EXPECT_THAT(Buttons(popup), ElementsAre("Try again"));
        EXPECT_FALSE(manager->Auth.AutoReconnect);
        EXPECT_FALSE(manager->Auth.IsReconnecting());
        // Emptied so that the lines read in the next case come from that case's own settings.
        popup->Clear();
    }
}

TEST_F(NetworkIndicatorTest, AWindowAlreadyOverIsANetworkErrorAndAReconnect) {
    // The window ended one millisecond ago. The maintenance parameter is present but no longer
    // applies, and unlike during a running window the reconnect loop is started and stays on.
    LumioAuth::ConnectionSettings().Value = Settings(refusing.port(), now - 60'000, now - 1);
    indicator->ShowUnableToConnectPopup();
    EXPECT_EQ(Title(UIPopup::Main()), "Network Error");
    EXPECT_TRUE(manager->Auth.IsReconnecting());
    EXPECT_TRUE(manager->Auth.AutoReconnect);
}

TEST_F(NetworkIndicatorTest, MinutesLeftAreTruncatedAndAtLeastOne) {
    struct Case {
        std::int64_t left;
        std::int64_t minutes;
    };
    // Both sides of each step are covered: 119,999 ms is still 1 and 120,000 ms is 2. An end that
    // is now or already past gives 1 as well, so neither zero nor a negative number is shown.
    for (const Case c : {Case{0, 1}, Case{59'999, 1}, Case{60'000, 1}, Case{119'999, 1}, Case{120'000, 2},
                         Case{-5'000, 1}}) {
        EXPECT_EQ(NetworkErrorIndicatorUI::MinutesLeft(now + c.left, now), c.minutes) << c.left;
    }
}

// Locks the buttons while the current ticket searches, on the matchmaker's events only.
class MatchmakingButtonsTest : public NetworkIndicatorTest {
protected:
    MatchmakingButtonsTest() {
        auto* object = Engine::GameObject::Create("Buttons");
        lock = object->AddComponent<DisableButtonsWhileMatchmaking>();
        for (const char* name : {"Play", "Heroes"}) {
            auto* button =
                Engine::GameObject::Create(name, object->transform())->AddComponent<UI::UIButton>();
            lock->buttons.emplace_back(button);
            buttons.push_back(button);
        }
        // Called by hand, as no scene is loaded here. It connects the lock to the matchmaker's
        // events, and the base constructor has already made the manager that owns them.
        lock->OnSceneStart();
    }

    // The two optionals separate three situations. An empty outer one means no match is assigned,
    // an empty inner one means a match without an endpoint, and a string is the match's endpoint,
    // which may itself be empty.
    static DisableButtonsWhileMatchmaking::Ticket Ticket(std::optional<std::optional<std::string>> endpoint) {
        DisableButtonsWhileMatchmaking::Ticket ticket;
        ticket.id = "ticket-1";
        if (endpoint) {
            ticket.assignedMatch.emplace();
            ticket.assignedMatch->endpoint = *endpoint;
        }
        return ticket;
    }

    std::vector<bool> Interactable() const {
        std::vector<bool> interactable;
        for (const auto* button : buttons) {
            interactable.push_back(button->Interactable());
        }
        return interactable;
    }

    DisableButtonsWhileMatchmaking* lock = nullptr;
    std::vector<UI::UIButton*> buttons;
};

TEST_F(MatchmakingButtonsTest, ASearchingTicketLocksTheButtons) {
    struct Case {
        const char* name;
        std::optional<DisableButtonsWhileMatchmaking::Ticket> ticket;
        bool locked;
    };
    // The order adds to the test: the last case follows three locked ones on the same buttons, so
    // it also shows that an event can unlock them again.
    const Case cases[] = {
        {"no ticket", std::nullopt, false},
        {"no match yet", Ticket(std::nullopt), true},
        {"match without endpoint", Ticket(std::optional<std::string>()), true},
        {"match with an empty endpoint", Ticket(std::string()), true},
        {"match with its endpoint", Ticket(std::string("127.0.0.1:7777")), false},
    };
    auto& matchmaker = manager->Client.Matchmaker;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        matchmaker.SetTicket(c.ticket);
        // The event carries a searching ticket in every case, whatever the matchmaker holds. The
        // buttons staying free for "no ticket" shows that the rule reads the stored ticket and not
        // the event's argument.
        matchmaker.OnMatchCreated.Invoke(Ticket(std::nullopt));
        EXPECT_THAT(Interactable(), ElementsAre(!c.locked, !c.locked));
        EXPECT_EQ(DisableButtonsWhileMatchmaking::IsMatchmaking(c.ticket), c.locked);
    }
}

TEST_F(MatchmakingButtonsTest, OnlyTheMatchmakersEventsApplyTheRule) {
    // The ticket is already searching at scene start: nothing changes until an event.
    lock->OnSceneDestroy();
    manager->Client.Matchmaker.SetTicket(Ticket(std::nullopt));
    lock->OnSceneStart();
    EXPECT_THAT(Interactable(), ElementsAre(true, true));
    manager->Client.Matchmaker.OnTicketAssigned.Invoke(Ticket(std::nullopt));
    EXPECT_THAT(Interactable(), ElementsAre(false, false));

    // Once disconnected, the lock neither reacts to events nor restores the buttons. They stay
    // locked although the ticket is gone.
    lock->OnSceneDestroy();
    manager->Client.Matchmaker.SetTicket(std::nullopt);
    manager->Client.Matchmaker.OnTicketUnassigned.Invoke(Ticket(std::nullopt));
    EXPECT_THAT(Interactable(), ElementsAre(false, false));
}

// The client against the stand-in backend in this process, its settings mirror naming that backend.
class NetworkStatusEndToEndTest : public Networking::Testing::EndToEndFixture {
protected:
    NetworkStatusEndToEndTest() {
        RegisterMenuTypes();
        MakePopups();
        // The backend already runs when this body is entered, so its port can be written into the
        // document. The port is fixed from here on, and a test that restarts the backend has to
        // reuse it.
        const std::string document =
            "{\"endpoints\":[\"127.0.0.1:" + std::to_string(backend->Port()) + "\"],\"parameters\":{}}";
        mirror = std::make_unique<Engine::Testing::LoopbackHttpServer>(
            std::map<std::string, Engine::Testing::LoopbackHttpServer::Response>{
                {"/lumio.json", {200, "OK", {}, document, false}}},
            Engine::Testing::LoopbackHttpServer::kHttps);
        LumioConnectionSettings::Mirrors mirrors;
        mirrors.uris = {mirror->Url("/lumio.json")};
        // The mirror answers over HTTPS with the loopback certificate, so that file is named as
        // the authority the client checks it against.
        mirrors.caFile = Engine::Testing::kLoopbackCertificateFile;
        LumioConnectionSettings::SetURIs(mirrors);
    }
    ~NetworkStatusEndToEndTest() override { LumioConnectionSettings::ReloadURIs(); }

    std::unique_ptr<Engine::Testing::LoopbackHttpServer> mirror;
};

TEST_F(NetworkStatusEndToEndTest, BackendLostAfterSignInShowsTheIndicatorAndNoPopup) {
    StoreEndpoint();
    LumioManager* manager = MakeSigningInManager("status-device");
    NetworkErrorIndicatorUI* indicator = MakeIndicator();
    ASSERT_TRUE(StepUntil([&] { return SignedIn(manager); }));
    // Visibility is read after 1.2 s of small frames instead of at once, which gives the widget
    // time to follow the sign-in state.
    StepFor(1.2f, 0.02f);
    EXPECT_FALSE(Shown(indicator));

    // Remembered before the stop, because the settings still name this port and the backend must
    // come back on it.
    const std::uint16_t port = backend->Port();
    StopBackend();
    ASSERT_TRUE(StepUntil([&] { return manager->Auth.IsReconnecting(); }));
    StepFor(1.2f, 0.02f);
    EXPECT_TRUE(Shown(indicator));
    EXPECT_FALSE(UIPopup::Main()->IsOpen()) << Title(UIPopup::Main());
    // Back up, the loop signs in again and the indicator goes.
    StartBackend(port);
    // Here the loop has to reach its next attempt by itself, so the steps are coarser, 0.1 s, and
    // the limit of ten seconds is given explicitly.
    ASSERT_TRUE(StepUntil([&] { return SignedIn(manager); }, 0.1f, std::chrono::seconds(10)));
    StepFor(1.2f, 0.02f);
    EXPECT_FALSE(Shown(indicator));
}

TEST_F(NetworkStatusEndToEndTest, StartedWhileTheBackendIsDownTryAgainReconnectsOnceItIsBack) {
    StoreEndpoint();
    const std::uint16_t port = backend->Port();
    // Only the backend goes down. The mirror still serves the settings, so the client learns the
    // endpoint and fails at connecting to it.
    StopBackend();
    LumioManager* manager = MakeSigningInManager("status-device");
    MakeIndicator();
    ASSERT_TRUE(StepUntil([] { return UIPopup::Main()->IsOpen(); }));
    EXPECT_EQ(Title(UIPopup::Main()), "Network Error");

    // The settings fetched and tried; the backend comes back well before the loop's own next attempt.
    ASSERT_TRUE(StepUntil([&] { return !manager->Auth.IsFetchingSettings(); }));
    StepFor(0.3f, 0.02f);
    StartBackend(port);
    StepFor(0.3f, 0.02f);
    // The backend is up again, yet the popup is still open and nobody is signed in. This rules out
    // that the loop got there first, so the sign-in below is due to the button.
    ASSERT_TRUE(UIPopup::Main()->IsOpen());
    EXPECT_FALSE(SignedIn(manager));
    ASSERT_TRUE(PressButton(UIPopup::Main(), "Try again"));
    const float pressedAt = Engine::Time::time();
    ASSERT_TRUE(StepUntil([&] { return SignedIn(manager); }));
    // Measured in engine time from the press. Less than one interval means the button started an
    // attempt of its own and did not wait for the loop's next one.
    EXPECT_LT(Engine::Time::time() - pressedAt, LumioAuth::ReconnectInterval);
    EXPECT_FALSE(UIPopup::Main()->IsOpen());
}

} // namespace
} // namespace Vorn::Game::Menu
