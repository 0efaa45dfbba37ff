// The analytics-service mirror and the crash reports: what reaches the outside services, under which names
// and parameters, on a scripted clock, and what the consent gate keeps back.

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/LocalData.h"
#include "lumio/schema/CurrencyMessages.h"
#include "menu/MenuManager.h"
#include "online/LumioAuth.h"
#include "online/RemoteActionsManager.h"
#include "online/tests/ManagerFixture.h"
#include "presentation/IMissionsManager.h"
#include "services/Analytics.h"
#include "services/CrashReports.h"
#include "telemetry/ads/AdImpression.h"
#include "telemetry/ads/PrivacyConsent.h"
#include "telemetry/analytics/AnalyticsServiceManager.h"
#include "telemetry/analytics/CrashReportManager.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Analytics {
namespace {

using Events = Game::GameEvents;
using Services::AnalyticsParameter;
using Token = Lumio::Shared::Models::Token;
using Value = std::variant<std::string, std::int64_t, double>;

// Turns parameters into one string that keeps their types visible: text is quoted, doubles end in
// "d" and integers stand bare. A store id of 9 gives "store_id=9;", while 2.5 gives "value='2.5';"
// as text and "value=2.500000d;" as a double. An empty list gives an empty string.
std::string Describe(const std::vector<AnalyticsParameter>& parameters) {
    std::string text;
    for (const AnalyticsParameter& parameter : parameters) {
        text += parameter.name + "=";
        std::visit(
            [&text](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // The branch is chosen at compile time for each alternative of the variant, as
                // std::to_string does not accept a string. The last branch is left with the 64-bit
                // integer.
                if constexpr (std::is_same_v<V, std::string>) {
                    text += "'" + v + "'";
                } else if constexpr (std::is_same_v<V, double>) {
                    text += std::to_string(v) + "d";
                } else {
                    text += std::to_string(v);
                }
            },
            parameter.value);
        text += ";";
    }
    return text;
}

// Answers as a signed-in account and runs its callbacks before returning, so a test using it needs
// no extra frames for the sign-in.
class SignedInFacebook final : public Services::FacebookSignIn {
public:
    void Init(Engine::Action<> onInitialized) override { onInitialized(); }
    bool IsInitialized() const override { return true; }
    void ActivateApp() override {}
    void LogInWithReadPermissions(const std::vector<std::string>&, Engine::Action<bool> done) override {
        done(true);
    }
    bool IsLoggedIn() const override { return true; }
    std::string AccessTokenText() const override { return "token"; }
    std::string UserId() const override { return "fb-1"; }
    void LogOut() override {}
};

class MirrorTest : public Networking::Testing::ManagerFixture {
protected:
    MirrorTest() {
        // The clock reads the member at each call, so wall time stands still unless a test changes
        // it. Frames move on by the seconds passed to Frame, apart from this clock.
        Engine::Time::SetUtcClock([this] { return now; });
        Networking::RemoteActionsManager::SetAnalytics(service);
        CrashReportManager::SetService(crashes);
        // Stored before the manager is made; this is the id the tests expect as the user id in
        // both outside services.
        Game::LocalData::SetPlayerID(std::string("player-1"));
        lumio = MakeManager();
    }
    // The engine shuts down first, with the recorders still in place. What follows undoes static
    // hooks that would outlive the fixture; the clock matters most, since its lambda holds this.
    ~MirrorTest() override {
        Engine::Application::Shutdown();
        Networking::RemoteActionsManager::SetAnalytics(nullptr);
        CrashReportManager::SetService(nullptr);
        Networking::LumioAuth::SetFacebook(nullptr);
        Gameplay::IMissionsManager::Install(nullptr);
        Engine::Time::SetUtcClock({});
    }

    /// The mirror on its own object, started, with consent as given.
    AnalyticsServiceManager* StartMirror(SDK::Consent consent = SDK::Consent::Obtained) {
        // Consent is stored before the component exists, so the mirror finds it on starting. The
        // frame then lets it start and send its dependency check; unless a test holds the check,
        // the answer is in when this returns.
        SDK::PrivacyConsent::SetStatus(consent);
        auto* object = Engine::GameObject::Create("Analytics");
        auto* manager = object->AddComponent<AnalyticsServiceManager>();
        Frame(0.02f);
        return manager;
    }

    /// Error lines naming the failed check and its status.
    std::size_t DependencyErrors(Services::DependencyStatus status) const {
        // A line counts once and must hold both the phrase and the status name, so other errors
        // logged by the backend manager do not disturb the count.
        std::size_t count = 0;
        for (const std::string& line : log.Messages(Engine::LogType::Error)) {
            count += line.find("analytics service dependencies") != std::string::npos &&
                             line.find(Services::ToString(status)) != std::string::npos
                         ? 1
                         : 0;
        }
        return count;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : service->events) {
            names.push_back(event.name);
        }
        return names;
    }

    // The name is followed by a space even when there are no parameters, which is why expected
    // strings such as "friend_added " end in one. An empty list gives "(none)", since back() needs
    // an element.
    std::string Last() const {
        return service->events.empty()
                   ? std::string("(none)")
                   : service->events.back().name + " " + Describe(service->events.back().parameters);
    }

    // In milliseconds, as the ticket test subtracts its waits from it directly.
    std::int64_t now = 1'800'000'000'000;
    std::shared_ptr<Services::RecordingAnalytics> service = std::make_shared<Services::RecordingAnalytics>();
    std::shared_ptr<Services::RecordingCrashReports> crashes =
        std::make_shared<Services::RecordingCrashReports>();
    Networking::LumioManager* lumio = nullptr;
};

TEST_F(MirrorTest, TheDependencyCheckDecidesWhetherAnythingIsEverMirrored) {
    const struct {
        Services::DependencyStatus status;
        bool mirrors;
    } cases[] = {{Services::DependencyStatus::Available, true},
                 {Services::DependencyStatus::UnavailableMissing, false},
                 {Services::DependencyStatus::UnavailableOther, false}};
    for (const auto& c : cases) {
        // Wiping the preferences clears the mark that the installed version was reported, so each
        // row behaves like a first start. It has to come before StartMirror, which stores the
        // consent answer again.
        Engine::PlayerPrefs::DeleteAll();
        service->events.clear();
        service->calls.clear();
        log.Clear();
        // Set before the mirror starts, because the check goes out during its start.
        service->dependencyStatus = c.status;
        AnalyticsServiceManager* manager = StartMirror();
        SharedUtility::Tools::SafeInvoke(Events::OnTutorialStarted);
        EXPECT_EQ(manager->Initialized(), c.mirrors) << Services::ToString(c.status);
        if (c.mirrors) {
            EXPECT_EQ(DependencyErrors(c.status), 0u);
            // The installed version is logged as the check succeeds, hence ahead of the event
            // raised by the test.
            EXPECT_EQ(Names(), (std::vector<std::string>{"app_version_installed", "tutorial_started"}));
            EXPECT_EQ(service->sessionTimeout, std::chrono::minutes(1));
            EXPECT_TRUE(AnalyticsServiceManager::InstallVersionReported.Value());
            EXPECT_FALSE(service->userProperties["install_version"].empty());
        } else {
            EXPECT_TRUE(service->events.empty()) << Last();
            EXPECT_FALSE(AnalyticsServiceManager::InstallVersionReported.Value());
            EXPECT_EQ(DependencyErrors(c.status), 1u);
        }
        // Otherwise this row's mirror would still be listening and log the next row's events too.
        Engine::Object::DestroyImmediate(manager->gameObject());
    }

    // Events raised while the check is still out are not mirrored; the installed version goes once.
    Engine::PlayerPrefs::DeleteAll();
    service->events.clear();
    service->dependencyStatus = Services::DependencyStatus::Available;
    // The recorder keeps its answer back until AnswerDependencyCheck. The event raised in between
    // is lost and not queued: the list below has the tutorial's finish but not its start.
    service->holdDependencyCheck = true;
    AnalyticsServiceManager* manager = StartMirror();
    SharedUtility::Tools::SafeInvoke(Events::OnTutorialStarted);
    EXPECT_TRUE(service->events.empty()) << Last();
    service->AnswerDependencyCheck();
    SharedUtility::Tools::SafeInvoke(Events::OnTutorialFinished);
    EXPECT_EQ(Names(), (std::vector<std::string>{"app_version_installed", "tutorial_finished"}));
    Engine::Object::DestroyImmediate(manager->gameObject());
    service->events.clear();
    service->holdDependencyCheck = false;
    // The preferences are kept this time, so the new mirror finds the version already reported and
    // starts without an event.
    manager = StartMirror();
    EXPECT_TRUE(service->events.empty()) << "the installed version is reported once: " << Last();
}

TEST_F(MirrorTest, EachEventGoesUnderItsNameWithItsParameters) {
    // The missions-left figure is read from this manager: three daily missions give 3 in the claim
    // row, while the untouched weekly container gives 0 in the reroll row. The manager stays owned
    // by this pointer; Install is given only the raw address.
    auto missions = std::make_unique<Gameplay::HeadlessMissionsManager>();
    missions->containers["daily_missions"].missions->resize(3);
    Gameplay::IMissionsManager::Install(missions.get());
    StartMirror();
    using Items = Events::Items;
    Items items(1);
    items[0].id = "c_gold";
    // Neither currency nor price is set here, so the purchase is logged as a free claim; the paid
    // one below has both and goes under another name.
    Lumio::Shared::Queries::PurchaseItemResponse free;
    free.latestPurchases.emplace(1);
    free.latestPurchases->back().storeId = 7;
    Lumio::Shared::Queries::PurchaseItemResponse paid;
    paid.latestPurchases.emplace(1);
    paid.latestPurchases->back().storeId = 9;
    paid.latestPurchases->back().currency = Lumio::Shared::Models::StoreCurrency::GE;
    paid.latestPurchases->back().price = 2.5f;

    Lumio::Shared::Models::TrophyRoad road;
    // The position in this list is what gets logged: "h_fox" is second, so its index is 1.
    road.items = {{10, "c_gold", 50}, {40, "h_fox", 1}, {80, "c_gold", 100}};
    Networking::Title::TrophyRoad().UpdateValue(road);

    // Several rows show input changing the event itself. The chest bonus token becomes part of the
    // name, and an empty chest id leaves item_id out. A spin costing 0 is logged as 'FREE'
    // although GE was passed. The battle pass flag picks the premium or the free name, and with no
    // items itemId is absent. Types are pinned as well: the hero level travels as the text '4',
    // the tutorial step as the integer 3.
    const struct {
        const char* name;
        std::function<void()> raise;
        std::string expected;
    } cases[] = {
        {"chest bonus by advert", [&] { Events::OnChestBonusClaimed.Invoke(Token::AD, "ch_1", items); },
         "chest_bonus_claimed_AD item_id='ch_1';"},
        {"chest bonus, no chest", [&] { Events::OnChestBonusClaimed.Invoke(Token::GE, "", items); },
         "chest_bonus_claimed_GE "},
        {"free spin", [] { Events::OnWheelspinPurchase.Invoke(Token::GE, 0); },
         "wheelspin_purchase token='FREE';value=0;"},
        {"paid spin", [] { Events::OnWheelspinPurchase.Invoke(Token::GE, 20); },
         "wheelspin_purchase token='GE';value=20;"},
        {"free store claim", [&] { Events::OnItemPurchased.Invoke(free); }, "free_item_claimed store_id=7;"},
        {"store purchase", [&] { Events::OnItemPurchased.Invoke(paid); },
         "item_purchased store_id=9;currency_name='GE';value='2.5';"},
        {"chest opened", [&] { Events::OnChestOpened.Invoke("ch_2", items); }, "chest_open id='ch_2';"},
        {"hero upgraded", [] { Events::OnHeroUpgraded.Invoke("h_panda", 4); },
         "hero_upgraded id='h_panda';level='4';"},
        {"hero unlocked", [] { Events::OnHeroUnlocked.Invoke("h_fox"); }, "hero_unlocked id='h_fox';"},
        {"tutorial step", [] { Events::OnTutorialStep.Invoke(3); }, "tutorial_step step=3;"},
        {"ftue step", [] { Events::OnFTUE_StepFinished.Invoke(2, "road"); },
         "ftue_step_finished index=2;id='road';"},
        {"practice", [] { Events::OnPracticeStarted.Invoke("h_panda"); }, "practice_start id='h_panda';"},
        {"premium pass", [&] { Events::OnBattlePassItemClaimed.Invoke(true, 5, items); },
         "premium_pass_item_claimed index=5;itemId='c_gold';"},
        {"free pass, nothing", [] { Events::OnBattlePassItemClaimed.Invoke(false, 2, {}); },
         "free_pass_item_claimed index=2;"},
        {"mission finished", [] { Events::OnMissionFinished.Invoke("daily_missions", "t1"); },
         "mission_finished container='daily_missions';trackerId='t1';"},
        {"mission claimed", [&] { Events::OnMissionRewardClaimed.Invoke("daily_missions", "t1", items); },
         "mission_reward_claimed container='daily_missions';trackerId='t1';container_missions_left=3;"},
        {"mission reroll", [] { Events::OnMissionReroll.Invoke("weekly_missions", "AD", "t2"); },
         "mission_reroll "
         "container='weekly_missions';currency='AD';trackerId='t2';container_missions_left=0;"},
        {"friend added", [] { Events::OnFriendAdded.Invoke("u2"); }, "friend_added "},
        {"invite declined", [] { Events::OnFriendInviteDeclined.Invoke("u2"); }, "friend_invite_declined "},
        {"name changed", [] { Events::OnDisplayNameChanged.Invoke(); }, "display_name_changed "},
        {"friend id request", [] { Events::OnFriendIdRequestSent.Invoke("u3"); }, "friend_id_request_sent "},
        {"invite accepted", [] { Events::OnFriendInviteAccepted.Invoke("u3"); }, "friend_invite_accepted "},
        {"friend removed", [] { Events::OnFriendRemoved.Invoke("u3"); }, "friend_removed "},
        {"group invite", [] { Events::OnGroupInviteShared.Invoke(); }, "group_invite_shared "},
        {"tutorial skipped", [] { Events::OnTutorialSkipped.Invoke(); }, "tutorial_skipped "},
        {"road item", [&] { Events::OnTrophyRoadItemClaimed.Invoke(road.items[1]); },
         "trophy_road_item_claimed index=1;itemId='h_fox';total_trophies=0;"},
        {"item not on the road",
         [&] {
             // An item that is not on the road is still logged, with -1 as its index.
             Events::OnTrophyRoadItemClaimed.Invoke({999, "h_none", 1});
         },
         "trophy_road_item_claimed index=-1;itemId='h_none';total_trophies=0;"},
        {"match started here", [] { Events::OnMatchStarted.Invoke(Gameplay::GameplayMode::Brawl); },
         "online_match_started id='Brawl';scene_name='" + Engine::SceneManager::GetActiveScene().name() +
             "';"},
    };
    for (const auto& c : cases) {
        service->events.clear();
        c.raise();
        // Exactly one event per raise, so a handler subscribed twice fails here; it also guards
        // Last() against showing an older event.
        ASSERT_EQ(service->events.size(), 1u) << c.name;
        EXPECT_EQ(Last(), c.expected) << c.name;
    }

    // A purchase response without a record has no store id to give.
    service->events.clear();
    Events::OnItemPurchased.Invoke(Lumio::Shared::Queries::PurchaseItemResponse{});
    EXPECT_TRUE(service->events.empty()) << Last();
}

TEST_F(MirrorTest, MatchCreationGivesTheWaitRoundedToOneDecimal) {
    StartMirror();
    // Ties go to the even tenth: 12'250 ms is 122.5 tenths and becomes 122, so 12.2, while 12'350
    // ms is 123.5 tenths and becomes 124, so 12.4. Rounding halves up would give 12.3 for the
    // first.
    const struct {
        std::int64_t waitedMs;
        float expected;
    } cases[] = {{12'340, 12.3f}, {12'250, 12.2f}, {12'350, 12.4f}, {0, 0.0f}};
    for (const auto& c : cases) {
        service->events.clear();
        Lumio::Shared::Queries::Ticket ticket;
        // The clock stands at now, so a ticket stamped this far back has waited exactly waitedMs
        // when the match is created.
        ticket.timestamp = now - c.waitedMs;
        lumio->Client.Matchmaker.OnMatchCreated.Invoke(ticket);
        ASSERT_EQ(service->events.size(), 1u);
        const auto& event = service->events[0];
        EXPECT_EQ(event.name, "match_created");
        ASSERT_EQ(event.parameters.size(), 1u);
        EXPECT_EQ(event.parameters[0].name, "time_elapsed");
        const double* seconds = std::get_if<double>(&event.parameters[0].value);
        ASSERT_NE(seconds, nullptr) << "a double";
        // Compared as floats because the expected value is one: 12.3f widened to double is not
        // equal to the double 12.3.
        EXPECT_FLOAT_EQ(static_cast<float>(*seconds), c.expected) << c.waitedMs;
    }
}

TEST_F(MirrorTest, ABurstOfDisconnectionsLogsOneEventFifteenSecondsAfterTheLast) {
    StartMirror();
    service->events.clear();
    const auto count = [&](const std::string& name) {
        return std::count_if(service->events.begin(), service->events.end(),
                             [&](const auto& event) { return event.name == name; });
    };
    // The half is added before the cut to a whole number, so a product landing just under 98 still
    // gives 98 frames for 9.8 s.
    const auto wait = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) {
            Frame(0.1f);
        }
    };
    // Disconnections fall at 0, 5 and 10 s, and the loop ends at 15 s. Each one restarts the
    // fifteen-second delay, so a single event is due at 25 s. Were the delay not restarted, the
    // first would be due at 15 s and the second at 20 s.
    for (int i = 0; i < 3; ++i) {
        Events::OnLumioDisconnected.Invoke();
        wait(5.0f);
    }
    EXPECT_EQ(count("lumio_disconnected"), 0);
    // Raised at 15 s, with a delay of its own that the pending disconnection neither shares nor
    // cancels.
    Events::OnLumioReconnected.Invoke();
    wait(9.8f); // 14.8 s after the third
    EXPECT_EQ(count("lumio_disconnected"), 0);
    // This moves the time from 24.8 s to 25.2 s, past the point where the disconnection is due.
    // The reconnection is 10.2 s old by then and must still be missing.
    wait(0.4f);
    EXPECT_EQ(count("lumio_disconnected"), 1);
    EXPECT_EQ(count("lumio_reconnected"), 0);
    // At 30.2 s the reconnection's own fifteen seconds are over, and the disconnection must not
    // have been logged a second time.
    wait(5.0f);
    EXPECT_EQ(count("lumio_disconnected"), 1);
    EXPECT_EQ(count("lumio_reconnected"), 1) << "its own id: not replaced by the disconnections";
}

TEST_F(MirrorTest, ScreenViewsNameTheSceneLeftAndTheSceneReached) {
    // The scenes have empty builders; just their names matter. "mainMENU2" is there to show that a
    // menu is recognised inside a longer name and whatever its letter case.
    for (const char* name : {"MainMenu", "Rooftop", "mainMENU2", "Arena"}) {
        Engine::SceneManager::AddToBuild(name, [](Engine::Scene) {});
    }
    AnalyticsServiceManager* manager = StartMirror();
    // Each load below would otherwise destroy the mirror and the backend manager along with the
    // scene being left.
    Engine::Object::DontDestroyOnLoad(manager->gameObject());
    Engine::Object::DontDestroyOnLoad(lumio->gameObject());
    // The class describes the scene left and the name the scene reached. Going from "Rooftop" to
    // "mainMENU2" gives 'Gameplay', and going on from there to "Arena" gives 'Menu', because
    // "mainMENU2" counts as a menu.
    const struct {
        const char* scene;
        std::string expected;
    } steps[] = {{"MainMenu", ""},
                 {"Rooftop", "screen_view screen_class='Menu';screen_name='Rooftop';"},
                 {"mainMENU2", "screen_view screen_class='Gameplay';screen_name='mainMENU2';"},
                 {"Arena", "screen_view screen_class='Menu';screen_name='Arena';"}};
    for (const auto& step : steps) {
        service->events.clear();
        Engine::SceneManager::LoadScene(step.scene);
        Frame(0.02f);
        Frame(0.02f);
        // The first load just sets a known scene to leave from; its own view depends on the scene
        // the fixture began in and is not checked.
        if (step.expected.empty()) {
            continue;
        }
        ASSERT_FALSE(service->events.empty()) << step.scene;
        EXPECT_EQ(service->events.front().name + " " + Describe(service->events.front().parameters),
                  step.expected);
    }
}

TEST_F(MirrorTest, SignInSetsTheUserAndLogsTheLoginAndTheMenuView) {
    const struct {
        bool facebook;
        std::vector<std::string> names;
    } cases[] = {{false, {"login", "screen_view"}}, {true, {"login", "account_attached", "screen_view"}}};
    for (const auto& c : cases) {
        // Chosen before the mirror starts. The null in the first row also removes a provider that
        // an earlier case might have left.
        Networking::LumioAuth::SetFacebook(c.facebook ? std::make_shared<SignedInFacebook>() : nullptr);
        AnalyticsServiceManager* manager = StartMirror();
        // Drops what the start itself recorded, such as the installed version in the first row.
        // Clearing the properties keeps one row's sign-up method from being counted in another.
        service->events.clear();
        service->userProperties.clear();
        Events::OnBackendAuthenticated.Invoke();
        // The comparison fixes the order too: the login comes first, the attached account only
        // with Facebook signed in, and the menu view last, where Last() reads it.
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(service->userId, "player-1");
        EXPECT_EQ(service->userProperties.count(Services::Analytics::UserPropertySignUpMethod),
                  c.facebook ? 1u : 0u);
        EXPECT_EQ(Last(), "screen_view screen_class='Menu';screen_name='" +
                              Engine::SceneManager::GetActiveScene().name() + "';");
        Engine::Object::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(MirrorTest, TheMenuBeingReadyIsLoggedWhetherItWasReadyBeforeOrBecomesSo) {
    for (const bool readyBefore : {true, false}) {
        // Set before the mirror exists, so that in the first pass it finds the menu ready on
        // starting.
        Game::Menu::MenuManager::IsReady().UpdateValue(readyBefore);
        service->events.clear();
        AnalyticsServiceManager* manager = StartMirror();
        Game::Menu::MenuManager::IsReady().UpdateValue(true);
        const auto names = Names();
        // If the menu was ready before, one event comes from the start and one from the update
        // below it, which notifies even though the value stays true. If it was not, only the
        // update logs.
        EXPECT_EQ(std::count(names.begin(), names.end(), "menu_scene_ready"), readyBefore ? 2 : 1);
        Engine::Object::DestroyImmediate(manager->gameObject());
        // The flag is static, so it is put back for other tests, after the mirror is destroyed.
        Game::Menu::MenuManager::IsReady().UpdateValue(false);
    }
}

TEST_F(MirrorTest, RewardedAdvertsReachTheirEngagementOnceAtTheThreshold) {
    StartMirror();
    // The count after the advert has to equal 10: 8 becomes 9 and is silent, 9 becomes 10 and
    // logs, 10 becomes 11 and is silent again. A test for 10 or more would also log in the last
    // two rows.
    const struct {
        std::int32_t stored;
        bool logs;
    } cases[] = {{0, false}, {8, false}, {9, true}, {10, false}, {42, false}};
    for (const auto& c : cases) {
        AnalyticsServiceManager::conversionEngagedWithRewardedAds.SetValue(c.stored);
        service->events.clear();
        Events::OnRewardedAdImpression.Invoke(AdImpression{});
        // Counting goes on past the threshold, whether or not the event was logged.
        EXPECT_EQ(AnalyticsServiceManager::conversionEngagedWithRewardedAds.Value(), c.stored + 1);
        if (c.logs) {
            EXPECT_EQ(Last(), "engaged_with_rewarded_ads value=10;");
        } else {
            EXPECT_TRUE(service->events.empty()) << c.stored << ": " << Last();
        }
    }
}

TEST_F(MirrorTest, TheMirrorFollowsTheConsentGate) {
    AnalyticsServiceManager* manager = StartMirror(SDK::Consent::Required);
    // The dependency check and the consent gate are separate: the mirror is ready here although
    // collection is off.
    ASSERT_TRUE(manager->Initialized());
    EXPECT_FALSE(service->collectionEnabled);
    Events::OnBackendAuthenticated.Invoke();
    Events::OnTutorialStarted.Invoke();
    Events::OnRewardedAdImpression.Invoke(AdImpression{});
    // Checked after three different raises, since signing in, plain events and counted adverts
    // each have effects of their own that the gate must hold back.
    EXPECT_TRUE(service->events.empty()) << Last();
    EXPECT_TRUE(service->userId.empty());
    EXPECT_FALSE(AnalyticsServiceManager::InstallVersionReported.Value()) << "set only when it goes";
    EXPECT_EQ(AnalyticsServiceManager::conversionEngagedWithRewardedAds.Value(), 0) << "dropped, not counted";

    // The earlier sign-in event was dropped, so the mirror has to learn the user from the client's
    // state when consent arrives. That is why the login is set before the answer changes.
    lumio->Client.Auth.SetIsLoggedIn(true);
    SDK::PrivacyConsent::SetStatus(SDK::Consent::Obtained);
    EXPECT_TRUE(service->collectionEnabled);
    EXPECT_EQ(service->userId, "player-1");
    // The installed version catches up because its mark was left unset. The login and the tutorial
    // start raised earlier are not replayed.
    EXPECT_EQ(Names(), (std::vector<std::string>{"app_version_installed"}));
    EXPECT_TRUE(AnalyticsServiceManager::InstallVersionReported.Value());
    Events::OnTutorialStarted.Invoke();
    EXPECT_EQ(Names().back(), "tutorial_started");

    // Withdrawal also erases what was set: the user id and the user properties must be empty, not
    // merely stop changing.
    SDK::PrivacyConsent::SetStatus(SDK::Consent::Rejected);
    EXPECT_FALSE(service->collectionEnabled);
    EXPECT_TRUE(service->userId.empty());
    EXPECT_TRUE(service->userProperties.empty());
    // Taken after the withdrawal, so the events logged with consent are not held against the
    // checks below.
    const std::size_t before = service->events.size();
    Events::OnTutorialFinished.Invoke();
    Events::OnLumioDisconnected.Invoke();
    // 170 frames of 0.1 s make 17 s, beyond the fifteen-second delay of a disconnection, so a
    // delayed event that escaped the gate would have been logged by now.
    for (int i = 0; i < 170; ++i) {
        Frame(0.1f);
    }
    EXPECT_EQ(service->events.size(), before) << Last();
    lumio->Client.Auth.SetIsLoggedIn(false);
}

// Reuses the mirror fixture for its recorders, player id and backend manager, but starts no
// mirror; the tests read the crash recorder instead.
class CrashReportTest : public MirrorTest {
protected:
    // No frame is run here, unlike in StartMirror, so what the tests see straight after this call
    // was done while the component was being added.
    CrashReportManager* StartReports(SDK::Consent consent) {
        SDK::PrivacyConsent::SetStatus(consent);
        return Engine::GameObject::Create("Crashes")->AddComponent<CrashReportManager>();
    }
};

TEST_F(CrashReportTest, ErrorsAndExceptionsArriveAsMessageLineBreakAndStackOthersNot) {
    StartReports(SDK::Consent::Obtained);
    // A null expectation means nothing may arrive. An assertion is left out even though it carries
    // a stack, and an empty stack still leaves the line break, as in "no stack\n".
    const struct {
        Engine::LogType type;
        const char* message;
        const char* stack;
        const char* expected;
    } cases[] = {{Engine::LogType::Warning, "careful", "", nullptr},
                 {Engine::LogType::Log, "hello", "", nullptr},
                 {Engine::LogType::Assert, "assert", "at A", nullptr},
                 {Engine::LogType::Error, "broken", "at B", "broken\nat B"},
                 {Engine::LogType::Exception, "thrown", "std::runtime_error", "thrown\nstd::runtime_error"},
                 {Engine::LogType::Error, "no stack", "", "no stack\n"}};
    for (const auto& c : cases) {
        crashes->exceptions.clear();
        // Goes through the engine's log, the way real errors reach the reports. Comparing the
        // whole list also shows that one line makes exactly one report.
        Engine::Debug::Write(c.type, c.message, c.stack);
        if (c.expected == nullptr) {
            EXPECT_TRUE(crashes->exceptions.empty()) << c.message;
        } else {
            EXPECT_EQ(crashes->exceptions, std::vector<std::string>{c.expected});
        }
    }
}

TEST_F(CrashReportTest, TheUserIdAndSceneKeyFollowSignInAndScenes) {
    Engine::SceneManager::AddToBuild("Rooftop", [](Engine::Scene) {});
    // Signed in before it exists: the id at once.
    lumio->Client.Auth.SetIsLoggedIn(true);
    CrashReportManager* reports = StartReports(SDK::Consent::NotRequired);
    // The full list is compared, so the start sends the id and no scene key; the key appears only
    // once a scene is loaded below.
    EXPECT_EQ(crashes->calls, std::vector<std::string>{"user id player-1"});
    Engine::Object::DestroyImmediate(reports->gameObject());
    // Signed out again, so that the next component starts without a user and has to wait for the
    // sign-in event.
    lumio->Client.Auth.SetIsLoggedIn(false);

    // Not yet signed in: the id at sign-in, and again at each later one.
    crashes->calls.clear();
    reports = StartReports(SDK::Consent::NotRequired);
    // Both must survive the load of "Rooftop", or no component would be left to set the scene key.
    Engine::Object::DontDestroyOnLoad(reports->gameObject());
    Engine::Object::DontDestroyOnLoad(lumio->gameObject());
    EXPECT_TRUE(crashes->calls.empty());
    Events::OnBackendAuthenticated.Invoke();
    // Changed between two sign-ins to show that the id is read afresh each time and not remembered
    // from the first.
    Game::LocalData::SetPlayerID(std::string("player-2"));
    Events::OnBackendAuthenticated.Invoke();
    Engine::SceneManager::LoadScene("Rooftop");
    Frame(0.02f);
    // The backend manager's own errors (no backend here) are reports too: left out.
    std::erase_if(crashes->calls, [](const std::string& call) { return call.starts_with("exception "); });
    EXPECT_EQ(crashes->calls,
              (std::vector<std::string>{"user id player-1", "user id player-2", "key scene=Rooftop"}));
}

TEST_F(CrashReportTest, NothingReachesTheReportsWhileConsentIsMissing) {
    // Three ways in are tried for each answer: being signed in before the component exists,
    // signing in afterwards, and an error in the log. The list of calls takes in ids, keys and
    // exceptions, so one empty check covers them.
    for (const SDK::Consent consent :
         {SDK::Consent::Unknown, SDK::Consent::Required, SDK::Consent::Rejected}) {
        crashes->calls.clear();
        lumio->Client.Auth.SetIsLoggedIn(true);
        CrashReportManager* reports = StartReports(consent);
        Events::OnBackendAuthenticated.Invoke();
        Engine::Debug::LogError("an error");
        EXPECT_TRUE(crashes->calls.empty()) << static_cast<int>(consent);
        Engine::Object::DestroyImmediate(reports->gameObject());
        // Undone in each pass, so the next component is again created after the login is set by
        // its own row.
        lumio->Client.Auth.SetIsLoggedIn(false);
    }

    // Consent given: the id goes; withdrawn: cleared at once and reports stop.
    lumio->Client.Auth.SetIsLoggedIn(true);
    StartReports(SDK::Consent::Required);
    // Leaves just what the two changes of consent bring about. The component stays alive to the
    // end, as it has to hear both.
    crashes->calls.clear();
    SDK::PrivacyConsent::SetStatus(SDK::Consent::Obtained);
    Engine::Debug::LogError("kept");
    SDK::PrivacyConsent::SetStatus(SDK::Consent::Rejected);
    Engine::Debug::LogError("dropped");
    const std::string scene = Engine::SceneManager::GetActiveScene().name();
    // Read in order: consent sends the id and the current scene, the first error arrives with an
    // empty stack after its line break, and withdrawal sends an empty id to clear the user. The
    // second error must be absent.
    EXPECT_EQ(crashes->calls, (std::vector<std::string>{"user id player-1", "key scene=" + scene,
                                                        "exception kept\n", "user id "}));
    lumio->Client.Auth.SetIsLoggedIn(false);
}

} // namespace
} // namespace Vorn::Analytics
