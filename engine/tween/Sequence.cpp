#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace Engine {

namespace {

using Detail::SequenceEntry;
using Detail::TweenCore;
using Detail::TweenKind;
using Detail::TweenManager;

// The line can change only before the sequence first plays.
TweenCore* Editable(TweenHandle handle) {
    TweenCore* core = TweenManager::Get().Find(handle);
    if (core == nullptr || core->kind != TweenKind::Sequence) {
        return nullptr;
    }
    if (core->started || core->playNotified) {
        Debug::LogError("A sequence cannot change once it has started playing");
        return nullptr;
    }
    return core;
}

bool IsAncestor(const TweenCore& candidate, const TweenCore& of) {
    for (const TweenCore* at = &of; at != nullptr; at = at->parent) {
        if (at == &candidate) {
            return true;
        }
    }
    return false;
}

void Place(TweenCore& sequence, SequenceEntry entry) {
    auto at = std::upper_bound(sequence.entries.begin(), sequence.entries.end(), entry.start,
                               [](float start, const SequenceEntry& e) { return start < e.start; });
    sequence.duration = std::max(sequence.duration, entry.start + entry.length);
    sequence.entries.insert(at, std::move(entry));
}

void Nest(TweenHandle sequenceHandle, const Tween& tween, float at, bool setJoinPoint) {
    TweenCore* sequence = Editable(sequenceHandle);
    if (sequence == nullptr) {
        return;
    }
    TweenCore* child = TweenManager::Get().Find(tween.Handle());
    if (child == nullptr || child->parent != nullptr || child->started || child->playNotified ||
        IsAncestor(*child, *sequence)) {
        Debug::LogError("Only a new tween that is in no sequence can be added to a sequence");
        return;
    }
    if (child->loops < 0) {
        Debug::LogWarning("Endless loops are not allowed inside a sequence: the tween plays once");
        child->loops = 1;
    }
    at = std::max(0.0f, at);
    if (setJoinPoint) {
        sequence->lastAppendStart = at;
    }
    child->playing = false;
    child->delayComplete = true; // its delay is a gap on the line
    TweenManager::Get().Nest(*child, *sequence);
    Place(*sequence, SequenceEntry{child, {}, at + child->delay, child->FullDuration()});
}

} // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (TweenCore* sequence = Editable(handle_)) {
        Nest(handle_, tween, sequence->duration, true);
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (TweenCore* sequence = Editable(handle_)) {
        Nest(handle_, tween, sequence->lastAppendStart, false);
    }
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    Nest(handle_, tween, at, true);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenCore* sequence = Editable(handle_)) {
        sequence->duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenCore* sequence = Editable(handle_)) {
        seconds = std::max(0.0f, seconds);
        for (auto& entry : sequence->entries) {
            entry.start += seconds;
        }
        sequence->duration += seconds;
        sequence->lastAppendStart += seconds;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Action<> callback) {
    if (TweenCore* sequence = Editable(handle_)) {
        Place(*sequence, SequenceEntry{nullptr, std::move(callback), sequence->duration, 0.0f});
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float at, Action<> callback) {
    if (TweenCore* sequence = Editable(handle_)) {
        Place(*sequence, SequenceEntry{nullptr, std::move(callback), std::max(0.0f, at), 0.0f});
    }
    return *this;
}

} // namespace Engine
