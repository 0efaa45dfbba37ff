#pragma once
// The turning wheel of the 3D wheelspin: a finger turns it through a damped spring; once the scene has armed
// it with the won slot, a quick release spins it so that it comes to rest on that slot, sometimes first on an
// empty slot before it and creeping on. The pointer is a hinged flap knocking against the spikes. The wheel
// turns only by rotation moves of its body in the fixed step. Main thread.

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/core/MonoModuleBase.h"
#include "match/RangeFields.h"
#include "menu/scenes/SpringQuaternion.h"
#include "models/MinMaxFloat.h"
#include "ui/sound/SoundGroupReference.h"

#include <optional>

namespace Engine {
struct Collision;
}

namespace Vorn::Game::Menu {

class Wheelspin3DScene;

class Wheelspin3DWheel : public SharedUtility::MonoModuleBase<Wheelspin3DScene> {
    ENGINE_TYPE("Vorn.Game.Menu.Wheelspin3DWheel")
public:
    Engine::Ref<Engine::Rigidbody> rigid;
    float minAngularVelocityToSpin = 5.0f;
    float maxAngularVelocity = 30.0f;
    float requiredVelocityForOneRotation = 3.0f;
    float velocitySlowDownPerSecond = 2.5f;
    /// Share of the way over normalised time; the scene sets an ease-out from 0 to 1.
    Engine::AnimationCurve speedOverTime = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    SpringQuaternion rotationSpring{360.0f, 12.0f};
    Lumio::Shared::Models::MinMaxFloat fxVelocityRange{1.0f, 360.0f};
    Engine::Ref<Engine::AudioSource> spinSfx;
    Engine::AnimationCurve spinSfxVolumeOverTime = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float minDelayBetweenSFX = 0.08f;
    UI::SoundIdentityReference pointerCollisionSFX;
    UI::SoundIdentityReference clickSfx;

    Wheelspin3DWheel() = default;
    Wheelspin3DWheel& operator=(const Wheelspin3DWheel& other);

    void SetReadyToSpin(bool ready);
    void Spin(float velocity);
    int Slot() const { return slot; }
    void SetSlot(int value);
    /// The body's yaw relative to the wheel's parent, 0..360.
    float RotY() const;
    void SetRotY(float yaw);
    bool IsSpinning() const { return spinning_; }
    bool IsBlinking() const { return blinking_; }
    Engine::HingeJoint* Pointer() const { return pointer.Get(); }
    float FxVelocity01() const { return fxVelocity01; }

    /// The finger: began, moved and ended at a screen position (the input step feeds it from the first
    /// touch, else mouse button 0).
    void OnTouchBegan(Engine::Vector2 position);
    void OnTouchMoved(Engine::Vector2 position);
    void OnTouchEnded(Engine::Vector2 position);
    bool IsDragging() const { return isDragging; }
    /// A finger let go after turning the wheel by `yawChange` degrees in the last physics step: a change
    /// above `minAngularVelocityToSpin` spins on in the direction of the release.
    void Release(float yawChange);

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine SpinRoutine(float initialVelocity, float stopRotation, float finalRotation);
    Engine::Routine Rotate(float from, float to, float duration);
    Engine::Routine Blink();
    bool MovePointer(Engine::Vector2 screenPosition);
    void OnKnock(const Engine::Collision& collision);
    float Pitch() const;
    void SetSpikes(bool lit, int phase);

    int slot = -1;
    Engine::Ref<Engine::Transform> trans;
    Engine::Ref<Engine::HingeJoint> pointer;
    Engine::Ref<Engine::ParticleSystem> pointerParticleFx;
    float prevRotY = 0.0f;
    bool isDragging = false;
    Engine::Plane dragPlane;
    Engine::Vector3 pointerPosition;
    float pointerDistance = 0.0f;
    Engine::Quaternion rotationOffset = Engine::Quaternion::identity;
    float fxVelocity01 = 0.0f;
    float nextClickSfx = 0.0f;
    float nextSlotChangeSfx = 0.0f;
    Engine::Quaternion initialPointerRotation = Engine::Quaternion::identity;
    bool spinning_ = false;
    bool blinking_ = false;
    int blinkGeneration_ = 0;
    bool knockSubscribed_ = false;
};

} // namespace Vorn::Game::Menu
