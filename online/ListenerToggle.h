#pragma once
// Adds or removes a listener, so that a module's set-up and teardown walk one list of what it listens to.

#include <utility>

namespace Vorn::Networking {

// A listener list or event with Add and Remove.
template <bool Add, class List, class Listener>
void ToggleListener(List& list, Listener listener) {
    if constexpr (Add) {
        list.Add(std::move(listener));
    } else {
        list.Remove(listener);
    }
}

// A message dispatcher with AddListener and RemoveListener per message type.
template <bool Add, class Handler, class Listener>
void ToggleMessageListener(Handler& handler, Listener listener) {
    if constexpr (Add) {
        handler.AddListener(std::move(listener));
    } else {
        handler.RemoveListener(listener);
    }
}

} // namespace Vorn::Networking
