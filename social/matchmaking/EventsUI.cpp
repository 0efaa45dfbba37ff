/*
 * Keeps three things in step: the mode toggles on screen, the static sets of mode ids, and the
 * selection published to the team. User data drives OnUserDataUpdated, which computes locks and
 * order; toggle changes drive OnGroupValueChanged, which copies the toggles into the set. A
 * claimed reward moves only the toggles. Because the sets are static, a later instance of the
 * screen restores its toggles from them in Start.
 */
#include "social/matchmaking/EventsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/core/GameEvents.h"
#include "online/CloudExtensions.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Vorn::Game::Social {

namespace {

// Locked modes sort after every unlocked one.
constexpr int kLockedSortOffset = 9999999;

} // namespace

void EventsUI::ResetStatics() {
    SelectedGameEvents.clear();
    LockedGameEvents.clear();
    isSelectedEventsInited = false;
}

EventsUI& EventsUI::operator=(const EventsUI& other) {
    // Only the designer references are copied; listeners, their flags and OnUpdated subscribers
    // stay with the object they belong to.
    Engine::Behaviour::operator=(other);
    visualizers = other.visualizers;
    toggleGroup = other.toggleGroup;
    return *this;
}

const Engine::FieldTable& EventsUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("visualizers", &EventsUI::visualizers)
                                  .Field("toggleGroup", &EventsUI::toggleGroup);
    return table;
}

void EventsUI::Start() {
    for (const auto& visualizer : visualizers) {
        if (visualizer) {
            visualizer->Init();
        }
    }
    onClaimed_ =
        Engine::Action<Lumio::Shared::Models::TrophyRoadRewardItem>::Bind<&EventsUI::OnTrophyRoadItemClaimed>(
            this);
    GameEvents::OnTrophyRoadItemClaimed.Add(onClaimed_);
    started_ = true;
    if (!SelectedGameEvents.empty()) {
        // A copy, so that both passes work from the same ids whatever SetSelected sets off.
        const std::set<std::string> restored = SelectedGameEvents;
        // Turning on comes before turning off, so a change from mode A to mode B passes through A
        // and B together and not through an empty selection.
        for (const bool on : {true, false}) {
            for (const auto& visualizer : visualizers) {
                if (visualizer && restored.contains(visualizer->gameModeId) == on) {
                    visualizer->SetSelected(on);
                }
            }
        }
    }
    if (Networking::LumioManager* manager = Networking::LumioManager::Inst()) {
        onUserData_ = Engine::Action<const std::shared_ptr<Lumio::Shared::Models::UserDataModel>&>::Bind<
            &EventsUI::OnUserData>(this);
        manager->User.Data.AddListener(onUserData_, Networking::ShouldRaise::IfNonDefaultValue);
        listeningUserData_ = true;
    }
    if (toggleGroup) {
        onGroupChanged_ = Engine::Action<>::Bind<&EventsUI::OnGroupValueChanged>(this);
        toggleGroup->onGroupValueChanged.Add(onGroupChanged_);
    }
    // Brings the set in line with toggles that changed before the group listener was added. If
    // they already agree, nothing is published.
    OnGroupValueChanged();
}

void EventsUI::OnDestroy() {
    // Runs even if Start never did, since the set is static and would outlive the screen.
    // SelectedGameEvents is kept for the next Start.
    LockedGameEvents.clear();
    if (!started_) {
        return;
    }
    if (toggleGroup) {
        toggleGroup->onGroupValueChanged.Remove(onGroupChanged_);
    }
    if (listeningUserData_ && Networking::LumioManager::HasInstanceCheck()) {
        Networking::LumioManager::Inst()->User.Data.RemoveListener(onUserData_);
    }
    GameEvents::OnTrophyRoadItemClaimed.Remove(onClaimed_);
}

void EventsUI::OnUserDataUpdated() {
    Networking::LumioManager* manager = Networking::LumioManager::Inst();
    if (manager == nullptr || !manager->User.Data.Value) {
        return;
    }
    const int progress = manager->User.Data.Value->playerInfo.trophyRoad.maxRewardClaimedTrophies;
    LockedGameEvents.clear();
    const Lumio::Shared::Models::TrophyRoad& road = Networking::Title::TrophyRoad().Value;
    std::vector<std::pair<Engine::Transform*, int>> siblingIndexes;
    for (const auto& visualizer : visualizers) {
        if (!visualizer) {
            continue;
        }
        // A mode without an item on the trophy road requires 0 trophies.
        const auto* item =
            Networking::CloudExtensions::FindItem(road, GameEventPrefix, visualizer->gameModeId);
        const int required = item != nullptr ? item->requiredTrophies : 0;
        visualizer->SetDisabled(progress < required);
        visualizer->SetMinRequiredTrophies(required);
        // Locking also drops the mode from the selection. Unlocked modes are selected here only in
        // the first evaluation; later ones leave the player's choice alone, so a mode unlocked
        // afterwards is not added by this method.
        const bool locked = visualizer->IsDisabled();
        if (locked) {
            SelectedGameEvents.erase(visualizer->gameModeId);
            LockedGameEvents.insert(visualizer->gameModeId);
        } else if (!isSelectedEventsInited) {
            visualizer->SetSelected(true);
            SelectedGameEvents.insert(visualizer->gameModeId);
        }
        // With 250 trophies of progress, modes requiring 0, 100 and 300 get the keys 0, 100 and
        // 10000299.
        siblingIndexes.emplace_back(visualizer->transform(),
                                    locked ? required + kLockedSortOffset : required);
    }
    // Only the keys are compared, and the stable sort keeps modes with equal requirements in the
    // order of visualizers.
    std::stable_sort(siblingIndexes.begin(), siblingIndexes.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    // Each call places its transform behind the one before, so going through the keys in ascending
    // order leaves the siblings in that order.
    for (const auto& [transform, key] : siblingIndexes) {
        transform->SetAsLastSibling();
    }
    isSelectedEventsInited = true;
    OnSelectedGameEventsUpdated();
    OnUpdated.Invoke();
}

void EventsUI::OnGroupValueChanged() {
    bool changed = false;
    for (const auto& visualizer : visualizers) {
        if (!visualizer) {
            continue;
        }
        if (visualizer->IsSelected() && !visualizer->IsDisabled()) {
            // insert reports true only for a new id and erase counts only a present one, so
            // changed stays false when the toggles match the set. With {a} stored and only b
            // toggled on, b is inserted, a is erased and one update goes out. The compound
            // assignment does not short-circuit, so later toggles are still handled once changed
            // is true.
            changed |= SelectedGameEvents.insert(visualizer->gameModeId).second;
        } else {
            changed |= SelectedGameEvents.erase(visualizer->gameModeId) > 0;
        }
    }
    if (changed) {
        OnSelectedGameEventsUpdated();
        OnUpdated.Invoke();
    }
}

// Writes the toggles only; SelectedGameEvents follows when OnGroupValueChanged next reads them.
void EventsUI::OnTrophyRoadItemClaimed(const Lumio::Shared::Models::TrophyRoadRewardItem& item) {
    try {
        const std::string_view id = item.id;
        if (!id.starts_with(GameEventPrefix)) {
            return;
        }
        // Cuts off the 11 characters of the prefix: "game_event_duel" gives "duel", which is
        // compared with each gameModeId.
        const std::string mode(id.substr(std::string_view(GameEventPrefix).size()));
        for (const bool on : {true, false}) {
            for (const auto& visualizer : visualizers) {
                if (visualizer && (visualizer->gameModeId == mode) == on) {
                    visualizer->SetSelected(on);
                }
            }
        }
    } catch (...) {
        // An exception ends here in the log and does not travel back into the event that called
        // the handler.
        Engine::Debug::LogException(std::current_exception());
    }
}

void EventsUI::OnSelectedGameEventsUpdated() {
    // Without a manager the publishing is skipped, while the static set keeps its new content.
    if (Networking::LumioManager* manager = Networking::LumioManager::Inst()) {
        manager->Teams.MyStatus.SetSelectedModeIds(SelectedGameEvents);
        manager->Teams.PublishMyStatus(false);
    }
}

} // namespace Vorn::Game::Social
