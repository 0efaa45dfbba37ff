#pragma once
// Internal: the state of one tween or sequence in the library's pool. Game code uses the Tween and
// Sequence handles, never this.

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Engine::Detail {

struct TweenCore;

/// A start or end value handed to ChangeStartValue / ChangeEndValue.
using TweenValue = std::variant<float, Vector3, Color>;

/// What a tweener animates: reads its start values at start-up and writes the value for a progress.
class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;
    /// Reads the start value from the target (unless one was given) and resolves relative ends.
    virtual void Startup(bool relative) = 0;
    /// Writes the value at eased progress `eased` (may leave 0..1 with overshooting eases) of loop
    /// `loopIndex`; `incremental` adds the change once per completed loop.
    virtual void Apply(float eased, int loopIndex, bool incremental) = 0;
    /// Replace the start or end value; false when the value's type does not fit this kind of tween.
    virtual bool ChangeStart(const TweenValue& /*value*/) { return false; }
    virtual bool ChangeEnd(const TweenValue& /*value*/) { return false; }
};

enum class TweenKind : std::uint8_t { Tweener, Sequence };

struct SequenceEntry {
    TweenCore* child = nullptr; // null for a callback
    Action<> callback;
    float start = 0.0f;  // sequence time at which the child (its delay included) begins
    float length = 0.0f; // the child's duration with its loops
};

struct TweenCore {
    // Pool bookkeeping.
    std::uint32_t index = 0;
    std::uint32_t generation = 1;
    bool alive = false;
    TweenKind kind = TweenKind::Tweener;
    TweenCore* parent = nullptr;

    // Settings.
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1; // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    float period = 0.0f;
    EaseCurve curve;
    bool autoKill = true;
    bool unscaled = false;
    bool relative = false;
    float timeScale = 1.0f;
    std::string id;
    Ref<Object> target;
    bool hasTarget = false;

    Action<> onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill, onRewind;

    // Play state.
    bool playing = false;
    bool backwards = false;
    bool complete = false;
    bool started = false;       // start values read
    bool delayComplete = false; // the start delay has run out (or was skipped)
    bool onStartFired = false;
    bool playNotified = false;  // onPlay raised for the current play session
    bool updatePending = false; // onUpdate still to be raised in this update
    bool killing = false;
    float elapsedDelay = 0.0f;
    float position = 0.0f; // within the current loop, 0..duration
    int loopIndex = 0;     // the current loop

    std::unique_ptr<TweenPlugin> plugin;
    std::vector<SequenceEntry> entries; // sequences: in insertion order
    float lastAppendStart = 0.0f;       // where Join puts its child
    float sequenceTime = -1.0f;         // eased time last shown to the children; -1: before the start

    int CompletedLoops() const { return complete ? loops : loopIndex; }
    /// Duration with loops; infinite for endless loops.
    float FullDuration() const;
    /// Time played, loops included, delay excluded.
    float Elapsed() const;
};

} // namespace Engine::Detail
