#include "engine/tween/TweenManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TweenPlayback.h"

#include <algorithm>
#include <string>

namespace Engine::Detail {

namespace {

constexpr int kDefaultTweenerCapacity = 1500;
constexpr int kDefaultSequenceCapacity = 400;

void FrameUpdate() {
    TweenManager::Get().Update(Time::deltaTime(), Time::unscaledDeltaTime());
}

// An engine reset takes every tween down with the objects they animated.
void EngineReset() {
    TweenManager::Get().Reset();
}

} // namespace

float TweenCore::FullDuration() const {
    if (loops < 0) {
        return Mathf::Infinity;
    }
    return duration * static_cast<float>(loops);
}

float TweenCore::Elapsed() const {
    if (complete) {
        return FullDuration();
    }
    return static_cast<float>(loopIndex) * duration + position;
}

TweenManager& TweenManager::Get() {
    // Never destroyed: components may release tweens during the process's own tear-down.
    static TweenManager* manager = new TweenManager();
    return *manager;
}

void TweenManager::Hook() {
    if (!frameHooked_) {
        frameHooked_ = true;
        PlayerLoop::Add(LoopPoint::AfterUpdate, Action<>(&FrameUpdate));
        Application::shuttingDown() += Action<>(&EngineReset);
        SetCapacity(tweenerCapacity_, sequenceCapacity_);
    }
}

void TweenManager::SetCapacity(int tweeners, int sequences) {
    tweenerCapacity_ = std::max(1, tweeners);
    sequenceCapacity_ = std::max(1, sequences);
    const auto total = static_cast<std::size_t>(tweenerCapacity_ + sequenceCapacity_);
    active_.reserve(total);
    killed_.reserve(total);
    freeSlots_.reserve(total);
    std::vector<std::uint32_t> added;
    while (slots_.size() < total) {
        auto core = std::make_unique<TweenCore>();
        core->index = static_cast<std::uint32_t>(slots_.size());
        added.push_back(core->index);
        slots_.push_back(std::move(core));
    }
    // Free slots are taken from the back: the new ones go to the front, lowest taken first.
    freeSlots_.insert(freeSlots_.begin(), added.rbegin(), added.rend());
}

TweenCore& TweenManager::Create(TweenKind kind) {
    Hook();
    int& live = kind == TweenKind::Tweener ? liveTweeners_ : liveSequences_;
    int& capacity = kind == TweenKind::Tweener ? tweenerCapacity_ : sequenceCapacity_;
    if (live >= capacity) {
        const int grown = capacity + std::max(1, capacity / 2);
        Debug::LogWarning(std::string(kind == TweenKind::Tweener ? "Tween" : "Sequence") + " capacity of " +
                          std::to_string(capacity) + " reached: raised to " + std::to_string(grown));
        if (kind == TweenKind::Tweener) {
            SetCapacity(grown, sequenceCapacity_);
        } else {
            SetCapacity(tweenerCapacity_, grown);
        }
    }
    if (freeSlots_.empty()) {
        auto core = std::make_unique<TweenCore>();
        core->index = static_cast<std::uint32_t>(slots_.size());
        freeSlots_.push_back(core->index);
        slots_.push_back(std::move(core));
    }
    const std::uint32_t index = freeSlots_.back();
    freeSlots_.pop_back();
    TweenCore& core = *slots_[index];
    core.alive = true;
    core.kind = kind;
    core.ease = kind == TweenKind::Sequence ? Ease::Linear : defaultEase;
    core.autoKill = defaultAutoKill;
    core.playing = defaultAutoPlay;
    ++live;
    active_.push_back(&core);
    return core;
}

TweenCore* TweenManager::Find(TweenHandle handle) const {
    if (handle.generation == 0 || handle.index >= slots_.size()) {
        return nullptr;
    }
    TweenCore* core = slots_[handle.index].get();
    return core->alive && core->generation == handle.generation ? core : nullptr;
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    if (updating_ > 0) {
        Debug::LogError("Tweens cannot be updated from inside a tween update");
        return;
    }
    ++updating_;
    // Tweens made during the update wait for the next one.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count && i < active_.size(); ++i) {
        TweenCore& core = *active_[i];
        if (!core.alive || core.parent != nullptr) {
            continue;
        }
        if (core.hasTarget && !core.target) {
            KillCore(core, false); // its target is gone: no callback may reach it
            continue;
        }
        TweenPlayback::Update(core, (core.unscaled ? unscaledDelta : scaledDelta) * core.timeScale);
    }
    --updating_;
    Compact();
}

void TweenManager::KillCore(TweenCore& core, bool notify) {
    if (!core.alive || core.killing) {
        return;
    }
    core.killing = true;
    if (notify) {
        TweenPlayback::Raise(core.onKill);
    }
    for (auto& entry : core.entries) {
        if (entry.child != nullptr) {
            KillCore(*entry.child, false);
        }
    }
    core.killing = false;
    core.alive = false;
    core.playing = false;
    if (++core.generation == 0) {
        core.generation = 1;
    }
    --(core.kind == TweenKind::Tweener ? liveTweeners_ : liveSequences_);
    killed_.push_back(&core);
}

void TweenManager::Nest(TweenCore& child, TweenCore& parent) {
    child.parent = &parent;
}

void TweenManager::Free(TweenCore& core) {
    const std::uint32_t index = core.index;
    const std::uint32_t generation = core.generation;
    core = TweenCore();
    core.index = index;
    core.generation = generation;
    freeSlots_.push_back(index);
}

void TweenManager::Compact() {
    std::erase_if(active_, [](const TweenCore* core) { return !core->alive || core->parent != nullptr; });
    // Values and callbacks of killed tweens are released only here, outside every callback.
    auto killed = std::move(killed_);
    killed_.clear();
    for (TweenCore* core : killed) {
        Free(*core);
    }
}

void TweenManager::Reset() {
    for (auto& core : slots_) {
        if (core->alive) {
            core->alive = false;
            core->playing = false;
            if (++core->generation == 0) {
                core->generation = 1;
            }
            killed_.push_back(core.get());
        }
    }
    liveTweeners_ = 0;
    liveSequences_ = 0;
    defaultEase = Ease::OutQuad;
    defaultAutoPlay = true;
    defaultAutoKill = true;
    randomSeed = 0x2545F491u;
    tweenerCapacity_ = kDefaultTweenerCapacity; // the slots already made stay for reuse
    sequenceCapacity_ = kDefaultSequenceCapacity;
    // Inside an update (a callback reset the engine) the update's own compaction frees them.
    if (updating_ == 0) {
        Compact();
    }
}

} // namespace Engine::Detail
