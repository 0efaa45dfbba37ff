/*
 * Reads the last match response once, then runs two coroutines that hold the bars back and finally
 * hand the amounts to the menu's particle flows. Run decides whether there is anything to animate
 * and waits for both; PlayFlow does the waiting, holding and launching for one of them. The match
 * id is stored before the flows begin, so an interrupted animation is not played again.
 */
#include "progression/battlepass/UIRewardsParticlesFlowController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "match/MatchBackendManager.h"
#include "menu/MenuReferences.h"
#include "menu/RewardParticlesFlow.h"
#include "ui/UILoadingWindow.h"

#include <optional>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

namespace {

using Lumio::Shared::Models::TheoreticalItem;

constexpr const char* KeysItemId = "KE";
/// The scene's first frames: the menu is not drawn yet.
constexpr float SceneSettleTime = 0.1f;

// A missing list counts as 0 and repeated entries add up: key entries of 3 and 2 beside another
// item give 5.
std::int32_t SumKeys(const std::optional<std::vector<TheoreticalItem>>& items) {
    std::int32_t keys = 0;
    if (items) {
        for (const auto& item : *items) {
            if (item.id == KeysItemId) {
                keys += item.amount;
            }
        }
    }
    return keys;
}

RewardParticlesFlow* FindFlow(bool keys) {
    // Null when there is no menu, which callers must check on every lookup.
    if (!MenuReferences::HasInstanceCheck()) {
        return nullptr;
    }
    const MenuReferences* references = MenuReferences::Inst();
    return keys ? references->battlePassKeyParticles.Get() : references->trophyRoadTrophyParticles.Get();
}

bool LoadingWindowShown() {
    return UI::UILoadingWindow::HasInstanceCheck() && UI::UILoadingWindow::Inst()->IsVisible();
}

} // namespace

const SharedUtility::PersistentString& UIRewardsParticlesFlowController::LatestRewardMatchId() {
    static const SharedUtility::PersistentString value("latest_rwd_animation_match_id");
    return value;
}

UIRewardsParticlesFlowController&
UIRewardsParticlesFlowController::operator=(const UIRewardsParticlesFlowController& other) {
    Behaviour::operator=(other);
    return *this;
}

const Engine::FieldTable& UIRewardsParticlesFlowController::DesignerFields() {
    static const auto table = Engine::FieldTable();
    return table;
}

void UIRewardsParticlesFlowController::Start() {
    if (!IsDestroyRequested()) {
        StartCoroutine(Run());
    }
}

void UIRewardsParticlesFlowController::OnDisable() {
    // The match id is already stored by the time the flows run, so disabling midway drops the
    // animation for good.
    StopAllCoroutines();
    DestroySelf();
}

void UIRewardsParticlesFlowController::DestroySelf() {
    // Both Run and OnDisable end here; the check keeps it to one destroy request.
    if (!IsDestroyRequested()) {
        Engine::Object::Destroy(this);
    }
}

Engine::Routine UIRewardsParticlesFlowController::Run() {
    const auto& response = Gameplay::MatchBackendManager::LatestSetMatchFinishedResponse.Value;
    // A record without a match id names no match to animate.
    if (!response.matchInfo || response.matchInfo->id.empty() ||
        LatestRewardMatchId().Value() == response.matchInfo->id) {
        DestroySelf();
        co_return;
    }
    LatestRewardMatchId().SetValue(response.matchInfo->id);
    // The amounts are copied out before the first wait, so a response replaced later does not
    // affect running flows.
    const std::int32_t keys =
        SumKeys(response.rewards) + SumKeys(response.mvpBonus) + SumKeys(response.winStreakRewards);
    const std::int32_t trophies = response.trophyChange;

    // Both are started before either is awaited, so their delays run side by side: trophies launch
    // about 2 seconds after keys, not 3 seconds after they finish.
    const Engine::Coroutine keysFlow = StartCoroutine(PlayFlow(Flow::Keys, keys, KeysDelay));
    const Engine::Coroutine trophiesFlow = StartCoroutine(PlayFlow(Flow::Trophies, trophies, TrophiesDelay));
    co_await keysFlow;
    co_await trophiesFlow;
    DestroySelf();
}

Engine::Routine UIRewardsParticlesFlowController::PlayFlow(Flow flow, std::int32_t amount, float delay) {
    // A trophy change of 0 or a loss such as -8 has nothing to fly, and its bar is left alone.
    if (amount < 1) {
        co_return;
    }
    const bool keys = flow == Flow::Keys;
    // The balances already hold the match's amounts: the bars show the totals before it until the flow
    // lands. The flow is looked up each frame, as the menu may replace it meanwhile.
    const auto holdBars = [keys, amount] {
        if (RewardParticlesFlow* target = FindFlow(keys)) {
            target->UpdateSliders(-amount);
        }
    };
    // Held before the first wait as well, or the bars could show the new totals for a frame.
    holdBars();
    while (Engine::Time::timeSinceLevelLoad() < SceneSettleTime || LoadingWindowShown()) {
        co_await Engine::NextFrame{};
        holdBars();
    }
    for (float left = delay; left > 0.0f; left -= Engine::Time::deltaTime()) {
        holdBars();
        co_await Engine::NextFrame{};
    }
    // Looked up afresh after the last wait. Nothing is awaited from here to Play, so the pointer
    // is not carried over a frame.
    RewardParticlesFlow* target = FindFlow(keys);
    if (target == nullptr) {
        Engine::Debug::LogError(keys ? "The menu has no battle-pass key particles"
                                     : "The menu has no trophy-road trophy particles");
        co_return;
    }
    // This object's own place serves as the source when the menu or its toast is absent.
    Engine::Vector3 from = transform()->position();
    if (MenuReferences::HasInstanceCheck()) {
        if (const UI::UINotification* toast = MenuReferences::Inst()->ticketsChangeNotificationUI.Get()) {
            from = toast->transform()->position();
        }
    }
    target->Play(amount, Engine::Vector2(from.x, from.y));
}

} // namespace Vorn::Game::Menu
