/*
 * Shows targets in slow motion while the game goes on simulating them at normal speed. SlowMotion
 * lays out the attack, sustain and decay times, and Update advances a second clock that falls
 * behind real time and catches up during decay. Just before the chosen camera culls, the real
 * poses are recorded and the targets are posed as they were at that clock; after it has rendered,
 * the real poses are put back. The networked variant differs in taking its targets from the
 * transform replicator.
 */
#include "presentation/effects/SlowMotionEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/tools/ToolsInvoke.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkTransform.h"

#include <algorithm>

namespace Vorn::Gameplay {
namespace {

using CameraHandler = Engine::Action<Engine::Camera*>;

float Eased(Engine::Ease ease, float p) {
    // Clamped because some easing curves overshoot 0..1, which would push the speed or the clock
    // past its goal.
    return std::clamp(Engine::Evaluate(ease, p), 0.0f, 1.0f);
}

/// Progress of `now` through [from, to], clamped; 0 for a phase of no length.
float Progress(float now, float from, float to) {
    return to > from ? std::clamp((now - from) / (to - from), 0.0f, 1.0f) : 0.0f;
}

} // namespace

SlowMotionEffect& SlowMotionEffect::operator=(const SlowMotionEffect& other) {
    MonoSpawnable::operator=(other);
    // The timeline and the camera hooks are left out: they belong to the instance, and the hooks
    // are bound to its address.
    targets = other.targets;
    return *this;
}

const Engine::FieldTable& SlowMotionEffect::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("targets", &SlowMotionEffect::targets);
    return table;
}

void SlowMotionEffect::Awake() {
    if (Netcode::NetworkServer::IsHeadless()) {
        // Destroy takes effect later, so the flag tells Start and OnDestroy to skip work for an
        // instance that was not set up.
        removed_ = true;
        Engine::Object::Destroy(this);
        return;
    }
    OnCreated();
    Initialize();
}

void SlowMotionEffect::Start() {
    if (!removed_) {
        OnFirstFrame();
    }
}

void SlowMotionEffect::OnFirstFrame() {
    Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) {
        const std::vector<Engine::Camera*> cameras = Engine::Camera::allCameras();
        camera = cameras.empty() ? nullptr : cameras.front();
    }
    // The camera is chosen once, here. If there is none, the reference stays null and both camera
    // handlers return without doing anything.
    mainCam_ = Engine::Ref<Engine::Camera>(camera);
    RegisterCameraHooks();
}

void SlowMotionEffect::RegisterCameraHooks() {
    // The flag keeps the handlers from being added twice. The camera events are shared by all
    // cameras and outlive this effect, so OnDestroyed must remove them.
    if (!hooked_) {
        hooked_ = true;
        Engine::Camera::onPreCull().Add(CameraHandler::Bind<&SlowMotionEffect::PreCull>(this));
        Engine::Camera::onPostRender().Add(CameraHandler::Bind<&SlowMotionEffect::PostRender>(this));
    }
}

void SlowMotionEffect::UnregisterCameraHooks() {
    if (hooked_) {
        hooked_ = false;
        Engine::Camera::onPreCull().Remove(CameraHandler::Bind<&SlowMotionEffect::PreCull>(this));
        Engine::Camera::onPostRender().Remove(CameraHandler::Bind<&SlowMotionEffect::PostRender>(this));
    }
}

void SlowMotionEffect::OnDestroy() {
    if (removed_) {
        // Never listed: the registry's departure is not announced.
        return;
    }
    OnDestroyed();
    MonoSpawnable::OnDestroy();
}

void SlowMotionEffect::OnDestroyed() {
    UnregisterCameraHooks();
}

void SlowMotionEffect::SlowMotion(const SlowMotionSettings& settings) {
    SlowMotion(settings.attackTime, settings.sustainTime, settings.decayTime, settings.slowedTimeScale,
               settings.attackEasing, settings.decayEasing);
}

void SlowMotionEffect::SlowMotion(float attack, float sustain, float decay, float timeScale,
                                  Engine::Ease attackEase, Engine::Ease decayEase) {
    if (targets.empty()) {
        return;
    }
    const float now = Engine::Time::time();
    // A call during a running effect keeps its attack and easings; it can extend the hold, and it
    // replaces the decay length and the time scale. During decay this can lead straight back to
    // sustain, without a new attack.
    if (!inSlowMo_) {
        attackTimestamp_ = now;
        sustainTimestamp_ = now + attack;
        modifiedTime_ = now;
        attackEasing_ = attackEase;
        decayEasing_ = decayEase;
        for (SlowMotionTarget& target : targets) {
            // Gives the history a pose at the very moment the slowed clock starts from.
            target.AddSnapshot(now, SlowMotionEffectState::None);
        }
    }
    // A shorter second call cannot cut the hold short. With attack 0.1, sustain 0.2 and decay 0.5,
    // a call at time 10 sets decay at 10.3 and the end at 10.8; the same call at 10.2 moves them
    // to 10.5 and 11.0.
    decayTimestamp_ = std::max(decayTimestamp_, now + attack + sustain);
    endTimestamp_ = decayTimestamp_ + decay;
    targetTimeScale_ = timeScale;
    // Run at once, so the start is announced within this call. If all three lengths are zero the
    // state stays None and nothing is announced.
    UpdateState();
}

void SlowMotionEffect::SetState(SlowMotionEffectState value) {
    if (state_ != value) {
        state_ = value;
        OnStateChanged(value);
    }
}

void SlowMotionEffect::SetInSlowMo(bool value) {
    if (inSlowMo_ == value) {
        return;
    }
    inSlowMo_ = value;
    if (value) {
        OnSlowMoStart();
    } else {
        OnSlowMoEnd();
    }
}

void SlowMotionEffect::UpdateState() {
    const float now = Engine::Time::time();
    SlowMotionEffectState next = SlowMotionEffectState::None;
    // Tested in time order, so a phase of no length is passed over: with attack 0 the first state
    // is Sustain.
    if (now < sustainTimestamp_) {
        next = SlowMotionEffectState::Attack;
    } else if (now < decayTimestamp_) {
        next = SlowMotionEffectState::Sustain;
    } else if (now < endTimestamp_) {
        next = SlowMotionEffectState::Decay;
    }
    // Set before the flag, so that listeners told of the start or end already find the new state.
    SetState(next);
    SetInSlowMo(next != SlowMotionEffectState::None);
}

void SlowMotionEffect::Update() {
    if (!inSlowMo_) {
        return;
    }
    UpdateState();
    if (inSlowMo_) {
        UpdateClock();
    }
}

void SlowMotionEffect::UpdateClock() {
    const float now = Engine::Time::time();
    const float dt = Engine::Time::deltaTime();
    switch (state_) {
    case SlowMotionEffectState::Attack: {
        const float p = Progress(now, attackTimestamp_, sustainTimestamp_);
        // The speed goes from 1 to the target: with a target of 0.2 and an eased progress of 0.5
        // it is 0.6, so a frame of 0.02 s moves the clock by 0.012 s.
        const float speed = 1.0f + (targetTimeScale_ - 1.0f) * Eased(attackEasing_, p);
        modifiedTimeScale_ = speed;
        modifiedTime_ += dt * speed;
        break;
    }
    case SlowMotionEffectState::Sustain:
        modifiedTimeScale_ = targetTimeScale_;
        modifiedTime_ += dt * targetTimeScale_;
        break;
    case SlowMotionEffectState::Decay: {
        modifiedTimeScale_ = targetTimeScale_;
        const float m = modifiedTime_ + dt * targetTimeScale_;
        // The clock first advances slowly to m and is then pulled towards real time by the eased
        // share: at now = 10.5, m = 10.1 and a share of 0.25 it lands on 10.2. A share of 1 gives
        // exactly now, so the targets meet their real poses without a jump.
        modifiedTime_ = m + (now - m) * Eased(decayEasing_, Progress(now, decayTimestamp_, endTimestamp_));
        break;
    }
    case SlowMotionEffectState::None:
        break;
    }
}

void SlowMotionEffect::Interpolate() {
    for (SlowMotionTarget& target : targets) {
        target.Interpolate(modifiedTime_);
    }
}

void SlowMotionEffect::OnPreCullCamera(Engine::Camera* camera) {
    if (!inSlowMo_ || camera == nullptr || camera != mainCam_.Get()) {
        return;
    }
    const float now = Engine::Time::time();
    for (SlowMotionTarget& target : targets) {
        // Recorded before Interpolate moves the transforms; in the other order the delayed poses
        // would enter the history as real ones.
        target.AddSnapshot(now, state_);
    }
    Interpolate();
}

void SlowMotionEffect::OnPostRenderCamera(Engine::Camera* camera) {
    if (!inSlowMo_ || camera == nullptr || camera != mainCam_.Get()) {
        return;
    }
    // Undoes the pre-cull posing, so that game code and the next snapshot see the real poses.
    // Targets whose transform is gone are skipped.
    for (SlowMotionTarget& target : targets) {
        if (Engine::Transform* trans = target.trans.Get()) {
            // The newest pose, even when Decay's thinning kept an older one as the newest snapshot:
            // putting that one back would move the simulated object.
            target.ApplyLatest(*trans);
        }
    }
}

void SlowMotionEffect::OnSlowMoStart() {
    RaiseSlowMotion(true);
}

void SlowMotionEffect::OnSlowMoEnd() {
    RaiseSlowMotion(false);
}

void SlowMotionEffect::RaiseSlowMotion(bool on) {
    SharedUtility::Tools::SafeInvoke(OnSlowMotion, on);
}

void SlowMotionEffectNetworked::OnCreated() {
    // Targets set by a designer are discarded in favour of the replicator's, looked for on this
    // object and its parents, inactive ones included. Without a replicator the list stays empty
    // and SlowMotion does nothing.
    targets.clear();
    if (auto* replicator = GetComponentInParent<Networking::NetworkTransform>(true)) {
        for (const Networking::TransformSyncSettings& entry : replicator->targets) {
            targets.push_back(SlowMotionTarget::Create(entry));
        }
    }
}

} // namespace Vorn::Gameplay
