/*
 * Matches created player records to designer-placed rows by team id and keeps those rows ordered
 * while a race is active. Match status and team change events both lead to TryActivate, which
 * refuses while any record is still on team 0 and otherwise subscribes Refresh to the progress
 * list's updates. Stop undoes this by clearing and hiding the rows and dropping that subscription.
 * Two flags keep the two lifetimes apart: bound_ covers the match events, active covers the rows
 * and the list subscription.
 */
#include "presentation/hud/PlayerProgressUI.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/arena/PlayerProgress.h"
#include "presentation/hud/PlayerProgressElementUI.h"

#include <algorithm>
#include <string>

namespace Vorn::Gameplay::Hud {

const Engine::FieldTable& PlayerProgressUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("elements", &PlayerProgressUI::elements)
                                  .Field("disabled", &PlayerProgressUI::disabled)
                                  .Field("sortSiblings", &PlayerProgressUI::sortSiblings)
                                  .Field("reverseSorting", &PlayerProgressUI::reverseSorting);
    return table;
}

void PlayerProgressUI::OnInitialize() {
    UIModule::OnInitialize();
    if (disabled || bound_) {
        return;
    }
    // Set before subscribing, so a second OnInitialize returns early above and does not add the
    // handlers twice.
    bound_ = true;
    ModeEventsBase::OnMatchStatusChange.Add(
        Engine::Action<MatchStatus, MatchStatus>::Bind<&PlayerProgressUI::OnMatchStatusChange>(this));
    ModeEventsBase::OnPlayerTeamChanged.Add(
        Engine::Action<PlayerData*, std::uint8_t>::Bind<&PlayerProgressUI::OnPlayerTeamChanged>(this));
}

void PlayerProgressUI::OnDispose(GameUI& manager) {
    UIModule::OnDispose(manager);
    Unbind();
}

// Reached from both OnDispose and OnDestroy. The flag makes the second call skip the removals, and
// Stop returns by itself when the list is not active.
void PlayerProgressUI::Unbind() {
    if (bound_) {
        bound_ = false;
        ModeEventsBase::OnMatchStatusChange.Remove(
            Engine::Action<MatchStatus, MatchStatus>::Bind<&PlayerProgressUI::OnMatchStatusChange>(this));
        ModeEventsBase::OnPlayerTeamChanged.Remove(
            Engine::Action<PlayerData*, std::uint8_t>::Bind<&PlayerProgressUI::OnPlayerTeamChanged>(this));
    }
    Stop();
}

void PlayerProgressUI::OnDestroy() {
    Unbind();
}

namespace {

// False without a mode manager, so a team change that arrives before the mode exists activates
// nothing.
bool RaceRunning() {
    const ModeManagerBase* mode = ModeManagerBase::Inst();
    return mode != nullptr && mode->GetGameplayMode() == GameplayMode::Race &&
           mode->GetMatchStatus() == MatchStatus::Active;
}

} // namespace

void PlayerProgressUI::OnMatchStatusChange(MatchStatus, MatchStatus status) {
    const ModeManagerBase* mode = ModeManagerBase::Inst();
    // The status comes from the event's argument, so the test does not depend on what the manager
    // reports at that moment. All other cases, a missing manager included, end in Stop.
    if (status == MatchStatus::Active && mode != nullptr && mode->GetGameplayMode() == GameplayMode::Race) {
        TryActivate();
    } else {
        Stop();
    }
}

void PlayerProgressUI::OnPlayerTeamChanged(PlayerData*, std::uint8_t) {
    if (RaceRunning()) {
        TryActivate();
    }
}

bool PlayerProgressUI::TryActivate() {
    for (const PlayerData* record : PlayerData::Created) {
        if (record->TeamID() == 0) {
            return false;
        }
    }
    // This comes after the team check, so an active list still answers false while a record is on
    // team 0, though it stays on screen.
    if (active) {
        return true;
    }
    // Hidden first, so a row that no record claims stays hidden and Refresh passes over it.
    for (const auto& element : elements) {
        if (element) {
            element->gameObject()->SetActive(false);
        }
    }
    for (PlayerData* record : PlayerData::Created) {
        PlayerProgressElementUI* row = nullptr;
        // Rows are searched by team id and not by position, because Refresh reorders elements and
        // a row's index changes over time.
        for (const auto& element : elements) {
            if (element && element->TargetPlayer() == nullptr && element->targetTeamId == record->TeamID()) {
                row = element.Get();
                break;
            }
        }
        if (row == nullptr) {
            Engine::Debug::LogError("Unable to find player progress element " +
                                    std::to_string(record->TeamID()));
            // One record without a row does not stop the others: they still get theirs and the
            // activation succeeds.
            continue;
        }
        row->Init(*record);
        row->gameObject()->SetActive(true);
    }
    gameObject()->SetActive(true);
    active = true;
    const auto refresh = Engine::Action<>::Bind<&PlayerProgressUI::Refresh>(this);
    // Removing first keeps Refresh subscribed once, even if it was already in the list.
    PlayerProgress::OnListUpdated.Remove(refresh);
    PlayerProgress::OnListUpdated.Add(refresh);
    return true;
}

void PlayerProgressUI::Stop() {
    if (!active) {
        return;
    }
    for (const auto& element : elements) {
        if (element) {
            element->Clear();
            element->gameObject()->SetActive(false);
        }
    }
    gameObject()->SetActive(false);
    active = false;
    PlayerProgress::OnListUpdated.Remove(Engine::Action<>::Bind<&PlayerProgressUI::Refresh>(this));
}

void PlayerProgressUI::Refresh() {
    for (const auto& element : elements) {
        if (element && element->gameObject()->activeSelf()) {
            element->Refresh();
        }
    }
    // This reorders elements itself, hidden rows included. An unset reference counts as index 0,
    // and ties keep their previous order, so rows with equal progress do not swap places on each
    // update.
    std::stable_sort(elements.begin(), elements.end(), [](const auto& a, const auto& b) {
        return (a ? a->ProgressIndex() : 0) < (b ? b->ProgressIndex() : 0);
    });
    if (!sortSiblings) {
        return;
    }
    // Walks from the back because each row is moved to the very front: rows 0, 1, 2 are handled as
    // 2, 1, 0 and end up as 0, 1, 2. With reverseSorting each goes to the end instead, which
    // leaves 2, 1, 0.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (*it) {
            if (reverseSorting) {
                (*it)->transform()->SetAsLastSibling();
            } else {
                (*it)->transform()->SetAsFirstSibling();
            }
        }
    }
}

} // namespace Vorn::Gameplay::Hud
