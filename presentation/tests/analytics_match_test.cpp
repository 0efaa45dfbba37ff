// The analytics line of a consenting player on one phone: signed in to the stand-in backend, a hosted match
// against bots and a hero upgrade reach the backend's event log in the order they happened; a match left
// paused and killed is reported at the next start as the exit point; a practice sends no match figures. The
// analytics service's journal holds the mirror of the same events under the service's names.

#include "backend/core/UserEventLog.h"
#include "bots/modes/BotBehaviourRegistration.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/MatchResultMessage.h"
#include "match/ModeManagerBase.h"
#include "match/modes/practice/PracticeModeManager.h"
#include "match/modes/practice/PracticeRoomManager.h"
#include "match/modes/practice/tests/PracticeTypes.h"
#include "menu/collection/CollectionRequests.h"
#include "menu/collection/HeroDescriptionUI.h"
#include "models/SharedCatalog.h"
#include "online/RemoteActionsManager.h"
#include "online/containers/Title.h"
#include "presentation/tests/LocalMatchFixture.h"
#include "services/Analytics.h"
#include "telemetry/ads/PrivacyConsent.h"
#include "telemetry/analytics/AnalyticsServiceManager.h"
#include "telemetry/analytics/AnalyticsTracker.h"
#include "telemetry/analytics/LumioAnalytics.h"
#include "telemetry/analytics/LumioAnalyticsEngineLog.h"
#include "ui/UILoadingWindow.h"
#include "ui/UISceneLoader.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Request = Analytics::LumioAnalytics::Request;

class AnalyticsMatchTest : public Testing::LocalMatchFixture {
protected:
    AnalyticsMatchTest() {
        backend->Host().Server().Messages().AddListener<Request>(
            [this](const std::int32_t&, const Request& request) { received.push_back(request); });
        SDK::PrivacyConsent::SetStatus(SDK::Consent::Obtained);
        StoreEndpoint();
        Networking::RemoteActionsManager::SetAnalytics(service);
    }
    ~AnalyticsMatchTest() override {
        Engine::Application::Shutdown();
        Analytics::AnalyticsTracker::ResetMatchFigures();
        Networking::RemoteActionsManager::SetAnalytics(nullptr);
    }

    /// The phone as the game starts it: the backend manager signed in, the analytics singletons beside it,
    /// both kept across the arena's load.
    Networking::LumioManager* StartClient(const std::string& deviceId) {
        Networking::LumioManager* lumio = MakeSigningInManager(deviceId);
        auto* analytics = Engine::GameObject::Create("Analytics");
        analytics->AddComponent<Analytics::LumioAnalytics>();
        analytics->AddComponent<Analytics::AnalyticsTracker>();
        analytics->AddComponent<Analytics::LumioAnalyticsEngineLog>();
        analytics->AddComponent<Analytics::AnalyticsServiceManager>();
        EXPECT_TRUE(StepUntil([&] { return SignedIn(lumio) && lumio->IsReady.Value; }));
        Engine::Object::DontDestroyOnLoad(lumio->gameObject());
        Engine::Object::DontDestroyOnLoad(analytics);
        return lumio;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Request& request : received) {
            names.push_back(request.name.value_or(""));
        }
        return names;
    }
    bool Arrived(const std::string& name) const {
        const auto names = Names();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    /// Frames until `name` has reached the backend, over its socket.
    bool Await(const std::string& name) {
        return WaitInRealTime([&] { return Arrived(name); });
    }
    const Request* Last(const std::string& name) const {
        for (auto it = received.rbegin(); it != received.rend(); ++it) {
            if (it->name == std::optional<std::string>(name)) {
                return &*it;
            }
        }
        return nullptr;
    }
    static Lumio::Utility::Json Parameter(const Request& request, const std::string& key) {
        if (!request.parameters) {
            return {};
        }
        const Lumio::Utility::JsonValue* found = request.parameters->Find(key);
        return found != nullptr ? found->Token() : Lumio::Utility::Json();
    }

    bool MatchActive() {
        return Play(
            [] {
                return ModeManagerBase::Inst() &&
                       ModeManagerBase::Inst()->GetMatchStatus() == Gameplay::MatchStatus::Active;
            },
            2000);
    }

    /// The service's own event names, in the order it got them.
    std::vector<std::string> Mirrored(const std::vector<std::string>& of) const {
        std::vector<std::string> names;
        for (const auto& event : service->events) {
            if (std::find(of.begin(), of.end(), event.name) != of.end()) {
                names.push_back(event.name);
            }
        }
        return names;
    }

    std::vector<Request> received;
    std::shared_ptr<Services::RecordingAnalytics> service = std::make_shared<Services::RecordingAnalytics>();
    int results = 0;
};

TEST_F(AnalyticsMatchTest, AHostedMatchAndAnUpgradeReachTheEventLogAfterTheDeviceInOrder) {
    Networking::LumioManager* lumio = StartClient("analytics-line-device");
    const std::string userId = lumio->Client.Auth.UserId();
    // The cards the first upgrade of the hero takes, then the mirror fetched again as the screens do.
    Administer(userId, [](Lumio::Admin::UserExport& user) {
        Lumio::Shared::Models::InventoryItem cards;
        cards.id = "card_panda";
        cards.count = 10;
        user.inventory->cards = {cards};
    });
    Game::Menu::CollectionRequests::RefetchInventory();
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(lumio->Inventory.Cards.Find("card_panda")); }));

    Testing::StartLocalMatch();
    ASSERT_TRUE(Play([&] { return Arrived("match_finished"); }, 9000)) << Dump();

    ASSERT_TRUE(Game::Menu::CollectionRequests::Upgrade(
        "h_panda", [](const Lumio::Shared::Queries::UpgradeHeroResponse& response) {
            Game::Menu::HeroDescriptionUI::OnUpgraded("h_panda", 10, response);
        }));
    ASSERT_TRUE(Await("hero_upgraded")) << Dump();
    Play([] { return false; }, 10);

    std::vector<std::string> logged;
    for (const auto& event : Lumio::Backend::UserEventLog(backend->Host().Db()).OfUser(userId)) {
        const std::string name = event.name.value_or("");
        if (name == "device_info" || name == "match_finished" || name == "hero_upgraded") {
            logged.push_back(name);
        }
    }
    EXPECT_EQ(logged, (std::vector<std::string>{"device_info", "match_finished", "hero_upgraded"}));
    EXPECT_EQ(Mirrored({"login", "match_started", "match_finished", "hero_upgraded"}),
              (std::vector<std::string>{"login", "match_started", "match_finished", "hero_upgraded"}))
        << "the service's mirror of the sign-in, the match and the upgrade";
    const Request* upgraded = Last("hero_upgraded");
    ASSERT_NE(upgraded, nullptr);
    EXPECT_EQ(Parameter(*upgraded, "Hero Id"), "h_panda");
    EXPECT_EQ(Parameter(*upgraded, "Level"), 2) << "level 0 became 1, sent as the level the player sees";
}

// The match is under way when the phone pauses and the process dies; nothing but the store file survives.
TEST_F(AnalyticsMatchTest, AMatchPausedAndKilledIsTheExitPointOfTheNextStart) {
    StartClient("analytics-killed-device");
    Testing::StartLocalMatch();
    ASSERT_TRUE(MatchActive()) << Dump();
    Play([] { return false; }, 40);
    Engine::Application::SetPaused(true);
    const std::string written = Engine::PlayerPrefs::GetString("last_game_state");
    ASSERT_EQ(nlohmann::json::parse(written, nullptr, false).value("gameplayState", -1), 4)
        << "InProgress: " << written;

    // Killed: every object goes without a quit, the process-wide caches with it, and what was only in
    // memory is lost.
    const std::string dataFolder = Engine::Application::persistentDataPath();
    Engine::Application::Shutdown();
    Engine::Application::SetPersistentDataPath(dataFolder);
    Networking::ResetMatchHandoffSeams();
    Networking::Title::Destroy();
    Lumio::Shared::Models::SharedCatalog::Reset();
    Game::LocalData::ResetCache();
    Engine::PlayerPrefs::Reload();
    Engine::Application::SetPaused(false);
    received.clear();

    StartClient("analytics-killed-device");
    ASSERT_TRUE(Await("last_session_exit_point")) << Dump();
    const Request* exit = Last("last_session_exit_point");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(Parameter(*exit, "Gameplay State"), "InProgress");
    EXPECT_EQ(Parameter(*exit, "Scene"), "Rooftop");
    EXPECT_FALSE(Arrived("device_info")) << "once per installation, and it went at the first start";
}

TEST_F(AnalyticsMatchTest, APracticeSendsNoMatchFigures) {
    Testing::RegisterPracticeTestTypes();
    InstallBotBehaviours();
    Engine::SceneFiles::AddScene("PracticeRoom", "assets/Scenes/PracticeRoom.json");
    StartClient("analytics-practice-device");
    ASSERT_TRUE(Await("device_info")) << "events flow for this player";
    for (auto* keeper : {Engine::GameObject::Create("Loader"), Engine::GameObject::Create("Window")}) {
        Engine::Object::DontDestroyOnLoad(keeper);
    }
    Engine::GameObject::Find("Loader")->AddComponent<UI::UISceneLoader>();
    Engine::GameObject::Find("Window")->AddComponent<UI::UILoadingWindow>();
    Game::GameEvents::OnMatchResultReceived.Add([this](const MatchResultMessage&) { ++results; });

    PracticeRoomManager::SelectedHeroId = "h_panda";
    PracticeRoomManager::LoadScene([] {});
    ASSERT_TRUE(Play(
        [] {
            auto* mode = dynamic_cast<PracticeModeManager*>(ModeManagerBase::Inst());
            return mode != nullptr && mode->GetMatchStatus() == MatchStatus::Active && Human() != nullptr;
        },
        3000))
        << Dump();
    ModeManagerBase::Inst()->FinishMatch();
    Play([] { return false; }, 60);
    // Whether or not the room announces a result of its own, one raised while it runs sends nothing.
    SharedUtility::Tools::SafeInvoke(Game::GameEvents::OnMatchResultReceived, MatchResultMessage{});
    Play([] { return false; }, 60);
    EXPECT_GE(results, 1);
    EXPECT_FALSE(Arrived("match_finished"));
}

} // namespace
} // namespace Vorn::Gameplay
