/*
 * Drives the reward screen from two independent events. Showing the panel refreshes the missions,
 * may schedule an interstitial and holds back the exit button for a while; the backend's answer to
 * the finished match fills the reward rows, the result text and the limit labels. The answer is
 * read from a shared container, so either event may come first. Handlers are bound in OnInitialize
 * and Start, and undone in OnDispose and OnDestroy.
 */
#include "presentation/hud/MatchRewardResultUI.h"

#include "bots/difficulty/MatchEventsHistory.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/storage/LocalData.h"
#include "match/MatchBackendManager.h"
#include "online/containers/Title.h"
#include "presentation/IWinStreakRestorePanel.h"
#include "presentation/hud/FinalResultUI.h"
#include "presentation/hud/MatchResultItemUI.h"
#include "presentation/hud/MatchRewardVisualizerUI.h"
#include "presentation/hud/RewardResultMissionsUI.h"
#include "services/Interstitial.h"
#include "ui/UIButtonBase.h"
#include "ui/UIElementBase.h"
#include "ui/localization/LocalizedText.h"

namespace Vorn::Gameplay::Hud {

// A side's outcome, not the match's phase (Vorn::Gameplay::MatchStatus).
using TeamOutcome = Lumio::Shared::Models::MatchStatus;
using Lumio::Shared::Models::StreakInfo;
using Lumio::Shared::Queries::SetMatchFinishedResponse;

const Engine::FieldTable& MatchRewardResultUI::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("uiElement", &MatchRewardResultUI::uiElement)
            .Field("exitButton", &MatchRewardResultUI::exitButton)
            .Field("missionsUI", &MatchRewardResultUI::missionsUI)
            .Field("keyTokenLimitLabel", &MatchRewardResultUI::keyTokenLimitLabel)
            .Field("ticketsExhausted", &MatchRewardResultUI::ticketsExhausted)
            .Field("winStreakRewardsVisualizer", &MatchRewardResultUI::winStreakRewardsVisualizer)
            .Field("mvpRewardsVisualizer", &MatchRewardResultUI::mvpRewardsVisualizer)
            .Field("boostedRewardsVisualizer", &MatchRewardResultUI::boostedRewardsVisualizer)
            .Field("matchResultRewardsVisualizer", &MatchRewardResultUI::matchResultRewardsVisualizer)
            .Field("totalRewardsVisualizer", &MatchRewardResultUI::totalRewardsVisualizer)
            .Field("matchResultText", &MatchRewardResultUI::matchResultText);
    return table;
}

Vorn::UI::UIElementBase* MatchRewardResultUI::ScreenElement() const {
    return uiElement.Get();
}

void MatchRewardResultUI::OnInitialize() {
    MatchEndScreen::OnInitialize();
    // A repeated initialisation must not add the handlers twice, or one click would leave the room
    // twice. OnDispose clears the flag, so the screen can be set up again afterwards.
    if (setUp_) {
        return;
    }
    setUp_ = true;
    if (Vorn::UI::UIElementBase* element = uiElement.Get()) {
        element->onShowEvents.Add(Engine::Action<>::Bind<&MatchRewardResultUI::OnShowPanel>(this));
    }
    if (Vorn::UI::UIButtonBase* button = exitButton.Get()) {
        button->onClickEvent.Add(Engine::Action<>::Bind<&MatchRewardResultUI::Exit>(this));
    }
    if (RewardResultMissionsUI* missions = missionsUI.Get()) {
        missions->SetUp(*this);
    }
}

void MatchRewardResultUI::OnDispose(GameUI& manager) {
    MatchEndScreen::OnDispose(manager);
    // The flag makes a second call skip the removals, which matters because OnDestroy also calls
    // this method while a manager is set.
    if (!setUp_) {
        return;
    }
    setUp_ = false;
    if (Vorn::UI::UIElementBase* element = uiElement.Get()) {
        element->onShowEvents.Remove(Engine::Action<>::Bind<&MatchRewardResultUI::OnShowPanel>(this));
    }
    if (Vorn::UI::UIButtonBase* button = exitButton.Get()) {
        button->onClickEvent.Remove(Engine::Action<>::Bind<&MatchRewardResultUI::Exit>(this));
    }
    if (RewardResultMissionsUI* missions = missionsUI.Get()) {
        missions->OnDispose(*this);
    }
}

void MatchRewardResultUI::Exit() {
    if (GameUI* manager = Manager()) {
        manager->ExitRoom();
    }
}

void MatchRewardResultUI::Start() {
    // The condition lets an answer that is already stored reach this screen, while an empty
    // container raises nothing.
    MatchBackendManager::LatestSetMatchFinishedResponse.AddListener(
        Engine::Action<const SetMatchFinishedResponse&>::Bind<&MatchRewardResultUI::OnResponse>(this),
        Networking::ShouldRaise::IfNonDefaultValue);
    listening_ = true;
}

void MatchRewardResultUI::OnDestroy() {
    // Start may never have run, for instance on an object that was never active, so the listener
    // is removed only if it was added.
    if (listening_) {
        MatchBackendManager::LatestSetMatchFinishedResponse.RemoveListener(
            Engine::Action<const SetMatchFinishedResponse&>::Bind<&MatchRewardResultUI::OnResponse>(this));
    }
    if (GameUI* manager = Manager()) {
        OnDispose(*manager);
    }
}

// The argument is ignored because UpdateRewardsUI reads the same answer from the container.
void MatchRewardResultUI::OnResponse(const SetMatchFinishedResponse&) {
    UpdateRewardsUI();
}

// The exit button is hidden at once and returns only through the delayed task at the end, whether
// or not an interstitial is scheduled.
void MatchRewardResultUI::OnShowPanel() {
    if (Vorn::UI::UIButtonBase* button = exitButton.Get()) {
        button->gameObject()->SetActive(false);
    }
    if (RewardResultMissionsUI* missions = missionsUI.Get()) {
        missions->UpdateUI();
    }
    Services::Interstitial* interstitial = Services::Interstitial::Installed();
    const int threshold = Networking::Title::Settings::Ads().Value.minMatchCountForInterstitials;
    // The count is inclusive: with a threshold of 3, the third finished match already qualifies.
    // The null test must stay first, as availability is asked through the pointer.
    if (interstitial != nullptr && MatchEventsHistory::MatchesFinished.Value() >= threshold &&
        interstitial->CheckIsAvailable()) {
        // The task captures nothing and looks the service up again when it runs, since the
        // installed one may have changed during the delay.
        SharedUtility::TaskMaster::AddDelayed(
            [] {
                if (Services::Interstitial* shown = Services::Interstitial::Installed()) {
                    shown->Show(InterstitialPlacement);
                }
            },
            InterstitialDelay);
    }
    // The task holds its own copy of the reference instead of this, so it does not depend on the
    // screen still existing; the button is checked again when the delay ends.
    Engine::Ref<Vorn::UI::UIButtonBase> button = exitButton;
    SharedUtility::TaskMaster::AddDelayed(
        [button] {
            if (Vorn::UI::UIButtonBase* target = button.Get()) {
                target->gameObject()->SetActive(true);
            }
        },
        ExitDelay);
}

namespace {

void SetActive(const Engine::Ref<Engine::UI::RectTransform>& rect, bool active) {
    if (Engine::UI::RectTransform* target = rect.Get()) {
        target->gameObject()->SetActive(active);
    }
}

} // namespace

// Every row is cleared before it is filled, so a repeated answer replaces the earlier rewards
// instead of adding to them. Each widget is optional and skipped when unset.
void MatchRewardResultUI::UpdateRewardsUI() {
    const auto& container = MatchBackendManager::LatestSetMatchFinishedResponse;
    if (!container.HasNonDefaultValue()) {
        return;
    }
    const SetMatchFinishedResponse& response = container.Value;
    // An answer that names no match cannot be this one's.
    if (!response.matchInfo || response.matchInfo->id != Game::LocalData::MatchID.value_or(std::string())) {
        return;
    }
    // Without statistics there is no streak: nothing greyed, nothing of it counted, nothing to restore.
    const std::optional<StreakInfo> streak =
        response.stats ? std::optional<StreakInfo>(response.stats->winStreak) : std::nullopt;
    // Both flags are false without statistics, and a streak whose status is neither of the two
    // also leaves both false.
    const bool broken = streak && streak->status == StreakInfo::Status::Broken;
    const bool active = streak && streak->status == StreakInfo::Status::Active;

    if (MatchRewardVisualizerUI* row = winStreakRewardsVisualizer.Get()) {
        row->Items.clear();
        row->AddItems(response.winStreakRewards);
        row->Visualize();
        // The icons are reached through Shown(), so the row has to be visualised first. A null
        // material is set when the streak is not broken, which also clears a grey left by an
        // earlier update.
        for (const Engine::Ref<MatchResultItemUI>& item : row->Shown()) {
            if (Engine::UI::Image* icon = item ? item->image.Get() : nullptr) {
                icon->SetMaterial(broken ? uiGrayscaleMaterial : nullptr);
            }
        }
    }
    if (MatchRewardVisualizerUI* row = mvpRewardsVisualizer.Get()) {
        row->Items.clear();
        row->AddItems(response.mvpBonus);
        row->Visualize();
    }
    if (MatchRewardVisualizerUI* row = boostedRewardsVisualizer.Get()) {
        row->Items.clear();
        row->AddItems(response.boostedRewards);
        row->Visualize();
    }
    if (Vorn::UI::LocalizedText* text = matchResultText.Get()) {
        // Any status other than Draw and Won reads as a defeat.
        const TeamOutcome status = response.matchInfo->status;
        text->SetKey(std::string(status == TeamOutcome::Draw  ? FinalResultUI::DrawKey
                                 : status == TeamOutcome::Won ? FinalResultUI::VictoryKey
                                                              : FinalResultUI::DefeatKey));
    }
    if (MatchRewardVisualizerUI* row = matchResultRewardsVisualizer.Get()) {
        row->Items.clear();
        row->AddItems(response.rewards);
        row->AddItem(TrophyIcon, response.trophyChange);
        row->Visualize();
    }
    // The total counts the MVP bonus, the match rewards and the trophy change. Streak rewards join
    // only while the streak is active, so a broken streak's greyed rewards are seen in their own
    // row but not summed here. Boosted rewards appear only in their own row.
    if (MatchRewardVisualizerUI* row = totalRewardsVisualizer.Get()) {
        row->Items.clear();
        row->AddItems(response.mvpBonus);
        row->AddItems(response.rewards);
        if (active) {
            row->AddItems(response.winStreakRewards);
        }
        row->AddItem(TrophyIcon, response.trophyChange);
        row->Visualize();
    }

    // An answer without a currency map and a map without the code both give no value, which the
    // labels below treat like zero.
    const auto currency = [&response](const char* code) -> std::optional<std::int32_t> {
        if (response.currency) {
            if (const auto found = response.currency->find(code); found != response.currency->end()) {
                return found->second;
            }
        }
        return std::nullopt;
    };
    const std::optional<std::int32_t> keyTokens = currency("KT");
    SetActive(keyTokenLimitLabel, !keyTokens || *keyTokens < 1);
    const std::optional<std::int32_t> tickets = currency("TI");
    // Both conditions are needed: with 0 tickets but one entry in the rewards the notice stays
    // hidden, and it shows only when the rewards are missing or empty too.
    SetActive(ticketsExhausted,
              (!tickets || *tickets <= 0) && (!response.rewards || response.rewards->empty()));

    if (broken) {
        for (const auto& settings : Networking::Title::Settings::WinStreak().Value) {
            // The first range that holds the streak's value decides. The break stands outside the
            // price test, so a matching entry without restore prices ends the search with no panel
            // offered. Reading streak is valid here because broken implies it is set.
            if (settings.streak.InRange(streak->value)) {
                if (!settings.restorePrices.empty()) {
                    if (IWinStreakRestorePanel* panel = IWinStreakRestorePanel::Installed()) {
                        panel->Show();
                    }
                }
                break;
            }
        }
    }
}

} // namespace Vorn::Gameplay::Hud
