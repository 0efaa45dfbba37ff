/*
 * Records the local player's fights and turns them into rates. Knock-out and kill events arrive
 * through two handlers that feed one recording method, which appends to the list under its key,
 * raises the running total and tells the listeners. The lists and the ready flag are static and
 * shared by successive arena objects, while started_ belongs to one object and guards its
 * clean-up. An arena object subscribes on waking and on destruction unsubscribes, then saves.
 */
#include "bots/difficulty/AttackEventsHistory.h"

#include "bots/difficulty/EventRates.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "netcode/NetworkServer.h"

namespace Vorn::Gameplay {
namespace {

using FightHandler = Engine::Action<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t>;

// A player without a backend record counts as no bot. The pointer is used unchecked, so callers
// rule out null first.
bool IsBot(PlayerData* player) {
    PlayerBackendData* backend = player->Backend();
    return backend != nullptr && backend->IsAI();
}

} // namespace

void AttackEventsHistory::OnAwake() {
    // Leaving before started_ is set makes OnDestroy skip the unsubscribing and the save.
    if (Netcode::NetworkServer::IsHeadless()) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    started_ = true;
    AttackEvents.Create(FileName, EventLists{});
    // A load still running from an earlier arena makes this one ready when it ends.
    if (!AttackEvents.IsLoading()) {
        bool holdsEvents = false;
        EventLists& lists = AttackEvents.Value();
        for (const char* key : {KILL_EVENTS, KO_EVENTS}) {
            holdsEvents = holdsEvents || !lists[key].empty();
        }
        // Events in memory mean an earlier arena has loaded or recorded them, so the file is not
        // read again. Two empty lists lead to a load.
        if (holdsEvents) {
            OnLoaded();
        } else {
            AttackEvents.LoadAsync(&AttackEventsHistory::OnFileLoaded);
        }
    }
    ModeEventsBase::OnPlayerKnockedOut.Add(
        FightHandler::Bind<&AttackEventsHistory::OnPlayerKnockedOut>(this));
    ModeEventsBase::OnPlayerKilled.Add(FightHandler::Bind<&AttackEventsHistory::OnPlayerKilled>(this));
}

void AttackEventsHistory::OnDestroy() {
    if (started_) {
        started_ = false;
        ModeEventsBase::OnPlayerKnockedOut.Remove(
            FightHandler::Bind<&AttackEventsHistory::OnPlayerKnockedOut>(this));
        ModeEventsBase::OnPlayerKilled.Remove(FightHandler::Bind<&AttackEventsHistory::OnPlayerKilled>(this));
        AttackEvents.Save(Engine::Application::isQuitting());
        // Lowered so that the next arena's object raises OnReady again; OnLoaded does nothing
        // while it is set.
        IsReady = false;
    }
    MonoSingleton::OnDestroy();
}

void AttackEventsHistory::OnFileLoaded() {
    // The arena's object may have gone while the file was read: only a live history becomes ready.
    AttackEventsHistory* live = HasInstanceCheck() ? Inst() : nullptr;
    if (live != nullptr && live->started_) {
        live->OnLoaded();
    }
}

void AttackEventsHistory::OnLoaded() {
    if (IsReady) {
        return;
    }
    IsReady = true;
    SharedUtility::Tools::SafeInvoke(OnReady);
}

void AttackEventsHistory::OnPlayerKnockedOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t type,
                                             std::uint8_t flags) {
    AddAttackEvent(KO_EVENTS, aggressor, victim, type, flags);
}

void AttackEventsHistory::OnPlayerKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t type,
                                         std::uint8_t flags) {
    AddAttackEvent(KILL_EVENTS, aggressor, victim, type, flags);
}

void AttackEventsHistory::AddAttackEvent(const std::string& key, PlayerData* aggressor, PlayerData* victim,
                                         std::uint8_t, std::uint8_t) {
    if (aggressor == nullptr || victim == nullptr) {
        return;
    }
    AttackEvent event;
    event.isLocal = aggressor->IsControlledLocally();
    // One local side is enough: a fight is dropped only when neither player is controlled here.
    if (!event.isLocal && !victim->IsControlledLocally()) {
        return;
    }
    event.enemyIsAI = IsBot(event.isLocal ? aggressor : victim) || IsBot(event.isLocal ? victim : aggressor);
    // The lambda holds its own copies of key and event, so it does not depend on this call's
    // variables.
    AttackEvents.Modify([key, event](EventLists& lists) {
        std::vector<AttackEvent>& list = lists[key];
        EventRates::TrimBeforeAppend(list, MAX_ATTACK_EVENTS_HISTORY);
        list.push_back(event);
    });
    // This count is not cut by the trimming, so it can exceed the number of events kept.
    TotalAttackEventCount.SetValue(TotalAttackEventCount.Value() + 1);
    SharedUtility::Tools::SafeInvoke(OnAttackEvent, event);
}

float AttackEventsHistory::GetAIKnockOutRate(std::int32_t eventCount) {
    return RateOf(KO_EVENTS, eventCount);
}

float AttackEventsHistory::GetAIKillRate(std::int32_t eventCount) {
    return RateOf(KILL_EVENTS, eventCount);
}

float AttackEventsHistory::RateOf(const char* key, std::int32_t eventCount) {
    // Without a readable history the rate is a neutral 1, as if wins and losses were even.
    if (!AttackEvents.Exists() || AttackEvents.IsLoading()) {
        return 1.0f;
    }
    const std::vector<AttackEvent>& list = AttackEvents.Value()[key];
    // The first lambda picks the fights that count, the second scores them: isLocal true gives
    // {true, false}, a win for the player, and false gives {false, true}.
    return EventRates::RateOfNewest(
        list, eventCount, [](const AttackEvent& event) { return event.enemyIsAI; },
        [](const AttackEvent& event) {
            return EventRates::Outcome{event.isLocal, !event.isLocal};
        });
}

void AttackEventsHistory::Reset() {
    // The listeners go too, so they must subscribe again; TotalAttackEventCount keeps its value.
    AttackEvents.Reset();
    IsReady = false;
    OnReady.Clear();
    OnAttackEvent.Clear();
}

} // namespace Vorn::Gameplay
