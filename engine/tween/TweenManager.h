#pragma once
// Internal: the pool of tweens and sequences, their update once per frame, and the hooks that tie the
// library to the engine's life cycle. Game code uses Tweens (the facade) and the handles.

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenHandle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Detail {

class TweenManager {
public:
    static TweenManager& Get();

    /// A new tween or sequence with the library's defaults, playing unless auto-play is off. Hooks the
    /// library into the frame on first use.
    TweenCore& Create(TweenKind kind);
    /// The live tween of a handle, or null.
    TweenCore* Find(TweenHandle handle) const;
    static TweenHandle HandleOf(const TweenCore& core) { return {core.index, core.generation}; }

    /// One update of every top-level tween.
    void Update(float scaledDelta, float unscaledDelta);
    /// Kills at once; `notify` raises OnKill.
    void KillCore(TweenCore& core, bool notify);
    /// Kills every tween at once without callbacks and returns the pool to its initial state.
    void Reset();
    /// Called by a pool slot user that nests `child` in a sequence: it leaves the top-level list.
    void Nest(TweenCore& child, TweenCore& parent);

    template <class F>
    void ForEachTopLevel(F&& visit) {
        // By index: a visit may create tweens.
        for (std::size_t i = 0; i < active_.size(); ++i) {
            TweenCore* core = active_[i];
            if (core->alive && core->parent == nullptr) {
                visit(*core);
            }
        }
    }

    int LiveCount(TweenKind kind) const {
        return kind == TweenKind::Tweener ? liveTweeners_ : liveSequences_;
    }
    void SetCapacity(int tweeners, int sequences);
    int Capacity(TweenKind kind) const {
        return kind == TweenKind::Tweener ? tweenerCapacity_ : sequenceCapacity_;
    }

    // Defaults for new tweens.
    Ease defaultEase = Ease::OutQuad;
    bool defaultAutoPlay = true;
    bool defaultAutoKill = true;
    std::uint32_t randomSeed = 0x2545F491u; // advanced once per shake, so shakes differ but replay alike

private:
    TweenManager() = default;
    void Hook();
    void Compact();
    void Free(TweenCore& core);

    std::vector<std::unique_ptr<TweenCore>> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<TweenCore*> active_; // top-level, in creation order; dead ones until compaction
    std::vector<TweenCore*> killed_; // killed, their callbacks and values kept until compaction
    int tweenerCapacity_ = 1500;
    int sequenceCapacity_ = 400;
    int liveTweeners_ = 0;
    int liveSequences_ = 0;
    int updating_ = 0;
    bool frameHooked_ = false;
};

} // namespace Engine::Detail
