/*
 * Passes game events on to the installed analytics service as named events and user properties.
 * Start asks the service to check its dependencies, and a good answer leads to Initialize, which
 * applies consent, reports the install version and subscribes the handlers. The handlers send
 * through Mirror, which drops an event unless the component is initialised and the consent gate is
 * open. Some handlers also raise stored counters and report when a threshold from the title data
 * is met. OnDestroy takes back the subscriptions and the delayed connection reports, as both are
 * bound to this object.
 */
#include "telemetry/analytics/AnalyticsServiceManager.h"

#include "engine/core/DeviceInfo.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/storage/LocalData.h"
#include "foundation/tools/FloatText.h"
#include "foundation/tools/ToolsNumbers.h"
#include "lumio/schema/CurrencyMessages.h"
#include "match/MatchResultMessage.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "menu/MenuManager.h"
#include "missions/tutorial/TutorialManager.h"
#include "models/EnumNames.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkObject.h"
#include "online/LumioAuth.h"
#include "online/LumioManager.h"
#include "online/RemoteActionsManager.h"
#include "online/containers/Title.h"
#include "presentation/IMissionsManager.h"
#include "telemetry/ads/ConsentGate.h"
#include "telemetry/ads/PrivacyConsent.h"
#include "telemetry/analytics/AnalyticsServiceConsent.h"
#include "telemetry/analytics/AnalyticsTracker.h"
#include "telemetry/analytics/GameState.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <utility>

namespace Vorn::Analytics {
namespace {

using Events = Game::GameEvents;
using TicketListener = Lumio::Messaging::Listener<void(const Lumio::Shared::Queries::Ticket&)>;

constexpr const char* Facebook = "facebook";
// Set in ReportInstallVersion and overwritten in ApplyConsent when the gate closes, so both must
// use the same name.
constexpr const char* InstallVersionProperty = "install_version";
constexpr std::chrono::minutes SessionTimeout{1};
// Below this a store price counts as free.
constexpr float FreePrice = 0.0001f;

// Looked up at each use and may be null; the callers here check before using it.
Services::Analytics* Service() {
    return Networking::RemoteActionsManager::Analytics();
}

std::string ActiveSceneName() {
    return Engine::SceneManager::GetActiveScene().name();
}

// Takes the name by value so it can be lowercased in place: "MainMenu" becomes "mainmenu" and
// matches. The characters pass through unsigned char because std::tolower is undefined for
// negative values.
bool ContainsMenu(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("menu") != std::string::npos;
}

bool FacebookSignedIn() {
    Services::FacebookSignIn* facebook = Networking::LumioAuth::Facebook();
    return facebook != nullptr && facebook->IsLoggedIn();
}

bool SignedIn() {
    Networking::LumioManager* lumio = Networking::LumioManager::Inst();
    return lumio != nullptr && lumio->Client.Auth.IsLoggedIn();
}

// Returns the first spawned record controlled on this device, or null when there is none.
Gameplay::PlayerData* LocalRecord() {
    for (Gameplay::PlayerData* record : Networking::NetworkObject<Gameplay::PlayerData>::Spawned) {
        if (record->IsControlledLocally()) {
            return record;
        }
    }
    return nullptr;
}

// One shared id is enough: a last match with a and b and a friend list of b and c gives true.
// Missing user data or an empty last match gives false, so the friends counter stays as it is.
bool PlayedWithFriend() {
    Networking::LumioManager* lumio = Networking::LumioManager::Inst();
    if (lumio == nullptr || !lumio->User.Data.Value) {
        return false;
    }
    const std::vector<std::string>& friends = lumio->User.Data.Value->friends;
    return std::any_of(AnalyticsTracker::LastMatchUserIds.begin(), AnalyticsTracker::LastMatchUserIds.end(),
                       [&](const std::string& id) {
                           return std::find(friends.begin(), friends.end(), id) != friends.end();
                       });
}

// Gives 0 when there is no missions manager, no such container or no mission list, as well as for
// an empty list, so a reported 0 does not tell these apart.
std::int64_t MissionsLeft(const std::string& container) {
    const Gameplay::IMissionsManager* missions = Gameplay::IMissionsManager::Installed();
    if (missions == nullptr) {
        return 0;
    }
    const auto& containers = missions->Containers();
    const auto found = containers.find(container);
    if (found == containers.end() || !found->second.missions) {
        return 0;
    }
    return static_cast<std::int64_t>(found->second.missions->size());
}

/// Adds one to the counter; true when the new count is the threshold.
bool CountUp(const SharedUtility::PersistentInt& counter, std::int32_t threshold, std::int32_t& count) {
    // The count is stored on each call, whether or not the threshold is met. The test is for
    // equality, so a threshold of 5 is reported at the fifth call and not at the sixth; a
    // threshold lowered to 5 when the count is already 7 is not met by counting on.
    count = counter.Value() + 1;
    counter.SetValue(count);
    return count == threshold;
}

// Read from the title data at each call, so thresholds follow the settings currently held there.
const Lumio::Shared::Models::AnalyticsSettings& Settings() {
    return Networking::Title::Settings::Analytics().Value;
}

} // namespace

void AnalyticsServiceManager::Start() {
    Services::Analytics* service = Service();
    if (service == nullptr) {
        Engine::Debug::LogWarning("AnalyticsServiceManager: no analytics service is installed");
        return;
    }
    // Set before the request, so the flag already holds if the answer arrives within the call.
    checkRequested_ = true;
    // The answer may come after this component has been destroyed. The callback therefore keeps a
    // Ref and does nothing when Get returns null, instead of using a raw pointer.
    Engine::Ref<AnalyticsServiceManager> self(this);
    service->CheckAndFixDependencies([self](Services::DependencyStatus status) {
        if (AnalyticsServiceManager* manager = self.Get()) {
            manager->OnDependenciesChecked(status);
        }
    });
}

void AnalyticsServiceManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    // Returns at once when nothing was subscribed, for instance after a failed dependency check.
    Subscribe(false);
    // A report still waiting would call a method on a destroyed object, so both are removed by id.
    // TaskMaster is asked for only if it still exists, as it may be gone first at the end of the
    // run.
    if (SharedUtility::TaskMaster::HasInstance()) {
        SharedUtility::TaskMaster::Inst()->Actions.Remove(DisconnectedTaskId);
        SharedUtility::TaskMaster::Inst()->Actions.Remove(ReconnectedTaskId);
    }
}

void AnalyticsServiceManager::OnDependenciesChecked(Services::DependencyStatus status) {
    // Any other status leaves the component uninitialised: no handlers are subscribed, and Mirror
    // drops whatever it is given.
    if (status != Services::DependencyStatus::Available) {
        Engine::Debug::LogError(std::string("Could not resolve all analytics service dependencies: ") +
                                Services::ToString(status));
        return;
    }
    Initialize();
}

void AnalyticsServiceManager::Initialize() {
    // A second good answer must not repeat the setup.
    if (initialized_) {
        return;
    }
    initialized_ = true;
    Services::Analytics* service = Service();
    if (service == nullptr) {
        return;
    }
    // Collection follows the consent gate rather than being switched on for everyone.
    AnalyticsServiceConsent::Apply();
    service->SetSessionTimeoutDuration(SessionTimeout);
    // Comes after consent has been applied, so collection is already switched on when the event
    // goes out.
    ReportInstallVersion();
    // Taken before subscribing, because the first scene change needs the name of the scene being
    // left.
    activeSceneName_ = ActiveSceneName();
    Subscribe(true);
}

// Called at start and again on each consent change. The gate and the flag together let one report
// through, at the first call that finds consent given.
void AnalyticsServiceManager::ReportInstallVersion() {
    Services::Analytics* service = Service();
    // The flag is set only when the report goes, so a player who consents later is still counted.
    if (service == nullptr || InstallVersionReported.Value() || !SDK::ConsentGate::Allowed()) {
        return;
    }
    InstallVersionReported.SetValue(true);
    const std::string version = Engine::DeviceInfo::Current().applicationVersion;
    service->SetUserProperty(InstallVersionProperty, version);
    service->LogEvent("app_version_installed", {{"value", version}});
}

void AnalyticsServiceManager::ApplyConsent() {
    Services::Analytics* service = Service();
    if (service == nullptr) {
        return;
    }
    AnalyticsServiceConsent::Apply();
    // Apply above has already switched collection off. The user id and the two properties this
    // class sets are replaced too, so the earlier values do not stay behind with the service.
    if (!SDK::ConsentGate::Allowed()) {
        service->SetUserId("");
        service->SetUserProperty(Services::Analytics::UserPropertySignUpMethod, "");
        service->SetUserProperty(InstallVersionProperty, "");
        return;
    }
    // A sign-in that took place while the gate was closed skipped these values in
    // OnBackendAuthenticated, so they are filled in when consent arrives later.
    if (SignedIn()) {
        service->SetUserId(Game::LocalData::PlayerID());
        if (FacebookSignedIn()) {
            service->SetUserProperty(Services::Analytics::UserPropertySignUpMethod, Facebook);
        }
    }
    ReportInstallVersion();
}

// The handlers' way to the service. The gate is read for every event, so a withdrawal counts from
// the next one on. Events refused here are dropped and not kept for later; ReportInstallVersion
// logs directly, after a check of its own.
void AnalyticsServiceManager::Mirror(const std::string& name, const Parameters& parameters) {
    if (!initialized_ || !SDK::ConsentGate::Allowed()) {
        return;
    }
    if (Services::Analytics* service = Service()) {
        service->LogEvent(name, parameters);
    }
}

void AnalyticsServiceManager::LogScreenView(const std::string& screenClass, const std::string& screenName) {
    Mirror(Services::Analytics::EventScreenView, {{Services::Analytics::ParameterScreenClass, screenClass},
                                                  {Services::Analytics::ParameterScreenName, screenName}});
}

void AnalyticsServiceManager::Subscribe(bool add) {
    // Keeps adding and removing in pairs. Adding twice would run each handler twice per event, and
    // a removal without an earlier add has nothing to undo.
    if (add == subscribed_) {
        return;
    }
    subscribed_ = add;
    using This = AnalyticsServiceManager;
    // One list serves both directions, so an event added through it is also removed. It relies on
    // Bind giving an equal handler for the same method and object, since the handler passed to
    // Remove is built anew.
    const auto hook = [add](auto& event, auto handler) {
        if (add) {
            event.Add(handler);
        } else {
            event.Remove(handler);
        }
    };
    const auto created = TicketListener::Bind<&This::OnMatchCreated>(this);
    Networking::LumioManager* lumio = Networking::LumioManager::Inst();
    // The matchmaker belongs to the backend manager, which may be missing when subscribing. The
    // separate flag remembers whether the handler was really added, so the removal is tried only
    // in that case.
    if (add && lumio != nullptr) {
        lumio->Client.Matchmaker.OnMatchCreated.Add(created);
        matchmakerSubscribed_ = true;
    } else if (!add && matchmakerSubscribed_) {
        // The backend manager may already be gone at the end of the run.
        if (lumio != nullptr) {
            lumio->Client.Matchmaker.OnMatchCreated.Remove(created);
        }
        matchmakerSubscribed_ = false;
    }
    hook(Engine::SceneManager::activeSceneChanged(),
         Engine::Action<Engine::Scene, Engine::Scene>::Bind<&This::OnActiveSceneChanged>(this));
    hook(SDK::PrivacyConsent::OnChanged(), Engine::Action<SDK::Consent>::Bind<&This::OnConsentChanged>(this));
    hook(Events::OnBackendAuthenticated, Engine::Action<>::Bind<&This::OnBackendAuthenticated>(this));
    hook(Events::OnMatchStarted, Engine::Action<Gameplay::GameplayMode>::Bind<&This::OnMatchStarted>(this));
    hook(Events::OnFriendInviteShared, Engine::Action<>::Bind<&This::OnFriendInviteShared>(this));
    hook(Events::OnGroupInviteShared, Engine::Action<>::Bind<&This::OnGroupInviteShared>(this));
    hook(Events::OnRewardedAdImpression,
         Engine::Action<const AdImpression&>::Bind<&This::OnRewardedAdImpression>(this));
    hook(Events::OnChestBonusClaimed,
         Engine::Action<Token, std::string, Items>::Bind<&This::OnChestBonusClaimed>(this));
    hook(Events::OnChestOpened, Engine::Action<std::string, Items>::Bind<&This::OnChestOpened>(this));
    hook(Events::OnWheelspinPurchase,
         Engine::Action<Token, std::int32_t>::Bind<&This::OnWheelspinPurchase>(this));
    hook(Events::OnMatchResultReceived,
         Engine::Action<const Gameplay::MatchResultMessage&>::Bind<&This::OnMatchResultReceived>(this));
    hook(Events::OnItemPurchased,
         Engine::Action<const Lumio::Shared::Queries::PurchaseItemResponse&>::Bind<&This::OnItemPurchased>(
             this));
    hook(Events::OnFriendIdRequestSent,
         Engine::Action<std::string>::Bind<&This::OnFriendIdRequestSent>(this));
    hook(Events::OnFriendInviteAccepted,
         Engine::Action<std::string>::Bind<&This::OnFriendInviteAccepted>(this));
    hook(Events::OnFriendInviteDeclined,
         Engine::Action<std::string>::Bind<&This::OnFriendInviteDeclined>(this));
    hook(Events::OnFriendAdded, Engine::Action<std::string>::Bind<&This::OnFriendAdded>(this));
    hook(Events::OnFriendRemoved, Engine::Action<std::string>::Bind<&This::OnFriendRemoved>(this));
    hook(Events::OnHeroUnlocked, Engine::Action<std::string>::Bind<&This::OnHeroUnlocked>(this));
    hook(Events::OnHeroUpgraded,
         Engine::Action<std::string, std::int32_t>::Bind<&This::OnHeroUpgraded>(this));
    hook(Events::OnDisplayNameChanged, Engine::Action<>::Bind<&This::OnDisplayNameChanged>(this));
    hook(Events::OnTutorialStarted, Engine::Action<>::Bind<&This::OnTutorialStarted>(this));
    hook(Events::OnTutorialStep, Engine::Action<std::int32_t>::Bind<&This::OnTutorialStep>(this));
    hook(Events::OnTutorialSkipped, Engine::Action<>::Bind<&This::OnTutorialSkipped>(this));
    hook(Events::OnTutorialFinished, Engine::Action<>::Bind<&This::OnTutorialFinished>(this));
    hook(Events::OnFTUE_StepFinished,
         Engine::Action<std::int32_t, std::string>::Bind<&This::OnFtueStepFinished>(this));
    hook(Events::OnPracticeStarted, Engine::Action<std::string>::Bind<&This::OnPracticeStarted>(this));
    hook(Events::OnBattlePassItemClaimed,
         Engine::Action<bool, std::int32_t, Items>::Bind<&This::OnBattlePassItemClaimed>(this));
    hook(Events::OnTrophyRoadItemClaimed,
         Engine::Action<Events::TrophyRoadRewardItem>::Bind<&This::OnTrophyRoadItemClaimed>(this));
    hook(Events::OnLumioDisconnected, Engine::Action<>::Bind<&This::OnLumioDisconnected>(this));
    hook(Events::OnLumioReconnected, Engine::Action<>::Bind<&This::OnLumioReconnected>(this));
    hook(Events::OnMissionFinished,
         Engine::Action<std::string, std::string>::Bind<&This::OnMissionFinished>(this));
    hook(Events::OnMissionRewardClaimed,
         Engine::Action<std::string, std::string, Items>::Bind<&This::OnMissionRewardClaimed>(this));
    hook(Events::OnMissionReroll,
         Engine::Action<std::string, std::string, std::string>::Bind<&This::OnMissionReroll>(this));
    // Handled apart from the hook because AddListener takes a second argument and the method names
    // differ.
    const auto ready = Engine::Action<const bool&>::Bind<&This::OnMenuReady>(this);
    if (add) {
        Game::Menu::MenuManager::IsReady().AddListener(ready, Networking::ShouldRaise::IfNonDefaultValue);
    } else {
        Game::Menu::MenuManager::IsReady().RemoveListener(ready);
    }
}

void AnalyticsServiceManager::OnConsentChanged(SDK::Consent) {
    ApplyConsent();
}

// The stamps are in milliseconds, and dividing by 1000.0 keeps the fraction: a difference of 12340
// gives 12.34 s, which is then rounded for the report.
void AnalyticsServiceManager::OnMatchCreated(const Lumio::Shared::Queries::Ticket& ticket) {
    // The phone's own clock, as the ticket's stamp is the phone's view of when the wait began.
    const double seconds =
        static_cast<double>(Engine::Time::UtcNowMilliseconds() - ticket.timestamp) / 1000.0;
    Mirror(
        "match_created",
        {{"time_elapsed", static_cast<double>(SharedUtility::Tools::Round(static_cast<float>(seconds), 1))}});
}

void AnalyticsServiceManager::OnActiveSceneChanged(Engine::Scene, Engine::Scene next) {
    // The scene left is unloaded by now and has lost its name: the one kept from its own change is used.
    const std::string previous = std::exchange(activeSceneName_, next.name());
    // The class comes from the scene left and the name from the scene entered, as the exchange has
    // already stored the new name. Going from "MainMenu" to "Arena" logs the class "Menu" with the
    // name "Arena".
    LogScreenView(ContainsMenu(previous) ? "Menu" : "Gameplay", activeSceneName_);
}

void AnalyticsServiceManager::OnMenuReady(const bool& ready) {
    // The value also changes back to false, and that is not reported.
    if (ready) {
        Mirror("menu_scene_ready");
    }
}

void AnalyticsServiceManager::OnBackendAuthenticated() {
    Mirror(Services::Analytics::EventLogin);
    Services::Analytics* service = Service();
    // Mirror checks the gate for itself, but the user id and the property go straight to the
    // service and need this check.
    if (service == nullptr || !SDK::ConsentGate::Allowed()) {
        return;
    }
    service->SetUserId(Game::LocalData::PlayerID());
    if (FacebookSignedIn()) {
        service->SetUserProperty(Services::Analytics::UserPropertySignUpMethod, Facebook);
        Mirror("account_attached", {{"value", std::string(Facebook)}});
    }
    LogScreenView("Menu", ActiveSceneName());
}

void AnalyticsServiceManager::OnMatchStarted(Gameplay::GameplayMode mode) {
    // An active server in this process marks a local match. OnMatchResultReceived uses the same
    // test for "Offline" and "Online", so the two events agree.
    Mirror(Netcode::NetworkServer::active() ? "match_started" : "online_match_started",
           {{"id", ModeName(mode)}, {"scene_name", ActiveSceneName()}});
}

void AnalyticsServiceManager::OnFriendInviteShared() {
    Mirror("friend_invite_shared");
}

void AnalyticsServiceManager::OnGroupInviteShared() {
    Mirror("group_invite_shared");
}

void AnalyticsServiceManager::OnRewardedAdImpression(const AdImpression&) {
    // Repeats the test in Mirror because CountUp writes the counter first. Without it, impressions
    // would be counted before consent, and the threshold could be met by an event that is then
    // dropped and not sent again.
    if (!initialized_ || !SDK::ConsentGate::Allowed()) {
        return;
    }
    // A failure while reading the settings or the counter is logged here and does not reach the
    // code that raised the ad event.
    try {
        std::int32_t count = 0;
        if (CountUp(conversionEngagedWithRewardedAds, Settings().engagedWithRewardedAds, count)) {
            Mirror("engaged_with_rewarded_ads", {{"value", std::int64_t{count}}});
        }
    } catch (const std::exception& exception) {
        Engine::Debug::LogException(exception);
    }
}

void AnalyticsServiceManager::OnChestBonusClaimed(Token token, std::string chestId, Items) {
    // The token is part of the event name, so each token gives an event of its own. The chest id
    // is added only when there is one.
    const std::string name = "chest_bonus_claimed_" + std::string(Lumio::Utility::NameOf(token));
    if (chestId.empty()) {
        Mirror(name);
    } else {
        Mirror(name, {{"item_id", chestId}});
    }
}

void AnalyticsServiceManager::OnChestOpened(std::string chestId, Items) {
    Mirror("chest_open", {{"id", chestId}});
}

void AnalyticsServiceManager::OnWheelspinPurchase(Token token, std::int32_t price) {
    // A price below 1 is reported as "FREE" whatever token came with it, while the price itself is
    // still sent as the value.
    const std::string tokenName =
        price < 1 ? std::string("FREE") : std::string(Lumio::Utility::NameOf(token));
    Mirror("wheelspin_purchase", {{"token", tokenName}, {"value", std::int64_t{price}}});
}

// Does not check consent before counting; the caller must have done so, as both counters are
// stored.
void AnalyticsServiceManager::CountMatchForEngagement() {
    const Lumio::Shared::Models::AnalyticsSettings& settings = Settings();
    std::int32_t count = 0;
    if (CountUp(conversionEngagedWithGameplay, settings.engagedWithGameplay, count)) {
        Mirror("engaged_with_gameplay", {{"value", std::int64_t{count}}});
    }
    // The order matters: CountUp runs only if a friend took part, so other matches leave the
    // friends counter alone. It also overwrites count, which is why the first event is sent before
    // this point.
    if (PlayedWithFriend() &&
        CountUp(conversionEngagedMatchesWithFriends, settings.engagedMatchesWithFriends, count)) {
        Mirror("engaged_matches_with_friends", {{"value", std::int64_t{count}}});
    }
}

void AnalyticsServiceManager::OnMatchResultReceived(const Gameplay::MatchResultMessage& message) {
    Gameplay::ModeManagerBase* manager = Gameplay::ModeManagerBase::Inst();
    // Tutorial and practice matches leave here, before any counter is raised, so they count
    // neither as finished matches nor towards engagement.
    if (!initialized_ || !SDK::ConsentGate::Allowed() || manager == nullptr ||
        Gameplay::Tutorial::TutorialManager::Inst() != nullptr ||
        manager->GetGameplayMode() == Gameplay::GameplayMode::Practice) {
        return;
    }
    Gameplay::PlayerData* local = LocalRecord();
    if (local == nullptr) {
        return;
    }
    CountMatchForEngagement();
    Parameters parameters{{"Type", std::string(Netcode::NetworkServer::active() ? "Offline" : "Online")}};
    const auto& teams = message.result.teams;
    const auto team = std::find_if(teams.begin(), teams.end(),
                                   [&](const auto& candidate) { return candidate.id == local->TeamID(); });
    // When no team has the local player's id, the event still goes out, just without "Result".
    if (team != teams.end()) {
        parameters.push_back({"Result", std::string(Lumio::Utility::NameOf(team->status))});
    }
    parameters.push_back({"Mode", ModeName(manager->GetGameplayMode())});
    parameters.push_back({"Scene", ActiveSceneName()});
    // Rounded first, because the cast alone would cut the fraction off and turn 12.7 into 12.
    parameters.push_back({"Score", static_cast<std::int64_t>(SharedUtility::Tools::Round(local->Score()))});
    Mirror("match_finished", parameters);
}

void AnalyticsServiceManager::OnItemPurchased(const Lumio::Shared::Queries::PurchaseItemResponse& response) {
    // Without a purchase record there is no store id to report.
    if (!response.latestPurchases || response.latestPurchases->empty()) {
        return;
    }
    // The last entry is the one reported; the check above makes back() valid.
    const auto& record = response.latestPurchases->back();
    // Compared with a small limit rather than with zero, since the price is a fraction: 0.00005
    // counts as free, 0.99 does not.
    if (record.price < FreePrice) {
        Mirror("free_item_claimed", {{"store_id", std::int64_t{record.storeId}}});
        return;
    }
    Mirror("item_purchased", {{"store_id", std::int64_t{record.storeId}},
                              {"currency_name", std::string(Lumio::Utility::NameOf(record.currency))},
                              {"value", SharedUtility::Tools::FloatToText(record.price)}});
}

// The event carries an id, but it is left out of the report. The four friend handlers that follow
// do the same.
void AnalyticsServiceManager::OnFriendIdRequestSent(std::string) {
    Mirror("friend_id_request_sent");
}

void AnalyticsServiceManager::OnFriendInviteAccepted(std::string) {
    Mirror("friend_invite_accepted");
}

void AnalyticsServiceManager::OnFriendInviteDeclined(std::string) {
    Mirror("friend_invite_declined");
}

void AnalyticsServiceManager::OnFriendAdded(std::string) {
    Mirror("friend_added");
}

void AnalyticsServiceManager::OnFriendRemoved(std::string) {
    Mirror("friend_removed");
}

void AnalyticsServiceManager::OnHeroUnlocked(std::string heroId) {
    Mirror("hero_unlocked", {{"id", heroId}});
}

void AnalyticsServiceManager::OnHeroUpgraded(std::string heroId, std::int32_t level) {
    // The level is sent as text, unlike the numeric step and index of other events, so the
    // parameter type differs on purpose of comparison.
    Mirror("hero_upgraded", {{"id", heroId}, {"level", std::to_string(level)}});
}

void AnalyticsServiceManager::OnDisplayNameChanged() {
    Mirror("display_name_changed");
}

void AnalyticsServiceManager::OnTutorialStarted() {
    Mirror("tutorial_started");
}

void AnalyticsServiceManager::OnTutorialStep(std::int32_t step) {
    Mirror("tutorial_step", {{"step", std::int64_t{step}}});
}

void AnalyticsServiceManager::OnTutorialSkipped() {
    Mirror("tutorial_skipped");
}

void AnalyticsServiceManager::OnTutorialFinished() {
    Mirror("tutorial_finished");
}

void AnalyticsServiceManager::OnFtueStepFinished(std::int32_t index, std::string id) {
    Mirror("ftue_step_finished", {{"index", std::int64_t{index}}, {"id", id}});
}

void AnalyticsServiceManager::OnPracticeStarted(std::string heroId) {
    Mirror("practice_start", {{"id", heroId}});
}

void AnalyticsServiceManager::OnBattlePassItemClaimed(bool premium, std::int32_t index, Items items) {
    Parameters parameters{{"index", std::int64_t{index}}};
    // Only the first item is named, and front() needs a list that is not empty. Without items the
    // event carries the index alone.
    if (!items.empty()) {
        parameters.push_back({"itemId", items.front().id});
    }
    Mirror(premium ? "premium_pass_item_claimed" : "free_pass_item_claimed", parameters);
}

void AnalyticsServiceManager::OnTrophyRoadItemClaimed(Game::GameEvents::TrophyRoadRewardItem item) {
    const auto& items = Networking::Title::TrophyRoad().Value.items;
    // Compares all three fields, because the same item id may stand at several places on the road
    // with other trophies or amounts. The index counts from 0, so a match in third place gives 2,
    // and the first match wins.
    const auto found = std::find_if(items.begin(), items.end(), [&](const auto& candidate) {
        return candidate.id == item.id && candidate.requiredTrophies == item.requiredTrophies &&
               candidate.amount == item.amount;
    });
    // -1 when the claimed item is not in the title data's road.
    const std::int64_t index = found != items.end() ? std::distance(items.begin(), found) : -1;
    Networking::LumioManager* lumio = Networking::LumioManager::Inst();
    // Without a backend manager the total is sent as 0.
    const std::int64_t trophies = lumio != nullptr ? lumio->User.TotalTrophies() : 0;
    Mirror("trophy_road_item_claimed", {{"index", index}, {"itemId", item.id}, {"total_trophies", trophies}});
}

void AnalyticsServiceManager::OnLumioDisconnected() {
    // The report waits for the delay and has its own id, so OnDestroy can remove it. A
    // reconnection does not cancel it here, so a short break can produce both events.
    SharedUtility::TaskMaster::AddDelayed(
        Engine::Action<>::Bind<&AnalyticsServiceManager::LogDisconnected>(this), ConnectionReportDelay,
        DisconnectedTaskId);
}

void AnalyticsServiceManager::OnLumioReconnected() {
    SharedUtility::TaskMaster::AddDelayed(
        Engine::Action<>::Bind<&AnalyticsServiceManager::LogReconnected>(this), ConnectionReportDelay,
        ReconnectedTaskId);
}

// Runs after the delay, so Mirror judges consent as it stands then, not as it was when the
// connection broke.
void AnalyticsServiceManager::LogDisconnected() {
    Mirror("lumio_disconnected");
}

void AnalyticsServiceManager::LogReconnected() {
    Mirror("lumio_reconnected");
}

void AnalyticsServiceManager::OnMissionFinished(std::string container, std::string trackerId) {
    Mirror("mission_finished", {{"container", container}, {"trackerId", trackerId}});
}

void AnalyticsServiceManager::OnMissionRewardClaimed(std::string container, std::string trackerId, Items) {
    // Read when the event arrives, so whether the claimed mission is still counted depends on
    // whether it has left the container by then.
    const std::int64_t left = MissionsLeft(container);
    Mirror("mission_reward_claimed",
           {{"container", container}, {"trackerId", trackerId}, {"container_missions_left", left}});
}

// All three arguments are strings, so a changed order would still compile and put values under the
// wrong names; it must match the order in which the event is raised.
void AnalyticsServiceManager::OnMissionReroll(std::string container, std::string currency,
                                              std::string trackerId) {
    const std::int64_t left = MissionsLeft(container);
    Mirror("mission_reroll", {{"container", container},
                              {"currency", currency},
                              {"trackerId", trackerId},
                              {"container_missions_left", left}});
}

} // namespace Vorn::Analytics
