/*
 * Decides which side each chicken belongs to, by testing the chickens' spheres against a side's
 * box, and tells the mode's event hub about changes. Initialisation and every poll pass through
 * the same one-time setup, which gathers the walls and makes present and future heroes ignore
 * them. The poll then compares each of the authority's chickens with the box and sends a change
 * through SetChickenOwner, which stores the new owner before working out the carrier and raising
 * the event. A process without an active server does none of this.
 */
#include "match/modes/chicken/ChickenArenaBase.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "hero/ChickenObject.h"
#include "hero/Hero.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/modes/chicken/ChickenModeEvents.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>

namespace Vorn::Gameplay {

namespace {

// Gives null at whichever link is missing: no hero, no character, or data that is not a player
// record.
PlayerData* RecordOf(Character::Hero* hero) {
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    return character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
}

// The instance is asked for only once one is known to exist, and a manager of another mode counts
// as not running.
bool ChickenModeRuns() {
    if (!ModeManagerBase::HasInstanceNoCheck()) {
        return false;
    }
    const ModeManagerBase* manager = ModeManagerBase::Inst();
    return manager != nullptr && manager->GetGameplayMode() == GameplayMode::Chicken;
}

} // namespace

// Built on the first call and shared from then on. The strings are the keys by which the fields
// are found, so renaming a member must leave its string alone.
const Engine::FieldTable& ChickenArenaBase::DesignerFields() {
    using B = ChickenArenaBase;
    static const auto table = Engine::FieldTable()
                                  .Field("ownerId", &B::ownerId)
                                  .Field("boxVolume", &B::boxVolume)
                                  .Field("centerOffset", &B::centerOffset)
                                  .Field("colliderThickness", &B::colliderThickness)
                                  .Field("collisionCheckInterval", &B::collisionCheckInterval)
                                  .Field("centerToTransformOnAwake", &B::centerToTransformOnAwake)
                                  .Field("debug", &B::debug);
    return table;
}

bool ChickenArenaBase::IsOwnedBy(const PlayerData* player) const {
    return player != nullptr && ownerId == player->TeamID();
}

ChickenArenaBase* ChickenArenaBase::FindByOwner(std::uint32_t owner) {
    for (ChickenArenaBase* base : Spawned) {
        if (base->ownerId == owner) {
            return base;
        }
    }
    return nullptr;
}

void ChickenArenaBase::CenterToTransform() {
    boxVolume.OriginToPosition(transform()->position() + centerOffset);
}

bool ChickenArenaBase::Touches(const BoxVolume& box, const Engine::Vector3& center, float radius, float margin) {
    float distanceSqr = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float lo = box.min[axis] - margin;
        const float hi = box.max[axis] + margin;
        // The nearest point of the grown box, one axis at a time; a centre inside the box on an
        // axis adds nothing. Squared lengths are compared to avoid a root, and exact contact
        // counts as touching.
        const float nearest = std::clamp(center[axis], lo, hi);
        distanceSqr += (center[axis] - nearest) * (center[axis] - nearest);
    }
    return distanceSqr <= radius * radius;
}

void ChickenArenaBase::OnInitialized() {
    if (Netcode::NetworkServer::Active() != nullptr) {
        SetUpOnAuthority();
    }
}

void ChickenArenaBase::SetUpOnAuthority() {
    // The flag marks the whole setup as done. Every poll comes through here, and without this
    // return each one would add another spawn handler.
    if (listening_) {
        return;
    }
    if (centerToTransformOnAwake) {
        CenterToTransform();
    }
    colliders.clear();
    for (Engine::Collider* collider : gameObject()->GetComponentsInChildren<Engine::Collider>(true)) {
        colliders.emplace_back(collider);
    }
    listening_ = true;
    // Heroes that spawn later arrive through this handler, and the loop below covers those already
    // here. The walls must be collected by now, since IgnoreHero pairs body parts with that list.
    Character::Hero::OnSpawned.Add(Engine::Action<Character::Hero*>::Bind<&ChickenArenaBase::IgnoreHero>(this));
    for (Character::Hero* hero : Character::Hero::Spawned) {
        IgnoreHero(hero);
    }
}

void ChickenArenaBase::OnDestroy() {
    MonoSpawnable::OnDestroy();
    if (listening_) {
        listening_ = false;
        // An equal binding has to be built to take the handler out; left in, the next hero to
        // spawn would call into a destroyed base.
        Character::Hero::OnSpawned.Remove(
            Engine::Action<Character::Hero*>::Bind<&ChickenArenaBase::IgnoreHero>(this));
    }
}

// Switches collisions off for each pair of body part and wall, skipping parts without a collider
// and walls that are gone.
void ChickenArenaBase::IgnoreHero(Character::Hero* hero) {
    if (hero == nullptr) {
        return;
    }
    for (Character::BodyPart* part : hero->Body.All) {
        if (part == nullptr || part->coll == nullptr) {
            continue;
        }
        for (const Engine::Ref<Engine::Collider>& wall : colliders) {
            if (wall) {
                Engine::Physics::IgnoreCollision(part->coll.Get(), wall.Get(), true);
            }
        }
    }
}

void ChickenArenaBase::Update() {
    if (Netcode::NetworkServer::Active() == nullptr || !ChickenModeRuns()) {
        return;
    }
    const float now = Engine::Time::time();
    if (now < nextCheckTimestamp) {
        return;
    }
    // Counted from now, not from the missed due time, so a long frame is followed by one poll and
    // not by a burst to catch up.
    nextCheckTimestamp = now + collisionCheckInterval;
    // A local match loads its arena before the phone starts hosting: the base sets itself up here then.
    SetUpOnAuthority();
    CheckChickens();
}

void ChickenArenaBase::CheckChickens() {
    // An owner change may raise handlers that add or remove chickens.
    const std::vector<ChickenObject*> chickens = ChickenObject::Container.ItemsList;
    for (ChickenObject* chicken : chickens) {
        // Only the authority's own chickens: a process may also hold clients' copies.
        if (chicken == nullptr || !chicken->isActiveAndEnabled() || !chicken->isServer()) {
            continue;
        }
        const Engine::Vector3 position = chicken->Body()->position();
        if (chicken->OwnerId() == ownerId) {
            // The margin keeps a chicken on the edge from flickering between owners. With the box
            // ending at x = 1, a radius of 0.5 and a thickness of 0.05, a chicken at x = 1.52 is
            // 0.52 from the box and is not taken in, but one already owned is 0.47 from the grown
            // box and stays.
            if (!Touches(boxVolume, position, chicken->radius, colliderThickness)) {
                SetChickenOwner(*chicken, 0);
            }
        } else if (Touches(boxVolume, position, chicken->radius, 0.0f)) {
            // Also takes a chicken straight from another side; only an entered event is raised
            // then, with no left event before it.
            SetChickenOwner(*chicken, ownerId);
        }
    }
}

PlayerData* ChickenArenaBase::CarrierOf(const ChickenObject& chicken) {
    // A present holder settles it: if that hero has no record the result is null, and the last
    // dropper is not tried.
    if (Character::Hero* holder = chicken.LiftedBy.CurrentlyPickedUpBy()) {
        return RecordOf(holder);
    }
    Character::Hero* dropper = chicken.LiftedBy.PreviouslyDroppedUpBy();
    if (dropper != nullptr && chicken.LiftedBy.ElapsedSinceDroped() < DropCreditSeconds) {
        return RecordOf(dropper);
    }
    return nullptr;
}

void ChickenArenaBase::SetChickenOwner(ChickenObject& chicken, std::uint32_t newOwnerId) {
    if (newOwnerId == chicken.OwnerId()) {
        return;
    }
    // Stored before the hub is looked up, so handlers already see the new owner and the change
    // stands even without a hub.
    chicken.SetOwnerId(newOwnerId);
    PlayerData* carrier = CarrierOf(chicken);
    ChickenModeEvents* hub = ChickenModeEvents::Instance();
    if (hub == nullptr) {
        return;
    }
    // Owner 0 stands for no side, so it is the one value that reports a departure.
    if (newOwnerId != 0) {
        hub->RaiseOnChickenEnteredBase(carrier, &chicken, this);
    } else {
        hub->RaiseOnChickenLeftBase(carrier, &chicken, this);
    }
}

} // namespace Vorn::Gameplay
