#pragma once
// A handle to a sequence: tweens, pauses and callbacks laid out on one time line and played as one
// tween (its own ease, loops, delay and callbacks apply to the whole line).
//
//   auto flash = Tweens::Sequence();
//   flash.Append(Tweens::To(getColor, setColor, Color::white, 0.03f).SetEase(Ease::Linear))
//       .AppendInterval(0.15f)
//       .Append(Tweens::To(getColor, setColor, Color::black, 0.03f).SetEase(Ease::Linear))
//       .SetAutoKill(false);
//
// A nested tween belongs to its sequence from then on: its delay becomes a gap before it on the line,
// its settings are frozen, it is driven only by the sequence and killed with it. Only tweens that have
// not been updated yet and are not nested elsewhere can be added (others are refused with a log line);
// endless loops are not allowed inside a sequence and are played once (logged). A tween's start values
// are read when the line reaches it, so consecutive moves of one target chain.

#include "engine/tween/Tween.h"
#include "engine/tween/TweenBase.h"

namespace Engine {

class Sequence : public TweenBase<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenHandle handle) : TweenBase(handle) {}
    operator Tween() const { return Tween(handle_); }

    /// Adds at the end of the line.
    Sequence& Append(const Tween& tween);
    Sequence& Append(const Sequence& sequence) { return Append(Tween(sequence)); }
    /// Adds at the start of the last appended or joined tween (the start of the line when none).
    Sequence& Join(const Tween& tween);
    Sequence& Join(const Sequence& sequence) { return Join(Tween(sequence)); }
    /// Adds at `at` seconds of the line.
    Sequence& Insert(float at, const Tween& tween);
    Sequence& Insert(float at, const Sequence& sequence) { return Insert(at, Tween(sequence)); }
    /// A pause at the end of the line.
    Sequence& AppendInterval(float seconds);
    /// Shifts everything on the line later by `seconds`.
    Sequence& PrependInterval(float seconds);
    /// A callback at the end of the line, run whenever the play head passes it (either way; one at
    /// the line's start runs when the play head leaves the start).
    Sequence& AppendCallback(Action<> callback);
    Sequence& InsertCallback(float at, Action<> callback);
};

} // namespace Engine
