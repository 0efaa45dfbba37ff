/*
 * Prepares an afterimage object, poses or bakes it, and runs its fade until it switches itself
 * off. Init comes first and decides the role: the source keeps a skinned renderer and bones, a
 * baked copy gets a static mesh. A pose is applied to the source, the copy's Apply then bakes the
 * source's renderer into the copy's mesh, and Restart shows the result. finished_ runs parallel to
 * tweenPlayers and tells OnTweenCompleted which fades are over.
 */
#include "hero/HeroBonesSnapshot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/tools/ToolsInvoke.h"
#include "foundation/tools/ToolsSearch.h"
#include "hero/CachedSnapshot.h"
#include "ui/TweenPlayer.h"

#include <memory>
#include <string>

namespace Vorn::Character {

namespace {

using BoneField = Engine::Ref<Engine::Transform> HeroBonesSnapshot::*;

// Member pointers in the order of HeroRenderBones::Bone and Names, which Bone and Init use as an
// index here. A changed order would pose the wrong bones without any error.
const std::array<BoneField, HeroRenderBones::Count>& BoneFields() {
    static const std::array<BoneField, HeroRenderBones::Count> fields{
        &HeroBonesSnapshot::pelvis,     &HeroBonesSnapshot::leftFemur, &HeroBonesSnapshot::leftKnee,
        &HeroBonesSnapshot::rightFemur, &HeroBonesSnapshot::rightKnee, &HeroBonesSnapshot::middle,
        &HeroBonesSnapshot::breast,     &HeroBonesSnapshot::head,      &HeroBonesSnapshot::leftShoulder,
        &HeroBonesSnapshot::leftArm,    &HeroBonesSnapshot::leftHand,  &HeroBonesSnapshot::rightShoulder,
        &HeroBonesSnapshot::rightArm,   &HeroBonesSnapshot::rightHand};
    return fields;
}

void CollectDescendants(Engine::Transform* parent, std::vector<Engine::Transform*>& out) {
    for (int i = 0; i < parent->childCount(); ++i) {
        Engine::Transform* child = parent->GetChild(i);
        out.push_back(child);
        CollectDescendants(child, out);
    }
}

} // namespace

Engine::Transform* HeroBonesSnapshot::Bone(HeroRenderBones::Bone bone) const {
    return (this->*BoneFields()[static_cast<std::size_t>(bone)]).Get();
}

void HeroBonesSnapshot::Init(bool useMeshRenderer) {
    if (inited) {
        return;
    }
    gameObject()->SetActive(false);
    skinnedMesh = GetComponent<Engine::SkinnedMeshRenderer>();

    if (useMeshRenderer) {
        std::shared_ptr<Engine::Material> material;
        auto shadows = Engine::ShadowCastingMode::On;
        bool receiveShadows = true;
        if (Engine::SkinnedMeshRenderer* skinned = skinnedMesh.Get()) {
            // Material and shadow settings are copied out before the renderer is destroyed, as the
            // new MeshRenderer takes them over below.
            material = skinned->sharedMaterial();
            shadows = skinned->shadowCastingMode();
            receiveShadows = skinned->receiveShadows();
            Engine::Object::DestroyImmediate(skinned);
        }
        skinnedMesh = nullptr;
        meshFilter = gameObject()->AddComponent<Engine::MeshFilter>();
        // The copy's own mesh: every bake writes into it.
        meshFilter->SetMesh(std::make_shared<Engine::Mesh>());
        meshRenderer = gameObject()->AddComponent<Engine::MeshRenderer>();
        if (material) {
            meshRenderer->SetSharedMaterial(material);
        }
        meshRenderer->SetShadowCastingMode(shadows);
        meshRenderer->SetReceiveShadows(receiveShadows);
    } else {
        if (Engine::SkinnedMeshRenderer* skinned = skinnedMesh.Get()) {
            skinned->SetEnabled(true);
        }
        // The lookup goes by full name, so it has to run before the renaming further down, which
        // cuts each descendant's name to one character.
        for (int i = 0; i < HeroRenderBones::Count; ++i) {
            this->*BoneFields()[static_cast<std::size_t>(i)] = SharedUtility::Tools::FindTransformViaName(
                transform(), HeroRenderBones::Names()[static_cast<std::size_t>(i)]);
        }
        // Without a bone of that name the root stands in, so Apply still has something to turn.
        if (!pelvis) {
            pelvis = transform();
        }
    }

    tweenPlayers.clear();
    for (UI::TweenPlayer* player : gameObject()->GetComponentsInChildren<UI::TweenPlayer>(true)) {
        const std::size_t index = tweenPlayers.size();
        tweenPlayers.emplace_back(player);
        player->OnCompleted.Add([this, index] { OnTweenCompleted(index); });
    }
    // All true means nothing is running, so a completion that arrives before the first Restart is
    // ignored.
    finished_.assign(tweenPlayers.size(), true);

    // Short names keep searches for the hero's own bones from finding the afterimage's.
    std::vector<Engine::Transform*> descendants;
    CollectDescendants(transform(), descendants);
    for (Engine::Transform* node : descendants) {
        const std::string& name = node->gameObject()->name();
        node->gameObject()->SetName(name.empty() ? std::string() : name.substr(0, 1));
    }
    if (useMeshRenderer) {
        // Runs backwards because each immediate destroy shortens the child list. Fade players
        // found on those children go with them; Restart counts a null reference as finished.
        for (int i = transform()->childCount(); i-- > 0;) {
            Engine::Object::DestroyImmediate(transform()->GetChild(i)->gameObject());
        }
    }

    inited = true;
    SharedUtility::Tools::SafeInvoke(OnSpawned, this);
}

void HeroBonesSnapshot::Apply(const HeroRenderBones& target) {
    CachedSnapshot pose;
    Apply(pose.CopyFrom(target));
}

void HeroBonesSnapshot::Apply(const CachedSnapshot& target) {
    // The root moves first because it carries its children; the pelvis is then set in world space
    // and the listed bones relative to their parents.
    transform()->SetPosition(target.pelvisPos);
    if (Engine::Transform* bone = pelvis.Get()) {
        bone->SetPositionAndRotation(target.pelvisPos, target.pelvisRot);
    }
    for (const CachedSnapshot::LocalBone& local : CachedSnapshot::LocalBones()) {
        if (Engine::Transform* bone = Bone(local.bone)) {
            bone->SetLocalPositionAndRotation(target.*local.pos, target.*local.rot);
        }
    }
    for (const auto& [which, scale] : CachedSnapshot::ScaledBones()) {
        if (Engine::Transform* bone = Bone(which)) {
            bone->SetLocalScale(target.*scale);
        }
    }
}

// Takes the source's pose as it stands now, so the source must be posed first. If the filter here
// or the source's skinned renderer is absent, the copy only moves.
void HeroBonesSnapshot::Apply(const HeroBonesSnapshot& snapshot) {
    const Engine::Transform* source = snapshot.transform();
    transform()->SetPositionAndRotation(source->position(), source->rotation());
    Engine::MeshFilter* filter = meshFilter.Get();
    const Engine::SkinnedMeshRenderer* skinned = snapshot.skinnedMesh.Get();
    if (filter != nullptr && skinned != nullptr) {
        skinned->BakeMesh(*filter->mesh());
    }
}

void HeroBonesSnapshot::Restart() {
    gameObject()->SetActive(true);
    // Cleared before any player restarts, because OnTweenCompleted ignores an index already marked
    // finished.
    finished_.assign(tweenPlayers.size(), false);
    for (std::size_t i = 0; i < tweenPlayers.size(); ++i) {
        if (UI::TweenPlayer* player = tweenPlayers[i].Get()) {
            player->Restart();
        } else {
            finished_[i] = true;
        }
    }
}

void HeroBonesSnapshot::OnTweenCompleted(std::size_t index) {
    if (index >= finished_.size() || finished_[index]) {
        return;
    }
    finished_[index] = true;
    // Only an unfinished player that is still playing holds the copy back. With player 0 done, 1
    // playing and 2 stopped, the copy waits for 1 alone.
    for (std::size_t i = 0; i < tweenPlayers.size(); ++i) {
        UI::TweenPlayer* player = tweenPlayers[i].Get();
        if (!finished_[i] && player != nullptr && player->IsPlaying()) {
            return;
        }
    }
    SharedUtility::Tools::SafeInvoke(OnCompleted, this);
    gameObject()->SetActive(false);
}

} // namespace Vorn::Character
