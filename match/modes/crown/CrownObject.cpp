/*
 * Moves a crown between lying free and being worn, with the owner id as the single source of
 * truth. On the authority a touch, knockout or kill goes through SetOwner to SetOwnerId; on a
 * client the synchronised id reaches SetOwnerId through its change hook. From there both sides
 * place the crown and raise the owner change. Only the authority picks the resting place, since
 * that takes a ground search, and it sends the result to clients by remote call. Placing a free
 * crown can destroy it, so code running afterwards checks for that.
 */
#include "match/modes/crown/CrownObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/tools/ToolsSearch.h"
#include "hero/BodyPartController.h"
#include "hero/Hero.h"
#include "hero/HeroPresentation.h"
#include "match/AuthorityGuard.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "match/SceneData.h"
#include "match/modes/crown/CrownHead.h"
#include "match/modes/crown/CrownModeEvents.h"
#include "match/modes/crown/CrownRecords.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkWriterPool.h"
#include "netcode/RemoteCalls.h"
#include "netplay/Log.h"
#include "netplay/NetworkCharacter.h"

namespace Vorn::Gameplay {
namespace {

// Marks the owner id in the set of changed fields; the table in Fields and the write in SetOwnerId
// must use the same bit.
constexpr std::uint64_t OwnerIdBit = 0x1;

using HealthState = Character::HealthState;

Engine::Bounds Grown(const Engine::Bounds& box, float margin) {
    Engine::Bounds grown = box;
    // Extents are half sizes, so the margin is added on both sides: a box 4 wide with a margin of
    // 0.5 becomes 5 wide.
    grown.extents = grown.extents + Engine::Vector3{margin, margin, margin};
    return grown;
}

} // namespace

const Netcode::SyncClass& CrownObject::Fields() {
    static const auto table =
        Netcode::SyncClass().Packed(&CrownObject::m_ownerId, OwnerIdBit, &CrownObject::OnOwnerIdChange);
    return table;
}

const Engine::FieldTable& CrownObject::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("walkableLayers", &CrownObject::walkableLayers)
                                  .Field("scorePointMultiplier", &CrownObject::scorePointMultiplier)
                                  .Field("headLocalPosition", &CrownObject::headLocalPosition)
                                  .Field("headLocalRotation", &CrownObject::headLocalRotation)
                                  .Field("idleHeightFromGround", &CrownObject::idleHeightFromGround);
    return table;
}

// Copies settings and owner only. The component references, the initial scale and the hub
// subscription belong to each instance, which sets them up in Awake and Start.
CrownObject& CrownObject::operator=(const CrownObject& other) {
    NetworkObject<CrownObject>::operator=(other);
    walkableLayers = other.walkableLayers;
    scorePointMultiplier = other.scorePointMultiplier;
    headLocalPosition = other.headLocalPosition;
    headLocalRotation = other.headLocalRotation;
    idleHeightFromGround = other.idleHeightFromGround;
    m_ownerId = other.m_ownerId;
    return *this;
}

void CrownObject::Awake() {
    NetworkObject<CrownObject>::Awake();
    Netcode::RemoteCalls::RegisterRpc<CrownObject>("RpcSetWorldPosition", &CrownObject::RpcSetWorldPosition);
    Container.Add(this);
    if (auto* collider = GetComponent<Engine::Collider>()) {
        collider->SetIsTrigger(true);
        trigger = collider;
    }
    idleParticles = SharedUtility::Tools::FindChild<Engine::ParticleSystem>(this, {"idle"});
    localPlayerShader = SharedUtility::Tools::FindChild<Character::LocalPlayerMeshProperties>(this);
    // Taken before the crown is ever hung on a head, so both placements can restore the same
    // scale.
    initialScale = transform()->localScale();
}

void CrownObject::Start() {
    // Spawned by now: the authority knows itself as such and the client has its copies of the records.
    if (isServer()) {
        ListenToHub(true);
    }
    UpdateOwnerParent();
}

void CrownObject::OnDestroy() {
    NetworkObject<CrownObject>::OnDestroy();
    Container.Remove(this);
    ListenToHub(false);
    // Listeners hear a final change to no owner. For a crown that was never worn both ids are 0
    // and both records null.
    CrownModeEvents::RaiseOnCrownOwnerChanged(0, PrevOwnerId, this);
}

void CrownObject::ListenToHub(bool add) {
    // Makes repeated calls harmless, including the removal in OnDestroy on a client that never
    // subscribed.
    if (add == listening_) {
        return;
    }
    listening_ = add;
    const auto knockOut = Engine::Action<PlayerData*, PlayerData*, std::uint8_t,
                                         std::uint8_t>::Bind<&CrownObject::OnPlayerKnockOut>(this);
    const auto killed = Engine::Action<PlayerData*, PlayerData*, std::uint8_t,
                                       std::uint8_t>::Bind<&CrownObject::OnPlayerKilled>(this);
    if (add) {
        ModeEventsBase::OnPlayerKnockedOut.Add(knockOut);
        ModeEventsBase::OnPlayerKilled.Add(killed);
    } else {
        ModeEventsBase::OnPlayerKnockedOut.Remove(knockOut);
        ModeEventsBase::OnPlayerKilled.Remove(killed);
    }
}

void CrownObject::SetOwnerId(std::uint32_t value) {
    if (value == m_ownerId) {
        return;
    }
    // Only a real wearer is remembered, so the previous owner survives the time on the ground:
    // going 7, 0, 9 raises (7, 0), (0, 7) and (9, 7) as new and previous ids.
    if (m_ownerId != 0) {
        PrevOwnerId = m_ownerId;
        prevOwnerLostTime = Engine::Time::time();
    }
    SetSyncVar<CrownObject>(m_ownerId, value, OwnerIdBit, &CrownObject::OnOwnerIdChange);
    // Placement comes before the event, so listeners see the crown already moved.
    UpdateOwnerParent();
    CrownModeEvents::RaiseOnCrownOwnerChanged(m_ownerId, PrevOwnerId, this);
}

// On the authority SetOwnerId has started the change and finishes it itself, so the hook stays
// out. A client sends the received id through the same method and gets the same placement and
// event.
void CrownObject::OnOwnerIdChange(std::uint32_t value) {
    if (isServer()) {
        return;
    }
    SetOwnerId(value);
}

void CrownObject::SetOwner(Character::Hero* hero) {
    if (!AuthorityOnly(*this, "System.Void Vorn.Gameplay.CrownObject::SetOwner(Vorn.Character.Hero)")) {
        return;
    }
    if (hero == nullptr) {
        SetOwnerId(0);
        // SetOwnerId(0) may just have destroyed the crown for lack of ground, so the trigger is
        // touched only if the crown still exists.
        if (!IsBeingDestroyed() && trigger) {
            trigger->SetEnabled(true);
        }
        return;
    }
    Networking::NetworkCharacter* character = hero->Character();
    // A refused hero leaves the crown exactly as it was, including any present wearer.
    if (character == nullptr || character->GetHealthState() != HealthState::Healthy) {
        return;
    }
    auto* record = dynamic_cast<PlayerData*>(character->Data());
    if (record == nullptr) {
        return;
    }
    const std::uint32_t recordId = record->netId();
    for (const CrownObject* crown : Spawned) {
        // The authority's crowns: a client's copies in this process may still show an older owner.
        if (crown->isServer() && crown->OwnerId() == recordId) {
            return; // a hero wears at most one crown
        }
    }
    SetOwnerId(recordId);
    if (trigger) {
        trigger->SetEnabled(false);
    }
}

void CrownObject::OnTriggerEnter(Engine::Collider* other) {
    if (!isServer() || other == nullptr) {
        return;
    }
    // A wearer still in play keeps it; one whose record or hero is gone has lost it.
    const PlayerData* wearer = RecordOnPeer(*this, m_ownerId);
    if (wearer != nullptr && CharacterOnPeer(*this, *wearer) != nullptr) {
        return;
    }
    // Only colliders registered as a hero's body part can take the crown; scenery entering the
    // trigger is ignored.
    const Character::BodyPartController* part =
        Character::BodyPartController::Spawned.Find(other->transform());
    if (part != nullptr && part->hero) {
        SetOwner(part->hero.Get());
    }
}

void CrownObject::OnPlayerKnockOut(PlayerData*, PlayerData* victim, std::uint8_t, std::uint8_t) {
    DropFrom(victim);
}

void CrownObject::OnPlayerKilled(PlayerData*, PlayerData* victim, std::uint8_t, std::uint8_t) {
    DropFrom(victim);
}

// Both hub events end here. If a knockout is followed by a kill, the second call finds owner id 0
// and does nothing; the zero test also keeps a victim with id 0 from matching a free crown.
void CrownObject::DropFrom(const PlayerData* victim) {
    if (victim != nullptr && m_ownerId != 0 && victim->netId() == m_ownerId) {
        SetOwner(nullptr);
    }
}

void CrownObject::UpdateOwnerParent() {
    if (IsBeingDestroyed()) {
        return;
    }
    if (m_ownerId == 0) {
        // A client does not search for ground. Its crown stays where it is until
        // RpcSetWorldPosition brings the place the authority chose.
        if (isServer()) {
            PlaceFree();
            if (IsBeingDestroyed()) {
                return;
            }
        }
        ShowFree(true);
        return;
    }
    PlaceOnHead();
    ShowFree(false);
}

bool CrownObject::InWalkableArea() const {
    const SceneData* scene = SceneData::HasInstanceCheck() ? SceneData::Inst() : nullptr;
    const SceneSettings* settings = scene != nullptr ? scene->Settings() : nullptr;
    // Without scene settings nothing counts as walkable, so PlaceFree destroys the crown.
    if (settings == nullptr) {
        return false;
    }
    const Engine::Vector3 position = transform()->position();
    for (const Engine::Bounds& box : settings->walkable) {
        if (Grown(box, WalkableMargin).Contains(position)) {
            return true;
        }
    }
    return false;
}

void CrownObject::PlaceFree() {
    // Both checks use the position where the crown was dropped, so they must run before it is
    // moved or detached.
    if (!InWalkableArea()) {
        NetworkDestroy();
        return;
    }
    Engine::RaycastHit hit;
    // Triggers (other crowns, volumes) are no ground.
    if (!Engine::Physics::Raycast(transform()->position(), Engine::Vector3::down, hit, GroundRayLength,
                                  walkableLayers, Engine::QueryTriggerInteraction::Ignore)) {
        NetworkDestroy();
        return;
    }
    if (trigger) {
        trigger->SetEnabled(true);
    }
    // With the default height of 1.2, ground hit at y = 0.3 gives a resting height of 1.5.
    const Engine::Vector3 rest = hit.point + Engine::Vector3{0.0f, idleHeightFromGround, 0.0f};
    // Detached first, so that the scale set below is no longer multiplied by the wearer's bones.
    transform()->SetParent(nullptr);
    transform()->SetPositionAndRotation(rest, Engine::Quaternion::identity);
    transform()->SetLocalScale(initialScale);
    auto writer = Netcode::NetworkWriterPool::Get();
    Netcode::RemoteCalls::WriteArguments(*writer, rest);
    SendRpc("RpcSetWorldPosition", *writer, 0);
}

void CrownObject::PlaceOnHead() {
    if (trigger) {
        trigger->SetEnabled(false);
    }
    PlayerData* wearer = RecordOnPeer(*this, m_ownerId);
    Networking::NetworkCharacter* character = wearer != nullptr ? CharacterOnPeer(*this, *wearer) : nullptr;
    Engine::Transform* head = character != nullptr ? WearerHeadBone(*character) : nullptr;
    // The wearer's record or hero may be missing on this peer. The crown then keeps its old place
    // with its trigger off, and nothing here tries again.
    if (head == nullptr) {
        Networking::Log::Warning("Crown " + std::to_string(netId()) + ": no head to hang on for owner " +
                                 std::to_string(m_ownerId));
        return;
    }
    transform()->SetParent(head);
    // Scale and offsets are set after parenting because they are relative to the head.
    transform()->SetLocalScale(initialScale);
    transform()->SetLocalPosition(headLocalPosition);
    transform()->SetLocalRotation(Engine::Quaternion::Euler(headLocalRotation));
}

void CrownObject::ShowFree(bool free) {
    // A headless server draws nothing, so the visual updates are skipped.
    if (Netcode::NetworkServer::IsHeadless()) {
        return;
    }
    if (idleParticles) {
        idleParticles->gameObject()->SetActive(free);
    }
    if (localPlayerShader) {
        localPlayerShader->Check();
    }
}

void CrownObject::RpcSetWorldPosition(Engine::Vector3 worldPos) {
    if (!isClient()) {
        Networking::Log::Error("RPC RpcSetWorldPosition called on server.");
        return;
    }
    // Without detaching first, the crown would go on following the old wearer's head after being
    // placed.
    transform()->SetParent(nullptr);
    transform()->SetPositionAndRotation(worldPos, Engine::Quaternion::identity);
}

} // namespace Vorn::Gameplay
