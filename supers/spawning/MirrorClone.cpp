/*
 * Splits a clone's life in two: StartUp makes the player records through SpawnAIData, and a later
 * press gives a free one its body. On that press Update calls Spawn, which takes a record from
 * FreeController, a spot from TargetPoint and a character from SpawnCharacter, then copies the
 * owner's pose and velocities part by part. The shared state is MirrorCloneController's registry:
 * records are looked up there by owner on each call, not kept in a list here. The owner's team
 * changes are followed from StartUp until OnDestroy.
 */
#include "supers/spawning/MirrorClone.h"

#include "bots/AI_BackendData.h"
#include "bots/AI_Controller.h"
#include "bots/clones/AI_MirrorCloneBehaviour.h"
#include "engine/assets/Resources.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "hero/Constants.h"
#include "hero/Hero.h"
#include "match/PlayerData.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"
#include "supers/EnergyConsumers.h"
#include "supers/spawning/MirrorCloneController.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

namespace Vorn::Gameplay::Super {

namespace {

/// A controller id no record holds (ignored records and those not yet listed included), from the top down
/// so that it stays clear of the mode's own.
std::uint8_t FreeCloneControllerId() {
    // Searches 254 down to 1, so 255 and 0 are never tried; with 254 and 253 taken the result is
    // 252. The 0 after the loop means that no id was left.
    for (int id = 254; id > 0; --id) {
        const auto candidate = static_cast<std::uint8_t>(id);
        const bool taken =
            PlayerData::Controllers.contains(candidate) ||
            std::any_of(PlayerData::Spawned.begin(), PlayerData::Spawned.end(),
                        [&](const PlayerData* record) { return record->ControllerID() == candidate; });
        if (!taken) {
            return candidate;
        }
    }
    return 0;
}

} // namespace

// The order is a preference, as the first usable spot wins: +z, then -z, then the two sides.
// Straight offsets lie 1.5 from the pelvis, diagonal ones about 2.1.
const std::array<Engine::Vector3, 8> MirrorClone::TrySpawnPoints = {
    Engine::Vector3{0.0f, 0.0f, 1.5f},  Engine::Vector3{1.5f, 0.0f, 1.5f},
    Engine::Vector3{-1.5f, 0.0f, 1.5f}, Engine::Vector3{0.0f, 0.0f, -1.5f},
    Engine::Vector3{1.5f, 0.0f, -1.5f}, Engine::Vector3{-1.5f, 0.0f, -1.5f},
    Engine::Vector3{1.5f, 0.0f, 0.0f},  Engine::Vector3{-1.5f, 0.0f, 0.0f}};

// The subscription flag is left out because it describes this very object: a copied true would
// make StartUp skip the subscription.
MirrorClone& MirrorClone::operator=(const MirrorClone& other) {
    SuperpowerBase::operator=(other);
    recordEtalon = other.recordEtalon;
    Props = other.Props;
    return *this;
}

const Engine::FieldTable& MirrorClone::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("recordEtalon", &MirrorClone::recordEtalon);
    return table;
}

// Walks from hero to character to record; a missing link, or a record that is not a PlayerData,
// gives null, which callers must check.
PlayerData* MirrorClone::OwnerRecord() const {
    const Character::Hero* owner = hero.Get();
    Networking::NetworkCharacter* character = owner != nullptr ? owner->Character() : nullptr;
    return character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
}

Engine::Routine MirrorClone::StartUp() {
    co_await BaseStartUp();
    Props = ReadProperties<MirrorCloneProperties>();
    // The flag keeps a repeated start from subscribing twice and tells OnDestroy whether there is
    // anything to undo.
    if (!followingTeams_) {
        followingTeams_ = true;
        Character::IMatchForHero::Get().Subscribe(*this, Character::MatchEvents::PlayerTeamChanged);
    }
    Character::Hero* owner = Hero();
    if (owner != nullptr && owner->IsActive()) {
        // Records that already exist count towards the limit: with a maxCloneCount of 3 and 2
        // present, one is made. The cast keeps the subtraction signed, so a surplus goes negative
        // and the loop does not run. The number is fixed before the loop, as each new record would
        // change the count.
        const int missing = Props.maxCloneCount - static_cast<int>(SpawnedControllers().size());
        for (int i = 0; i < std::min(missing, MirrorCloneProperties::MaxRecordsPerStart); ++i) {
            SpawnAIData();
        }
    }
    SetEnergyConsumer(std::make_unique<EnergyPerUsageConsumer>(*this));
    OnReady();
}

void MirrorClone::OnDestroy() {
    SuperpowerBase::OnDestroy();
    // Unsubscribes so that the match does not call a destroyed listener. The clone records are
    // left alone here.
    if (followingTeams_) {
        followingTeams_ = false;
        Character::IMatchForHero::Get().Unsubscribe(*this);
    }
}

std::vector<MirrorCloneController*> MirrorClone::SpawnedControllers() {
    std::vector<MirrorCloneController*> spawned;
    const PlayerData* owner = OwnerRecord();
    const MirrorCloneController* etalon = recordEtalon.Get();
    // Without the template there is no type to compare with, so the result is empty even if the
    // owner has records.
    if (owner == nullptr || etalon == nullptr) {
        return spawned;
    }
    // Mirror and shadow records share the registry; each Super counts only its own kind.
    for (MirrorCloneController* controller : MirrorCloneController::Spawned) {
        if (typeid(*controller) == typeid(*etalon) && controller->OriginalData() == owner) {
            spawned.push_back(controller);
        }
    }
    return spawned;
}

MirrorCloneController* MirrorClone::FreeController() {
    for (MirrorCloneController* controller : SpawnedControllers()) {
        // A record counts as free whenever it has no character, so it can be used again once its
        // earlier clone is gone.
        if (controller->Data() != nullptr && controller->Data()->Character() == nullptr) {
            return controller;
        }
    }
    return nullptr;
}

// Virtual so that a derived Super can give its clones another bot while SpawnAIData stays the
// same.
std::shared_ptr<AI_BehaviourBase> MirrorClone::MakeBehaviour() const {
    return std::make_shared<AI_MirrorCloneBehaviour>();
}

MirrorCloneController* MirrorClone::SpawnAIData() {
    Netcode::NetworkServer* server = Netcode::NetworkServer::Active();
    if (server == nullptr) {
        Engine::Debug::LogWarning("MirrorClone.SpawnAIData runs on the authority only");
        return nullptr;
    }
    PlayerData* owner = OwnerRecord();
    Character::Hero* ownerHero = Hero();
    if (owner == nullptr || ownerHero == nullptr || recordEtalon == nullptr) {
        Engine::Debug::LogError(gameObject()->name() + ": no owner record or recordEtalon; no clone record");
        return nullptr;
    }
    // Counted before the new record is instantiated, so numbering starts at 0: owner "p7" with two
    // records gets "p7_2".
    const std::string id = owner->PlayerID() + "_" + std::to_string(SpawnedControllers().size());
    MirrorCloneController* controller = Engine::Instantiate(recordEtalon.Get());
    controller->Init(*this);
    PlayerData* record = controller->Data();
    if (auto* backend = controller->GetComponent<AI_BackendData>()) {
        backend->FakeHeroLvl = Props.CloneLevel(owner->GetDataOrDefault<int>("hero_lvl", 0));
        backend->FakeHeroTrophies = owner->GetDataOrDefault<int>("hero_trophy", 0);
    }
    if (auto* bot = controller->GetComponent<AI_Controller>()) {
        // Swaps the behaviour before the network spawn below, so the bot does not enter the match
        // with the template's own.
        bot->ReplaceBehaviour(MakeBehaviour());
    }
    record->SetIsIgnored(true);
    record->SetTeamID(owner->TeamID());
    record->SetTicketID(owner->TicketID());
    record->SetHeroId(owner->HeroId());
    record->SetControllerID(FreeCloneControllerId());
    controller->gameObject()->SetName("AI_" + id);
    // Copies just the keys the owner has; for a missing one the clone's record keeps what it held.
    for (const char* key : {"player_name", "ragdoll_actions"}) {
        if (const std::optional<std::string> value = owner->Data.Get(key)) {
            record->Data.Set(key, *value);
        }
    }
    // Identity, team and hero are filled in before the spawn, so the object already carries them
    // when it enters the network.
    record->SetPlayerID(id);
    server->Spawn(controller->gameObject());
    // The spawn's set-up resets the team; the clone plays on its owner's.
    record->SetTeamID(owner->TeamID());
    record->SetIsConnected(true);
    return controller;
}

void MirrorClone::Update() {
    // The order matters: Spawn runs only after an allowed press, and energy is spent only once it
    // has returned true, so a failed attempt costs nothing.
    if (PressAllowsUse() && Spawn()) {
        GetEnergyConsumer()->Consume();
    }
}

// Needs a living owner, which Spawn has checked before calling.
Engine::Vector3 MirrorClone::TargetPoint() {
    Character::Hero* owner = Hero();
    Engine::Transform* pelvis = owner->Body.Pelvis.trans.Get();
    Engine::Transform* head = owner->Body.Head.trans.Get();
    if (pelvis == nullptr) {
        return owner->transform()->position();
    }
    const std::int32_t ground = Character::Constants::Layers::EnvironmentShifted();
    const std::int32_t blocking = Character::Constants::Layers::DynamicShifted() | ground;
    const float headHeight = head != nullptr ? head->position().y : pelvis->position().y;
    for (const Engine::Vector3& offset : TrySpawnPoints) {
        Engine::Vector3 candidate = pelvis->TransformPoint(offset);
        // A tilted pelvis would also tilt the offsets and could put a candidate in the floor, so
        // each is probed from head height instead.
        candidate.y = headHeight;
        // A spot is refused if scenery or a dynamic object lies within 0.4 of it.
        if (!Engine::Physics::OverlapSphere(candidate, 0.4f, blocking).empty()) {
            continue;
        }
        Engine::RaycastHit hit;
        // The ray tests the environment alone, so other bodies do not count as ground. From a head
        // at y 1.7 it reaches down to -1.3; over a deeper drop the next offset is tried.
        if (Engine::Physics::Raycast(candidate, Engine::Vector3{0.0f, -1.0f, 0.0f}, hit, 3.0f, ground)) {
            return hit.point;
        }
    }
    // With no usable spot the target is the pelvis itself, so Spawn's offset becomes zero and the
    // clone starts inside its owner.
    return pelvis->position();
}

bool MirrorClone::Spawn() {
    MirrorCloneController* free = FreeController();
    Character::Hero* owner = Hero();
    Engine::Transform* ownerPelvis = owner != nullptr ? owner->Body.Pelvis.trans.Get() : nullptr;
    if (free == nullptr || ownerPelvis == nullptr) {
        return false;
    }
    const Engine::Vector3 target = TargetPoint();
    const Engine::Vector3 pelvis = ownerPelvis->position();
    // Only the horizontal shift is kept, so the clone has the owner's height even in mid-jump:
    // target (3, 0, 4) and pelvis (2, 1, 4) give (1, 0, 0).
    const Engine::Vector3 offset{target.x - pelvis.x, 0.0f, target.z - pelvis.z};
    Engine::Transform* middle = owner->Body.Middle.trans.Get();
    Networking::NetworkCharacter* character =
        SpawnCharacter(*free->Data(), (middle != nullptr ? middle->position() : pelvis) + offset,
                       middle != nullptr ? middle->rotation() : owner->transform()->rotation());
    auto* clone = character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
    if (clone == nullptr) {
        return false;
    }
    // Parts are paired by index, so both bodies need the same part order; a part missing on either
    // side is skipped.
    for (std::size_t i = 0; i < clone->Body.All.size(); ++i) {
        if (owner->Body.All[i] != nullptr && clone->Body.All[i] != nullptr) {
            SetBodyPartSettings(*owner->Body.All[i], *clone->Body.All[i], offset);
        }
    }
    if (!IsHeadless) {
        // The owner's display starts over the clone, the clone's over the owner.
        MirrorCloneController::MoveStatusDisplay(*owner, *clone);
    }
    return true;
}

Networking::NetworkCharacter* MirrorClone::SpawnCharacter(PlayerData& record, const Engine::Vector3& position,
                                                          const Engine::Quaternion& rotation) {
    auto* original = Engine::Resources::Load<Engine::GameObject>("Prefabs/Characters/" + record.HeroId());
    Character::Hero* owner = Hero();
    Netcode::NetworkServer* server = Netcode::NetworkServer::Active();
    if (original == nullptr || owner == nullptr || server == nullptr) {
        Engine::Debug::LogError(gameObject()->name() + ": no character template for " + record.HeroId());
        return nullptr;
    }
    // Created inactive, so that its creation sees the record's controller id and no Super.
    auto* templateObject = const_cast<Engine::GameObject*>(original);
    // The loaded template is shared, so its active flag is remembered and put back right after the
    // copy is made.
    const bool wasActive = templateObject->activeSelf();
    templateObject->SetActive(false);
    // The body is laid out from the object's root when the hero starts: the root takes the place it has
    // under the owner's middle, so that the clone's middle lands at `position`.
    Engine::Vector3 root = position;
    if (Engine::Transform* ownerMiddle = owner->Body.Middle.trans.Get()) {
        // Subtracts the owner's root-to-middle distance: with the middle 1 above the root, a
        // position of (1.5, 1, 0) puts the root at (1.5, 0, 0). Without a middle the root takes
        // the position as it is.
        root = position - (ownerMiddle->position() - owner->transform()->position());
    }
    Engine::GameObject* copy = Engine::Instantiate(original, root, rotation);
    templateObject->SetActive(wasActive);
    copy->SetName(original->name());
    auto* character = copy->GetComponent<Networking::NetworkCharacter>();
    auto* clone = copy->GetComponent<Character::Hero>();
    if (character == nullptr || clone == nullptr) {
        // A copy lacking either component cannot serve as a clone and is destroyed rather than
        // left inactive in the scene.
        Engine::Object::Destroy(copy);
        return nullptr;
    }
    // The id and the Super switch must be set before activation, since the hero's set-up reads
    // them then.
    character->SetControllerID(record.ControllerID());
    clone->SpawnSuperpower = false;
    copy->SetActive(true);
    character->SetControllerEnabled(true);
    server->Spawn(copy);
    return character;
}

void MirrorClone::SetBodyPartSettings(Character::BodyPart& originalPart, Character::BodyPart& clonedPart,
                                      const Engine::Vector3& positionOffset) {
    Engine::Transform* from = originalPart.trans.Get();
    Engine::Transform* to = clonedPart.trans.Get();
    if (from == nullptr || to == nullptr) {
        return;
    }
    to->SetPositionAndRotation(from->position() + positionOffset, from->rotation());
    Engine::Rigidbody* source = originalPart.rigid.Get();
    Engine::Rigidbody* target = clonedPart.rigid.Get();
    if (source != nullptr && target != nullptr) {
        // The rigid body gets the same pose as the transform, so the two agree when physics next
        // steps. Velocities are copied unchanged because the offset is a pure shift.
        target->SetPosition(from->position() + positionOffset);
        target->SetRotation(from->rotation());
        target->SetVelocity(source->velocity());
        target->SetAngularVelocity(source->angularVelocity());
    }
}

// Being const, this cannot call SpawnedControllers or FreeController and scans the registry
// itself; one record without a character is enough.
bool MirrorClone::UIReadyToUse() const {
    if (!SuperpowerBase::UIReadyToUse()) {
        return false;
    }
    const PlayerData* owner = OwnerRecord();
    for (MirrorCloneController* controller : MirrorCloneController::Spawned) {
        if (owner != nullptr && controller->OriginalData() == owner && controller->Data() != nullptr &&
            !controller->Data()->HasCharacter()) {
            return true;
        }
    }
    return false;
}

// The passed team id is ignored and the owner's record read instead. Only the authority writes,
// and clones already out change sides along with the free records.
void MirrorClone::OnPlayerTeamChanged(Networking::IPlayerData* player, std::uint8_t) {
    PlayerData* owner = OwnerRecord();
    if (owner == nullptr || player != owner || !Netcode::NetworkServer::active()) {
        return;
    }
    for (MirrorCloneController* controller : SpawnedControllers()) {
        if (PlayerData* record = controller->Data()) {
            record->SetTeamID(owner->TeamID());
        }
    }
}

} // namespace Vorn::Gameplay::Super
