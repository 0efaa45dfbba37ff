/*
 * Swaps a hero between physics bodies of different scale. Get finds or makes the scaler, and Init
 * registers the hero's own body under 1. CreateScaledBody builds further bodies, switched off, and
 * ScaleBody exchanges the contents of one built earlier with hero.Body. IsItSafeToScale tests the
 * room and yields a pelvis position of the kind ScaleBody takes. ScaledBodies maps rounded scales
 * to holders, one of which is the hero's Body itself, and a swap makes two entries trade holders.
 * OnDestroy gives the hero its own parts back.
 */
#include "hero/HeroPhysicsScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyParts.h"
#include "hero/Constants.h"
#include "hero/GrabAction.h"
#include "hero/Hero.h"
#include "hero/HeroTransformSyncher.h"
#include "hero/HumanoidRagdollPreset.h"
#include "hero/RagdollMaker.h"
#include "hero/RigPreset.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

namespace Vorn::Character {

namespace {

void ResetGrab(Character::Hero& hero) {
    if (hero.Movement.grabbing != nullptr) {
        hero.Movement.grabbing->Reset();
    }
}

// 0 stands for holding nothing; ScaleBody compares the result with the instance id of a hero's
// transform to find who is holding that hero.
int GrabTargetGroup(const Character::Hero& hero) {
    const Character::GrabAction* grab = hero.Movement.grabbing;
    return grab != nullptr && grab->grabTarget ? grab->grabTarget->groupId : 0;
}

void DelayGrab(Character::Hero& hero, float until) {
    if (hero.Movement.grabbing != nullptr) {
        hero.Movement.grabbing->DelayUntil(until);
    }
}


/// The shortest text that reads back as the value (1.5 gives "1.5").
std::string Text(float value) {
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof(digits), value);
    return std::string(digits, written.ptr);
}

void Swap(BodyPart& a, BodyPart& b) {
    std::swap(a.trans, b.trans);
    std::swap(a.rigid, b.rigid);
    std::swap(a.coll, b.coll);
    std::swap(a.controller, b.controller);
    // The per-step caches belong to the old parts.
    a.angularVelocityUpdated = b.angularVelocityUpdated = false;
    a.up_b = a.forward_b = a.right_b = a.up10_b = a.forward10_b = a.right10_b = false;
    b.up_b = b.forward_b = b.right_b = b.up10_b = b.forward10_b = b.right10_b = false;
}

/// Exchanges what two bodies are made of; every part keeps its address, so whoever holds a part of the
/// hero's body sees the new one.
void Swap(BodyParts& a, BodyParts& b) {
    for (std::size_t i = 0; i < HumanoidBodyParts::PartCount; ++i) {
        Swap(*a.All[i], *b.All[i]);
    }
    // All is walked as plain BodyPart pointers, so the loop above does not reach the sphere
    // colliders of these three parts.
    for (auto extended : {&BodyParts::Head, &BodyParts::LeftHand, &BodyParts::RightHand}) {
        std::swap((a.*extended).sphereColl, (b.*extended).sphereColl);
    }
    std::swap(a.PhysicsParent, b.PhysicsParent);
    std::swap(a.scale, b.scale);
    std::swap(a.Controllers, b.Controllers);
    std::swap(a.hasLeftGrabJoint, b.hasLeftGrabJoint);
    std::swap(a.leftGrabJoint, b.leftGrabJoint);
    std::swap(a.leftGrabObject, b.leftGrabObject);
    std::swap(a.leftGrabComponent, b.leftGrabComponent);
    std::swap(a.hasRightGrabJoint, b.hasRightGrabJoint);
    std::swap(a.rightGrabJoint, b.rightGrabJoint);
    std::swap(a.rightGrabObject, b.rightGrabObject);
    std::swap(a.rightGrabComponent, b.rightGrabComponent);
}

void StopParts(BodyParts& body) {
    for (BodyPart* part : body.All) {
        if (part->rigid != nullptr) {
            part->rigid->SetVelocity(Engine::Vector3::zero);
            part->rigid->SetAngularVelocity(Engine::Vector3::zero);
        }
    }
}

void SetActive(BodyParts& body, bool active) {
    if (body.PhysicsParent != nullptr) {
        body.PhysicsParent->gameObject()->SetActive(active);
    }
}

} // namespace

HeroPhysicsScaler::~HeroPhysicsScaler() = default;

// Gives map keys that match for nearly equal scales: 1.234 becomes 123.4, rounds to 123 and
// returns as 1.23. The methods that take a scale from a caller round it here before using the map.
float HeroPhysicsScaler::RoundScale(float scale) {
    return static_cast<float>(Engine::Mathf::RoundHalfEven(static_cast<double>(scale) * 100.0) / 100.0);
}

HeroPhysicsScaler* HeroPhysicsScaler::Get(Character::Hero& hero) {
    for (HeroPhysicsScaler* scaler : Spawned) {
        if (scaler->Hero() == &hero) {
            return scaler;
        }
    }
    Engine::GameObject* object = Engine::GameObject::Create("physics_scaler");
    auto* scaler = object->AddComponent<HeroPhysicsScaler>();
    scaler->Init(hero);
    if (scaler->Hero() == nullptr) {
        // Not registered, so a later call would make yet another one.
        Engine::Object::DestroyImmediate(object);
        return nullptr;
    }
    return scaler;
}

void HeroPhysicsScaler::Init(Character::Hero& hero) {
    if (!hero.IsActive()) {
        Engine::Debug::LogError("HeroPhysicsScaler should be inited with an active hero");
        return;
    }
    hero_ = &hero;
    transform()->SetParent(hero.transform(), true);
    if (const Engine::Transform* physics = hero.Body.PhysicsParent.Get()) {
        transform()->SetPositionAndRotation(physics->position(), physics->rotation());
    }
    rigPreset = &RigPreset::Get(hero.HeroId());
    const auto* maker = hero.GetComponent<RagdollMaker>();
    ragdollPreset = maker != nullptr ? dynamic_cast<HumanoidRagdollPreset*>(maker->preset.Get()) : nullptr;
    // This entry first points at the hero's own Body; while another scale is worn it points at the
    // storage that keeps the original parts, which OnDestroy relies on.
    ScaledBodies[1.0f] = &hero.Body;
    Initialize();
}

void HeroPhysicsScaler::CreateScaledBody(float scale) {
    Character::Hero* hero = Hero();
    const float s = RoundScale(scale);
    if (ScaledBodies.contains(s)) {
        Engine::Debug::LogError("Scaled Body with value of (" + Text(s) + ") already exists");
        return;
    }
    HeroTransformSyncher* syncher = hero != nullptr ? hero->Syncher() : nullptr;
    Engine::Transform* bones =
        syncher != nullptr && syncher->RenderRig ? syncher->RenderRig->bonesRoot.Get() : nullptr;
    if (bones == nullptr || !ragdollPreset) {
        Engine::Debug::LogError(
            "HeroPhysicsScaler: no render bones or humanoid preset to build a body of scale " + Text(s));
        return;
    }
    // The render bones are resized only while the ragdoll is built, so that CreateRagdoll meets
    // them at this scale; they return to one at the end.
    bones->SetLocalScale({s, s, s});
    Engine::Transform* root = Engine::GameObject::Create("resized_physics_" + Text(s))->transform();
    root->SetParent(transform(), false);
    root->SetPositionAndRotation(bones->position(), bones->rotation());
    root->SetLocalScale(bones->localScale());
    ragdollPreset->CreateRagdoll(root, bones);
    auto body = std::make_unique<BodyParts>();
    body->scale = s;
    body->Setup(hero, root);
    // Stays off until ScaleBody puts it on the hero, otherwise two bodies of one hero would be
    // active at once.
    root->gameObject()->SetActive(false);
    ScaledBodies[s] = body.get();
    // built_ owns the body and the map only points at it; the address holds when the vector grows
    // because the unique_ptr moves, not the body.
    built_.push_back(std::move(body));
    bones->SetLocalScale(Engine::Vector3::one);
}

bool HeroPhysicsScaler::IsItSafeToScale(float scale, Engine::Vector3& pelvisPosition) {
    Character::Hero* hero = Hero();
    const Engine::Transform* pelvis = hero != nullptr ? hero->Body.Pelvis.trans.Get() : nullptr;
    if (pelvis == nullptr) {
        return false;
    }
    const float s = RoundScale(scale);
    pelvisPosition = pelvis->position();
    // Shrinking is accepted without a room test; an equal or larger scale goes on to it.
    if (hero->Body.scale > s) {
        return true;
    }
    const std::int32_t environment = Constants::Layers::EnvironmentShifted();
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(pelvisPosition, Engine::Vector3::down, hit, 10.0f, environment)) {
        // Lifts the pelvis to at least 0.4 of the scale above the ground: at scale 1.5 with ground
        // at 2.0, a pelvis at 2.3 is raised to 2.6. With no ground within 10 units the height
        // stays.
        pelvisPosition.y = std::max(pelvisPosition.y, hit.point.y + s * 0.4f);
    }
    // The capsule's upper point lies 0.95 of the scale up in the pelvis's own space, and its
    // radius is 0.23 of the scale: 1.425 and 0.345 at scale 1.5.
    const Engine::Vector3 top = pelvis->TransformPoint({0.0f, s * 0.95f, 0.0f});
    return Engine::Physics::OverlapCapsuleNonAlloc(pelvisPosition, top, s * 0.23f, capsuleOverlap,
                                                   environment) == 0;
}

void HeroPhysicsScaler::ScaleBody(float scale, const Engine::Vector3& pelvisPos) {
    Character::Hero* hero = Hero();
    const float s = RoundScale(scale);
    const auto entry = ScaledBodies.find(s);
    if (hero == nullptr || entry == ScaledBodies.end()) {
        Engine::Debug::LogError("HeroPhysicsScaler: no scaled body of scale " + Text(s) + " was built");
        return;
    }
    BodyParts* body = entry->second;
    if (body->PhysicsParent != nullptr) {
        body->PhysicsParent->SetPosition(pelvisPos);
    }
    if (body == &hero->Body) {
        Engine::Debug::LogError("Hero already has that body applied");
        return;
    }
    // Joints to the old body would hold on to parts that are switched off: the hero and everyone
    // holding it let go.
    const auto reset = grabHooks.reset ? grabHooks.reset : ResetGrab;
    const auto targetGroup = grabHooks.targetGroup ? grabHooks.targetGroup : GrabTargetGroup;
    reset(*hero);
    // Grab targets are matched by group id, here the instance id of this hero's transform, so each
    // other spawned hero whose target carries it lets go.
    const int group = hero->transform()->GetInstanceID();
    for (Character::Hero* other : Character::Hero::Spawned) {
        if (other != hero && targetGroup(*other) == group) {
            reset(*other);
        }
    }
    BodyParts& current = hero->Body;
    const float previousScale = current.scale;
    SetActive(current, false);
    if (body->Pelvis.trans != nullptr && current.Pelvis.trans != nullptr) {
        // Has to happen before the swap, while current still holds the old pelvis whose rotation
        // is carried over.
        body->Pelvis.trans->SetPositionAndRotation(pelvisPos, current.Pelvis.trans->rotation());
    }
    if (rigPreset != nullptr) {
        rigPreset->Apply(*body);
    }
    // Both bodies are brought to rest: the new one must not start with speed left from earlier
    // use, and the old one is stored still.
    StopParts(*body);
    StopParts(current);
    // The hero's Body now holds the new body; the old one moves to the storage the new one left.
    const float previousKey = [&] {
        // Looked up by address, because the key may differ from the scale stored in the body,
        // which serves only as the fallback.
        for (const auto& [key, holder] : ScaledBodies) {
            if (holder == &current) {
                return key;
            }
        }
        return previousScale;
    }();
    // Going from 1 to 1.5, the storage of 1.5 now holds the original parts, so entry 1 must point
    // to that storage and entry 1.5 to the hero's Body. Without the exchange the next ScaleBody
    // would pick the wrong body.
    Swap(current, *body);
    ScaledBodies[previousKey] = body;
    ScaledBodies[s] = &current;
    SetActive(current, true);
    const float now = Engine::Time::time();
    // The later time wins, so a longer disable already set is kept: at time 10, 10.1 replaces 9
    // but not 12.
    hero->Movement.disableUntil = std::max(hero->Movement.disableUntil, now + 0.1f);
    if (s < previousScale) {
        (grabHooks.delayUntil ? grabHooks.delayUntil : DelayGrab)(*hero, now + 0.2f);
    }
}

void HeroPhysicsScaler::OnDestroy() {
    MonoSpawnable::OnDestroy();
    Character::Hero* hero = Hero();
    const auto own = ScaledBodies.find(1.0f);
    // Nothing is given back when the hero is gone or going, or when it already wears its own body.
    if (hero == nullptr || hero->IsBeingDestroyed() || own == ScaledBodies.end() ||
        own->second == &hero->Body) {
        return;
    }
    // The hero's own body comes back, awake; the scaled one it wore goes with this object.
    SetActive(hero->Body, false);
    Swap(hero->Body, *own->second);
    SetActive(hero->Body, true);
}

} // namespace Vorn::Character
