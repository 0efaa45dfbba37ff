#pragma once
// Joins a hero's three pictures of its pose: the physics ragdoll the authority simulates, the render
// bones every peer draws, and the pose replicator that carries those bones to the clients.
//
// SetUp runs from the hero's creation step on every peer: on the authority it first builds the ragdoll;
// everywhere it finds the bones and gives the replicator its fourteen targets. On the authority each frame
// then plays the scale pops of punches, kicks and headbutts, copies the physics pose onto the render
// bones, and once a second tunes how often other poses go to this hero's player by their distance. A
// client's bones are driven by the replicator alone.

#include "engine/core/Ref.h"
#include "foundation/core/MonoSpawnable.h"
#include "hero/HeroBones.h"
#include "hero/HeroRig.h"
#include "hero/Side.h"
#include "hero/YoyoScaleTween.h"

#include <optional>

namespace Vorn::Networking {
class NetworkTransform;
}

namespace Vorn::Character {

class Hero;
class Movement;

class HeroTransformSyncher : public SharedUtility::MonoSpawnable<HeroTransformSyncher>, public HeroBones {
    ENGINE_TYPE("Vorn.Character.HeroTransformSyncher")
public:
    HeroTransformSyncher() = default;
    /// Copies take the pop settings; everything else is found again by SetUp.
    HeroTransformSyncher& operator=(const HeroTransformSyncher& other);

    /// Called once by the hero at creation, before it gathers its body.
    void SetUp(Hero& target);

    /// The uniform render scale of the skeleton.
    float Scale() const { return m_scale; }
    /// Scales the skeleton about its pelvis bone, which keeps its world position.
    void SetScale(float value);

    /// Authority: copies the current body's pose onto the render bones (the hands excepted).
    void SyncBones();

    void OnPunching(bool punching);
    void OnKick(Side side);
    void OnHeadbutt(bool headbutt);
    void OnActionsUpdated(Movement* movement);

    Engine::Ref<Hero> hero;
    Engine::Ref<Networking::NetworkTransform> netTrans;
    std::optional<HeroRig> RenderRig;
    /// Game time until which the authority leaves the render bones as they are.
    float delaySyncBonesUntil = 0.0f;
    float m_scale = 1.0f;
    /// Authority only.
    std::optional<YoyoScaleTween> rightPunchTween, leftPunchTween, rightKickTween, leftKickTween,
        headbuttTween;
    YoyoScaleTweenPreset headbuttTweenPreset{{1.6f, 1.6f, 1.6f}, 0.05f, 0.15f, 0.3f, 0.03f};
    YoyoScaleTweenPreset punchTweenPreset{{2.5f, 2.5f, 2.5f}, 0.05f, 0.2f, 0.3f, 0.0f};
    YoyoScaleTweenPreset kickTweenPreset{{3.0f, 3.0f, 3.0f}, 0.05f, 0.4f, 0.3f, 0.0f};
    /// Game time of the next send-rate adjustment.
    float nextProximityCheck = 0.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void InstallTargets();
    void UpdateTweens();
    void CheckProximity();
};

} // namespace Vorn::Character
