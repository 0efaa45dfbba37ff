/*
 * Keeps the player's standing in the running and the previous period and turns the previous one
 * into a reward offer and a claim. FetchPlayerEntries fills PrevEntry and LatestEntry, and
 * OnPlayerEntryUpdated then restarts the countdown and runs CheckReadyToClaimRewards, which sets
 * the badge and may open the popup. The popup's button leads to ClaimRewards, and the reply to
 * OnClaimAnswered. The repeating TaskInvoke and the end of the countdown run the same check again.
 * guard_ marks a version as busy from the sending of its claim until the answer or failure.
 */
#include "progression/leaderboards/PeriodLeaderboardVisualizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/core/GameEvents.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/storage/LocalData.h"
#include "foundation/tools/ToolsInvoke.h"
#include "menu/MenuNavigation.h"
#include "menu/collection/TimeVisualizer.h"
#include "models/GDLeaderboards.h"
#include "online/LumioManager.h"
#include "online/LumioTime.h"
#include "progression/leaderboards/LeaderboardClient.h"
#include "progression/leaderboards/LeaderboardManager.h"
#include "progression/leaderboards/LeaderboardRewardVisualizer.h"
#include "progression/leaderboards/LeaderboardUtility.h"
#include "ui/NotificationTagManager.h"
#include "ui/UIElementBase.h"
#include "ui/UIPopup.h"
#include "ui/UIToggle.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/Localization.h"

#include <limits>
#include <set>

namespace Vorn::Game::Menu {

namespace {

using Lumio::Shared::Queries::GetLeaderboardRequest;
using Lumio::Shared::Queries::GetLeaderboardResponse;
using Networking::LumioManager;

// Looks through the search result first and the page entries second, so a player outside the page
// is still found. The pointer refers into `board` and is valid only as long as that response is;
// null means neither list names the player.
const Lumio::Shared::Queries::LeaderboardEntry* FindPlayer(const GetLeaderboardResponse& board,
                                                           const std::string& playerId) {
    for (const auto* list : {&board.searchResult, &board.entries}) {
        if (!*list) {
            continue;
        }
        for (const auto& entry : **list) {
            if (entry.entityId == playerId) {
                return &entry;
            }
        }
    }
    return nullptr;
}

} // namespace

void PeriodLeaderboardVisualizer::OnSceneStart() {
    LeaderboardVisualizer::OnSceneStart();
    // The flag keeps a repeated scene start from adding the listener twice. The action is kept in
    // a member so that OnSceneDestroy can remove the same one.
    if (periodSubscribed_) {
        return;
    }
    periodSubscribed_ = true;
    periodListener_ =
        Engine::Action<UI::ToggleState>::Bind<&PeriodLeaderboardVisualizer::OnPeriodToggleStateChange>(this);
    if (UI::UIToggle* period = prevToggle.Get()) {
        period->onStateChanged.Add(periodListener_);
    }
}

void PeriodLeaderboardVisualizer::OnSceneReady() {
    const auto tiers = Tiers();
    // Views and tiers are paired by index. With three views and two tiers the third view gets
    // nullopt; tiers beyond the last view are not shown.
    for (std::size_t i = 0; i < leaderboardRewardVisualizers.size(); ++i) {
        if (LeaderboardRewardVisualizer* view = leaderboardRewardVisualizers[i].Get()) {
            view->Visualize(i < tiers.size() ? std::optional<PeriodRewards::Tier>(tiers[i]) : std::nullopt);
        }
    }
}

void PeriodLeaderboardVisualizer::OnLumioReady() {
    // Only the repeating task is limited to one registration; the fetch below runs on every ready
    // call.
    if (!repeating_) {
        repeating_ = true;
        SharedUtility::TaskMaster::Inst()->Listeners.AddRepeating(
            this, CheckIntervalSeconds, std::numeric_limits<std::int32_t>::max(), CheckIntervalSeconds);
    }
    FetchPlayerEntries();
}

void PeriodLeaderboardVisualizer::OnSceneDestroy() {
    LeaderboardVisualizer::OnSceneDestroy();
    if (periodSubscribed_) {
        periodSubscribed_ = false;
        if (UI::UIToggle* period = prevToggle.Get()) {
            period->onStateChanged.Remove(periodListener_);
        }
    }
    // HasInstance is asked first because the task master may already be gone at teardown. The cast
    // selects the ITaskListener base, whose address can differ from that of the whole object under
    // multiple inheritance.
    if (repeating_ && SharedUtility::TaskMaster::HasInstance()) {
        SharedUtility::TaskMaster::Inst()->Listeners.Remove(static_cast<SharedUtility::ITaskListener*>(this));
    }
    repeating_ = false;
}

void PeriodLeaderboardVisualizer::OnPeriodToggleStateChange(UI::ToggleState state) {
    const LeaderboardManager* module = Module();
    if (module == nullptr || !module->IsScreenVisible()) {
        return;
    }
    // One toggle decides both periods: on selects the previous one (-1), off the running one (0).
    // The page goes back to 0 before the fetch, since a page reached in one period may not exist
    // in the other.
    m_version = state == UI::ToggleState::On ? -1 : 0;
    paging.currentPage = 0;
    SetVisibility(true, false);
}

void PeriodLeaderboardVisualizer::FetchPlayerEntries() {
    LeaderboardClient* client = LeaderboardClient::Inst();
    if (client == nullptr) {
        return;
    }
    const auto& keys = Lumio::Shared::Models::GD::Leaderboards::DESCRIPTION_KEYS;
    Engine::Ref<PeriodLeaderboardVisualizer> self(this);
    // The two requests are answered independently, so each callback fills its own field and
    // updates the tab with whatever has arrived so far. Until both have answered, one entry may be
    // empty.
    for (const std::int32_t version : {-1, 0}) {
        // The rank range 1 to 0 is empty: no page of the board is wanted, only the player's row,
        // which is asked for through the search ID.
        auto request = GetLeaderboardRequest(m_type, m_name)
                           .SetFromRank(1)
                           .SetToRank(0)
                           .SetDescriptionFields(std::set<std::string>(keys.begin(), keys.end()))
                           .SetOrder(Order)
                           .SetVersion(version)
                           .SetSearchIDs(std::set<std::string>{LocalData::PlayerID()});
        // Straight to the backend: the player's own standing must not come from the cache.
        client->Transport()->GetLeaderboard(std::move(request),
                                            [self, version](const GetLeaderboardResponse& response) {
                                                // The answer may come after the tab is destroyed;
                                                // the reference then yields null and the answer is
                                                // dropped.
                                                PeriodLeaderboardVisualizer* tab = self.Get();
                                                if (tab == nullptr) {
                                                    return;
                                                }
                                                (version < 0 ? tab->PrevEntry : tab->LatestEntry) = response;
                                                if (tab->Module() != nullptr) {
                                                    tab->OnPlayerEntryUpdated();
                                                }
                                            },
                                            {});
    }
}

void PeriodLeaderboardVisualizer::OnLeaderboardReceived(const GetLeaderboardResponse& result) {
    if (Module() == nullptr) {
        return;
    }
    LeaderboardVisualizer::OnLeaderboardReceived(result);
    // Only a board of the running period may refresh LatestEntry. With LatestEntry at version 8, a
    // received version 7 is still handled by the base class but changes nothing here.
    if (!LatestEntry || LatestEntry->version != result.version) {
        return;
    }
    LatestEntry->totalPlayerCount = result.totalPlayerCount;
    LatestEntry->serverUTC = result.serverUTC;
    LatestEntry->nextResetUTC = result.nextResetUTC;
    // When the received board does not name the player, the stored row stays as it was and only
    // the totals and times above are renewed.
    if (const auto* player = FindPlayer(result, LocalData::PlayerID())) {
        // front() needs an element, so a missing or empty list has to be caught before the
        // player's row is overwritten.
        if (!LatestEntry->searchResult || LatestEntry->searchResult->empty()) {
            Engine::Debug::LogError(
                "PeriodLeaderboardVisualizer: the running period has no entry of the player");
            return;
        }
        LatestEntry->searchResult->front() = *player;
    }
    OnPlayerEntryUpdated();
}

void PeriodLeaderboardVisualizer::OnPlayerEntryUpdated() {
    if (LatestEntry) {
        if (TimeVisualizer* countdown = timeVisualizer.Get()) {
            countdown->timeFlow = TimeVisualizer::TimeFlow::CoundDown;
            // The countdown ends ten seconds after the reset: for a nextResetUTC of 500000 it is
            // set to 510000.
            countdown->SetTimerUtc(static_cast<double>(LatestEntry->nextResetUTC) + ResetRecheckMilliseconds);
            countdown->StartTask();
            // This method runs again for each new standing, so earlier handlers are cleared first;
            // otherwise the check would run once per past update when the countdown stops.
            countdown->OnStopped.Clear();
            countdown->OnStopped.Add(
                Engine::Action<>::Bind<&PeriodLeaderboardVisualizer::CheckReadyToClaimRewards>(this));
        }
    }
    CheckReadyToClaimRewards();
    // The check can return without calling SetReady, when nothing is claimable and the flag is
    // already off, so the labels are refreshed here for the new entries as well.
    RefreshLabels();
}

void PeriodLeaderboardVisualizer::TaskInvoke() {
    // With neither standing known the fetch is simply tried again, which makes the repeating task
    // the retry after failed requests.
    if (!PrevEntry && !LatestEntry) {
        FetchPlayerEntries();
        return;
    }
    if (PrevEntry && !LatestEntry) {
        CheckReadyToClaimRewards();
        return;
    }
    // Once server time has passed the reset, both standings and the shown board are out of date.
    // The board is fetched with its cache discarded, as a cached copy could still be that of the
    // old period.
    if (LatestEntry && LatestEntry->nextResetUTC < Networking::LumioTime::ServerUtc()) {
        FetchPlayerEntries();
        SetVisibility(true, true);
    }
    CheckReadyToClaimRewards();
}

void PeriodLeaderboardVisualizer::SetReady(bool ready) {
    IsReadyToClaim = ready;
    UI::NotificationTagManager::UpdateValue(Tag(), ready ? 1 : 0);
    RefreshLabels();
}

void PeriodLeaderboardVisualizer::CheckReadyToClaimRewards() {
    const Lumio::Shared::Models::UserDataModel* data =
        LumioManager::HasInstanceCheck() ? LumioManager::Inst()->User.Data.Value.get() : nullptr;
    // The order of the tests matters: each one guards the dereference in the next, and data is
    // tested before its stats are read. A last claimed version of 6 against a PrevEntry of 7
    // passes; 7 against 7 does not.
    const bool holds = PrevEntry && PrevEntry->searchResult && !PrevEntry->searchResult->empty() &&
                       PrevEntry->searchResult->front().rank && data != nullptr &&
                       LastClaimed(data->stats) < PrevEntry->version;
    if (!holds) {
        // Tabs that clear only when set skip the badge and label update while the flag is already
        // off.
        if (!ClearsOnlyWhenSet() || IsReadyToClaim) {
            SetReady(false);
        }
        return;
    }
    // ClaimOffer repeats the tests above and adds the one for a qualifying tier, so a ranked
    // player outside the tiers ends with the flag off.
    const std::optional<PeriodRewards::Claim> offer =
        PeriodRewards::ClaimOffer(*PrevEntry, LastClaimed(data->stats), Tiers());
    // The flag and badge are set before the popup conditions are looked at, so a reward is still
    // marked when the popup may not open.
    SetReady(offer.has_value());
    if (!offer || !PopupAllowed()) {
        return;
    }
    const UI::UIElementBase* panel = uiElement.Get();
    UI::UIPopup* popup = UI::UIPopup::Main();
    if (panel == nullptr || !panel->IsVisiableHierarchy() || popup == nullptr ||
        !guard_.MayOffer(offer->version, popup->IsOpen())) {
        return;
    }
    popup->Clear();
    popup->AddTextValue(UI::Localization::Translate("You have a reward to claim."));
    Engine::Ref<PeriodLeaderboardVisualizer> self(this);
    popup->AddButton(UI::LoKeys::Ok, Engine::Action<>([self] {
                         if (PeriodLeaderboardVisualizer* tab = self.Get()) {
                             tab->ClaimRewards();
                         }
                     }),
                     UI::ButtonStyle::Yellow, true);
    popup->Open();
}

void PeriodLeaderboardVisualizer::ClaimRewards() {
    if (!PrevEntry || !PrevEntry->searchResult || PrevEntry->searchResult->empty() ||
        !PrevEntry->searchResult->front().rank) {
        Engine::Debug::LogError(
            "PeriodLeaderboardVisualizer: no ranked entry of the previous period to claim");
        return;
    }
    // The claim is built from PrevEntry as it stands now, not from the offer computed when the
    // popup opened.
    PeriodRewards::Claim claim;
    claim.version = PrevEntry->version;
    claim.topRank = *PrevEntry->searchResult->front().rank;
    claim.topPercentage =
        LeaderboardUtility::GetRankPercentage(claim.topRank, PrevEntry->totalPlayerCount, false);
    // False leaves the popup out of the test, since the offer's own button leads here; only a busy
    // version blocks the claim.
    if (!guard_.MayOffer(claim.version, false)) {
        // A claim of this period is awaiting its answer: a second one could be granted twice.
        return;
    }
    // Marked before sending, so that a callback running at once finds the mark to remove.
    guard_.Begin(claim.version);
    if (MenuNavigation* navigation = MenuNavigation::Inst()) {
        navigation->ShowProcessing(ProcessingSeconds);
    }
    Engine::Ref<PeriodLeaderboardVisualizer> self(this);
    SendClaim(
        claim,
        [self, claim](const ClaimAnswer& answer) {
            if (PeriodLeaderboardVisualizer* tab = self.Get()) {
                tab->OnClaimAnswered(claim, answer);
            }
        },
        [self, version = claim.version] {
            // The backend client's error popup reports it; the period may be offered again.
            if (PeriodLeaderboardVisualizer* tab = self.Get()) {
                tab->guard_.End(version);
            }
        });
}

void PeriodLeaderboardVisualizer::OnClaimAnswered(const PeriodRewards::Claim& claim,
                                                  const ClaimAnswer& answer) {
    // Released first, so every path below, including the error toast, leaves the period open to
    // another offer.
    guard_.End(claim.version);
    if (answer.playerStats && LumioManager::HasInstanceCheck()) {
        auto& data = LumioManager::Inst()->User.Data;
        if (data.Value) {
            // The new statistics are stored before the standings are fetched again, so the check
            // that follows compares against the updated last claimed version.
            data.Value->stats = *answer.playerStats;
            data.RaiseOnUpdated();
        }
    }
    if (UI::UIElementBase* panel = uiElement.Get()) {
        panel->Show();
    }
    if (answer.claimedItems && !answer.claimedItems->empty()) {
        // The callback holds the panel's reference rather than the tab, so it can show the panel
        // again without needing this object.
        Engine::Ref<UI::UIElementBase> panel = uiElement;
        RewardDescription::Create(*answer.claimedItems)
            .SetSkipSummary(true)
            .SetCallback(Engine::Action<>([panel] {
                if (UI::UIElementBase* shown = panel.Get()) {
                    shown->Show();
                }
            }))
            .Reward();
        FetchPlayerEntries();
        SharedUtility::Tools::SafeInvoke(GameEvents::OnLeaderboardRewardClaimed, m_name, claim.topRank,
                                         claim.topPercentage);
        return;
    }
    if (UI::UIPopup* toast = UI::UIPopup::Toast()) {
        toast->Clear();
        toast->SetTitle("Error");
        toast->Open();
    }
}

void PeriodLeaderboardVisualizer::OnVisualized() {
    const LeaderboardManager* module = Module();
    // Rewards are drawn only on rows of the previous period, and only while this tab is the
    // current one, because EntrySpawned belongs to the shared screen.
    if (m_version != -1 || module == nullptr || module->Current() != this) {
        return;
    }
    if (!PrevEntry) {
        Engine::Debug::LogError(
            "PeriodLeaderboardVisualizer: the previous period's standing is not known yet");
        return;
    }
    const auto tiers = Tiers();
    for (const auto& ref : module->EntrySpawned) {
        LeaderboardEntryVisualizer* row = ref.Get();
        if (row == nullptr || !row->Entry() || !row->Entry()->rank) {
            continue;
        }
        const std::int32_t rank = *row->Entry()->rank;
        // Every row is measured against the player count of the previous period, which is why
        // PrevEntry must be known before this loop.
        const float percentage =
            LeaderboardUtility::GetRankPercentage(rank, PrevEntry->totalPlayerCount, false);
        // A row without a tier shows no picture, whatever the copy it was made from showed.
        const PeriodRewards::Tier* tier = PeriodRewards::FindTier(tiers, rank, percentage);
        row->SetReward(tier != nullptr ? PeriodRewards::PictureOf(*tier) : std::string());
    }
}

} // namespace Vorn::Game::Menu
