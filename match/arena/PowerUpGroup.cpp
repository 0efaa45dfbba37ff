/*
 * Awake draws the group's size and respawn interval once, runs a first Check and then has
 * TaskMaster repeat it through TaskInvoke. Check makes missing power-ups and brings back those
 * that are away, SetPosition records in positionSlots which one lies where, and
 * OnActiveStateChanged clears that record when one goes off. A claimed power-up is not replaced:
 * the same object is moved and switched on again. OnDestroy undoes the registrations with
 * TaskMaster and with the power-ups.
 */
#include "match/arena/PowerUpGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "foundation/core/TaskMaster.h"
#include "match/ModeManagerBase.h"
#include "match/RangeFields.h"
#include "netcode/NetworkServer.h"
#include "netcode/SpawnRegistry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Vorn::Gameplay {

const Engine::ValueType& DescribeValue(const RandomPowerUp*) {
    // Static because the description below keeps its address.
    static const auto fields =
        Engine::FieldTable().Field("drops", &RandomPowerUp::drops).Field("weights", &RandomPowerUp::weights);
    static const Engine::ValueType type = [] {
        Engine::ValueType t;
        t.kind = Engine::ValueKind::Record;
        t.name = "power-up table";
        t.record = &fields;
        return t;
    }();
    return type;
}

const Engine::FieldTable& PowerUpGroup::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("targetRespawnInterval", &PowerUpGroup::targetRespawnInterval)
                                  .Field("targetMaxCount", &PowerUpGroup::targetMaxCount)
                                  .Field("powerUpPrefabs", &PowerUpGroup::powerUpPrefabs)
                                  .Field("positions", &PowerUpGroup::positions);
    return table;
}

PowerUpGroup& PowerUpGroup::operator=(const PowerUpGroup& other) {
    Behaviour::operator=(other);
    targetRespawnInterval = other.targetRespawnInterval;
    targetMaxCount = other.targetMaxCount;
    powerUpPrefabs.drops = other.powerUpPrefabs.drops;
    powerUpPrefabs.weights = other.powerUpPrefabs.weights;
    positions = other.positions;
    return *this;
}

void PowerUpGroup::Awake() {
    // Clients make the power-ups from the same templates when the authority spawns them.
    for (const Engine::Ref<PowerUpObject>& powerUp : powerUpPrefabs.drops) {
        // The key is built from the template's object name, so that name has to be the same on
        // clients and authority, and different for each template.
        if (powerUp) {
            Netcode::SpawnRegistry::Register("PowerUps/" + powerUp->gameObject()->name(),
                                             powerUp->gameObject());
        }
    }
    // Has to happen before Check, as SetPosition finds its free places by walking these slots.
    positionSlots.assign(positions.size(), Engine::Ref<PowerUpObject>());
    // The smallest of the three wins: a draw of 40 with 12 positions gives 12, and with 35
    // positions 30. Without positions it is 0 and nothing is made. Staying within the positions
    // leaves a place for each power-up.
    maxCount = std::min({targetMaxCount.Random(), static_cast<int>(positions.size()), MaxPowerUps});
    respawnInterval = targetRespawnInterval.Random();
    Check();
    SharedUtility::TaskMaster::Inst()->Listeners.AddRepeating(
        this, CheckInterval, std::numeric_limits<std::int32_t>::max(), CheckInterval, false);
}

void PowerUpGroup::OnDestroy() {
    if (SharedUtility::TaskMaster::HasInstance()) {
        SharedUtility::TaskMaster::Inst()->Listeners.Remove(this);
    }
    for (const Engine::Ref<PowerUpObject>& powerUp : spawned) {
        if (PowerUpObject* live = powerUp.Get()) {
            // The handler is bound to this group's address, so a power-up that outlives the group
            // must let go of it, or its next change would call into a destroyed object.
            live->OnActiveStateChanged.Remove(
                Engine::Action<PowerUpObject*>::Bind<&PowerUpGroup::OnActiveStateChanged>(this));
        }
    }
}

void PowerUpGroup::Check() {
    Netcode::NetworkServer* server = Netcode::NetworkServer::Active();
    // Nothing is lost by leaving early: maxCount is untouched, so the first check with both a
    // server and a mode makes the whole set.
    if (server == nullptr || !ModeManagerBase::HasInstance()) {
        return;
    }
    // Entries are not taken out of spawned, so a power-up that is merely away still counts and no
    // extra one is made for it.
    while (static_cast<int>(spawned.size()) < maxCount) {
        const PowerUpObject* original = powerUpPrefabs.Drop().Get();
        Engine::GameObject* copy =
            original != nullptr ? Engine::Instantiate(original->gameObject(), transform()) : nullptr;
        PowerUpObject* powerUp = copy != nullptr ? copy->GetComponent<PowerUpObject>() : nullptr;
        // Covers an empty draw, a failed copy and a copy without the component; in the last case
        // the stray copy is destroyed.
        if (powerUp == nullptr) {
            // Nothing to make now would be nothing to make at every check: stop for good.
            Engine::Debug::LogError(gameObject()->name() + ": no power-up template to spawn");
            if (copy != nullptr) {
                Engine::Object::Destroy(copy);
            }
            // Ends the top-up at later checks too: with 2 made out of 5 the group stays at 2, and
            // those two still come back after being claimed.
            maxCount = static_cast<int>(spawned.size());
            break;
        }
        // Gives the copy the template's own name, the one the registration key was built from.
        copy->SetName(original->gameObject()->name());
        copy->SetActive(true);
        spawned.emplace_back(powerUp);
        // Placed and switched on before Spawn, so the object handed to the server already has its
        // position and state.
        SetPosition(*powerUp);
        powerUp->SetIsActive(true);
        powerUp->OnActiveStateChanged.Add(
            Engine::Action<PowerUpObject*>::Bind<&PowerUpGroup::OnActiveStateChanged>(this));
        server->Spawn(copy);
    }
    const float now = Engine::Time::time();
    for (const Engine::Ref<PowerUpObject>& entry : spawned) {
        PowerUpObject* powerUp = entry.Get();
        // With a last change at 50 and an interval of 12, it returns at the first check after 62,
        // which can be up to about a second late.
        if (powerUp != nullptr && !powerUp->IsActive() &&
            now > powerUp->LastActiveChangeTimestamp + respawnInterval) {
            SetPosition(*powerUp);
            powerUp->SetIsActive(true);
        }
    }
}

void PowerUpGroup::SetPosition(PowerUpObject& powerUp) {
    freeSlots_.clear();
    for (std::size_t i = 0; i < positionSlots.size(); ++i) {
        PowerUpObject* holder = positionSlots[i].Get();
        if (holder == nullptr) {
            freeSlots_.push_back(static_cast<int>(i));
        } else if (holder == &powerUp) {
            // Its own place is given up first, so it never holds two and may draw the same one
            // again. With slots A, none, B, moving A chooses between 0 and 1.
            positionSlots[i] = nullptr;
            freeSlots_.push_back(static_cast<int>(i));
        }
    }
    // With no place free the power-up stays where it is and holds no slot.
    if (freeSlots_.empty()) {
        return;
    }
    const int pick = freeSlots_[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<std::int32_t>(freeSlots_.size())))];
    positionSlots[static_cast<std::size_t>(pick)] = &powerUp;
    // Positions are local to the group, so they follow its placement, turn and scale in the world.
    powerUp.SetPosition(transform()->TransformPoint(positions[static_cast<std::size_t>(pick)]));
}

void PowerUpGroup::OnActiveStateChanged(PowerUpObject* powerUp) {
    // Switching on needs nothing here, because SetPosition has already filled the slot by then.
    if (powerUp == nullptr || powerUp->IsActive()) {
        return;
    }
    for (Engine::Ref<PowerUpObject>& slot : positionSlots) {
        if (slot.Get() == powerUp) {
            // The place is free at once, so another power-up may return there first and this one
            // may come back elsewhere.
            slot = nullptr;
        }
    }
}

} // namespace Vorn::Gameplay
