#pragma once
// Visual slow motion of one object on a machine that draws: while an envelope runs (attack down to the
// slowed speed, sustain, catch-up) the targets are shown as they were at a slowed clock, read from their
// recorded history just before the main camera culls, and put back to their newest recorded pose after it
// has rendered, so the simulation, physics, network state and the global time scale never see it. Every
// live effect is listed (Spawned). A headless process removes each at creation. Main thread.

#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "foundation/core/MonoSpawnable.h"
#include "match/SlowMotionSettings.h"
#include "presentation/effects/SlowMotionTarget.h"

#include <vector>

namespace Vorn::Gameplay {

class SlowMotionEffect : public SharedUtility::MonoSpawnable<SlowMotionEffect> {
    ENGINE_TYPE("Vorn.Gameplay.SlowMotionEffect")
public:
    std::vector<SlowMotionTarget> targets;
    /// True as slow motion starts, false as it ends.
    Engine::Event<bool> OnSlowMotion;

    SlowMotionEffect() = default;
    SlowMotionEffect& operator=(const SlowMotionEffect& other);

    /// Starts the envelope, or extends a running one: its attack and easings stay, the catch-up is
    /// postponed and the new slowed speed taken. Nothing without targets.
    void SlowMotion(const SlowMotionSettings& settings);
    void SlowMotion(float attack, float sustain, float decay, float timeScale, Engine::Ease attackEase,
                    Engine::Ease decayEase);

    bool InSlowMo() const { return inSlowMo_; }
    void SetInSlowMo(bool value);
    SlowMotionEffectState State() const { return state_; }
    void SetState(SlowMotionEffectState value);

    /// The shown clock and its current speed.
    float ModifiedTime() const { return modifiedTime_; }
    float ModifiedTimeScale() const { return modifiedTimeScale_; }
    Engine::Camera* MainCamera() const { return mainCam_.Get(); }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Before the effect is listed; the networked and hero effects build their targets here.
    virtual void OnCreated() {}
    virtual void OnFirstFrame();
    virtual void OnDestroyed();
    /// Shows every target at the shown clock.
    virtual void Interpolate();
    virtual void OnPreCullCamera(Engine::Camera* camera);
    virtual void OnPostRenderCamera(Engine::Camera* camera);
    virtual void OnSlowMoStart();
    virtual void OnSlowMoEnd();
    virtual void OnStateChanged(SlowMotionEffectState) {}

    void RegisterCameraHooks();
    void UnregisterCameraHooks();

    float targetTimeScale_ = 1.0f;

private:
    void UpdateState();
    void UpdateClock();
    void RaiseSlowMotion(bool on);
    void PreCull(Engine::Camera* camera) { OnPreCullCamera(camera); }
    void PostRender(Engine::Camera* camera) { OnPostRenderCamera(camera); }

    bool removed_ = false;
    bool hooked_ = false;
    bool inSlowMo_ = false;
    SlowMotionEffectState state_ = SlowMotionEffectState::None;
    float modifiedTime_ = 0.0f;
    float modifiedTimeScale_ = 1.0f;
    Engine::Ease attackEasing_ = Engine::Ease::OutCubic;
    Engine::Ease decayEasing_ = Engine::Ease::InExpo;
    float attackTimestamp_ = 0.0f;
    float sustainTimestamp_ = 0.0f;
    float decayTimestamp_ = 0.0f;
    float endTimestamp_ = 0.0f;
    Engine::Ref<Engine::Camera> mainCam_;
};

/// A networked object's effect: one target per entry of the pose replicator on the object or a parent.
class SlowMotionEffectNetworked : public SlowMotionEffect {
    ENGINE_TYPE("Vorn.Gameplay.SlowMotionEffectNetworked")
protected:
    void OnCreated() override;
};

} // namespace Vorn::Gameplay
