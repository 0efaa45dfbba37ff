/*
 * Keeps a hero's render skeleton in step with its physics body and describes that skeleton to the
 * pose replicator. SetUp must come before Start: it stores the hero, finds the bones and installs
 * one sync target for each bone, while Start destroys the component if no hero was stored. On an
 * active hero, Start also creates the scale tweens and hooks the punch, headbutt and kick events,
 * whose handlers only start a tween. Update then advances the tweens, copies the physics pose onto
 * the bones and adjusts send rates. On an inactive hero the tweens stay empty and Update changes
 * nothing.
 */
#include "hero/HeroTransformSyncher.h"

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/tools/ToolsSearch.h"
#include "hero/Constants.h"
#include "hero/HeadbuttAction.h"
#include "hero/Hero.h"
#include "hero/JumpKickAction.h"
#include "hero/PunchAction.h"
#include "hero/RagdollMaker.h"
#include "netcode/NetworkConnectionToClient.h"
#include "netcode/NetworkIdentity.h"
#include "netplay/INetworkPlayer.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkTransform.h"

#include <limits>

namespace Vorn::Character {

namespace {

using Networking::CompressionMethod;
using Networking::CompressionSettings;
using Networking::TransformSyncSettings;

// What travels of each bone: the pelvis's world position at full precision, twelve rotations, and one
// scale byte for the bones that pop.
struct BoneTarget {
    bool position;
    bool rotation;
    bool uniformScale;
};
// Rows are matched by index to the bones returned by All(), so the two orders must change
// together. Row 0 has to stay the pelvis, because InstallTargets gives index 0 world space and its
// own thresholds. Five rows send a scale, as many as there are bones driven by UpdateTweens.
constexpr BoneTarget Targets[HeroBones::Count] = {
    {true, true, false},  {false, true, false}, {false, true, true},  {false, true, false},
    {false, true, true},  {false, true, false}, {false, true, false}, {false, true, true},
    {false, true, false}, {false, true, false}, {false, false, true}, {false, true, false},
    {false, true, false}, {false, false, true},
};

using Tween = std::optional<YoyoScaleTween>;

// An empty tween means Start did not run for an active hero, so the event is dropped.
void Play(Tween& tween, const YoyoScaleTweenPreset& preset) {
    if (tween) {
        tween->Play(preset);
    }
}

// With the bone missing, the tween is not updated at all, so its progress waits as well.
void Advance(Tween& tween, Engine::Transform* bone) {
    if (tween && bone != nullptr) {
        tween->Update(*bone);
    }
}

/// The client connection behind a hero's player, or null (bots, or no record yet).
Netcode::NetworkConnectionToClient* PlayerConnection(const Hero& hero) {
    Networking::NetworkCharacter* character = hero.Character();
    Networking::IPlayerData* record = character != nullptr ? character->Data() : nullptr;
    // NetPlayer() is not typed as a component, so the cast is what gives access to GetComponent. A
    // failed cast yields null, and the checks below carry that null to the end.
    auto* player = record != nullptr ? dynamic_cast<Engine::Component*>(record->NetPlayer()) : nullptr;
    auto* identity = player != nullptr ? player->GetComponent<Netcode::NetworkIdentity>() : nullptr;
    return identity != nullptr ? identity->connectionToClient() : nullptr;
}

} // namespace

// RenderRig is built from the object itself and the references point into its own hierarchy, so
// copying them would tie the copy to the source's skeleton.
HeroTransformSyncher& HeroTransformSyncher::operator=(const HeroTransformSyncher& other) {
    MonoSpawnable::operator=(other);
    headbuttTweenPreset = other.headbuttTweenPreset;
    punchTweenPreset = other.punchTweenPreset;
    kickTweenPreset = other.kickTweenPreset;
    return *this;
}

// The order matters: FindBones needs the root, and InstallTargets needs both the bones and
// netTrans. The hero is stored first because Start and Update look it up through that reference.
void HeroTransformSyncher::SetUp(Hero& target) {
    hero = &target;
    if (target.IsActive()) {
        if (auto* maker = GetComponent<RagdollMaker>()) {
            maker->CreateRagdoll();
        }
    }
    bonesRoot = SharedUtility::Tools::FindTransformViaName(transform(), Constants::HeroParts::BONES_PARENT);
    FindBones(bonesRoot.Get());
    // One axis is enough because SetScale writes the same value to all three. Without a root the
    // scale counts as 1.
    m_scale = bonesRoot ? bonesRoot->localScale().x : 1.0f;
    netTrans = GetComponent<Networking::NetworkTransform>();
    InstallTargets();
    RenderRig.emplace(*this);
}

void HeroTransformSyncher::InstallTargets() {
    Networking::NetworkTransform* replicator = netTrans.Get();
    if (replicator == nullptr) {
        return;
    }
    constexpr float Full = std::numeric_limits<float>::max();
    // Made once and shared by every target that uses them.
    const CompressionSettings pelvisPosition(CompressionMethod::None, -Full, Full);
    // Spread evenly, the 256 values of a byte would give steps of about 1.4 / 255 = 0.0055 over
    // this range.
    const CompressionSettings bonePosition(CompressionMethod::ToByte, -0.7f, 0.7f);
    // Sixteen bits spread evenly over 360 degrees give steps of about 0.0055 degrees, far finer
    // than the 0.3 and 0.5 degree thresholds below.
    const CompressionSettings rotation(CompressionMethod::ToShort, 0.0f, 360.0f);
    // The range has to contain the peaks of the pops; the largest default preset uses 3.0. Even
    // steps would be about 4.5 / 255 = 0.018, just under the 0.02 scale threshold.
    const CompressionSettings scale(CompressionMethod::ToByte, 0.5f, 5.0f);

    const auto bones = All();
    std::vector<TransformSyncSettings> targets;
    targets.reserve(Count);
    for (std::size_t i = 0; i < Count; ++i) {
        const bool isPelvis = i == 0;
        // The pelvis carries the hero's place in the world. The other bones are sent relative to
        // their parents, so they follow the pelvis without sending a position.
        const auto space = isPelvis ? Networking::TransformSpace::Global : Networking::TransformSpace::Local;
        TransformSyncSettings& settings = targets.emplace_back(bones[i], space, space);
        settings.lerpSpeed = 0.85f;
        settings.interpolationBackTime = 0.02f;
        settings.extrapolateLimitTime = 0.05f;
        settings.positionThreshold = isPelvis ? 0.01f : 0.02f;
        settings.positionSynchMode =
            Targets[i].position ? Networking::PositionSyncMode::XYZ : Networking::PositionSyncMode::NONE;
        const CompressionSettings& position = isPelvis ? pelvisPosition : bonePosition;
        settings.posXCompress = settings.posYCompress = settings.posZCompress = position;
        settings.rotationThreshold = isPelvis ? 0.3f : 0.5f;
        settings.rotationSynchMode =
            Targets[i].rotation ? Networking::RotationSyncMode::XYZ : Networking::RotationSyncMode::NONE;
        settings.rotXCompress = settings.rotYCompress = settings.rotZCompress = rotation;
        settings.scaleThreshold = 0.02f;
        settings.scaleSynchMode =
            Targets[i].uniformScale ? Networking::ScaleSyncMode::UNIFORM : Networking::ScaleSyncMode::NONE;
        settings.scaleXCompress = settings.scaleYCompress = settings.scaleZCompress = scale;
    }
    // The whole list is replaced, so running this again does not pile up duplicate targets.
    replicator->targets = std::move(targets);
    // The replicator may have woken with no targets: it builds its processors for the new ones.
    replicator->Initialize();
}

// The value is remembered even when there is no root to apply it to.
void HeroTransformSyncher::SetScale(float value) {
    m_scale = value;
    Engine::Transform* root = bonesRoot.Get();
    if (root == nullptr) {
        return;
    }
    Engine::Transform* hip = pelvis.Get();
    // Read before scaling, because scaling the root moves everything below it. With the root at
    // height 0 and the pelvis at 1, a change from scale 1 to 2 would lift the pelvis to 2; writing
    // the saved position back returns it to 1.
    const Engine::Vector3 kept = hip != nullptr ? hip->position() : Engine::Vector3::zero;
    root->SetLocalScale({value, value, value});
    if (hip != nullptr) {
        hip->SetPosition(kept);
    }
}

// Only the pelvis receives a position. The limbs take rotations alone, so the distances between
// render bones stay those of the skeleton and its scale.
void HeroTransformSyncher::SyncBones() {
    Hero* owner = hero.Get();
    if (owner == nullptr || !owner->Body.IsBuilt()) {
        return;
    }
    BodyParts& body = owner->Body;
    if (Engine::Transform* hip = pelvis.Get(); hip != nullptr && body.Pelvis.trans != nullptr) {
        hip->SetPositionAndRotation(body.Pelvis.trans->position(), body.Pelvis.trans->rotation());
    }
    // Listed from the pelvis outward. Turning a parent turns its children too, so a child written
    // before its parent would lose the rotation it had just been given.
    const std::pair<Engine::Transform*, const BodyPart*> limbs[] = {
        {leftFemur.Get(), &body.LeftFemur},
        {leftKnee.Get(), &body.LeftKnee},
        {rightFemur.Get(), &body.RightFemur},
        {rightKnee.Get(), &body.RightKnee},
        {middle.Get(), &body.Middle},
        {breast.Get(), &body.Breast},
        {head.Get(), &body.Head},
        {leftShoulder.Get(), &body.LeftShoulder},
        {leftArm.Get(), &body.LeftArm},
        {rightShoulder.Get(), &body.RightShoulder},
        {rightArm.Get(), &body.RightArm},
    };
    for (const auto& [bone, part] : limbs) {
        if (bone != nullptr && part->trans != nullptr) {
            bone->SetRotation(part->trans->rotation());
        }
    }
}

// Inactive heroes stop before any tween or subscription is made.
void HeroTransformSyncher::Start() {
    Hero* owner = hero.Get();
    if (owner == nullptr) {
        Engine::Object::Destroy(this);
        return;
    }
    if (!owner->IsActive()) {
        return;
    }
    for (Tween* tween :
         {&rightPunchTween, &leftPunchTween, &rightKickTween, &leftKickTween, &headbuttTween}) {
        tween->emplace(Engine::Vector3::one);
    }
    Movement& movement = owner->Movement;
    if (movement.punching != nullptr) {
        movement.punching->IsPunching.OnUpdated.Add(
            Engine::Action<bool>::Bind<&HeroTransformSyncher::OnPunching>(this));
    }
    if (movement.headbutting != nullptr) {
        movement.headbutting->IsHeadbutting.OnUpdated.Add(
            Engine::Action<bool>::Bind<&HeroTransformSyncher::OnHeadbutt>(this));
    }
    movement.OnActionsUpdated.Add(
        Engine::Action<Movement*>::Bind<&HeroTransformSyncher::OnActionsUpdated>(this));
    // Called once by hand, because actions added before the subscription above would otherwise go
    // unnoticed until the next change.
    OnActionsUpdated(&movement);
}

void HeroTransformSyncher::OnActionsUpdated(Movement* movement) {
    JumpKickAction* kick = movement != nullptr ? movement->GetAction<JumpKickAction>() : nullptr;
    if (kick != nullptr) {
        const auto handler = Engine::Action<Side>::Bind<&HeroTransformSyncher::OnKick>(this);
        // This runs again on each action update, often with the same kick action. Removing the
        // handler first keeps a single subscription; otherwise one kick would call OnKick several
        // times.
        kick->OnKick.Remove(handler);
        kick->OnKick.Add(handler);
    }
}

// The event carries only a flag, so the side is read from the action itself. The update to false
// at the end of a punch is ignored.
void HeroTransformSyncher::OnPunching(bool punching) {
    Hero* owner = hero.Get();
    if (!punching || owner == nullptr || owner->Movement.punching == nullptr) {
        return;
    }
    Play(owner->Movement.punching->side == Side::Left ? leftPunchTween : rightPunchTween, punchTweenPreset);
}

void HeroTransformSyncher::OnKick(Side side) {
    Play(side == Side::Left ? leftKickTween : rightKickTween, kickTweenPreset);
}

void HeroTransformSyncher::OnHeadbutt(bool headbutt) {
    if (headbutt) {
        Play(headbuttTween, headbuttTweenPreset);
    }
}

void HeroTransformSyncher::Update() {
    Hero* owner = hero.Get();
    if (owner != nullptr && owner->IsActive()) {
        UpdateTweens();
        // The delay holds back only the pose copy; the tweens above keep running.
        if (Engine::Time::time() > delaySyncBonesUntil) {
            SyncBones();
        }
    }
    CheckProximity();
}

void HeroTransformSyncher::UpdateTweens() {
    Advance(headbuttTween, head.Get());
    Advance(rightPunchTween, rightHand.Get());
    Advance(leftPunchTween, leftHand.Get());
    Advance(rightKickTween, rightKnee.Get());
    Advance(leftKickTween, leftKnee.Get());
}

void HeroTransformSyncher::CheckProximity() {
    Hero* owner = hero.Get();
    const float now = Engine::Time::time();
    if (owner == nullptr || !owner->IsActive() || now < nextProximityCheck || middle.Get() == nullptr) {
        return;
    }
    Netcode::NetworkConnectionToClient* connection = PlayerConnection(*owner);
    if (connection == nullptr || !connection->isReady()) {
        return;
    }
    // Set only after the connection proved ready. Until then the check is retried every frame
    // instead of losing a second for each failed attempt.
    nextProximityCheck = now + 1.0f;
    const Engine::Vector3 centre = middle->position();
    for (Networking::NetworkTransform* other : Networking::NetworkTransform::Spawned) {
        // A replicator without targets has no front element to measure from, and reading it would
        // be undefined.
        if (other == netTrans.Get() || other->targets.empty()) {
            continue;
        }
        // The listener belongs to one connection, so the change affects what this player receives
        // and not what other clients receive.
        auto* listener = other->Listener(connection->connectionId());
        Engine::Transform* first = other->targets.front().target.Get();
        if (listener == nullptr || first == nullptr) {
            continue;
        }
        const float distance = (first->position() - centre).SqrMagnitude();
        // The limits are squared distances: 100 is 10 units and 900 is 30. A pose 20 units away
        // gives 400 and a floor of 0.03; one 35 units away gives 1225 and 0.095.
        const float floor = distance < 100.0f ? 0.0f : distance < 900.0f ? 0.03f : 0.095f;
        // The floor can only lengthen the replicator's own interval. With an interval of 0.05, a
        // floor of 0.03 leaves 0.05 and one of 0.095 gives 0.095. Coming within 10 units brings
        // the own interval back.
        listener->sendInterval = std::max(other->SendInterval(), floor);
    }
}

} // namespace Vorn::Character
