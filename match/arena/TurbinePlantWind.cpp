/*
 * Runs the turbine wind from its timing to the forces on bodies. On the server, the controller
 * steps through calm and windy phases and passes a strength to SetStrength, which synchronises it
 * and switches the trigger volumes. FixedUpdate reads that strength on all peers to turn the
 * blades, and on the server also pushes heroes and loose props, scaled by height curves. A vent
 * component keeps its prop out of this until the prop has moved far enough away.
 */
#include "match/arena/TurbinePlantWind.h"

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/curves/PerlinNoise.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyPart.h"
#include "hero/ControlState.h"
#include "hero/HeadbuttAction.h"
#include "hero/Hero.h"
#include "hero/InteractableObject.h"
#include "hero/RagdollState.h"
#include "hero/StatusHandler.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/RangeFields.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "netcode/NetworkServer.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Gameplay {

using Engine::Vector3;

namespace {
bool Diving(const Character::Hero& hero) {
    const Character::HeadbuttAction* headbutt = hero.Movement.headbutting;
    return headbutt != nullptr && headbutt->dive.Value();
}

// Looks the hero up by pointer in the triggers' own lists of heroes inside. Missing triggers are
// skipped and an empty list gives false, so without wind volumes no hero is pushed, and without
// ignore volumes none is spared.
bool InsideAny(const std::vector<Engine::Ref<Hero_VolumeTrigger>>& volumes, const Character::Hero& hero) {
    return std::any_of(volumes.begin(), volumes.end(), [&](const auto& volume) {
        const Hero_VolumeTrigger* trigger = volume.Get();
        return trigger != nullptr && std::find(trigger->InsideVolume.begin(), trigger->InsideVolume.end(), &hero) !=
                                         trigger->InsideVolume.end();
    });
}

// The counterpart for props: InsideVolume lists heroes, so a prop is tested by its position
// instead.
bool ContainsAny(const std::vector<Engine::Ref<Hero_VolumeTrigger>>& volumes, const Vector3& position) {
    return std::any_of(volumes.begin(), volumes.end(), [&](const auto& volume) {
        const Hero_VolumeTrigger* trigger = volume.Get();
        return trigger != nullptr && trigger->IsInside(position);
    });
}
} // namespace

const Engine::FieldTable& TurbinePlantWindObject::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("io", &TurbinePlantWindObject::io)
                                  .Field("joint", &TurbinePlantWindObject::joint)
                                  .Field("forceMultiplier", &TurbinePlantWindObject::forceMultiplier);
    return table;
}

// Ties m_Strength to its dirty bit and change hook. SetStrength passes the same bit and hook, and
// the two places must agree.
const Netcode::SyncClass& TurbinePlantWind::Fields() {
    static const auto table =
        Netcode::SyncClass().Field(&TurbinePlantWind::m_Strength, StrengthBit, &TurbinePlantWind::OnStrengthChange);
    return table;
}

const Engine::FieldTable& TurbinePlantWind::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("ignoreVolumes", &TurbinePlantWind::ignoreVolumes)
                                  .Field("windVolumes", &TurbinePlantWind::windVolumes)
                                  .Field("bladesTransform", &TurbinePlantWind::bladesTransform)
                                  .Field("windForce", &TurbinePlantWind::windForce)
                                  .Field("bladesRotation", &TurbinePlantWind::bladesRotation)
                                  .Field("heroFlyForce", &TurbinePlantWind::heroFlyForce)
                                  .Field("forceYMultiplier", &TurbinePlantWind::forceYMultiplier)
                                  .Field("noiseYMultiplier", &TurbinePlantWind::noiseYMultiplier)
                                  .Field("positionRangeY", &TurbinePlantWind::positionRangeY)
                                  .Field("noiseForceAmplitude", &TurbinePlantWind::noiseForceAmplitude)
                                  .Field("noiseFrequency", &TurbinePlantWind::noiseFrequency);
    return table;
}

// The controller calls this every frame, mostly with an unchanged value while a phase holds, so
// the exact comparison keeps those calls from marking the field for sending again.
void TurbinePlantWind::SetStrength(float strength) {
    if (strength == m_Strength) {
        return;
    }
    SetSyncVar(m_Strength, strength, StrengthBit, &TurbinePlantWind::OnStrengthChange);
    SwitchVolumes(strength > Epsilon);
}

// The receiving side of SetStrength: stores the value and switches this peer's volumes. The server
// leaves early because SetStrength has already done both there.
void TurbinePlantWind::OnStrengthChange(float strength) {
    if (isServer()) {
        return;
    }
    m_Strength = strength;
    SwitchVolumes(strength > Epsilon);
}

// Wind and ignore volumes switch together, so an ignore volume is active whenever the wind it
// shields from is.
void TurbinePlantWind::SwitchVolumes(bool on) {
    for (const auto* volumes : {&windVolumes, &ignoreVolumes}) {
        for (const auto& volume : *volumes) {
            if (Hero_VolumeTrigger* trigger = volume.Get()) {
                trigger->SetEnabled(on);
            }
        }
    }
}

void TurbinePlantWind::FixedUpdate() {
    if (m_Strength < Epsilon) {
        return;
    }
    // Placed before the server check so that clients turn the blades too, from the synchronised
    // strength. At strength 0.5 and a step of 0.02 s, the default -720 degrees per second gives
    // -7.2 degrees.
    if (Engine::Transform* blades = bladesTransform.Get()) {
        blades->Rotate(bladesRotation * (m_Strength * Engine::Time::fixedDeltaTime()), Engine::Space::Self);
    }
    if (!isServer()) {
        return;
    }
    // The wind's pushes may end a hero (a fall): walk a copy of the registry.
    const std::vector<Character::Hero*> heroes = Character::Hero::Spawned;
    for (Character::Hero* hero : heroes) {
        // The null test must come first, as the health test goes through the same pointer. A hero
        // in both a wind and an ignore volume is ignored.
        if (hero->Status() == nullptr || hero->Status()->GetHealthState() != Character::HealthState::Healthy ||
            IgnoreHero(*hero) || !InWind(*hero)) {
            continue;
        }
        // A hero diving along the ground escapes the main force but still gets the noise below.
        // Diving in mid-air gives no such shelter.
        if (!(hero->Movement.IsOnGround() && Diving(*hero))) {
            ApplyWindForce(*hero);
        }
        ApplyWindNoise(*hero);
    }
    for (TurbinePlantWindObject* object : TurbinePlantWindObject::Spawned) {
        // A disabled prop is one that its vent, for example, has not yet released; one with a
        // joint is still held in place. Once the joint is gone, the reference reads null and the
        // wind takes hold.
        if (!object->enabled() || object->joint.Get() != nullptr) {
            continue;
        }
        const Vector3 position = object->transform()->position();
        if (!IgnoreObject(position) && ObjectInWind(position)) {
            ApplyWindForce(*object);
        }
    }
}

bool TurbinePlantWind::IgnoreHero(const Character::Hero& hero) const {
    return InsideAny(ignoreVolumes, hero);
}

bool TurbinePlantWind::InWind(const Character::Hero& hero) const {
    return InsideAny(windVolumes, hero);
}

bool TurbinePlantWind::IgnoreObject(const Vector3& position) const {
    return ContainsAny(ignoreVolumes, position);
}

bool TurbinePlantWind::ObjectInWind(const Vector3& position) const {
    return ContainsAny(windVolumes, position);
}

// Turns a height into the input of the force and noise curves. With the default range of 2 to 10,
// a height of 4 gives (4 - 2) / 8 = 0.25.
float TurbinePlantWind::HeightFactor(float height) const {
    return positionRangeY.InverseLerp(height);
}

// Adds one force, scaled by pelvis height and strength, to all body parts, so a hero with more
// parts receives more in total. The head also gets a push along the player's steering direction,
// which lets a hero steer while being blown about.
void TurbinePlantWind::ApplyWindForce(Character::Hero& hero) {
    if (!hero.Body.IsBuilt()) {
        return;
    }
    if (!hero.Movement.IsOnGround() && hero.Movement.ragdoll != nullptr) {
        hero.Movement.ragdoll->appliedForce = 0.0f;
    }
    // The pelvis stands for the whole hero: all parts use its height, so a raised hand does not
    // get a different force.
    const float t = HeightFactor(hero.Body.Pelvis.rigid->position().y);
    const Vector3 force = windForce * (forceYMultiplier.Evaluate(t) * m_Strength);
    for (Character::BodyPart* part : hero.Body.All) {
        part->rigid->AddForce(force);
    }
    // The limbs' ends catch the wind most.
    for (Character::BodyPart* part : {static_cast<Character::BodyPart*>(&hero.Body.LeftKnee),
                                      static_cast<Character::BodyPart*>(&hero.Body.RightKnee),
                                      static_cast<Character::BodyPart*>(&hero.Body.LeftHand),
                                      static_cast<Character::BodyPart*>(&hero.Body.RightHand)}) {
        // This comes on top of the loop above, so a part that is also in All receives the force
        // twice.
        part->rigid->AddForce(force);
    }
    // Without a control state the direction is zero and the steering adds nothing. A NaN in any
    // component skips the push, as it would otherwise carry over into the head's physics state.
    const Vector3 steer = hero.Movement.control != nullptr ? hero.Movement.control->rawDirection : Vector3::zero;
    if (!std::isnan(steer.x) && !std::isnan(steer.y) && !std::isnan(steer.z)) {
        hero.Body.Head.rigid->AddForce(steer * heroFlyForce);
    }
}

// Shakes the body by pushing pelvis and breast with opposite forces, which cancel out in sum, so
// the noise bends and turns the hero rather than carrying it along. The noise depends on time
// alone: heroes are shaken in the same rhythm and differ only through the height curve.
void TurbinePlantWind::ApplyWindNoise(Character::Hero& hero) {
    if (!hero.Body.IsBuilt()) {
        return;
    }
    using Engine::Mathf;
    const float t = HeightFactor(hero.Body.Pelvis.rigid->position().y);
    const float time = Engine::Time::time() * noiseFrequency;
    const float k = noiseYMultiplier.Evaluate(t) * m_Strength;
    // Taking off 0.5 centres the noise on 0 so it pushes both ways, and the different offsets keep
    // the three axes from moving alike. A noise value of 0.8 with amplitude 1 and k at 0.5 gives
    // 0.3 * 0.5 = 0.15.
    const Vector3 noise((Engine::PerlinNoise(time, time + 1.47f) - 0.5f) * noiseForceAmplitude.x * k,
                        (Engine::PerlinNoise(time + 2.88f, time + 3.14f) - 0.5f) * noiseForceAmplitude.y * k,
                        (Engine::PerlinNoise(time + 4.12f, time + 5.31f) - 0.5f) * noiseForceAmplitude.z * k);
    hero.Body.Pelvis.rigid->AddForce(noise);
    hero.Body.Breast.rigid->AddForce(-noise);
    const Vector3 steer = hero.Movement.control != nullptr ? hero.Movement.control->rawDirection : Vector3::zero;
    hero.Body.Head.rigid->AddForce(steer * heroFlyForce);
}

// Props get a single force on one body, raised by their own forceMultiplier, 10 by default. The
// height comes from the prop's transform. A prop without an interactable object or rigid body is
// left alone.
void TurbinePlantWind::ApplyWindForce(TurbinePlantWindObject& object) {
    const PhysicsUtility::InteractableObject* prop = object.io.Get();
    if (prop == nullptr || prop->rigid == nullptr) {
        return;
    }
    const float t = HeightFactor(object.transform()->position().y);
    prop->rigid->AddForce(windForce * (forceYMultiplier.Evaluate(t) * m_Strength * object.forceMultiplier));
}

// Destroys the wind component of every registered prop, not the prop's game object. The loop walks
// a copy because destroying a component may change the registry. The base class's clean-up runs
// last.
void TurbinePlantWind::OnDestroy() {
    const std::vector<TurbinePlantWindObject*> objects = TurbinePlantWindObject::Spawned;
    for (TurbinePlantWindObject* object : objects) {
        Engine::Object::Destroy(object);
    }
    NetworkObject::OnDestroy();
}

const Engine::FieldTable& TurbinePlantWindController::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("idleDuration", &TurbinePlantWindController::idleDuration)
                                  .Field("spinDuration", &TurbinePlantWindController::spinDuration)
                                  .Field("attackCurve", &TurbinePlantWindController::attackCurve)
                                  .Field("decayCurve", &TurbinePlantWindController::decayCurve)
                                  .Field("attackDuration", &TurbinePlantWindController::attackDuration)
                                  .Field("decayDuration", &TurbinePlantWindController::decayDuration)
                                  .Field("initialDelay", &TurbinePlantWindController::initialDelay);
    return table;
}

// The wind is looked up first because the status handler uses it. If the match is already active,
// the change event has gone by, so the handler is called by hand to start the cycle.
void TurbinePlantWindController::Start() {
    wind = GetComponent<TurbinePlantWind>();
    ModeEventsBase::OnMatchStatusChange.Add(
        Engine::Action<MatchStatus, MatchStatus>::Bind<&TurbinePlantWindController::OnMatchStatusChange>(this));
    if (const ModeManagerBase* manager = ModeManagerBase::Inst();
        manager != nullptr && manager->GetMatchStatus() == MatchStatus::Active) {
        OnMatchStatusChange(MatchStatus::None, MatchStatus::Active);
    }
}

// Start's subscription holds a raw pointer to this object, so it must be removed before the object
// goes away. The binding has to name the same method and object to match.
void TurbinePlantWindController::OnDestroy() {
    ModeEventsBase::OnMatchStatusChange.Remove(
        Engine::Action<MatchStatus, MatchStatus>::Bind<&TurbinePlantWindController::OnMatchStatusChange>(this));
}

// Prepares a fresh cycle when the match becomes active. The zero target marks the state as calm,
// so the first phase change in Update is a spin-up, once initialDelay has passed. For any other
// status it just clears the flag, and Update brings the wind to a stop.
void TurbinePlantWindController::OnMatchStatusChange(MatchStatus, MatchStatus status) {
    active_ = status == MatchStatus::Active;
    if (!active_) {
        return;
    }
    targetStrength = {0.0f, 0.0f};
    accelCurve = attackCurve;
    nextStateTime = Engine::Time::time() + initialDelay;
    if (TurbinePlantWind* blowing = wind.Get()) {
        blowing->SetStrength(0.0f);
    }
}

void TurbinePlantWindController::Update() {
    TurbinePlantWind* blowing = wind.Get();
    if (blowing == nullptr || Netcode::NetworkServer::Active() == nullptr) {
        return;
    }
    if (!active_) {
        blowing->SetStrength(0.0f);
        return;
    }
    const float now = Engine::Time::time();
    if (now > nextStateTime) {
        // Judged by the target of the last phase, not by the current strength, so spin-up and
        // spin-down strictly alternate.
        const bool calm = std::fabs(targetStrength.max) <= TurbinePlantWind::Epsilon;
        const float duration = calm ? attackDuration : decayDuration;
        const float hold = calm ? spinDuration.Random() : idleDuration.Random();
        targetStrength = calm ? MinMaxFloat{0.0f, 1.0f} : MinMaxFloat{1.0f, 0.0f};
        accelCurve = calm ? attackCurve : decayCurve;
        // The hold begins after the ramp. With a spin-up at time 100, an attack of 3 s and a
        // random hold of 12 s, the ramp covers 100 to 103 and the next change comes after 115.
        nextStateTime = now + duration + hold;
        accelTime = {now, now + duration};
    }
    float strength = targetStrength.max;
    // While the strength is away from the target it follows the curve; once within Epsilon it is
    // set to the target exactly and stays there. Both curves describe progress from min to max, so
    // the default decay curve also rises from 0 to 1 while the strength falls. Halfway through a
    // linear 3 s spin-up, the strength is 0.5.
    if (std::fabs(blowing->Strength() - strength) > TurbinePlantWind::Epsilon) {
        strength = Engine::Mathf::Lerp(targetStrength.min, targetStrength.max,
                                       accelCurve.Evaluate(accelTime.InverseLerp(now)));
    }
    blowing->SetStrength(strength);
}

const Engine::FieldTable& TurbinePlantWindVentObject::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("toEnable", &TurbinePlantWindVentObject::toEnable)
                                  .Field("windObject", &TurbinePlantWindVentObject::windObject)
                                  .Field("targetDistance", &TurbinePlantWindVentObject::targetDistance);
    return table;
}

// Switches the prop's wind component and the obstacle's object off until Update releases them. The
// obstacle's transform is kept so that its distance can still be measured while its object is
// inactive.
void TurbinePlantWindVentObject::Awake() {
    trans = transform();
    if (TurbinePlantWindObject* object = windObject.Get()) {
        object->SetEnabled(false);
    }
    if (Engine::NavMeshObstacle* obstacle = toEnable.Get()) {
        targetTrans = obstacle->transform();
        obstacle->gameObject()->SetActive(false);
    }
}

// Checks the distance on every tenth frame, which is enough for a slow condition like this. With
// the default targetDistance of 1, an obstacle 0.9 away waits and one exactly 1 away is released.
// If either transform is missing, nothing is released.
void TurbinePlantWindVentObject::Update() {
    if (Engine::Time::frameCount() % 10 != 0) {
        return;
    }
    const Engine::Transform* own = trans.Get();
    const Engine::Transform* target = targetTrans.Get();
    if (own == nullptr || target == nullptr ||
        Vector3::Distance(own->position(), target->position()) < targetDistance) {
        return;
    }
    target->gameObject()->SetActive(true);
    if (TurbinePlantWindObject* object = windObject.Get()) {
        object->SetEnabled(true);
    }
    // The release happens once. Only this component is destroyed, so the vent's object stays, and
    // the prop is not switched off again if it comes back.
    Engine::Object::Destroy(this);
}

} // namespace Vorn::Gameplay
