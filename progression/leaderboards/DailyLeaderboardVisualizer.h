/*
 * Two claimable leaderboard tabs fill in the hooks of a shared base class, which holds the ready
 * flag and the claim entry that the public wrappers here forward to. Each subclass tells the base
 * which reward tiers apply, which statistics field holds the last claim, which notification tag to
 * use, when a popup may show and how its claim is sent. The daily tab also keeps a list of label
 * components, gathered at scene start, and overrides the label refresh.
 */
#pragma once
// The daily trophies tab ("global:daily") and the MVP matches tab ("global:mvp").

#include "progression/leaderboards/PeriodLeaderboardVisualizer.h"

namespace Vorn::UI {
class LocalizedText;
} // namespace Vorn::UI

namespace Vorn::Game::Menu {

/// The player's top percentage in the running daily period, anywhere in the menu.
class DailyLeaderboardLabel : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.DailyLeaderboardLabel")
public:
    Engine::Ref<UI::LocalizedText> rankingText;

    DailyLeaderboardLabel() = default;
    static const Engine::FieldTable& DesignerFields();

    void Refresh();
};

class DailyLeaderboardVisualizer : public PeriodLeaderboardVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.DailyLeaderboardVisualizer")
public:
    DailyLeaderboardVisualizer() = default;
    static const Engine::FieldTable& DesignerFields();

    /// The labels on active objects under the tab's root, found at scene start.
    std::vector<Engine::Ref<DailyLeaderboardLabel>> labels;

    bool IsReadyToClaimDailyRewards() const { return IsReadyToClaim; }
    void OnSceneStart() override;
    void ClaimDailyRewards() { ClaimRewards(); }

protected:
    std::span<const PeriodRewards::Tier> Tiers() const override;
    // Each tab reads its own field of the player statistics, so a claim recorded for the daily
    // board does not count for the MVP board, nor the other way round.
    std::int32_t LastClaimed(const Lumio::Shared::Models::PlayerStatistics& stats) const override {
        return stats.lastDailyLeaderboardReward;
    }
    UI::NotificationTag Tag() const override { return UI::NotificationTag::Leaderboard_Daily_Reward; }
    bool PopupAllowed() const override;
    // The two tabs differ here: true for the daily board, false for the MVP board.
    bool ClearsOnlyWhenSet() const override { return true; }
    void SendClaim(const PeriodRewards::Claim& claim, ClaimCallback onAnswer,
                   std::function<void()> onFailed) override;
    // Overridden for the daily tab alone; the MVP tab keeps whatever the base class does.
    void RefreshLabels() override;
};

class MVPLeaderboardVisualizer : public PeriodLeaderboardVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.MVPLeaderboardVisualizer")
public:
    MVPLeaderboardVisualizer() = default;
    static const Engine::FieldTable& DesignerFields();

    bool IsReadyToClaimMvpRewards() const { return IsReadyToClaim; }
    void ClaimMvpRewards() { ClaimRewards(); }

protected:
    std::span<const PeriodRewards::Tier> Tiers() const override;
    std::int32_t LastClaimed(const Lumio::Shared::Models::PlayerStatistics& stats) const override {
        return stats.lastMVPLeaderboardReward;
    }
    UI::NotificationTag Tag() const override { return UI::NotificationTag::Leaderboard_MVP_Reward; }
    bool PopupAllowed() const override;
    bool ClearsOnlyWhenSet() const override { return false; }
    void SendClaim(const PeriodRewards::Claim& claim, ClaimCallback onAnswer,
                   std::function<void()> onFailed) override;
};

} // namespace Vorn::Game::Menu
