#pragma once
// SafeInvoke: the one way the game raises its events and calls back its listeners. Nothing happens for
// an event nobody subscribed to (or an empty delegate); otherwise the subscribers run in subscription
// order on the calling thread, and an exception escaping one of them is logged through the engine's
// exception log and ends that raise: the subscribers after it are not called this time, the next raise
// calls them all again, and the raiser always continues.

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"

#include <exception>
#include <type_traits>
#include <utility>

namespace SharedUtility::Tools {

/// Raises a multicast event with the given arguments; every subscriber receives the same values.
template <class... Args>
void SafeInvoke(const Engine::Event<Args...>& event, const std::type_identity_t<Args>&... args) {
    if (event.IsEmpty()) {
        return;
    }
    Engine::Debug::Guarded([&] { event.Invoke(args...); });
}

/// Calls a single delegate (its result, if any, is dropped).
template <class R, class... Args>
void SafeInvoke(const Engine::Delegate<R(Args...)>& callback, std::type_identity_t<Args>... args) {
    if (!callback) {
        return;
    }
    Engine::Debug::Guarded([&] { callback(std::forward<Args>(args)...); });
}

} // namespace SharedUtility::Tools
