/*
 * Links two skeletons bone by bone, either to take over a syncher or to mirror another rig's pose.
 * The constructor for a copied skeleton finds its bones and then shortens the names below the
 * root. Replace moves the syncher's pose onto this rig and redirects the syncher and its
 * replicator to it, while SyncTransforms only copies a pose and can be repeated. Both work on the
 * slots by fixed order and skip bones that are missing.
 */
#include "hero/HeroRig.h"

#include "engine/core/GameObject.h"
#include "hero/HeroTransformSyncher.h"
#include "netplay/NetworkTransform.h"

#include <string>
#include <vector>

namespace Vorn::Character {

HeroRig::HeroRig(const HeroTransformSyncher& syncher) : HeroBones(syncher) {}

HeroRig::HeroRig(Engine::Transform* _bonesRoot) {
    bonesRoot = _bonesRoot;
    // Must come before the renaming below, which leaves no full bone name to search for.
    FindBones(_bonesRoot);
    if (_bonesRoot == nullptr) {
        return;
    }
    // Walks the tree with an explicit stack, starting from the children, so the root keeps its own
    // name. A node called "pelvis" ends up as "p", and an empty name stays empty.
    std::vector<Engine::Transform*> pending;
    for (int i = 0; i < _bonesRoot->childCount(); ++i) {
        pending.push_back(_bonesRoot->GetChild(i));
    }
    while (!pending.empty()) {
        Engine::Transform* node = pending.back();
        pending.pop_back();
        Engine::GameObject* object = node->gameObject();
        object->SetName(object->name().substr(0, 1));
        for (int i = 0; i < node->childCount(); ++i) {
            pending.push_back(node->GetChild(i));
        }
    }
}

void HeroRig::Replace(HeroTransformSyncher& syncher) {
    Engine::Transform* root = bonesRoot.Get();
    Engine::Transform* theirs = syncher.bonesRoot.Get();
    if (root != nullptr && theirs != nullptr) {
        // Position and rotation go over in world space, as the two roots may hang under different
        // parents; the scale is copied as a local value.
        root->SetPositionAndRotation(theirs->position(), theirs->rotation());
        root->SetLocalScale(theirs->localScale());
        syncher.bonesRoot = root;
    }
    // Both lists hold the bone slots themselves in the same order, so index i means the same bone
    // on either side and writing through a slot changes the syncher.
    const auto mine = Slots();
    const auto others = syncher.Slots();
    for (std::size_t i = 0; i < Count; ++i) {
        Engine::Transform* bone = mine[i]->Get();
        Engine::Transform* source = others[i]->Get();
        // A bone this rig lacks leaves the syncher's slot as it was. A bone only the syncher lacks
        // is still handed over, in the pose it already has.
        if (bone == nullptr) {
            continue;
        }
        if (source != nullptr) {
            bone->SetLocalPositionAndRotation(source->localPosition(), source->localRotation());
            bone->SetLocalScale(source->localScale());
        }
        *others[i] = bone;
    }
    if (Networking::NetworkTransform* replicator = syncher.netTrans.Get()) {
        const auto bones = All();
        // Target i belongs to bone i; the double bound copes with a replicator that has fewer
        // targets than bones, and any targets beyond Count stay untouched.
        for (std::size_t i = 0; i < Count && i < replicator->targets.size(); ++i) {
            replicator->targets[i].target = bones[i];
        }
    }
}

void HeroRig::SyncTransforms(const HeroRig& target) {
    Engine::Transform* root = bonesRoot.Get();
    Engine::Transform* theirs = target.bonesRoot.Get();
    if (root != nullptr && theirs != nullptr) {
        root->SetPositionAndRotation(theirs->position(), theirs->rotation());
        root->SetLocalScale(theirs->localScale());
    }
    // Apart from the root, the pelvis is the one bone whose position is copied; the others keep
    // their own offsets.
    if (pelvis && target.pelvis) {
        pelvis->SetLocalPositionAndRotation(target.pelvis->localPosition(), target.pelvis->localRotation());
    }
    // The head and the knees are in both lists, since they are scaled and turned. The hands appear
    // only here.
    const std::pair<Engine::Transform*, Engine::Transform*> scaled[] = {
        {head.Get(), target.head.Get()},         {rightHand.Get(), target.rightHand.Get()},
        {leftHand.Get(), target.leftHand.Get()}, {rightKnee.Get(), target.rightKnee.Get()},
        {leftKnee.Get(), target.leftKnee.Get()},
    };
    for (const auto& [bone, source] : scaled) {
        if (bone != nullptr && source != nullptr) {
            bone->SetLocalScale(source->localScale());
        }
    }
    const std::pair<Engine::Transform*, Engine::Transform*> turned[] = {
        {leftFemur.Get(), target.leftFemur.Get()},
        {leftKnee.Get(), target.leftKnee.Get()},
        {rightFemur.Get(), target.rightFemur.Get()},
        {rightKnee.Get(), target.rightKnee.Get()},
        {middle.Get(), target.middle.Get()},
        {breast.Get(), target.breast.Get()},
        {head.Get(), target.head.Get()},
        {leftShoulder.Get(), target.leftShoulder.Get()},
        {leftArm.Get(), target.leftArm.Get()},
        {rightShoulder.Get(), target.rightShoulder.Get()},
        {rightArm.Get(), target.rightArm.Get()},
    };
    for (const auto& [bone, source] : turned) {
        if (bone != nullptr && source != nullptr) {
            bone->SetLocalRotation(source->localRotation());
        }
    }
}

} // namespace Vorn::Character
