/*
 * Runs a set of doors as one puzzle inside a larger volume around them. Generate locks the doors
 * and then opens a drawn number of them at random. Awake subscribes to the doors' reveal events,
 * and each event makes bots inside the volume plan anew, so that they turn away from links just
 * closed. Bots that enter after a reveal plan anew on entry.
 */
#include "bots/markup/AI_RaceDoorGroup.h"

#include "bots/AI_Controller.h"
#include "bots/markup/AI_RaceDoor.h"
#include "foundation/tools/ToolsRandom.h"

#include <algorithm>

namespace Vorn::Gameplay {
namespace {

using RevealHandler = Engine::Action<AI_RaceDoor*>;

} // namespace

// The drawn value is an int: how many doors Generate leaves open.
const Engine::FieldTable& AI_RaceDoorGroup::DoorDrop::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field<DoorDrop, std::vector<int>>("drops", &DoorDrop::drops)
                                  .Field<DoorDrop, std::vector<float>>("weights", &DoorDrop::weights);
    return table;
}

AI_RaceDoorGroup& AI_RaceDoorGroup::operator=(const AI_RaceDoorGroup& other) {
    AI_VolumeTrigger::operator=(other);
    doors = other.doors;
    generateOnStart = other.generateOnStart;
    revealAllWhenPathIsDiscovered = other.revealAllWhenPathIsDiscovered;
    unlockedDoorsDrop.drops = other.unlockedDoorsDrop.drops;
    unlockedDoorsDrop.weights = other.unlockedDoorsDrop.weights;
    return *this;
}

const Engine::FieldTable& AI_RaceDoorGroup::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&AI_VolumeTrigger::DesignerFields())
            .Field("doors", &AI_RaceDoorGroup::doors)
            .Field("generateOnStart", &AI_RaceDoorGroup::generateOnStart)
            .Field("revealAllWhenPathIsDiscovered", &AI_RaceDoorGroup::revealAllWhenPathIsDiscovered)
            .Field("unlockedDoorsDrop", &AI_RaceDoorGroup::unlockedDoorsDrop);
    return table;
}

void AI_RaceDoorGroup::Awake() {
    AI_VolumeTrigger::Awake();
    Listen(true);
}

void AI_RaceDoorGroup::Start() {
    if (generateOnStart) {
        Generate();
    }
}

void AI_RaceDoorGroup::OnDestroy() {
    Listen(false);
    AI_VolumeTrigger::OnDestroy();
}

// The flag makes a repeated call harmless to the subscriptions. Removal walks `doors` as it stands
// then, so the list must not change between Listen(true) and Listen(false).
void AI_RaceDoorGroup::Listen(bool on) {
    if (on == listening_) {
        return;
    }
    listening_ = on;
    const auto handler = RevealHandler::Bind<&AI_RaceDoorGroup::OnDoorStateRevealed>(this);
    for (const auto& door : doors) {
        if (AI_RaceDoor* live = door.Get()) {
            if (on) {
                live->OnStateRevealed.Add(handler);
            } else {
                live->OnStateRevealed.Remove(handler);
            }
        }
    }
}

void AI_RaceDoorGroup::Generate() {
    int unlock = unlockedDoorsDrop.Drop();
    std::vector<AI_RaceDoor*> live;
    for (const auto& door : doors) {
        AI_RaceDoor* each = door.Get();
        // A door listed twice counts once, or the draw below would wait for a door that is not there.
        if (each != nullptr && std::find(live.begin(), live.end(), each) == live.end()) {
            live.push_back(each);
            if (!each->m_isLocked) {
                each->m_isLocked = true;
                each->OnLockedUpdated();
            }
        }
    }
    // Without this limit a draw of 5 for 3 doors would loop forever once all are open. With no
    // live doors it is at most 0, so the loop below does not pick from an empty list.
    unlock = std::min(unlock, static_cast<int>(live.size()));
    // Doors drawn again once open do not count, so the draw ends with exactly `unlock` open doors.
    while (unlock > 0) {
        // With doors A, B and C and two to open, drawing B, B, A takes `unlock` from 2 to 1,
        // leaves it at 1 for the repeat, and ends at 0 with A and B open.
        AI_RaceDoor* door = SharedUtility::Tools::RandomElement(live);
        if (door->m_isLocked) {
            door->m_isLocked = false;
            door->OnLockedUpdated();
            --unlock;
        }
    }
}

void AI_RaceDoorGroup::OnDoorStateRevealed(AI_RaceDoor* door) {
    if (door == nullptr) {
        return;
    }
    // Finding an open door settles the puzzle: the remaining doors show their state, and the
    // locked ones close their links. This has to precede the recalculation below, which plans with
    // those links. Passing false raises no further events, so this handler is not entered again
    // for each door.
    if (revealAllWhenPathIsDiscovered && !door->m_isLocked) {
        for (const auto& each : doors) {
            if (AI_RaceDoor* live = each.Get()) {
                live->Reveal(false);
            }
        }
    }
    // Walks a copy, so the loop stays valid should the list of bots inside change during the
    // calls.
    for (AI_Controller* ai : std::vector<AI_Controller*>(InsideVolume)) {
        // A bot already in the volume of an unlocked door keeps its path, as it is at a way
        // through. The others plan again, including those at the locked door just revealed.
        const bool atOpenDoor = std::any_of(doors.begin(), doors.end(), [ai](const auto& each) {
            const AI_RaceDoor* live = each.Get();
            return live != nullptr && !live->m_isLocked && live->Contains(ai);
        });
        if (ai != nullptr && !atOpenDoor) {
            ai->Movement.Agent.RecalculatePath();
        }
    }
}

void AI_RaceDoorGroup::OnVolumeEnter(AI_Controller* ai) {
    AI_VolumeTrigger::OnVolumeEnter(ai);
    // While no door is revealed, the entering bot keeps its path. After a reveal, links may have
    // closed since that path was planned, and the recalculation in OnDoorStateRevealed reached
    // just the bots inside at that time.
    const bool anyRevealed = std::any_of(doors.begin(), doors.end(), [](const auto& each) {
        const AI_RaceDoor* live = each.Get();
        return live != nullptr && live->IsStateRevealed();
    });
    if (anyRevealed && ai != nullptr) {
        ai->Movement.Agent.RecalculatePath();
    }
}

} // namespace Vorn::Gameplay
