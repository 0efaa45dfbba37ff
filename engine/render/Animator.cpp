#include "engine/render/Animator.h"

#include "engine/core/Log.h"
#include "engine/render/NullRenderLog.h"
#include "engine/render/RenderLoop.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {
std::vector<Animator*>& Animators() {
    static std::vector<Animator*> animators;
    return animators;
}
} // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    return Animator::StringToHash(name) == shortNameHash;
}

std::int32_t Animator::StringToHash(std::string_view name) {
    // FNV-1a over the UTF-8 bytes: fixed by the text alone, so ids can be kept in constants.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

Animator& Animator::operator=(const Animator& other) {
    Behaviour::operator=(other);
    controller_ = other.controller_;
    speed_ = other.speed_;
    floats_ = other.floats_;
    integers_ = other.integers_;
    bools_ = other.bools_;
    return *this; // the copy enters its default state when enabled
}

void Animator::Awake() {
    RenderLoop::EnsureInstalled();
    Animators().push_back(this);
}

void Animator::OnDestroy() {
    std::erase(Animators(), this);
}

void Animator::OnEnable() {
    if (!controller_ || controller_->states.empty()) {
        return;
    }
    const auto& states = controller_->states;
    auto entry = std::find_if(states.begin(), states.end(), [&](const AnimatorController::State& s) {
        return s.name == controller_->defaultState;
    });
    const auto& state = entry != states.end() ? *entry : states.front();
    Enter(StringToHash(state.name), state.name, state.length, state.loop, 0.0f);
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    playing_ = false;
    if (isActiveAndEnabled()) {
        OnEnable();
    }
}

const AnimatorController::State* Animator::FindState(std::int32_t hash) const {
    if (!controller_) {
        return nullptr;
    }
    for (const auto& state : controller_->states) {
        if (StringToHash(state.name) == hash) {
            return &state;
        }
    }
    return nullptr;
}

void Animator::Enter(std::int32_t hash, const std::string& name, float length, bool loop,
                     float normalizedTime) {
    state_ = hash;
    stateName_ = name;
    length_ = length > 0.0f ? length : 1.0f;
    loop_ = loop;
    normalizedTime_ = std::max(0.0f, normalizedTime);
    playing_ = true;
    NullRenderLog::Record("animator play " + (name.empty() ? std::to_string(hash) : name) + " on " +
                          this->name());
}

void Animator::Play(std::string_view stateName, int /*layer*/, float normalizedTime) {
    const std::int32_t hash = StringToHash(stateName);
    if (controller_) {
        Play(hash, 0, normalizedTime);
        return;
    }
    Enter(hash, std::string(stateName), 1.0f, true, normalizedTime);
}

void Animator::Play(std::int32_t stateHash, int /*layer*/, float normalizedTime) {
    if (!controller_) {
        Enter(stateHash, std::string(), 1.0f, true, normalizedTime);
        return;
    }
    const auto* state = FindState(stateHash);
    if (state == nullptr) {
        Debug::LogWarning("Animator.Play: State could not be found");
        return;
    }
    Enter(stateHash, state->name, state->length, state->loop, normalizedTime);
}

void Animator::StopPlayback() {
    playing_ = false;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    return {state_, normalizedTime_, length_, loop_};
}

void Animator::SetBool(std::int32_t id, bool value) {
    bools_[id] = value;
}
bool Animator::GetBool(std::int32_t id) const {
    auto found = bools_.find(id);
    return found != bools_.end() && found->second;
}
void Animator::SetInteger(std::int32_t id, std::int32_t value) {
    integers_[id] = value;
}
std::int32_t Animator::GetInteger(std::int32_t id) const {
    auto found = integers_.find(id);
    return found == integers_.end() ? 0 : found->second;
}
void Animator::SetFloat(std::int32_t id, float value) {
    floats_[id] = value;
}
float Animator::GetFloat(std::int32_t id) const {
    auto found = floats_.find(id);
    return found == floats_.end() ? 0.0f : found->second;
}
void Animator::SetTrigger(std::int32_t id) {
    bools_[id] = true;
    NullRenderLog::Record("animator trigger " + std::to_string(id) + " on " + name());
}
void Animator::ResetTrigger(std::int32_t id) {
    bools_[id] = false;
}
bool Animator::IsTriggerSet(std::int32_t id) const {
    return GetBool(id);
}

void Animator::Advance(float deltaSeconds) {
    if (!playing_) {
        return;
    }
    normalizedTime_ += deltaSeconds * speed_ / length_;
    if (!loop_) {
        normalizedTime_ = std::min(normalizedTime_, 1.0f);
    }
    normalizedTime_ = std::max(0.0f, normalizedTime_);
}

void Animator::AdvanceAll(float deltaSeconds) {
    const auto animators = Animators();
    for (Animator* animator : animators) {
        if (animator->IsAlive() && animator->isActiveAndEnabled()) {
            animator->Advance(deltaSeconds);
        }
    }
}

} // namespace Engine
