#include "presentation/camera/CameraTargetManager.h"

#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "foundation/tools/ToolsSearch.h"
#include "hero/Hero.h"
#include "match/SceneData.h"
#include "match/SceneSettings.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>

namespace Vorn::Gameplay {
namespace {

using HeroHandler = Engine::Action<Character::Hero*>;

Engine::Transform* BreastOf(const Character::Hero& hero) {
    return SharedUtility::Tools::FindTransformViaName(hero.transform(), "breast_bone");
}

bool ControlledHere(const Character::Hero& hero) {
    Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr && character->IsControlledLocally();
}

} // namespace

// Copies no field declared here: the group, the camera, the box and the subscription flag stay
// those of this instance.
CameraTargetManager& CameraTargetManager::operator=(const CameraTargetManager& other) {
    MonoSingleton::operator=(other);
    return *this;
}

Engine::TargetGroup* CameraTargetManager::Group() {
    if (!group) {
        group = GetComponentInChildren<Engine::TargetGroup>(true);
    }
    return group.Get();
}

void CameraTargetManager::OnAwake() {
    defaultPosition = transform()->position();
    Group();
    idleTrans = Engine::GameObject::Create("idleTransform", transform())->transform();
    // The camera is searched for only here. If the scene has none at this moment, virtualCamera
    // stays empty and LateUpdate does nothing.
    const auto cameras = Engine::FindObjectsOfType<Engine::VirtualCamera>(true);
    if (!cameras.empty()) {
        virtualCamera = cameras.front();
        virtualCamera->SetFollow(transform());
    }
}

// Merges each walkable box into boundingBox, then pushes both corners out by the margin. A merged
// x range of -10 to 10 becomes -13 to 13, and a y range of 0 to 4 becomes -2 to 6. Without scene
// settings only the margin is added. A second call would add the margin again, so this belongs in
// Start alone.
void CameraTargetManager::GrowToWalkable() {
    SceneData* scene = SceneData::Inst();
    const SceneSettings* settings = scene != nullptr ? scene->Settings() : nullptr;
    if (settings != nullptr) {
        for (const Engine::Bounds& box : settings->walkable) {
            boundingBox.min = Engine::Vector3::Min(boundingBox.min, box.min());
            boundingBox.max = Engine::Vector3::Max(boundingBox.max, box.max());
        }
    }
    const Engine::Vector3 margin{HorizontalMargin, VerticalMargin, HorizontalMargin};
    boundingBox.min = boundingBox.min - margin;
    boundingBox.max = boundingBox.max + margin;
}

void CameraTargetManager::Start() {
    GrowToWalkable();
    if (!subscribed_) {
        subscribed_ = true;
        Character::Hero::OnSpawned.Add(HeroHandler::Bind<&CameraTargetManager::OnHeroSpawned>(this));
        Character::Hero::OnDestroyed.Add(HeroHandler::Bind<&CameraTargetManager::OnHeroDestroyed>(this));
    }
}

// The hero events are static and outlive this object, so both handlers must come off here. Each
// Remove binds the same method and instance as its Add.
void CameraTargetManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    if (subscribed_) {
        subscribed_ = false;
        Character::Hero::OnSpawned.Remove(HeroHandler::Bind<&CameraTargetManager::OnHeroSpawned>(this));
        Character::Hero::OnDestroyed.Remove(HeroHandler::Bind<&CameraTargetManager::OnHeroDestroyed>(this));
    }
}

void CameraTargetManager::OnHeroSpawned(Character::Hero* hero) {
    Engine::TargetGroup* targets = Group();
    // The bone search runs only for a locally controlled hero. Other heroes leave the members
    // unchanged but still reach ReturnWhenEmpty.
    Engine::Transform* breast = hero != nullptr && ControlledHere(*hero) ? BreastOf(*hero) : nullptr;
    if (targets != nullptr && breast != nullptr) {
        targets->AddMember(breast, HeroWeight, HeroRadius);
    }
    ReturnWhenEmpty();
}

void CameraTargetManager::OnHeroDestroyed(Character::Hero* hero) {
    Engine::TargetGroup* targets = Group();
    // Unlike the spawn handler, this doesn't ask who controls the hero, so removal doesn't depend
    // on control still being local at destruction.
    Engine::Transform* breast = hero != nullptr ? BreastOf(*hero) : nullptr;
    if (targets != nullptr && breast != nullptr) {
        targets->RemoveMember(breast);
    }
    ReturnWhenEmpty();
}

// Moves the manager's own transform, and its children with it, back to where it stood in OnAwake
// once the last member has gone.
void CameraTargetManager::ReturnWhenEmpty() {
    Engine::TargetGroup* targets = Group();
    if (targets != nullptr && targets->memberCount() == 0) {
        transform()->SetPosition(defaultPosition);
    }
}

Engine::Transform* CameraTargetManager::Followed() const {
    return virtualCamera ? virtualCamera->Follow() : nullptr;
}

void CameraTargetManager::LateUpdate() {
    Engine::TargetGroup* targets = Group();
    Engine::VirtualCamera* camera = virtualCamera.Get();
    if (targets == nullptr || camera == nullptr) {
        return;
    }
    const Engine::Vector3 at = targets->Position();
    const Engine::Vector3& lo = boundingBox.min;
    const Engine::Vector3& hi = boundingBox.max;
    // The faces count as inside, so a group exactly on the edge is still followed directly.
    const bool inside =
        at.x >= lo.x && at.x <= hi.x && at.y >= lo.y && at.y <= hi.y && at.z >= lo.z && at.z <= hi.z;
    if (inside) {
        camera->SetFollow(targets->transform());
        return;
    }
    idleTrans->SetPosition({Engine::Mathf::Clamp(at.x, lo.x, hi.x), Engine::Mathf::Clamp(at.y, lo.y, hi.y),
                            Engine::Mathf::Clamp(at.z, lo.z, hi.z)});
    camera->SetFollow(idleTrans.Get());
}

// added_ isn't copied, because it records whether this very object joined the group.
CameraTarget& CameraTarget::operator=(const CameraTarget& other) {
    Behaviour::operator=(other);
    radius = other.radius;
    weight = other.weight;
    return *this;
}

const Engine::FieldTable& CameraTarget::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("radius", &CameraTarget::radius).Field("weight", &CameraTarget::weight);
    return table;
}

void CameraTarget::Start() {
    CameraTargetManager* manager = CameraTargetManager::Inst();
    Engine::TargetGroup* group = manager != nullptr ? manager->Group() : nullptr;
    if (group == nullptr) {
        // Without a group the component removes itself. added_ is still false, so its OnDestroy
        // has nothing to undo.
        Engine::Object::Destroy(this);
        return;
    }
    group->AddMember(transform(), weight, radius);
    added_ = true;
}

void CameraTarget::OnDestroy() {
    if (!added_) {
        return;
    }
    added_ = false;
    // The manager may be destroyed before this object, so its existence is checked before Inst()
    // is dereferenced.
    if (CameraTargetManager::HasInstanceCheck()) {
        if (Engine::TargetGroup* group = CameraTargetManager::Inst()->Group()) {
            group->RemoveMember(transform());
        }
    }
}

} // namespace Vorn::Gameplay
