#pragma once
// The tabs of the boards that reset each period (daily trophies, MVP matches): the running or the previous
// period, a countdown to the next reset, the reward tiers, the tier each row of the previous period earned,
// and the claim of the previous period's tier. The daily and MVP tabs differ only in the points they
// override. Every 10 s the tab checks for a claim; the offer is not built again while the shared popup is
// open or while a claim of that period is awaiting its answer. Main thread.

#include "foundation/core/ITaskListener.h"
#include "models/UserDataModel.h"
#include "online/RewardDescription.h"
#include "progression/leaderboards/LeaderboardVisualizer.h"
#include "progression/leaderboards/PeriodRewards.h"
#include "ui/NotificationTag.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Vorn::UI {
class UIElementBase;
} // namespace Vorn::UI

namespace Vorn::Game::Menu {

class LeaderboardRewardVisualizer;
class TimeVisualizer;

class PeriodLeaderboardVisualizer : public LeaderboardVisualizer, public SharedUtility::ITaskListener {
public:
    static constexpr float CheckIntervalSeconds = 10.0f;
    /// The claim is checked again this long after the reset, once the backend has rolled the period.
    static constexpr double ResetRecheckMilliseconds = 10000.0;
    static constexpr float ProcessingSeconds = 10.0f;

    /// What a claim's answer brings back.
    struct ClaimAnswer {
        std::optional<Lumio::Shared::Models::PlayerStatistics> playerStats;
        std::optional<RewardDescription::Items> claimedItems;
    };
    using ClaimCallback = std::function<void(const ClaimAnswer&)>;

    Engine::Ref<UI::UIElementBase> uiElement;
    Engine::Ref<UI::UIToggle> currentToggle;
    Engine::Ref<UI::UIToggle> prevToggle;
    Engine::Ref<TimeVisualizer> timeVisualizer;
    std::vector<Engine::Ref<LeaderboardRewardVisualizer>> leaderboardRewardVisualizers;

    std::optional<Lumio::Shared::Queries::GetLeaderboardResponse> LatestEntry;
    std::optional<Lumio::Shared::Queries::GetLeaderboardResponse> PrevEntry;
    bool IsReadyToClaim = false;

    void OnSceneStart() override;
    void OnSceneReady() override;
    void OnLumioReady() override;
    void OnSceneDestroy() override;
    void OnLeaderboardReceived(const Lumio::Shared::Queries::GetLeaderboardResponse& result) override;
    void OnVisualized() override;
    void TaskInvoke() override;

    void OnPeriodToggleStateChange(UI::ToggleState state);
    void FetchPlayerEntries();
    void OnPlayerEntryUpdated();
    void CheckReadyToClaimRewards();
    void ClaimRewards();

protected:
    virtual std::span<const PeriodRewards::Tier> Tiers() const = 0;
    virtual std::int32_t LastClaimed(const Lumio::Shared::Models::PlayerStatistics& stats) const = 0;
    virtual UI::NotificationTag Tag() const = 0;
    /// Whether the offer may pop up given the screen's current tab.
    virtual bool PopupAllowed() const = 0;
    /// Whether failed conditions clear the flag and badge only when the flag was set.
    virtual bool ClearsOnlyWhenSet() const = 0;
    virtual void SendClaim(const PeriodRewards::Claim& claim, ClaimCallback onAnswer,
                           std::function<void()> onFailed) = 0;
    virtual void RefreshLabels() {}

private:
    void SetReady(bool ready);
    void OnClaimAnswered(const PeriodRewards::Claim& claim, const ClaimAnswer& answer);

    PeriodClaimGuard guard_;
    Engine::Action<UI::ToggleState> periodListener_;
    bool periodSubscribed_ = false;
    bool repeating_ = false;
};

} // namespace Vorn::Game::Menu
