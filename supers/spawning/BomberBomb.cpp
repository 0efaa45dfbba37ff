/*
 * Drives a pooled bomb through Idle, Spawned and Tiggered: SetState stores the new value, then
 * ApplyState runs its side effects. On the authority, Spawn picks or makes a bomb, a hero entering
 * the trigger lights it, and a delayed Explode leads to Blast, which returns it to Idle. A pure
 * client reaches ApplyState through the sync hook and runs its presentation half. The counter
 * fuse_ ties a delayed Explode to the fuse that scheduled it, so an old task cannot set off a bomb
 * that has since been reused.
 */
#include "supers/spawning/BomberBomb.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/CostumeParts.h"
#include "hero/DamageInfo.h"
#include "hero/GrabAction.h"
#include "hero/Hero.h"
#include "hero/HeroPresentation.h"
#include "hero/HostileCollider.h"
#include "hero/IMatchForHero.h"
#include "hero/InteractableObject.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "match/IMatchPresentation.h"
#include "match/PlayerData.h"
#include "match/RangeFields.h"
#include "match/SceneData.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "netcode/NetworkServer.h"
#include "netcode/SpawnRegistry.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkSceneObject.h"
#include "supers/spawning/Bomber.h"
#include "supers/spawning/BomberFX.h"
#include "supers/targeted/TargetedUse.h"

#include <algorithm>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Interactable = PhysicsUtility::InteractableObject;

constexpr const char* TemplatePath = "Prefabs/Superpowers/Bomber/Bomb";
// Seconds the bomb takes to grow from spawnScale.min to spawnScale.max after a drop.
constexpr float ScaleUpDuration = 0.5f;

bool Headless() {
    return Character::Superpower::IsHeadless || Netcode::NetworkServer::IsHeadless();
}

// Guards authority operations: without an active server it logs the operation's name and the
// caller must give up.
bool OnAuthority(const char* operation) {
    if (Netcode::NetworkServer::Active() == nullptr) {
        Engine::Debug::LogWarning(std::string("[Server] function '") + operation +
                                  "' called when server was not active");
        return false;
    }
    return true;
}

/// The box around the arena's bound volumes; none when the arena has none.
std::optional<Engine::Bounds> SceneBox() {
    const SceneData* scene = SceneData::Inst();
    const SceneSettings* settings = scene != nullptr ? scene->Settings() : nullptr;
    if (settings == nullptr || settings->bounds.empty()) {
        return std::nullopt;
    }
    // The union starts from the first volume, not from zero, so an arena away from the origin is
    // not stretched to include it. Volumes spanning x 5..10 and 8..20 give 5..20, that is centre
    // 12.5 and size 15.
    Engine::Vector3 min = settings->bounds.front().min();
    Engine::Vector3 max = settings->bounds.front().max();
    for (const Engine::Bounds& each : settings->bounds) {
        const Engine::Vector3 low = each.min();
        const Engine::Vector3 high = each.max();
        min = {std::min(min.x, low.x), std::min(min.y, low.y), std::min(min.z, low.z)};
        max = {std::max(max.x, high.x), std::max(max.y, high.y), std::max(max.z, high.z)};
    }
    return Engine::Bounds((min + max) * 0.5f, max - min);
}

// The old motion is wiped first, so the result depends on the blast alone and not on how the body
// was moving. VelocityChange ignores mass, so light and heavy bodies at the same spot are thrown
// alike.
void Blow(Engine::Rigidbody& rigid, const BomberProperties& props, const Engine::Vector3& centre) {
    rigid.SetVelocity(Engine::Vector3::zero);
    rigid.SetAngularVelocity(Engine::Vector3::zero);
    rigid.AddExplosionForce(props.explosionForce, centre, props.explosionRadius, 1.0f,
                            Engine::ForceMode::VelocityChange);
}

/// Heroes reaching for or holding the bomb let go: an idle bomb is in nobody's hands.
void ReleaseFromHands(const Interactable& io) {
    // Walks a copy of the list, so the loop stays valid even if a Reset changes who is in Spawned.
    for (Character::Hero* hero : std::vector<Character::Hero*>(Character::Hero::Spawned)) {
        Character::GrabAction* grab = hero->Movement.grabbing;
        const Character::BodyParts& body = hero->Body;
        if (grab != nullptr && (grab->grabTarget.Get() == &io || body.leftGrabObject.Get() == &io ||
                                body.rightGrabObject.Get() == &io)) {
            grab->Reset();
        }
    }
}

} // namespace

// The table is built once, on the first call. It ties m_state to StateBit and to the hook, and
// SetState must pass the same bit and hook when it writes the value.
const Netcode::SyncClass& BomberBomb::Fields() {
    static const auto table =
        Netcode::SyncClass().Field(&BomberBomb::m_state, StateBit, &BomberBomb::OnStateChangeHook);
    return table;
}

const Engine::FieldTable& BomberBomb::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("explosionsSFX", &BomberBomb::explosionsSFX)
                                  .Field("fuseSFX", &BomberBomb::fuseSFX)
                                  .Field("spawnScale", &BomberBomb::spawnScale)
                                  .Field("lookEtalon", &BomberBomb::lookEtalon);
    return table;
}

// Props and owner are not copied because Spawn sets both at each drop, and the component
// references are looked up by the copy's own Awake.
BomberBomb& BomberBomb::operator=(const BomberBomb& other) {
    NetworkObject::operator=(other);
    explosionsSFX = other.explosionsSFX;
    fuseSFX = other.fuseSFX;
    spawnScale = other.spawnScale;
    lookEtalon = other.lookEtalon;
    return *this;
}

void BomberBomb::Awake() {
    NetworkObject::Awake();
    // The look is added before the searches below, so its renderers and its costume part are found
    // along with the bomb's own.
    if (!Headless() && lookEtalon != nullptr) {
        Engine::GameObject* look = Engine::Instantiate(lookEtalon->gameObject(), transform());
        look->SetName(lookEtalon->gameObject()->name());
        look->transform()->SetLocalPositionAndRotation(Engine::Vector3::zero, Engine::Quaternion::identity);
        fuseParticles_ = look->GetComponentInChildren<Engine::ParticleSystem>(true);
        // The sparks burn only on a lit fuse, also when the pool's hiding switches them back on.
        if (Engine::ParticleSystem* sparks = fuseParticles_.Get()) {
            sparks->main().playOnAwake = false;
            // Turning off playOnAwake affects later activations; this also stops and clears sparks
            // that have already begun.
            sparks->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        }
    }
    // Inactive children are included, since OnSuperCoolCompeted must later reach renderers that
    // happen to be hidden now.
    for (Engine::Renderer* renderer : gameObject()->GetComponentsInChildren<Engine::Renderer>(true)) {
        renderers_.emplace_back(renderer);
    }
    costumeMeshRenderer_ = GetComponentInChildren<Character::CostumeMeshRenderer>(true);
    rigid_ = GetComponent<Engine::Rigidbody>();
    io_ = GetComponent<Interactable>();
    trigger_ = GetComponent<Hero_VolumeTrigger>();
    sceneObject_ = GetComponent<Networking::NetworkSceneObject>();
    if (Networking::NetworkSceneObject* scene = sceneObject_.Get()) {
        scene->UpdateReferences();
    }
}

// Splits by role: any machine with graphics follows the highlight, then a pure client drops its
// trigger and leaves, and the authority goes on to the arena bounds, the handlers and the growth
// tween. Each flag set here tells OnDestroy what it has to undo.
void BomberBomb::Start() {
    if (!Headless() && !followingHighlight_) {
        followingHighlight_ = true;
        Character::SuperCoolEffect::OnStop.Add(
            Engine::Action<>::Bind<&BomberBomb::OnSuperCoolCompeted>(this));
    }
    if (Netcode::NetworkServer::Active() == nullptr) {
        // Only the authority notices heroes.
        if (Hero_VolumeTrigger* volume = trigger_.Get()) {
            Engine::Object::Destroy(volume);
        }
        trigger_ = nullptr;
        return;
    }
    if (Networking::NetworkSceneObject* scene = sceneObject_.Get()) {
        // Without bound volumes the box already set on the scene object is left as it is.
        if (const auto box = SceneBox()) {
            scene->boundingBoxMin = box->min();
            scene->boundingBoxMax = box->max();
        }
        scene->onOutOfBounds = Networking::OutOfRangeAction::DisableComponents;
        scene->UpdateReferences();
        scene->OnOutOfBoxTriggered.Add(
            Engine::Action<Networking::NetworkSceneObject*>::Bind<&BomberBomb::OnOutOfSceneBounds>(this));
    }
    if (Hero_VolumeTrigger* volume = trigger_.Get()) {
        volume->OnEnter.Add(Engine::Action<Character::Hero*>::Bind<&BomberBomb::OnHeroTriggerEnter>(this));
    }
    // This event is shared by all hostile colliders, so the handler has to sort out the hits that
    // belong to this bomb.
    Character::HostileCollider::OnTookDamage.Add(
        Engine::Action<Character::HostileCollider*,
                       const Character::DamageInfo&>::Bind<&BomberBomb::OnHostileColliderTookDamage>(this));
    listening_ = true;
    // The minimum scale is set before the tween is made, so growth starts from it: with the
    // default spawnScale, from 0.3 to 1.0, with OutBack passing slightly beyond 1.0 before it
    // settles.
    transform()->SetLocalScale(Engine::Vector3::one * spawnScale.min);
    scaleUpTween_ = Engine::Tweens::Scale(transform(), spawnScale.max, ScaleUpDuration)
                        .SetEase(Engine::Ease::OutBack)
                        .SetAutoKill(false)
                        .SetAutoPlay(false)
                        .SetTarget(this);
    scaleUpTween_.Pause();
    scaleUpBuilt_ = true;
    // Spawn may have set the state before this method ran, when no tween existed yet. Running the
    // steps again with old and new equal starts the growth of such a bomb, and the equal values
    // keep an already lit bomb from getting a second fuse.
    ApplyState(m_state, m_state);
}

void BomberBomb::OnDestroy() {
    NetworkObject::OnDestroy();
    if (followingHighlight_) {
        followingHighlight_ = false;
        Character::SuperCoolEffect::OnStop.Remove(
            Engine::Action<>::Bind<&BomberBomb::OnSuperCoolCompeted>(this));
    }
    // Set only on the authority's path through Start, so a client or a bomb destroyed before Start
    // has nothing to remove here. Handlers left on the static event would go on pointing at a
    // destroyed bomb.
    if (listening_) {
        if (Networking::NetworkSceneObject* scene = sceneObject_.Get()) {
            scene->OnOutOfBoxTriggered.Remove(
                Engine::Action<Networking::NetworkSceneObject*>::Bind<&BomberBomb::OnOutOfSceneBounds>(this));
        }
        if (Hero_VolumeTrigger* volume = trigger_.Get()) {
            volume->OnEnter.Remove(
                Engine::Action<Character::Hero*>::Bind<&BomberBomb::OnHeroTriggerEnter>(this));
        }
        Character::HostileCollider::OnTookDamage.Remove(
            Engine::Action<Character::HostileCollider*, const Character::DamageInfo&>::Bind<
                &BomberBomb::OnHostileColliderTookDamage>(this));
    }
    listening_ = false;
    if (scaleUpBuilt_) {
        scaleUpTween_.Kill();
    }
    scaleUpBuilt_ = false;
    // Makes the number held by a pending Explode stale, in addition to the weak check the delayed
    // task does on its reference.
    ++fuse_;
}

// The key given to the registry differs from the resource path, so the two strings have to be kept
// up separately. A failed load is logged and nothing is registered.
void BomberBomb::RegisterTemplate() {
    if (auto* original = Engine::Resources::Load<Engine::GameObject>(TemplatePath)) {
        Netcode::SpawnRegistry::Register(std::string("Superpowers/Bomber/Bomb"), original);
    } else {
        Engine::Debug::LogError(std::string("No bomb template at ") + TemplatePath);
    }
}

// Takes the first Idle bomb and instantiates a new one only when there is none, so the pool grows
// to the largest number of bombs out at once. Owner and tuning are written before SetState because
// that call raises OnStateChanged, whose listeners may read them.
BomberBomb* BomberBomb::Spawn(Bomber& bomber, const Engine::Vector3& position, const Engine::Vector3& force) {
    if (!OnAuthority("BomberBomb::Spawn(Bomber, Vector3, Vector3)")) {
        return nullptr;
    }
    BomberBomb* bomb = nullptr;
    for (BomberBomb* each : Spawned) {
        // A bomb on its way to destruction may still be listed, and must not be handed out again.
        if (each->State() == BombState::Idle && !each->IsBeingDestroyed()) {
            bomb = each;
            break;
        }
    }
    if (bomb == nullptr) {
        if (bomber.bombEtalon == nullptr) {
            Engine::Debug::LogError(bomber.gameObject()->name() + ": no bombEtalon; no bomb is dropped");
            return nullptr;
        }
        Engine::GameObject* copy = Engine::Instantiate(bomber.bombEtalon->gameObject(), Engine::Vector3::zero,
                                                       Engine::Quaternion::identity);
        copy->SetName("bomb");
        copy->SetActive(true);
        // The copy is activated first and then given to the server, which makes it a networked
        // object before its state is changed below.
        Netcode::NetworkServer::Active()->Spawn(copy);
        bomb = copy->GetComponent<BomberBomb>();
    }
    Character::Hero* hero = bomber.Hero();
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    // Stays null when the hero has no character or its data is not a PlayerData. Such a bomb can
    // be dropped, but OnHeroTriggerEnter will not let a hero light it.
    bomb->owner_ = character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
    // A copy by value: changing the bomber's tuning later does not alter a bomb already dropped.
    bomb->props = bomber.Props;
    if (Hero_VolumeTrigger* volume = bomb->trigger_.Get()) {
        volume->volume.SetVolumeType(VolumeType::Sphere);
        volume->volume.sphere.radius = bomb->props.triggerRadius;
    }
    if (Networking::NetworkSceneObject* scene = bomb->sceneObject_.Get()) {
        scene->SetDisableComponents(false);
    }
    bomb->SetState(BombState::Spawned);
    bomb->transform()->SetPosition(position);
    if (Engine::Rigidbody* rigid = bomb->rigid_.Get()) {
        // A reused bomb can still carry the motion of its last flight. From rest, a force of (0,
        // 3, 2) applied as VelocityChange gives exactly that velocity, whatever the mass.
        rigid->SetVelocity(Engine::Vector3::zero);
        rigid->SetAngularVelocity(Engine::Vector3::zero);
        rigid->AddForce(force, Engine::ForceMode::VelocityChange);
    }
    return bomb;
}

// The early return keeps a repeated value from replaying effects or raising the event again. The
// old state is saved before the write because ApplyState chooses some steps by the pair of old and
// new, and the write comes first so that listeners already read the new State().
void BomberBomb::SetState(BombState value) {
    if (value == m_state) {
        return;
    }
    const BombState old = m_state;
    SetSyncVar(m_state, value, StateBit, &BomberBomb::OnStateChangeHook);
    ApplyState(old, value);
}

void BomberBomb::OnStateChangeHook(BombState value) {
    // With a server active, SetState has run the change steps itself, and running them from the
    // hook too would double them. A pure client has no other way to them.
    if (Netcode::NetworkServer::Active() == nullptr) {
        SetState(value);
    }
}

// Runs in three parts: the authority's rules, then sound and particles where there are graphics,
// then the event. A host goes through all three, a headless server skips the second and a pure
// client the first.
void BomberBomb::ApplyState(BombState oldState, BombState newState) {
    if (newState != BombState::Tiggered) {
        // A bomb that left its fuse never blasts for a missing or new owner.
        ++fuse_;
    }
    if (Netcode::NetworkServer::Active() != nullptr) {
        if (Networking::NetworkSceneObject* scene = sceneObject_.Get()) {
            scene->SetDisableComponents(newState == BombState::Idle);
        }
        // Only a Spawned bomb notices heroes, so a lit or pooled one cannot be lit again by
        // someone walking in.
        SetTriggerEnabled(newState == BombState::Spawned);
        Interactable* io = io_.Get();
        switch (newState) {
        case BombState::Tiggered: {
            if (oldState != BombState::Tiggered) {
                // The task remembers this number. If the fuse is 3 and the bomb goes Idle before
                // the delay ends, fuse_ becomes 4 and Explode(3) does nothing, even if the bomb
                // has been dropped and lit again by then.
                const std::uint32_t fuse = ++fuse_;
                const Engine::Ref<BomberBomb> self(this);
                SharedUtility::TaskMaster::AddDelayed(Engine::Action<>([self, fuse] {
                                                          if (BomberBomb* bomb = self.Get()) {
                                                              bomb->Explode(fuse);
                                                          }
                                                      }),
                                                      props.explosionDelay);
            }
            break;
        }
        case BombState::Spawned:
            // A bomb spawned this frame starts its growth once it has started.
            if (scaleUpBuilt_) {
                scaleUpTween_.Restart();
            }
            if (io != nullptr) {
                io->RemoveProperty(Interactable::Property::TargetingIgnore);
            }
            break;
        case BombState::Idle:
            // Cleared before the event at the end, so listeners that count bombs by owner no
            // longer find this one.
            owner_ = nullptr;
            if (io != nullptr) {
                io->AddProperty(Interactable::Property::TargetingIgnore);
                ReleaseFromHands(*io);
            }
            break;
        }
    }
    if (!Headless()) {
        const Engine::Vector3 at = transform()->position();
        if (newState == BombState::Spawned && costumeMeshRenderer_ != nullptr) {
            // The bomb takes the look of the costume of the bomber who dropped it: the nearest backpack.
            BomberFX* nearest = BomberFX::FindNearest(at);
            if (Character::Hero* bomber = nearest != nullptr ? nearest->Hero.Get() : nullptr) {
                costumeMeshRenderer_->Check(bomber);
            }
        }
        // The blast is not sent separately: other machines infer it from the change from Tiggered
        // to Idle. A bomb going from Spawned to Idle therefore disappears without effects.
        if (oldState == BombState::Tiggered && newState == BombState::Idle) {
            IMatchPresentation::Get().PlayParticle(BomberFX::ExplosionPool,
                                                   at + Engine::Vector3(0.0f, ExplosionLift, 0.0f));
            fuseSFX.Stop();
            if (Engine::ParticleSystem* sparks = fuseParticles_.Get()) {
                sparks->Stop();
            }
            if (!explosionsSFX.IsEmpty()) {
                explosionsSFX.PlayRandom(at);
            }
        } else if (newState == BombState::Tiggered) {
            if (Engine::ParticleSystem* sparks = fuseParticles_.Get()) {
                sparks->Play();
            }
            if (!fuseSFX.IsEmpty()) {
                fuseSFX.PlayRandom(at);
            }
        }
    }
    // Comes last, so listeners see the bomb with owner, trigger and effects already brought up to
    // date.
    SharedUtility::Tools::SafeInvoke(OnStateChanged, this);
}

void BomberBomb::SetTriggerEnabled(bool enabled) {
    if (Hero_VolumeTrigger* volume = trigger_.Get()) {
        volume->SetEnabled(enabled);
    }
}

// Lights the bomb for a healthy hero of another team. With an owner on team 1, a healthy hero of
// team 2 sets it off, while one of team 1, the owner included, or one without a status handler
// does not.
void BomberBomb::OnHeroTriggerEnter(Character::Hero* hero) {
    PlayerData* owner = Owner();
    if (hero == nullptr || m_state != BombState::Spawned || owner == nullptr) {
        return;
    }
    const Character::StatusHandler* status = hero->Status();
    if (Targeted::TeamOf(*hero) == owner->TeamID() || status == nullptr ||
        status->GetHealthState() != Character::HealthState::Healthy) {
        return;
    }
    SetTriggerEnabled(false);
    SetState(BombState::Tiggered);
}

void BomberBomb::OnHostileColliderTookDamage(Character::HostileCollider* collider,
                                             const Character::DamageInfo&) {
    Engine::Rigidbody* rigid = rigid_.Get();
    // The event reports hits of every hostile collider; those of other objects are dropped here,
    // as are hits on a pooled bomb.
    if (collider == nullptr || collider->gameObject() != gameObject() || m_state == BombState::Idle ||
        rigid == nullptr) {
        return;
    }
    // The cut is per hit and adds up: a bomb at 8 units per second leaves the first hit at 2 and a
    // second at 0.5.
    rigid->SetVelocity(rigid->velocity() * 0.25f);
}

void BomberBomb::OnOutOfSceneBounds(Networking::NetworkSceneObject*) {
    // Leaving the fuse state also advances fuse_, so a pending Explode no longer deals damage.
    SetState(BombState::Idle);
}

// Visibility is worked out from the state instead of restored from memory, so a bomb dropped or
// returned while the highlight ran still ends up right.
void BomberBomb::OnSuperCoolCompeted() {
    for (const auto& each : renderers_) {
        if (Engine::Renderer* renderer = each.Get()) {
            renderer->SetEnabled(m_state != BombState::Idle);
        }
    }
}

Engine::ParticleSystem* BomberBomb::FuseParticles() const {
    return fuseParticles_.Get();
}

void BomberBomb::Explode(std::uint32_t fuse) {
    // Both tests are needed: the number rejects tasks of earlier fuses, and the state rejects a
    // bomb that is not lit.
    if (fuse == fuse_ && m_state == BombState::Tiggered) {
        Blast();
    }
}

// Hits heroes of other teams and loose props within explosionRadius, then returns the bomb to the
// pool. Everything taken from the owner is read at the start, because the final SetState clears
// it.
void BomberBomb::Blast() {
    PlayerData* owner = Owner();
    Networking::NetworkCharacter* ownerCharacter = owner != nullptr ? owner->Character() : nullptr;
    Character::DamageInfo damage;
    damage.aggressor =
        ownerCharacter != nullptr ? dynamic_cast<Character::Hero*>(ownerCharacter->Hero()) : nullptr;
    damage.damageType = Character::DamageType::Magic;
    damage.damageFlags = Character::DamageFlags::None;
    // One value for every victim, without falloff: an attack value of 200 and a multiplier of 1.5
    // deal 300 at the centre and at the edge alike. Without an owner the blast still throws bodies
    // but its damage is 0.
    damage.value = owner != nullptr
                       ? Character::IMatchForHero::Get().AttackValue(*owner) * props.attackMultiplier
                       : 0.0f;
    const std::uint8_t ownerTeam = owner != nullptr ? owner->TeamID() : 0;
    const Engine::Vector3 centre = transform()->position();
    // Squared distances avoid a root. With a radius of 4 the limit is 16: an offset of (3, 0, 2)
    // gives 13 and is hit, and the exact edge counts as inside.
    const float reachSqr = props.explosionRadius * props.explosionRadius;
    const float now = Engine::Time::time();
    // A copy again, since the damage dealt inside the loop may change the list of heroes.
    for (Character::Hero* hero : std::vector<Character::Hero*>(Character::Hero::Spawned)) {
        const Engine::Transform* pelvis = hero->Body.Pelvis.trans.Get();
        if (Targeted::TeamOf(*hero) == ownerTeam || pelvis == nullptr ||
            (pelvis->position() - centre).SqrMagnitude() > reachSqr) {
            continue;
        }
        hero->Movement.DisableUntil(now + props.dizzinessDuration);
        if (Character::StatusHandler* status = hero->Status()) {
            status->AddDamage(damage);
        }
        // Each body part with a rigidbody is pushed on its own, so the whole figure is thrown and
        // not just the pelvis that was measured.
        for (Character::BodyPart* part : hero->Body.All) {
            if (Engine::Rigidbody* rigid = part != nullptr ? part->rigid.Get() : nullptr) {
                Blow(*rigid, props, centre);
            }
        }
    }
    for (Interactable* object : std::vector<Interactable*>(Interactable::SpawnedObjectsOnly.ItemsList)) {
        Engine::Rigidbody* rigid = object->rigid.Get();
        // Props are pushed but take no damage. The bomb skips itself, or it would start its next
        // drop from its own blast.
        if (object->category != Interactable::Category::Prop || rigid == nullptr || object == io_.Get() ||
            (rigid->position() - centre).SqrMagnitude() > reachSqr) {
            continue;
        }
        Blow(*rigid, props, centre);
    }
    // Counted before the state change, so listeners of OnStateChanged read the new total.
    ++blasts_;
    SetState(BombState::Idle);
}

} // namespace Vorn::Gameplay::Super
