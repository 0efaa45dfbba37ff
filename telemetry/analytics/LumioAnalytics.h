#pragma once
// The game's analytics events to the backend: application events become named events with key/value
// parameters, each sent once as a user event with no reply handler. Fire and forget: nothing is queued or
// retried. Nothing leaves while the consent gate is closed, except the support message the player sends
// on purpose. While it lives it is also the sender of the sign-in and account screens' events. Main thread.

#include "engine/core/FieldTable.h"
#include "foundation/core/GameEvents.h"
#include "foundation/core/MonoSingleton.h"
#include "lumio/schema/SessionMessages.h"
#include "telemetry/ads/AdImpression.h"
#include "telemetry/analytics/BodyValue.h"

#include <optional>
#include <string>

namespace Vorn::Analytics {

class LumioAnalytics final : public SharedUtility::MonoSingleton<LumioAnalytics> {
    ENGINE_TYPE("Vorn.Analytics.LumioAnalytics")
public:
    using Request = Lumio::Shared::Queries::LogUserEventRequest;
    using Items = Game::GameEvents::Items;

    /// Also writes each event to the log.
    bool debug = false;

    LumioAnalytics() = default;
    LumioAnalytics& operator=(const LumioAnalytics& other);

    /// Builds and sends the event through the bound instance; nothing without one.
    static void Send(const std::string& eventName, const BodyKeyValues& bodyKeyValues);
    void LogEvent(const std::string& eventName, const BodyKeyValues& bodyKeyValues);
    /// Nothing for a list of odd length (logged); pairs with an empty key or a missing value are left out.
    static std::optional<Request> BuildRequest(const std::string& eventName,
                                               const BodyKeyValues& bodyKeyValues);
    /// Source, placement and currency when not empty, then precision (its number) and value.
    static BodyKeyValues GetParams(const AdImpression* impression);
    /// Amounts summed per item id in first-seen order, zero amounts left out, as JSON text.
    static std::string GetIdAmountDict(const Items& items);

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void Deliver(const std::string& eventName, const Request::Parameters& parameters);

    void OnMatchResultReceived(const Gameplay::MatchResultMessage& message);
    void OnHeroUnlocked(std::string heroId);
    void OnHeroUpgraded(std::string heroId, std::int32_t level);
    void OnMissionRewardClaimed(std::string container, std::string tracker, Items items);
    void OnBonusMissionCreated(std::string container, std::string token, std::string tracker);
    void OnMissionReroll(std::string container, std::string token, std::string tracker);
    void OnChestBonusClaimed(Game::GameEvents::Token token, std::string chestId, Items items);
    void OnWheelspinPurchase(Game::GameEvents::Token token, std::int32_t price);
    void OnChestOpened(std::string chestId, Items items);
    void OnRewardedAdImpression(const AdImpression& impression);
    void OnInterstitialAdImpression(const AdImpression& impression);
    void OnTutorialStarted();
    void OnTutorialStep(std::int32_t step);
    void OnTutorialSkipped();
    void OnTutorialFinished();
    void OnFriendAdded(std::string userId);
    void OnFriendRemoved(std::string userId);
    void OnFriendInviteShared();
    void OnGroupInviteShared();
    void OnFtueStepFinished(std::int32_t index, std::string id);
    void OnItemPurchased(const Lumio::Shared::Queries::PurchaseItemResponse& response);
    void OnAddressablesDownloaded(const Game::AddressableDownloadTask& task);

    void Subscribe(bool add);
    bool subscribed_ = false;
};

} // namespace Vorn::Analytics
