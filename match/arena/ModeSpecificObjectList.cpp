/*
 * Keeps two lists of scene objects switched in opposition to each other. Awake subscribes to the
 * hub's mode and status events, and each event leads to Check, which asks FiltersPassed and hands
 * the answer to UpdateActivity. The event arguments are ignored: the manager is read afresh each
 * time, so the result depends on its current state and not on the order of events.
 */
#include "match/arena/ModeSpecificObjectList.h"

#include "engine/core/GameObject.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"

#include <algorithm>

namespace Vorn::Gameplay {

const Engine::EnumTable& DescribeEnum(MatchStatus);
const Engine::EnumTable& DescribeEnum(GameplayMode);

namespace {

void DropMissing(std::vector<Engine::Ref<Engine::GameObject>>& objects) {
    std::erase_if(objects, [](const Engine::Ref<Engine::GameObject>& object) { return !object; });
}

void SetAll(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

} // namespace

const Engine::FieldTable& ModeSpecificObjectList::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("targetStatuses", &ModeSpecificObjectList::targetStatuses)
                                  .Field("targetModes", &ModeSpecificObjectList::targetModes)
                                  .Field("activateObjects", &ModeSpecificObjectList::activateObjects)
                                  .Field("deactivateObjects", &ModeSpecificObjectList::deactivateObjects);
    return table;
}

// Empty references are dropped before the handlers are added. With no manager yet, the objects
// keep their placed state until the first event calls Check.
void ModeSpecificObjectList::Awake() {
    DropMissing(activateObjects);
    DropMissing(deactivateObjects);
    ModeEventsBase::OnGameplayModeChanged.Add(
        Engine::Action<GameplayMode>::Bind<&ModeSpecificObjectList::OnModeChanged>(this));
    ModeEventsBase::OnMatchStatusChange.Add(
        Engine::Action<MatchStatus, MatchStatus>::Bind<&ModeSpecificObjectList::OnStatusChanged>(this));
    if (ModeManagerBase::HasInstance()) {
        Check();
    }
}

// Remove is given the same method and object as Add in Awake, so the static events keep no handler
// that points to a destroyed component.
void ModeSpecificObjectList::OnDestroy() {
    ModeEventsBase::OnGameplayModeChanged.Remove(
        Engine::Action<GameplayMode>::Bind<&ModeSpecificObjectList::OnModeChanged>(this));
    ModeEventsBase::OnMatchStatusChange.Remove(
        Engine::Action<MatchStatus, MatchStatus>::Bind<&ModeSpecificObjectList::OnStatusChanged>(this));
}

bool ModeSpecificObjectList::FiltersPassed() const {
    const ModeManagerBase* manager = ModeManagerBase::Inst();
    // The null test comes first because the mode lookup uses the manager. An empty targetModes
    // finds nothing, so the filter then fails in every mode.
    if (manager == nullptr ||
        std::find(targetModes.begin(), targetModes.end(), manager->GetGameplayMode()) == targetModes.end()) {
        return false;
    }
    // The statuses are a bit mask: wanted 6 with a current status of 4 gives 4 and passes, while a
    // status of 1 gives 0 and fails.
    const auto wanted = static_cast<std::uint8_t>(targetStatuses);
    return wanted == 0 || (wanted & static_cast<std::uint8_t>(manager->GetMatchStatus())) != 0;
}

void ModeSpecificObjectList::Check() {
    UpdateActivity(FiltersPassed());
}

void ModeSpecificObjectList::UpdateActivity(bool filtersPassed) {
    SetAll(activateObjects, filtersPassed);
    // Runs second, so an object in both lists ends up in the state this call gives it.
    SetAll(deactivateObjects, !filtersPassed);
}

} // namespace Vorn::Gameplay
