#pragma once
// The daily trophies tab ("global:daily") and the MVP matches tab ("global:mvp").

#include "progression/leaderboards/PeriodLeaderboardVisualizer.h"

namespace Vorn::Game::Menu {

class DailyLeaderboardVisualizer : public PeriodLeaderboardVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.DailyLeaderboardVisualizer")
public:
    DailyLeaderboardVisualizer() = default;
    static const Engine::FieldTable& DesignerFields();

    bool IsReadyToClaimDailyRewards() const { return IsReadyToClaim; }
    void ClaimDailyRewards() { ClaimRewards(); }

protected:
    std::span<const PeriodRewards::Tier> Tiers() const override;
    std::int32_t LastClaimed(const Lumio::Shared::Models::PlayerStatistics& stats) const override {
        return stats.lastDailyLeaderboardReward;
    }
    UI::NotificationTag Tag() const override { return UI::NotificationTag::Leaderboard_Daily_Reward; }
    bool PopupAllowed() const override;
    bool ClearsOnlyWhenSet() const override { return true; }
    void SendClaim(const PeriodRewards::Claim& claim, ClaimCallback onAnswer,
                   std::function<void()> onFailed) override;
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
