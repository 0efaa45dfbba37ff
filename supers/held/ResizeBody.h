#pragma once
// The resize: a held Super. While the owner holds the Super button and can pay, the hero is big (double
// size and double attack by default); letting go shrinks it back. On the authority the hero's body
// scaler swaps the ragdoll for a body of that size, built ahead of time, placed where it fits; no room
// means no growth and another try half a second later, and after shrinking the hero waits a second
// before it can grow again. Every machine follows `isScaled` through `trackIsScaled`: the attack factor
// and the springy render scale. A hero that is knocked out while big stays big until it is Healthy
// again. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "foundation/assets/ResourceKinds.h"
#include "foundation/gameplay/TrackValueChange.h"
#include "supers/IResizesBody.h"
#include "supers/SuperpowerBase.h"
#include "supers/held/ResizeBodyProperties.h"

#include <cstdint>
#include <memory>

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Vorn::Character {
class HeroPhysicsScaler;
}

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Super {

class ResizeBody : public SuperpowerBase, public IResizesBody {
    ENGINE_TYPE("Vorn.Gameplay.Super.ResizeBody")
public:
    static constexpr std::uint64_t IsScaledBit = 0x8;

    ResizeBody();
    ResizeBody& operator=(const ResizeBody& other);

    bool IsInUse() const override { return isScaled; }
    bool IsScaled() const { return isScaled; }
    /// Not ready while growing is locked (after a failed fit or a shrink), else the base rule.
    bool UIReadyToUse() const override;

    /// The hero's render rig takes this uniform scale about its pelvis.
    void SetRenderScale(float value);
    float RenderScale() const { return renderScale; }
    /// The render bones' own scale, read at start: the scale of a hero that is not big.
    float DefaultScale() const { return defaultScale; }
    /// Game time until which the hero cannot grow.
    float ScaleLockedTimestamp() const { return scaleLockedTimestamp; }

    /// On every machine, when `isScaled` changes.
    void OnIsScaledChanged(bool scaled);

    /// Played on growing and on shrinking (designer).
    SharedUtility::AudioClipResource scaleUp;
    SharedUtility::AudioClipResource scaleDown;
    ResizeBodyProperties Props;
    TrackBoolValueChange trackIsScaled;

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();
    static const Engine::FieldTable& DesignerFields();

protected:
    void OnDestroy() override;
    void Update() override;
    Engine::Routine StartUp() override;

private:
    /// The held rule, on the authority.
    void UpdateScaling();
    void TryGrow(Character::Hero& owner, float now);
    void Shrink(Character::Hero& owner);
    /// Puts the hero on the body of that scale unless it already wears it.
    void WearBody(Character::Hero& owner, float scale, const Engine::Vector3& pelvis);
    void SetScaled(bool value);
    void SetAttackFactor(float factor);
    void PlaySound(bool scaled);

    bool isScaled = false;
    float scaleLockedTimestamp = 0.0f;
    float defaultScale = 1.0f;
    float renderScale = 1.0f;
    bool listening_ = false;
    Engine::Ref<Character::HeroPhysicsScaler> heroScaler;
    Engine::Tween scaleAnimation;
    Engine::Ref<Engine::AudioSource> audioSource;
    std::shared_ptr<Engine::AudioClip> scaleUpClip_;
    std::shared_ptr<Engine::AudioClip> scaleDownClip_;
    /// The record whose attack the factor changed; it outlives the hero.
    Engine::Ref<PlayerData> record_;
};

} // namespace Vorn::Gameplay::Super
