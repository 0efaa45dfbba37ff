/*
 * Drops bombs from a body part of the hero. A permitted press is paid for, then the server spawns
 * the bomb and sends the planting effect, which the backpack plays. The server also listens to
 * bomb state changes and blocks further use while the player's own bombs are at the configured
 * maximum.
 */
#include "supers/spawning/Bomber.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "match/PlayerData.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "netcode/RemoteCalls.h"
#include "netplay/NetworkCharacter.h"
#include "supers/EnergyConsumers.h"
#include "supers/spawning/BomberBomb.h"
#include "supers/spawning/BomberFX.h"

namespace Vorn::Gameplay::Super {

// The backpack instance, the plant counter and the listening flag are not copied, since they
// describe one running Bomber.
Bomber& Bomber::operator=(const Bomber& other) {
    SuperpowerBase::operator=(other);
    bombEtalon = other.bombEtalon;
    fxEtalon = other.fxEtalon;
    spawnOrgan = other.spawnOrgan;
    spawnPosition = other.spawnPosition;
    spawnForce = other.spawnForce;
    Props = other.Props;
    return *this;
}

const Engine::FieldTable& Bomber::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("bombEtalon", &Bomber::bombEtalon)
                                  .Field("fxEtalon", &Bomber::fxEtalon)
                                  .Field("spawnOrgan", &Bomber::spawnOrgan)
                                  .Field("spawnPosition", &Bomber::spawnPosition)
                                  .Field("spawnForce", &Bomber::spawnForce);
    return table;
}

void Bomber::Awake() {
    Netcode::RemoteCalls::RegisterRpc<Bomber>("RpcPlant", &Bomber::RpcPlant);
    SuperpowerBase::Awake();
    // On a headless machine fx stays null, which is why each use of it is tested.
    if (!IsHeadless && fxEtalon != nullptr) {
        Engine::GameObject* copy = Engine::Instantiate(fxEtalon->gameObject(), transform());
        copy->SetName(fxEtalon->gameObject()->name());
        fx = copy->GetComponent<BomberFX>();
    }
}

Engine::Routine Bomber::StartUp() {
    co_await BaseStartUp();
    Props = ReadProperties<BomberProperties>();
    SetEnergyConsumer(std::make_unique<EnergyPerUsageConsumer>(*this));
    // The flag prevents a second subscription and tells OnDestroy whether there is one to remove.
    // Props must already be read, because the direct call to OnStateChanged below compares against
    // its maximum to set the starting state.
    if (Netcode::NetworkServer::Active() != nullptr && !listening_) {
        listening_ = true;
        BomberBomb::OnStateChanged.Add(Engine::Action<BomberBomb*>::Bind<&Bomber::OnStateChanged>(this));
        OnStateChanged(nullptr);
    }
    if (BomberFX* backpack = fx.Get(); backpack != nullptr && Hero() != nullptr) {
        backpack->OnSuperpowerReady(*Hero());
    }
    OnReady();
}

void Bomber::OnDestroy() {
    SuperpowerBase::OnDestroy();
    if (listening_) {
        BomberBomb::OnStateChanged.Remove(Engine::Action<BomberBomb*>::Bind<&Bomber::OnStateChanged>(this));
    }
    listening_ = false;
}

void Bomber::Update() {
    if (!PressAllowsUse()) {
        return;
    }
    // The energy is taken before the drop.
    GetEnergyConsumer()->Consume();
    Spawn();
}

void Bomber::Spawn() {
    if (Netcode::NetworkServer::Active() == nullptr) {
        Engine::Debug::LogWarning("[Server] function 'Bomber::Spawn()' called when server was not active");
        return;
    }
    Character::Hero* owner = Hero();
    Character::BodyPart* part = owner != nullptr ? owner->Body.GetBodyPart(spawnOrgan) : nullptr;
    const Engine::Transform* frame = part != nullptr && part->trans ? part->trans.Get() : nullptr;
    if (frame == nullptr) {
        return;
    }
    // The offset is a point in the body part's frame, while the force is only a direction in it:
    // it turns with the part but does not depend on where the part is.
    const Engine::Vector3 position = frame->TransformPoint(spawnPosition);
    const Engine::Vector3 force = frame->TransformDirection(spawnForce);
    BomberBomb::Spawn(*this, position, force);
    // Plant runs directly here only when SendEffect returns true; the remote call reaches the same
    // method through RpcPlant.
    if (SendEffect("RpcPlant")) {
        Plant();
    }
}

void Bomber::RpcPlant() {
    if (!Netcode::NetworkClient::active()) {
        Engine::Debug::LogError("RPC RpcPlant called on server.");
        return;
    }
    Plant();
}

void Bomber::Plant() {
    ++plantRuns_;
    if (BomberFX* backpack = fx.Get()) {
        backpack->OnPlantAnimationStart();
    }
}

// Bombs are matched by player record, not by hero or by this Bomber, and idle ones are ignored.
// Without a record the count is 0.
int Bomber::CountOwnBombs() {
    const Character::Hero* owner = Hero();
    Networking::NetworkCharacter* character = owner != nullptr ? owner->Character() : nullptr;
    const auto* record = character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
    if (record == nullptr) {
        return 0;
    }
    int count = 0;
    for (const BomberBomb* bomb : BomberBomb::Spawned) {
        if (bomb->State() != BombState::Idle && bomb->Owner() == record) {
            ++count;
        }
    }
    return count;
}

void Bomber::OnStateChanged(BomberBomb*) {
    // The event reports every player's bombs, so the count is taken afresh instead of being
    // stepped up or down. With a maximum of 3, the third active bomb makes 3 < 3 false and blocks
    // use; when one turns idle, 2 < 3 allows it again.
    SetCanBeUsed(CountOwnBombs() < Props.maxSpawnedCount);
}

std::uint32_t Bomber::OverrideSkinVisibility(std::uint32_t visible) {
    if (const BomberFX* backpack = fx.Get(); backpack != nullptr && backpack->BackpackIsVisible()) {
        // Only the back area's bits are cleared, so the skin does not show through the backpack
        // and the other areas reach the base unchanged.
        visible &= ~BackArea;
    }
    return SuperpowerBase::OverrideSkinVisibility(visible);
}

} // namespace Vorn::Gameplay::Super
