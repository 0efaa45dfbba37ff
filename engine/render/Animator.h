#pragma once
// An animator: the state it plays, how far into it, and its parameters (bool, int, float, trigger) by
// name or by hash.
//
// The null backend poses no bones; it keeps the state machine's bookkeeping: Play enters a state, time
// runs with the frame's game time times `speed` (before LateUpdate, as the engine animates), a state
// that does not loop holds at its end. With a controller, only its states can be played (others are
// refused with a warning); without one, any state name plays with a length of one second.

#include "engine/core/Behaviour.h"
#include "engine/render/AnimatorController.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

struct AnimatorStateInfo {
    std::int32_t shortNameHash = 0;
    /// Passes through the state so far: 0.5 halfway through the first, 1.5 halfway through the second.
    float normalizedTime = 0.0f;
    float length = 1.0f;
    bool loop = true;

    bool IsName(std::string_view name) const;
};

class Animator : public Behaviour {
    ENGINE_TYPE("Engine.Animator")
public:
    Animator() = default;
    Animator& operator=(const Animator& other);

    /// A stable hash of a state or parameter name (the same in every run).
    static std::int32_t StringToHash(std::string_view name);

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    /// Enters a state at `normalizedTime` (the start by default); the layer is kept for the interface.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    void Play(std::int32_t stateHash, int layer = -1, float normalizedTime = 0.0f);
    /// Stops advancing time until the next Play.
    void StopPlayback();
    bool isPlaying() const { return playing_; }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(std::int32_t id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(std::int32_t id) const;
    void SetInteger(std::string_view name, std::int32_t value) { SetInteger(StringToHash(name), value); }
    void SetInteger(std::int32_t id, std::int32_t value);
    std::int32_t GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    std::int32_t GetInteger(std::int32_t id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(std::int32_t id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(std::int32_t id) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(std::int32_t id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(std::int32_t id);
    /// A trigger stays set until reset (no transitions consume it on the null backend).
    bool IsTriggerSet(std::int32_t id) const;

    /// Advances every enabled animator by `deltaSeconds` (the render layer's loop calls it).
    static void AdvanceAll(float deltaSeconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    const AnimatorController::State* FindState(std::int32_t hash) const;
    void Enter(std::int32_t hash, const std::string& name, float length, bool loop, float normalizedTime);
    void Advance(float deltaSeconds);

    std::shared_ptr<AnimatorController> controller_;
    float speed_ = 1.0f;
    bool playing_ = false;
    std::int32_t state_ = 0;
    std::string stateName_;
    float length_ = 1.0f;
    bool loop_ = true;
    float normalizedTime_ = 0.0f;
    std::map<std::int32_t, float> floats_;
    std::map<std::int32_t, std::int32_t> integers_;
    std::map<std::int32_t, bool> bools_; // triggers too
};

} // namespace Engine
