/*
 * Slows a hero by letting the replicated pose drive a copied skeleton, while the hero's own
 * skeleton is shown late in the frame from the poses recorded off that copy. TrySetUp builds one
 * target per bone of the own rig, with the bones root last, and LateUpdate repeats it until the
 * rig exists. OnSlowMoStart makes the copy if there is none and hands the syncher over to it, and
 * OnSlowMoEnd hands it back. In between, LateUpdate samples the copy into the targets and
 * interpolates them. Targets and copied bones are paired by index, so their order must stay the
 * same.
 */
#include "presentation/effects/SlowMotionHeroEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroTransformSyncher.h"
#include "netplay/NetworkTransform.h"

namespace Vorn::Gameplay {

namespace {

/// The bones' transforms alone, by name and local pose: the skin pieces and effects hung on the hero's
/// skeleton stay with the hero, so the copy draws nothing and registers nowhere.
Engine::GameObject* MirrorBones(const Engine::Transform& source, Engine::Transform* parent) {
    Engine::GameObject* copy = Engine::GameObject::Create(source.gameObject()->name(), parent);
    Engine::Transform* trans = copy->transform();
    trans->SetLocalPosition(source.localPosition());
    trans->SetLocalRotation(source.localRotation());
    trans->SetLocalScale(source.localScale());
    for (int i = 0; i < source.childCount(); ++i) {
        MirrorBones(*source.GetChild(i), trans);
    }
    return copy;
}

} // namespace

// The syncher, its render rig and the bones root may each be missing while the hero is still being
// set up, and then null is returned before anything is created.
HeroClonedBodyRig* HeroClonedBodyRig::Create(Character::Hero& hero) {
    Character::HeroTransformSyncher* syncher = hero.Syncher();
    if (syncher == nullptr || !syncher->RenderRig) {
        return nullptr;
    }
    Engine::Transform* root = syncher->RenderRig->bonesRoot.Get();
    if (root == nullptr) {
        return nullptr;
    }
    // Only local poses are copied, so the copy needs the same parent as the original to start in
    // the same world pose.
    Engine::GameObject* copy = MirrorBones(*root, root->parent());
    copy->SetName(CloneName);
    auto* rig = copy->AddComponent<HeroClonedBodyRig>();
    rig->hero = Engine::Ref<Character::Hero>(&hero);
    // Keeps its own record of the rig in use before any override, which SetOverride(false) later
    // puts back.
    rig->original = *syncher->RenderRig;
    rig->clone.emplace(copy->transform());
    return rig;
}

void HeroClonedBodyRig::SetOverride(bool value) {
    if (override_ == value) {
        return;
    }
    // The flag flips even if the hero or its syncher is gone; only the hand-over is skipped then.
    override_ = value;
    Character::Hero* owner = hero.Get();
    Character::HeroTransformSyncher* syncher = owner != nullptr ? owner->Syncher() : nullptr;
    std::optional<Character::HeroRig>& rig = value ? clone : original;
    if (syncher != nullptr && rig) {
        rig->Replace(*syncher);
    }
}

// Copies the settings only: the set-up flag and the clone belong to each instance, which builds
// its own.
SlowMotionHeroEffect& SlowMotionHeroEffect::operator=(const SlowMotionHeroEffect& other) {
    SlowMotionEffect::operator=(other);
    frameIntervalOnDecay = other.frameIntervalOnDecay;
    return *this;
}

const Engine::FieldTable& SlowMotionHeroEffect::DesignerFields() {
    static const auto table = Engine::FieldTable(&SlowMotionEffect::DesignerFields())
                                  .Field("frameIntervalOnDecay", &SlowMotionHeroEffect::frameIntervalOnDecay);
    return table;
}

void SlowMotionHeroEffect::OnFirstFrame() {
    SlowMotionEffect::OnFirstFrame();
    // Must follow the base call, so that no camera hook is left: showing the targets here belongs
    // to LateUpdate.
    UnregisterCameraHooks();
    TrySetUp();
}

void SlowMotionHeroEffect::TrySetUp() {
    Character::Hero* hero = GetComponentInParent<Character::Hero>(true);
    const Character::HeroTransformSyncher* ready = hero != nullptr ? hero->Syncher() : nullptr;
    if (ready == nullptr || !ready->RenderRig || !ready->RenderRig->bonesRoot) {
        return;
    }
    // Set only once the rig is found, so that a failed attempt is repeated by the next LateUpdate.
    setUp_ = true;
    targets.clear();
    {
        const Character::HeroRig& own = *ready->RenderRig;
        for (Engine::Transform* bone : own.All()) {
            SlowMotionTarget target;
            target.trans = Engine::Ref<Engine::Transform>(bone);
            targets.push_back(target);
        }
        // The root has to stay the last target, because LateUpdate feeds the last one from the
        // copy's root and the others from its bone list.
        SlowMotionTarget root;
        root.trans = own.bonesRoot;
        root.trackRotation = false;
        root.trackScale = true;
        targets.push_back(root);
        const Character::HeroTransformSyncher* syncher = hero->Syncher();
        if (const Networking::NetworkTransform* replicator =
                syncher != nullptr ? syncher->netTrans.Get() : nullptr) {
            // Where the replicator has an entry for the same transform, its target replaces the
            // default one in place, so only synchronised components are written and the index
            // order is kept.
            for (SlowMotionTarget& target : targets) {
                for (const Networking::TransformSyncSettings& entry : replicator->targets) {
                    if (target.trans && entry.target.Get() == target.trans.Get()) {
                        target = SlowMotionTarget::Create(entry);
                        break;
                    }
                }
            }
        }
    }
    // Runs after the replacement above, since a target made by Create carries the struct's default
    // interval and not this effect's.
    for (SlowMotionTarget& target : targets) {
        target.frameIntervalOnDecay = frameIntervalOnDecay;
    }
}

void SlowMotionHeroEffect::OnDestroyed() {
    SlowMotionEffect::OnDestroyed();
    if (HeroClonedBodyRig* rig = clone_.Get()) {
        // The syncher must get the own skeleton back before the copy it may be driving is
        // destroyed.
        rig->SetOverride(false);
        Engine::Object::Destroy(rig->gameObject());
    }
}

void SlowMotionHeroEffect::LateUpdate() {
    if (!setUp_) {
        TrySetUp();
    }
    HeroClonedBodyRig* rig = clone_.Get();
    if (!InSlowMo() || rig == nullptr || !rig->clone || targets.empty()) {
        return;
    }
    const float now = Engine::Time::time();
    const auto bones = rig->clone->All();
    // The targets are not empty here, so the subtraction cannot wrap. With 20 bones there are 21
    // targets: 0 to 19 are bones and 20 is the root.
    const std::size_t last = targets.size() - 1;
    for (std::size_t i = 0; i < last && i < bones.size(); ++i) {
        if (bones[i] != nullptr) {
            targets[i].AddSnapshot(*bones[i], now, State());
        }
    }
    if (Engine::Transform* root = rig->clone->bonesRoot.Get()) {
        targets[last].AddSnapshot(*root, now, State());
    }
    // Comes after this frame's snapshots, so the shown pose can already use the newest one.
    Interpolate();
}

void SlowMotionHeroEffect::OnSlowMoStart() {
    // Made at the first slow motion: a match without any makes no copies.
    if (!clone_) {
        Character::Hero* hero = GetComponentInParent<Character::Hero>(true);
        clone_ = Engine::Ref<HeroClonedBodyRig>(hero != nullptr ? HeroClonedBodyRig::Create(*hero) : nullptr);
    }
    if (HeroClonedBodyRig* rig = clone_.Get()) {
        rig->SetOverride(true);
    }
    SlowMotionEffect::OnSlowMoStart();
}

void SlowMotionHeroEffect::OnSlowMoEnd() {
    if (HeroClonedBodyRig* rig = clone_.Get()) {
        rig->SetOverride(false);
    }
    SlowMotionEffect::OnSlowMoEnd();
}

} // namespace Vorn::Gameplay
