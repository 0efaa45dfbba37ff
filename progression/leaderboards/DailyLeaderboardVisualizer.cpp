/*
 * Gives the daily and MVP boards what differs between them: designer field names, reward tiers,
 * the popup condition and the claim request. Both claims pass through one Send template that fills
 * the request and reduces the response to a ClaimAnswer. The daily board also collects its labels
 * at scene start; RefreshLabels then has each one find the board through LeaderboardManager and
 * draw its text from LatestEntry.
 */
#include "progression/leaderboards/DailyLeaderboardVisualizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "menu/collection/TimeVisualizer.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"
#include "progression/leaderboards/BoardTabs.h"
#include "progression/leaderboards/LeaderboardManager.h"
#include "progression/leaderboards/LeaderboardRewardVisualizer.h"
#include "ui/UIElementBase.h"
#include "ui/UIToggle.h"
#include "ui/localization/LocalizedText.h"

#include <memory>

namespace Vorn::Game::Menu {

namespace {

using Networking::LumioManager;
using ClaimAnswer = PeriodLeaderboardVisualizer::ClaimAnswer;

// Works for any request with version, topRank and topPercentage and any response with playerStats
// and claimedItems, so the two claim types need no common base. Exactly one callback is moved into
// each handler. The failure handler ignores its arguments, so onFailed learns that the claim
// failed but not why.
template <class TRequest, class TResponse, class TModule>
void Send(TModule& request, const PeriodRewards::Claim& claim,
          std::function<void(const ClaimAnswer&)> onAnswer, std::function<void()> onFailed) {
    TRequest message;
    message.version = claim.version;
    message.topRank = claim.topRank;
    message.topPercentage = claim.topPercentage;
    request.Execute(
        std::move(message),
        [onAnswer = std::move(onAnswer)](const TResponse& response) {
            onAnswer(ClaimAnswer{response.playerStats, response.claimedItems});
        },
        [onFailed = std::move(onFailed)](const auto&, const auto&) { onFailed(); });
}

} // namespace

const Engine::FieldTable& DailyLeaderboardLabel::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("rankingText", &DailyLeaderboardLabel::rankingText);
    return table;
}

// Does nothing without a text. If there is no screen, or its dailyTop is not a daily board, the
// label gets nullopt and shows "---" rather than keeping an old value.
void DailyLeaderboardLabel::Refresh() {
    UI::LocalizedText* text = rankingText.Get();
    if (text == nullptr) {
        return;
    }
    const LeaderboardManager* screen = LeaderboardManager::Find();
    const auto* daily =
        screen != nullptr ? dynamic_cast<const DailyLeaderboardVisualizer*>(screen->dailyTop.Get()) : nullptr;
    text->SetTextValue(BoardTabs::DailyLabel(daily != nullptr ? daily->LatestEntry : std::nullopt));
}

void DailyLeaderboardVisualizer::OnSceneStart() {
    PeriodLeaderboardVisualizer::OnSceneStart();
    // Cleared first, so that a repeated start does not list a label twice.
    labels.clear();
    // The search begins at the root of the hierarchy, so labels outside this board's own subtree
    // are found too.
    for (DailyLeaderboardLabel* label :
         transform()->root()->gameObject()->GetComponentsInChildren<DailyLeaderboardLabel>(false)) {
        labels.emplace_back(label);
    }
}

void DailyLeaderboardVisualizer::RefreshLabels() {
    for (const auto& ref : labels) {
        // A label may have been destroyed since scene start; its reference then yields null and is
        // skipped.
        if (DailyLeaderboardLabel* label = ref.Get()) {
            label->Refresh();
        }
    }
}

const Engine::FieldTable& DailyLeaderboardVisualizer::DesignerFields() {
    // Chains to the general board's table and adds the period fields under daily names:
    // currentToggle is exposed as currentDailyToggle here and as currentMvpToggle on the MVP
    // board.
    static const auto table =
        Engine::FieldTable(&LeaderboardVisualizer::DesignerFields())
            .Field("uiElement", &DailyLeaderboardVisualizer::uiElement)
            .Field("currentDailyToggle", &DailyLeaderboardVisualizer::currentToggle)
            .Field("prevDailyToggle", &DailyLeaderboardVisualizer::prevToggle)
            .Field("dailyTimeVisualizer", &DailyLeaderboardVisualizer::timeVisualizer)
            .Field("leaderboardRewardVisualizers", &DailyLeaderboardVisualizer::leaderboardRewardVisualizers);
    return table;
}

// The span views the settings' own list and copies nothing, so it must not be kept beyond a change
// to that list.
std::span<const PeriodRewards::Tier> DailyLeaderboardVisualizer::Tiers() const {
    return Networking::Title::Settings::Leaderboards().Value.dailyTopRewards;
}

// Also true while no board is current, unlike the MVP board's rule. With Current() null only the
// daily popup may open, and otherwise only the current board's, so the two never qualify together.
bool DailyLeaderboardVisualizer::PopupAllowed() const {
    const LeaderboardManager* module = Module();
    return module != nullptr && (module->Current() == nullptr || module->Current() == this);
}

void DailyLeaderboardVisualizer::SendClaim(const PeriodRewards::Claim& claim, ClaimCallback onAnswer,
                                           std::function<void()> onFailed) {
    Send<Lumio::Shared::Queries::ClaimDailyLeaderboardRewardRequest,
         Lumio::Shared::Queries::ClaimDailyLeaderboardRewardResponse>(
        LumioManager::Inst()->Client.Inventory.ClaimDailyLeaderboardReward, claim, std::move(onAnswer),
        std::move(onFailed));
}

const Engine::FieldTable& MVPLeaderboardVisualizer::DesignerFields() {
    // Built once, on the first call, and shared by all later ones.
    static const auto table =
        Engine::FieldTable(&LeaderboardVisualizer::DesignerFields())
            .Field("uiElement", &MVPLeaderboardVisualizer::uiElement)
            .Field("currentMvpToggle", &MVPLeaderboardVisualizer::currentToggle)
            .Field("prevMvpToggle", &MVPLeaderboardVisualizer::prevToggle)
            .Field("mvpTimeVisualizer", &MVPLeaderboardVisualizer::timeVisualizer)
            .Field("leaderboardRewardVisualizers", &MVPLeaderboardVisualizer::leaderboardRewardVisualizers);
    return table;
}

std::span<const PeriodRewards::Tier> MVPLeaderboardVisualizer::Tiers() const {
    return Networking::Title::Settings::Leaderboards().Value.mvpTopRewards;
}

// Requires this board to be the current one; having none selected is not enough.
bool MVPLeaderboardVisualizer::PopupAllowed() const {
    const LeaderboardManager* module = Module();
    return module != nullptr && module->Current() == this;
}

// Differs from the daily claim just in the message types and the inventory call, so a change to
// how claims are filled or answered belongs in Send.
void MVPLeaderboardVisualizer::SendClaim(const PeriodRewards::Claim& claim, ClaimCallback onAnswer,
                                         std::function<void()> onFailed) {
    Send<Lumio::Shared::Queries::ClaimMVPLeaderboardRewardRequest,
         Lumio::Shared::Queries::ClaimMVPLeaderboardRewardResponse>(
        LumioManager::Inst()->Client.Inventory.ClaimMVPLeaderboardReward, claim, std::move(onAnswer),
        std::move(onFailed));
}

} // namespace Vorn::Game::Menu
