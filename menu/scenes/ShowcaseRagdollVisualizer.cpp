/*
 * Builds a posable display copy of a match hero and keeps it standing by physics. Create
 * instantiates the hero template, strips its networking and game scripts, binds physics parts to
 * visible bones and pins the feet; Destroy undoes this. In each physics step, FixedUpdate
 * refreshes the part caches, pushes the body upright and towards its look directions, then copies
 * the result to the bones. The reference to the ragdoll maker tells whether a hero exists, and
 * most of the work hangs on it. ShowcaseRagdollCamera steers the result from outside through
 * lookDirection, forces on the bodies and the turntable.
 */
#include "menu/scenes/ShowcaseRagdollVisualizer.h"

#include "engine/core/ComponentType.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/tools/ToolsSearch.h"
#include "hero/Constants.h"
#include "hero/CostumeCreator.h"
#include "hero/RagdollMaker.h"
#include "hero/Skin.h"
#include "hero/SkinTarget.h"
#include "match/Prefabs.h"
#include "netcode/NetworkIdentity.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkTransform.h"
#include "presentation/team/PlayerRendererComponents.h"

#include <algorithm>

namespace Vorn::Game::Menu {

namespace {

/// The game's own behaviours; the engine layer's (renderers' helpers, animators, canvases) stay.
bool IsGameScript(const Engine::Behaviour& behaviour) {
    // rfind with position 0 tests the prefix alone: "Engine.Light" gives 0 and stays,
    // "Vorn.Game.X" gives npos and counts as a game script. A behaviour without type data also
    // counts as one.
    const Engine::ComponentType* type = behaviour.Type();
    return type == nullptr || type->fullName.rfind("Engine.", 0) != 0;
}

template <class T>
void DestroyComponentsOfType(Engine::GameObject& root) {
    // Immediate destruction matters here: the copy is activated later in the same call, and a
    // component merely queued for removal would still be there to wake up.
    for (T* component : root.GetComponentsInChildren<T>(true)) {
        Engine::Object::DestroyImmediate(component);
    }
}

void DestroyObjectNamed(Engine::Transform* root, std::string_view name) {
    if (Engine::Transform* found = SharedUtility::Tools::FindTransformViaName(root, name)) {
        Engine::Object::DestroyImmediate(found->gameObject());
    }
}

} // namespace

// Copies the settings and the tap action. The built hero, its bones and its skins are left out,
// since they belong to the object that created them.
ShowcaseRagdollVisualizer& ShowcaseRagdollVisualizer::operator=(const ShowcaseRagdollVisualizer& other) {
    Engine::Behaviour::operator=(other);
    shadow = other.shadow;
    dragToRotate = other.dragToRotate;
    isLocal = other.isLocal;
    appliedForce = other.appliedForce;
    forwardDirection = other.forwardDirection;
    lookDirection = other.lookDirection;
    dragBodyParts = other.dragBodyParts;
    punchForceOnTap = other.punchForceOnTap;
    lookAtCursor = other.lookAtCursor;
    disableCollidersOnInvisible = other.disableCollidersOnInvisible;
    onTapAction = other.onTapAction;
    disableScreenAdjustment = other.disableScreenAdjustment;
    minPosition = other.minPosition;
    maxPosition = other.maxPosition;
    minScreenRatio = other.minScreenRatio;
    maxScreenRatio = other.maxScreenRatio;
    magicCurve = other.magicCurve;
    return *this;
}

const Engine::FieldTable& ShowcaseRagdollVisualizer::DesignerFields() {
    using V = ShowcaseRagdollVisualizer;
    static const auto table = Engine::FieldTable()
                                  .Field("shadow", &V::shadow)
                                  .Field("dragToRotate", &V::dragToRotate)
                                  .Field("isLocal", &V::isLocal)
                                  .Field("appliedForce", &V::appliedForce)
                                  .Field("forwardDirection", &V::forwardDirection)
                                  .Field("lookDirection", &V::lookDirection)
                                  .Field("dragBodyParts", &V::dragBodyParts)
                                  .Field("punchForceOnTap", &V::punchForceOnTap)
                                  .Field("lookAtCursor", &V::lookAtCursor)
                                  .Field("disableCollidersOnInvisible", &V::disableCollidersOnInvisible)
                                  .Field("disableScreenAdjustment", &V::disableScreenAdjustment)
                                  .Field("minPosition", &V::minPosition)
                                  .Field("maxPosition", &V::maxPosition)
                                  .Field("minScreenRatio", &V::minScreenRatio)
                                  .Field("maxScreenRatio", &V::maxScreenRatio)
                                  .Field("magicCurve", &V::magicCurve);
    return table;
}

// The name of the copy serves as the id, which is why Create renames the copy after its template.
// Empty without a hero.
std::string ShowcaseRagdollVisualizer::HeroId() const {
    const Character::RagdollMaker* maker = maker_.Get();
    return maker != nullptr ? maker->gameObject()->name() : std::string();
}

// Outlives Destroy, so the last hero shown can still be asked for after it is gone; nullopt until
// a first Create succeeds.
std::optional<std::string> ShowcaseRagdollVisualizer::LastCreatedHeroId() const {
    return lastCreatedHeroId_.empty() ? std::nullopt : std::optional<std::string>(lastCreatedHeroId_);
}

Character::RagdollMaker* ShowcaseRagdollVisualizer::Maker() const {
    return maker_.Get();
}

Engine::Transform* ShowcaseRagdollVisualizer::MakerTransform() {
    Character::RagdollMaker* maker = maker_.Get();
    return maker != nullptr ? maker->transform() : nullptr;
}

Engine::Transform* ShowcaseRagdollVisualizer::BoneRoot() {
    Character::RagdollMaker* maker = maker_.Get();
    return maker != nullptr ? maker->BonesRoot() : nullptr;
}

Engine::SkinnedMeshRenderer* ShowcaseRagdollVisualizer::SkinnedMesh() const {
    return skinnedMesh_.Get();
}

Character::SkinTarget* ShowcaseRagdollVisualizer::SkinTarget() const {
    return skinTarget_.Get();
}

void ShowcaseRagdollVisualizer::Awake() {
    // Kept before any drag can overwrite lookDirection; the camera puts the heads back to this
    // value when a drag ends.
    defaultLookDirection_ = lookDirection;
    if (Engine::Renderer* blob = shadow.Get()) {
        // A hero may have been created before Awake ran, so the shadow follows whether one exists.
        blob->gameObject()->SetActive(maker_ != nullptr);
    }
    if (Engine::Collider* turntable = dragToRotate.Get()) {
        // As a trigger the turntable does not push the ragdoll standing in it, and the hero layer
        // lets the touch ray of ShowcaseRagdollCamera find it.
        turntable->SetIsTrigger(true);
        turntable->gameObject()->SetLayer(Character::Constants::Layers::Hero());
        turntable->gameObject()->SetActive(true);
    }
    SetVisibility(IsVisible.Value);
}

void ShowcaseRagdollVisualizer::Start() {
    if (!disableScreenAdjustment) {
        AdjustToScreen();
    }
}

void ShowcaseRagdollVisualizer::AdjustToScreen() {
    Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) {
        const auto cameras = Engine::Camera::allCameras();
        camera = cameras.empty() ? nullptr : cameras.front();
    }
    // A height of 0 would make the ratio below a division by zero; the object then keeps its
    // authored position.
    if (camera == nullptr || camera->pixelHeight() <= 0) {
        return;
    }
    const float ratio = static_cast<float>(camera->pixelWidth()) / static_cast<float>(camera->pixelHeight());
    // Maps the aspect ratio to 0..1. With limits 1.5 and 2.0, a view of 1750 by 1000 has ratio
    // 1.75 and gives t = 0.5; ratios outside the limits stick to the nearer end. Equal limits
    // would divide by zero, so they select minPosition's end of the curve.
    const float t =
        minScreenRatio == maxScreenRatio
            ? 0.0f
            : Engine::Mathf::Clamp01((ratio - minScreenRatio) / (maxScreenRatio - minScreenRatio));
    // Clamped again because a curve may overshoot; the position stays on the segment between
    // minPosition and maxPosition.
    const float c = Engine::Mathf::Clamp01(magicCurve.Evaluate(t));
    transform()->SetPosition(minPosition + (maxPosition - minPosition) * c);
}

void ShowcaseRagdollVisualizer::Create(const std::string& heroId) {
    // Asking for the hero already shown keeps it, pose and skins included.
    if (maker_ != nullptr && heroId == HeroId()) {
        return;
    }
    Character::RagdollMaker* heroTemplate = Gameplay::Prefabs::GetCharacter<Character::RagdollMaker>(heroId);
    // The missing template is found before anything is torn down, so the current hero stays.
    if (heroTemplate == nullptr) {
        Engine::Debug::LogError("No hero template to show for \"" + heroId + "\"");
        return;
    }
    Create(*heroTemplate);
}

void ShowcaseRagdollVisualizer::Create(Character::RagdollMaker& heroTemplate) {
    const std::string heroName = heroTemplate.gameObject()->name();
    // Repeats the same-hero test because this overload can be called directly with a template.
    if (maker_ != nullptr) {
        if (heroName == HeroId()) {
            return;
        }
        Engine::Renderer* blob = shadow.Get();
        // Read before Destroy and written back after it, so that replacing a hero does not change
        // whether the shadow is drawn.
        const bool shadowEnabled = blob != nullptr && blob->enabled();
        Destroy();
        if (blob != nullptr) {
            blob->SetEnabled(shadowEnabled);
        }
    }
    lastCreatedHeroId_ = heroName;

    // Copies of an inactive template start inactive: nothing of the match character wakes up. The
    // template is shared with the match's spawning, so it gets its own state back at once.
    Engine::GameObject* original = heroTemplate.gameObject();
    const bool templateActive = original->activeSelf();
    original->SetActive(false);
    Engine::GameObject* copy =
        Engine::Instantiate(original, transform()->position(), transform()->rotation(), transform());
    original->SetActive(templateActive);
    copy->SetName(heroName);
    Character::RagdollMaker* maker = copy->GetComponent<Character::RagdollMaker>();
    // Must be set before StripMatchParts, which spares only the script that maker_ points to;
    // otherwise the maker would be destroyed with the rest.
    maker_ = maker;
    maker->CreateRagdoll();
    // Makes sure that the copy is inactive while it is stripped and rearranged, whatever
    // CreateRagdoll did to it.
    copy->SetActive(false);

    StripMatchParts(*copy);

    Engine::Transform* physicsRoot = maker->PhysicsRoot();
    if (physicsRoot != nullptr) {
        // Flat under the root: the feet can then be moved under the turntable alone.
        for (Engine::Rigidbody* body :
             physicsRoot->gameObject()->GetComponentsInChildren<Engine::Rigidbody>(true)) {
            // The second argument keeps the world pose, so flattening the hierarchy does not move
            // any part.
            body->transform()->SetParent(physicsRoot, true);
        }
    }

    // Activated only now that the match scripts are gone; the kept parts wake up, and the maker
    // and the body are set up after that.
    copy->SetActive(true);
    maker->Init();
    Body.Initialize(maker->PhysicsRoot());
    // The match's anchors go once the body is bound, so that binding does not report them missing on
    // every build; no physics step runs in between.
    DestroyObjectNamed(copy->transform(), "anchor_physics");
    DestroyObjectNamed(copy->transform(), "anchor_sphere_physics");
    // Both steps look parts up through the maker, so they follow its Init. AnchorFeet also needs
    // the flattening above, or a foot would take along whatever hung below it.
    BindBones();
    AnchorFeet();

    if (Engine::Renderer* blob = shadow.Get()) {
        blob->gameObject()->SetActive(true);
    }
    skinnedMesh_ = copy->GetComponentInChildren<Engine::SkinnedMeshRenderer>(false);
    if (Engine::SkinnedMeshRenderer* mesh = skinnedMesh_.Get()) {
        // A hero built while the showcase is hidden must not appear.
        mesh->SetEnabled(IsVisible.Value);
    }
    // Added after the strip, so that the sweep over game scripts cannot take it away.
    Character::SkinTarget* target = copy->AddComponent<Character::SkinTarget>();
    skinTarget_ = target;
    target->SetUp();
    Character::CostumeCreator::InstantiateDefault(copy->transform(), heroName);
}

void ShowcaseRagdollVisualizer::StripMatchParts(Engine::GameObject& copy) {
    DestroyComponentsOfType<Networking::NetworkTransform>(copy);
    DestroyComponentsOfType<Networking::NetworkCharacter>(copy);
    DestroyComponentsOfType<Netcode::NetworkIdentity>(copy);
    if (auto* renderers = copy.GetComponentInChildren<Gameplay::PlayerRendererComponents>(true)) {
        renderers->childResources.clear();
    }
    const Character::RagdollMaker* maker = maker_.Get();
    // Runs after the networking types are removed by name, and clears what other game scripts
    // remain on the copy, inactive children included. Engine behaviours stay because the display
    // still needs them.
    for (Engine::Behaviour* script : copy.GetComponentsInChildren<Engine::Behaviour>(true)) {
        if (script != maker && IsGameScript(*script)) {
            Engine::Object::DestroyImmediate(script);
        }
    }
}

void ShowcaseRagdollVisualizer::BindBones() {
    Character::RagdollMaker* maker = maker_.Get();
    Engine::Transform* physicsRoot = maker->PhysicsRoot();
    Engine::Transform* bonesRoot = maker->BonesRoot();
    // Each entry gives the common stem of two names: "left_knee" pairs "left_knee_physics" under
    // the physics root with "left_knee_bone" under the bones root. A renamed part in a hero prefab
    // breaks its pair.
    const std::pair<Character::PhysicsBone*, const char*> bones[] = {
        {&pelvis, "pelvis"},
        {&leftFemur, "left_femur"},
        {&leftKnee, "left_knee"},
        {&rightFemur, "right_femur"},
        {&rightKnee, "right_knee"},
        {&middle, "middle"},
        {&breast, "breast"},
        {&head, "head"},
        {&leftShoulder, "left_shoulder"},
        {&leftArm, "left_arm"},
        {&leftHand, "left_hand"},
        {&rightShoulder, "right_shoulder"},
        {&rightArm, "right_arm"},
        {&rightHand, "right_hand"},
    };
    for (const auto& [bone, part] : bones) {
        *bone = Character::PhysicsBone(physicsRoot, std::string(part) + "_physics", bonesRoot,
                                       std::string(part) + "_bone");
    }
}

void ShowcaseRagdollVisualizer::AnchorFeet() {
    Character::RagdollMaker* maker = maker_.Get();
    const Character::RagdollPreset* preset = maker->preset.Get();
    // Without a preset the feet cannot be looked up, so they stay ordinary dynamic bodies.
    if (preset == nullptr) {
        return;
    }
    for (const char* foot : {"left_foot_physics", "right_foot_physics"}) {
        Engine::Transform* footTransform = preset->GetPhysicsTransform(foot, maker->PhysicsRoot());
        if (footTransform == nullptr) {
            continue;
        }
        if (auto* body = footTransform->GetComponent<Engine::Rigidbody>()) {
            // A kinematic foot ignores forces, so the standing forces and the player's pulls act
            // on a body that is held at the ground.
            body->SetIsKinematic(true);
        }
        if (Engine::Collider* turntable = dragToRotate.Get()) {
            // Turning the turntable now carries the feet, and the rest of the body follows through
            // its joints. The world pose is kept, and without a turntable the feet stay under the
            // physics root.
            footTransform->SetParent(turntable->transform(), true);
        }
    }
}

void ShowcaseRagdollVisualizer::Destroy() {
    Character::RagdollMaker* maker = maker_.Get();
    if (maker == nullptr) {
        return;
    }
    if (Character::SkinTarget* target = skinTarget_.Get()) {
        // Skins are released first, while the hero they hang on still exists.
        target->DestroyAll();
    }
    Engine::Object::Destroy(maker->gameObject());
    if (Engine::Renderer* blob = shadow.Get()) {
        blob->gameObject()->SetActive(false);
    }
    // AnchorFeet moved the feet out of the maker's hierarchy, so destroying the maker's object
    // does not reach them. The loop does not pick out the feet, so nothing lasting should be
    // parented to the turntable.
    if (Engine::Collider* turntable = dragToRotate.Get()) {
        Engine::Transform* table = turntable->transform();
        for (int i = 0; i < table->childCount(); ++i) {
            Engine::Object::Destroy(table->GetChild(i)->gameObject());
        }
    }
    skinnedMesh_ = nullptr;
    // Clearing this stops FixedUpdate and lets the next Create build, even for the same hero.
    maker_ = nullptr;
}

void ShowcaseRagdollVisualizer::ApplySkins(const std::vector<std::string>& skinIds) {
    if (Character::SkinTarget* target = skinTarget_.Get()) {
        // The new list replaces the old skins rather than adding to them; an empty list just
        // removes them.
        target->DestroyAll();
        if (!skinIds.empty()) {
            Character::Skin::Spawn(*target, skinIds);
        }
    }
    // Freshly spawned skins do not know that the showcase may be hidden, so the current state is
    // applied again.
    SetVisibility(IsVisible.Value);
}

// Switches renderers and colliders through their enabled flags and leaves the objects active, so a
// hidden hero goes on simulating and keeps its pose. Also used to reapply the current state after
// parts change.
void ShowcaseRagdollVisualizer::SetVisibility(bool visible) {
    if (Engine::Renderer* blob = shadow.Get()) {
        blob->SetEnabled(visible);
    }
    if (Engine::Collider* turntable = dragToRotate.Get()) {
        // A hidden turntable must not catch the touch ray, or it could still be spun.
        turntable->SetEnabled(visible);
    }
    if (Engine::SkinnedMeshRenderer* mesh = skinnedMesh_.Get()) {
        mesh->SetEnabled(visible);
    }
    if (Character::SkinTarget* target = skinTarget_.Get()) {
        for (const Engine::Ref<Character::Skin>& skin : target->Applied) {
            if (Character::Skin* applied = skin.Get()) {
                applied->SetVisibility(visible);
            }
        }
    }
    // Optional, because without its colliders the ragdoll no longer touches anything while hidden.
    // Skipped when no hero is built, since Body then has no live parts to switch.
    if (disableCollidersOnInvisible && maker_ != nullptr) {
        for (Character::BodyPart* part : Body.All) {
            if (Engine::Collider* collider = part->coll.Get()) {
                collider->SetEnabled(visible);
            }
        }
    }
    IsVisible.UpdateValue(visible);
}

void ShowcaseRagdollVisualizer::FixedUpdate() {
    if (maker_ == nullptr) {
        return;
    }
    // The caches are refreshed before the forces that follow use the parts. The head and the hands
    // are cast because a braced list needs a single pointer type.
    for (Character::BodyPart* part :
         {static_cast<Character::BodyPart*>(&Body.Head), &Body.Breast, &Body.Middle, &Body.Pelvis,
          &Body.LeftShoulder, &Body.LeftArm, static_cast<Character::BodyPart*>(&Body.LeftHand),
          &Body.LeftFemur, &Body.LeftKnee, &Body.RightShoulder, &Body.RightArm,
          static_cast<Character::BodyPart*>(&Body.RightHand), &Body.RightFemur, &Body.RightKnee}) {
        part->UpdateCaches();
    }
    ApplyStandingForces();
    SyncBones();
}

void ShowcaseRagdollVisualizer::ApplyStandingForces() {
    // A body part lost with its hierarchy (the copy being torn down) skips its share.
    const float f = appliedForce;
    const Engine::Vector3 up10(0.0f, 10.0f, 0.0f);
    if (Engine::Rigidbody* chest = Body.Breast.rigid.Get()) {
        // Lifts the body by the chest, so it hangs upright over its pinned feet. VelocityChange is
        // independent of mass: with appliedForce 0.5, the chest gains 4 units of upward speed in
        // each step, before gravity and joints take their share.
        chest->AddForce(Engine::Vector3(0.0f, 8.0f * f, 0.0f), Engine::ForceMode::VelocityChange);
    }
    const auto align = [](Character::BodyPart& part, bool forward, const Engine::Vector3& target10,
                          float speed) {
        if (part.rigid == nullptr || part.trans == nullptr) {
            return;
        }
        part.ATV10(forward ? part.Forward() : part.Up(), target10, speed);
    };
    // Each part is steered by two axes, forward and up, as one alone would leave it free to turn
    // about that axis. The head follows lookDirection while the trunk follows forwardDirection, so
    // a hero can look aside without turning its body. Targets are scaled to length 10, like up10,
    // and the strength falls from head to pelvis.
    align(Body.Head, true, lookDirection * 10.0f, 5.0f * f);
    align(Body.Head, false, up10, 5.0f * f);
    align(Body.Breast, true, forwardDirection * 10.0f, 4.0f * f);
    align(Body.Breast, false, up10, 4.0f * f);
    align(Body.Middle, true, forwardDirection * 10.0f, 3.0f * f);
    align(Body.Middle, false, up10, 4.0f * f);
    // The pelvis is only held upright; its heading comes from the joints to the trunk and the
    // legs, which lets it follow the turntable.
    align(Body.Pelvis, false, up10, 3.0f * f);
}

void ShowcaseRagdollVisualizer::SyncBones() {
    // The pelvis gets the full Sync and the other bones SyncRotation. It runs after the forces are
    // queued, so the bones show the pose of the last finished physics step.
    pelvis.Sync();
    for (Character::PhysicsBone* bone : {&leftFemur, &leftKnee, &rightFemur, &rightKnee, &middle, &breast,
                                         &head, &leftShoulder, &leftArm, &rightShoulder, &rightArm}) {
        bone->SyncRotation();
    }
}

} // namespace Vorn::Game::Menu
