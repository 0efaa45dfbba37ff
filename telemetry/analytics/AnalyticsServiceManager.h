#pragma once
// Mirrors the game's events to the outside analytics service under its own names and parameters, sets the
// service's user id and user properties, and logs three once-per-installation engagement events when the
// phone's counters reach the title data's thresholds. Nothing is mirrored before the service's dependency
// check succeeds, nor ever in a run where it failed. Collection, the user id and the user properties follow
// the consent gate: off at once when consent goes, and what is raised while not allowed is dropped.
// Main thread.

#include "engine/core/Scene.h"
#include "foundation/core/GameEvents.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/storage/PersistentBool.h"
#include "foundation/storage/PersistentInt.h"
#include "lumio/schema/TicketMessages.h"
#include "services/Analytics.h"
#include "telemetry/ads/Consent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vorn::Analytics {

class AnalyticsServiceManager final : public SharedUtility::MonoSingleton<AnalyticsServiceManager> {
    ENGINE_TYPE("Vorn.Analytics.AnalyticsServiceManager")
public:
    using Items = Game::GameEvents::Items;
    using Token = Game::GameEvents::Token;
    using Parameters = std::vector<Services::AnalyticsParameter>;

    // Fixed scheduler ids: a new disconnection replaces the pending report, so a burst gives one event.
    static constexpr std::int32_t DisconnectedTaskId = 154563127;
    static constexpr std::int32_t ReconnectedTaskId = 254563127;
    static constexpr float ConnectionReportDelay = 15.0f;

    static inline const SharedUtility::PersistentBool InstallVersionReported{"install_version_reported"};
    static inline const SharedUtility::PersistentInt conversionEngagedWithGameplay{"ac_m", 0};
    static inline const SharedUtility::PersistentInt conversionEngagedWithRewardedAds{"ac_ra", 0};
    static inline const SharedUtility::PersistentInt conversionEngagedMatchesWithFriends{"ac_mf", 0};

    AnalyticsServiceManager() = default;
    AnalyticsServiceManager& operator=(const AnalyticsServiceManager& other) = default;

    /// True once the dependency check succeeded and the events are followed.
    bool Initialized() const { return initialized_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnDependenciesChecked(Services::DependencyStatus status);
    void Initialize();
    void ReportInstallVersion();
    void ApplyConsent();
    void Subscribe(bool add);
    /// Logs through the installed service when the gate allows; dropped otherwise.
    void Mirror(const std::string& name, const Parameters& parameters = {});
    void LogScreenView(const std::string& screenClass, const std::string& screenName);
    void CountMatchForEngagement();

    void OnMatchCreated(const Lumio::Shared::Queries::Ticket& ticket);
    void OnActiveSceneChanged(Engine::Scene previous, Engine::Scene next);
    void OnConsentChanged(SDK::Consent status);
    void OnMenuReady(const bool& ready);
    void OnBackendAuthenticated();
    void OnMatchStarted(Gameplay::GameplayMode mode);
    void OnFriendInviteShared();
    void OnGroupInviteShared();
    void OnRewardedAdImpression(const AdImpression& impression);
    void OnChestBonusClaimed(Token token, std::string chestId, Items items);
    void OnChestOpened(std::string chestId, Items items);
    void OnWheelspinPurchase(Token token, std::int32_t price);
    void OnMatchResultReceived(const Gameplay::MatchResultMessage& message);
    void OnItemPurchased(const Lumio::Shared::Queries::PurchaseItemResponse& response);
    void OnFriendIdRequestSent(std::string userId);
    void OnFriendInviteAccepted(std::string userId);
    void OnFriendInviteDeclined(std::string userId);
    void OnFriendAdded(std::string userId);
    void OnFriendRemoved(std::string userId);
    void OnHeroUnlocked(std::string heroId);
    void OnHeroUpgraded(std::string heroId, std::int32_t level);
    void OnDisplayNameChanged();
    void OnTutorialStarted();
    void OnTutorialStep(std::int32_t step);
    void OnTutorialSkipped();
    void OnTutorialFinished();
    void OnFtueStepFinished(std::int32_t index, std::string id);
    void OnPracticeStarted(std::string heroId);
    void OnBattlePassItemClaimed(bool premium, std::int32_t index, Items items);
    void OnTrophyRoadItemClaimed(Game::GameEvents::TrophyRoadRewardItem item);
    void OnLumioDisconnected();
    void OnLumioReconnected();
    void LogDisconnected();
    void LogReconnected();
    void OnMissionFinished(std::string container, std::string trackerId);
    void OnMissionRewardClaimed(std::string container, std::string trackerId, Items items);
    void OnMissionReroll(std::string container, std::string currency, std::string trackerId);

    bool checkRequested_ = false;
    bool initialized_ = false;
    bool subscribed_ = false;
    bool matchmakerSubscribed_ = false;
    std::string activeSceneName_;
};

} // namespace Vorn::Analytics
