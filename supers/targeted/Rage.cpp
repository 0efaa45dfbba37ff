/*
 * Puts the owner into a timed rage on use and spreads it to teammates who come close while it
 * lasts. Heroes carry controllers that hold the rage state; this code spawns them for the owner
 * and its teammates, and finds them by network id in a list shared by every Rage. Update decides
 * on use and infection only where CanDecide holds, and both go through SendApply to Apply, which
 * RpcApply also runs when the call arrives remotely. StartUp must have filled the properties and
 * found the owner's controller before a rage can begin.
 */
#include "supers/targeted/Rage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroTransformSyncher.h"
#include "match/PlayerData.h"
#include "netplay/NetworkCharacter.h"
#include "supers/EnergyConsumers.h"
#include "supers/targeted/RageHeroController.h"
#include "supers/targeted/RageTargetController.h"
#include "supers/targeted/TargetedUse.h"

#include <memory>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

// Infection is tested on one frame in this many, so about 7.5 times a second at 60 frames per
// second.
constexpr int RageInfectionFrames = 8;
// The rage's first second uses the wider radius; with less than a second left nobody more catches it.
constexpr float RageLunchSeconds = 1.0f;
// Share of the remaining gap to the pelvis that the effect closes per Update: a gap of 1 becomes
// 0.65, then about 0.42.
constexpr float RageFxFollow = 0.35f;

/// Heroes of one non-zero team are friends; team 0 has none.
bool RageTeammates(std::uint8_t a, std::uint8_t b) {
    return a != 0 && a == b;
}

} // namespace

const Engine::FieldTable& Rage::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("controllerEtalon", &Rage::controllerEtalon)
                                  .Field("rageFx", &Rage::rageFx)
                                  .Field("rageSphereFx", &Rage::rageSphereFx);
    return table;
}

// Takes the designer's fields and the properties only. The owner's controller and the two
// subscription flags stay as they were, so a copy never claims a subscription it did not make.
Rage& Rage::operator=(const Rage& other) {
    SuperpowerBase::operator=(other);
    controllerEtalon = other.controllerEtalon;
    rageFx = other.rageFx;
    rageSphereFx = other.rageSphereFx;
    Props = other.Props;
    return *this;
}

bool Rage::Is(const Character::Superpower& superpower) {
    return dynamic_cast<const Rage*>(&superpower) != nullptr;
}

bool Rage::IsInUse() const {
    const RageTargetController* own = heroRage.Get();
    return own != nullptr && own->inRage;
}

RageTargetController* Rage::HeroRage() const {
    return heroRage.Get();
}

void Rage::Awake() {
    Superpower::Awake();
    // Registered before the headless return below, so machines without graphics can take the call
    // too.
    Netcode::RemoteCalls::RegisterRpc<Rage>("RpcApply", &Rage::RpcApply);
    if (IsHeadless) {
        if (Engine::ParticleSystem* fx = rageFx.Get()) {
            Engine::Object::Destroy(fx->gameObject());
        }
        return;
    }
    // The effect waits for the first rage rather than playing as the Super appears.
    if (Engine::ParticleSystem* fx = rageFx.Get()) {
        for (Engine::ParticleSystem* system :
             fx->gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
            system->main().playOnAwake = false;
        }
        fx->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    // Reached only with graphics, since the handler for this event does nothing but stop the
    // effect.
    if (!listening_) {
        listening_ = true;
        Character::IMatchForHero::Get().Subscribe(*this, Character::MatchEvents::HealthStateChange);
    }
}

void Rage::OnDestroy() {
    Superpower::OnDestroy();
    if (followingSpawns_) {
        followingSpawns_ = false;
        Character::Hero::OnSpawned.Remove(Engine::Action<Character::Hero*>::Bind<&Rage::OnHeroSpawned>(this));
    }
    Character::IMatchForHero::Get().Unsubscribe(*this);
    listening_ = false;
}

// Order matters: properties and spawn events come first, then controllers for heroes already
// present, then the lookup of the owner's own. The flag keeps a second run from subscribing twice.
Engine::Routine Rage::StartUp() {
    co_await BaseStartUp();
    Props = ReadProperties<RageProperties>();
    SetEnergyConsumer(std::make_unique<EnergyPerUsageConsumer>(*this));
    if (!followingSpawns_) {
        followingSpawns_ = true;
        Character::Hero::OnSpawned.Add(Engine::Action<Character::Hero*>::Bind<&Rage::OnHeroSpawned>(this));
        Character::IMatchForHero::Get().Subscribe(*this, Character::MatchEvents::PlayerTeamChanged);
    }
    // Walks a copy, so a change to the list of heroes while controllers are being made cannot
    // break the loop.
    for (Character::Hero* each : std::vector<Character::Hero*>(Character::Hero::Spawned)) {
        TrySpawnTargetController(each);
    }
    // Must follow the loop above, which is what gives the owner its controller. If none is found,
    // heroRage stays null and both TryUse and Infect do nothing.
    if (Character::Hero* owner = Hero()) {
        heroRage = owner->gameObject()->GetComponentInChildren<RageTargetController>(true);
    }
    OnReady();
}

void Rage::OnHeroSpawned(Character::Hero* candidate) {
    TrySpawnTargetController(candidate);
}

void Rage::TrySpawnTargetController(Character::Hero* candidate) {
    Character::Hero* owner = Hero();
    if (owner == nullptr || candidate == nullptr || controllerEtalon == nullptr) {
        return;
    }
    // The owner passes whatever its team, so a hero in team 0 can still rage, just without
    // infecting anyone.
    if (candidate != owner && !RageTeammates(Targeted::TeamOf(*candidate), Targeted::TeamOf(*owner))) {
        return;
    }
    const Networking::NetworkCharacter* character = candidate->Character();
    const std::uint32_t netId = character != nullptr ? character->netId() : 0;
    // One controller per hero, whichever Rage spawned it: the list is shared, so two teammates
    // with this Super do not each add one.
    for (const RageTargetController* controller : RageTargetController::Spawned) {
        if (controller->NetId() == netId) {
            return;
        }
    }
    RageHeroController* copy = Engine::Instantiate(controllerEtalon.Get(), candidate->transform());
    copy->gameObject()->SetName(controllerEtalon->gameObject()->name());
    copy->SetUp(*candidate);
}

void Rage::OnPlayerTeamChanged(Networking::IPlayerData* player, std::uint8_t) {
    auto* record = dynamic_cast<PlayerData*>(player);
    Networking::NetworkCharacter* character = record != nullptr ? record->Character() : nullptr;
    auto* candidate = character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
    if (candidate == nullptr) {
        return;
    }
    if (candidate != Hero()) {
        TrySpawnTargetController(candidate);
        return;
    }
    // The owner changed sides: its new teammates need controllers too.
    for (Character::Hero* each : std::vector<Character::Hero*>(Character::Hero::Spawned)) {
        TrySpawnTargetController(each);
    }
}

// Any state but Healthy clears the owner's effect at once. The rage on the controller is not
// touched here.
void Rage::OnHealthStateChange(Networking::NetworkCharacter* character, Character::HealthState state) {
    Character::Hero* owner = Hero();
    if (owner == nullptr || character != owner->Character() || state == Character::HealthState::Healthy) {
        return;
    }
    if (Engine::ParticleSystem* fx = rageFx.Get()) {
        fx->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
}

void Rage::Update() {
    if (!IsReady()) {
        return;
    }
    if (CanDecide()) {
        TryUse();
        Infect();
    }
    if (IsHeadless) {
        return;
    }
    Engine::ParticleSystem* fx = rageFx.Get();
    Engine::ParticleSystem* sphere = rageSphereFx.Get();
    Character::Hero* owner = Hero();
    if (fx != nullptr && sphere != nullptr && sphere->isPlaying() && owner != nullptr) {
        if (const auto pelvis = owner->PelvisPosition()) {
            Engine::Transform* place = fx->transform();
            place->SetPosition(Engine::Vector3::Lerp(place->position(), *pelvis, RageFxFollow));
        }
    }
}

// A press during a running rage returns before the energy is consumed, so it costs nothing.
void Rage::TryUse() {
    RageTargetController* own = heroRage.Get();
    if (!PressAllowsUse() || own == nullptr || own->inRage) {
        return;
    }
    GetEnergyConsumer()->Consume();
    SendApply(own->NetId(), false, Props.duration);
}

// Only a rage the owner started itself spreads; one caught from a teammate does not pass on.
void Rage::Infect() {
    RageTargetController* own = heroRage.Get();
    if (own == nullptr || own->isInfected || Engine::Time::frameCount() % RageInfectionFrames != 0) {
        return;
    }
    const float left = own->rageUntilTime - Engine::Time::time();
    if (left <= RageLunchSeconds) {
        return;
    }
    // With a duration of 6, the wider radius holds while more than 5 seconds are left, then the
    // normal one until 1 second is left.
    const float radius =
        left > Props.duration - RageLunchSeconds ? Props.lunchInfectionRadius : Props.infectionRadius;
    const float scale = OwnerScale();
    // Squared to match SqrMagnitude and spare a root: radius 3 at scale 2 gives 36, a reach of 6.
    const float reachSqr = radius * radius * scale * scale;
    const std::uint8_t team = own->TeamId();
    const Engine::Vector3 origin = own->Position();
    for (RageTargetController* other : std::vector<RageTargetController*>(RageTargetController::Spawned)) {
        // Teams are compared afresh each time, because a controller stays on a hero that has since
        // changed sides.
        if (other == own || !other->CanBeInfected() || !RageTeammates(other->TeamId(), team)) {
            continue;
        }
        if ((other->Position() - origin).SqrMagnitude() <= reachSqr) {
            // Passes the time left, not the full duration, so a teammate infected with 3 seconds
            // to go rages for 3 seconds.
            SendApply(other->NetId(), true, left);
        }
    }
}

void Rage::SendApply(std::uint32_t netId, bool infected, float duration) {
    if (SendEffect("RpcApply", netId, infected, duration)) {
        Apply(netId, infected, duration);
    }
}

void Rage::RpcApply(std::uint32_t netId, bool infected, float duration) {
    Apply(netId, infected, duration);
}

// An id with no controller is logged and changes nothing. The effect belongs to the owner's own
// use, so infections stop before it.
void Rage::Apply(std::uint32_t netId, bool infected, float duration) {
    RageTargetController* target = nullptr;
    for (RageTargetController* controller : RageTargetController::Spawned) {
        if (controller->NetId() == netId) {
            target = controller;
            break;
        }
    }
    if (target == nullptr) {
        Engine::Debug::LogError("Rage Target is not found");
        return;
    }
    target->Apply(*this, infected, duration);
    Engine::ParticleSystem* fx = rageFx.Get();
    Engine::ParticleSystem* sphere = rageSphereFx.Get();
    if (IsHeadless || infected || fx == nullptr || sphere == nullptr) {
        return;
    }
    // Clears what an earlier rage left on screen before the new settings go in.
    if (sphere->isPlaying()) {
        fx->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    const float scale = OwnerScale();
    fx->transform()->SetLocalScale({scale, scale, scale});
    // Both last this rage: the templates cannot set particle modules, whose defaults loop.
    fx->main().loop = false;
    fx->main().duration = duration;
    Engine::MainModule& main = sphere->main();
    main.loop = false;
    main.duration = duration;
    // Particles live as long as the rage, so the sphere stays visible throughout. Its size follows
    // the normal radius, not the wider opening one.
    main.startLifetime = duration;
    main.startSize = Props.infectionRadius * scale;
    fx->Play();
}

// An inactive hero's scale is read from its syncher instead of its body; with no owner or no
// syncher it is 1, which leaves radii unchanged.
float Rage::OwnerScale() {
    const Character::Hero* owner = Hero();
    if (owner == nullptr) {
        return 1.0f;
    }
    if (owner->IsActive()) {
        return owner->Body.scale;
    }
    const Character::HeroTransformSyncher* syncher = owner->Syncher();
    return syncher != nullptr ? syncher->Scale() : 1.0f;
}

} // namespace Vorn::Gameplay::Super
