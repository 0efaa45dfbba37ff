/*
 * Restores the colliders of networked props and builds body-part colliders for heroes on a machine
 * that runs a client and no server. Start hooks the two spawn events and then passes what has
 * already spawned through the same handlers, so it does not matter whether an object or this
 * component comes first. Both handlers check the server state and their own flag again at each
 * call. OnDestroy unhooks them, guided by the mark Start leaves when it gets that far.
 */
#include "paint/grid/PaintClientColliderManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "hero/Hero.h"
#include "hero/HeroRenderBones.h"
#include "hero/HumanoidRagdollPreset.h"
#include "hero/RagdollMaker.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkTransform.h"

#include <array>
#include <exception>
#include <utility>

namespace Vorn::Gameplay::Painting {

using Character::HeroRenderBones;
using Character::HumanoidRagdollPreset;

namespace {

using PropEvent = Engine::Action<Networking::NetworkTransform*>;
using HeroEvent = Engine::Action<Character::Hero*>;

// Reuses a collider of type C already on the bone and adds one only when there is none, so
// handling the same hero twice pastes the recipe again instead of stacking colliders.
template <class C, class Recipe>
Engine::Collider* Apply(Engine::Transform* bone, const Recipe& recipe) {
    C* collider = bone->gameObject()->GetComponent<C>();
    if (collider == nullptr) {
        collider = bone->gameObject()->AddComponent<C>();
    }
    recipe.PasteTo(*collider);
    return collider;
}

} // namespace

const Engine::FieldTable& PaintClientColliderManager::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("enableClientNetTransformColliders",
                   &PaintClientColliderManager::enableClientNetTransformColliders)
            .Field("addClientHeroColliders", &PaintClientColliderManager::addClientHeroColliders)
            .Field("setHeroCollidersAsTriggers", &PaintClientColliderManager::setHeroCollidersAsTriggers);
    return table;
}

void PaintClientColliderManager::Start() {
    // Leaves before subscribed_ is set, so the OnDestroy that follows has nothing to unhook.
    if (!Netcode::NetworkClient::active() || Netcode::NetworkServer::active()) {
        Engine::Object::Destroy(this);
        return;
    }
    subscribed_ = true;
    if (enableClientNetTransformColliders) {
        Networking::NetworkTransform::OnSpawned.Add(
            PropEvent::Bind<&PaintClientColliderManager::HandleProp>(this));
        // Walks a copy of the list, so a handler that causes a spawn or despawn cannot invalidate
        // the iteration.
        for (Networking::NetworkTransform* prop : std::vector(Networking::NetworkTransform::Spawned)) {
            HandleProp(prop);
        }
    }
    if (addClientHeroColliders) {
        Character::Hero::OnSpawned.Add(HeroEvent::Bind<&PaintClientColliderManager::HandleHero>(this));
        for (Character::Hero* hero : std::vector(Character::Hero::Spawned)) {
            HandleHero(hero);
        }
    }
}

void PaintClientColliderManager::OnDestroy() {
    if (!subscribed_) {
        return;
    }
    Networking::NetworkTransform::OnSpawned.Remove(
        PropEvent::Bind<&PaintClientColliderManager::HandleProp>(this));
    Character::Hero::OnSpawned.Remove(HeroEvent::Bind<&PaintClientColliderManager::HandleHero>(this));
}

void PaintClientColliderManager::HandleProp(Networking::NetworkTransform* prop) {
    // Objects with a Hero component are left to HandleHero, which builds their colliders from the
    // preset instead.
    if (prop == nullptr || Netcode::NetworkServer::active() || !enableClientNetTransformColliders ||
        prop->GetComponent<Character::Hero>() != nullptr || !prop->disableColliders) {
        // A replicator that leaves its colliders alone here (a weapon's, whose parts' colliders their
        // designers set for a client) has taken none to give back.
        return;
    }
    // Clearing the flag also makes a second call for the same prop stop at the check above.
    prop->disableColliders = false;
    for (Engine::Collider* collider : prop->gameObject()->GetComponentsInChildren<Engine::Collider>(true)) {
        collider->SetEnabled(true);
    }
}

void PaintClientColliderManager::HandleHero(Character::Hero* hero) {
    if (hero == nullptr || Netcode::NetworkServer::active() || !addClientHeroColliders) {
        return;
    }
    // Keeps an exception over one hero from reaching the spawn event or ending the loop in Start
    // before the remaining heroes are handled.
    try {
        const auto* maker = hero->GetComponent<Character::RagdollMaker>();
        // A missing maker, an unset preset and a preset of another kind all end up as null here
        // and share one error message.
        const auto* preset =
            maker != nullptr ? dynamic_cast<const HumanoidRagdollPreset*>(maker->preset.Get()) : nullptr;
        if (preset == nullptr) {
            Engine::Debug::LogError("HumanoidRagdollPreset is invalid");
            return;
        }
        const std::optional<HeroRenderBones> bones = HeroRenderBones::Of(*hero);
        if (!bones) {
            return;
        }
        // The pointers refer into the preset, so nothing is copied; each pairs a body part's
        // recipe with the bone that carries it.
        const std::array<std::pair<const Character::BodyPartPreset*, HeroRenderBones::Bone>, 12> parts{{
            {&preset->pelvis, HeroRenderBones::Pelvis},
            {&preset->left_femur, HeroRenderBones::LeftFemur},
            {&preset->right_femur, HeroRenderBones::RightFemur},
            {&preset->middle, HeroRenderBones::Middle},
            {&preset->left_knee, HeroRenderBones::LeftKnee},
            {&preset->right_knee, HeroRenderBones::RightKnee},
            {&preset->breast, HeroRenderBones::Breast},
            {&preset->head, HeroRenderBones::Head},
            {&preset->left_shoulder, HeroRenderBones::LeftShoulder},
            {&preset->left_arm, HeroRenderBones::LeftArm},
            {&preset->right_shoulder, HeroRenderBones::RightShoulder},
            {&preset->right_arm, HeroRenderBones::RightArm},
        }};
        for (const auto& [part, which] : parts) {
            Engine::Transform* bone = (*bones)[which];
            // A rig without this bone loses just this part; the others still get their colliders.
            if (bone == nullptr) {
                continue;
            }
            Engine::Collider* added = nullptr;
            // The sphere wins when a part has both recipes, and a part with neither gets no
            // collider. The has flag and the recipe must both be present.
            if (part->hasSphereCollider && part->sphereCollider) {
                added = Apply<Engine::SphereCollider>(bone, *part->sphereCollider);
            } else if (part->hasCapsuleCollider && part->capsuleCollider) {
                added = Apply<Engine::CapsuleCollider>(bone, *part->capsuleCollider);
            }
            if (added != nullptr) {
                // Set after the recipe is pasted, so this component's flag has the last word on
                // whether the collider is a trigger.
                added->SetIsTrigger(setHeroCollidersAsTriggers);
            }
        }
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
}

} // namespace Vorn::Gameplay::Painting
