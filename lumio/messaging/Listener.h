#pragma once

// A callable with identity, and the multicast list of them that events and message listeners use.
//
// Two listeners are equal when they call the same function on the same target: the same member function
// bound to the same object (Bind<&T::Method>(object)), the same free function, or copies of one wrapped
// callable (a lambda wrapped once and kept by its registrant, so that it can be removed later).
//
// ListenerList rules: adding appends; removing takes out the last equal entry (nothing when there is
// none); an entry added twice runs twice; a call runs the list as it was when the call began, in order;
// every change replaces the whole list atomically, so the list may be changed during a call, also from
// another thread.

#include "models/utility/Logger.h"

#include <algorithm>
#include <atomic>
#include <concepts>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Lumio::Messaging {

template <class Signature>
class Listener;

template <class... Args>
class Listener<void(Args...)> {
public:
    Listener() = default;

    // A free function.
    Listener(void (*function)(Args...)) : invoke_(&CallFunction), function_(function) {}

    // Wraps a callable; copies of the result compare equal, another wrapping of the same lambda does not.
    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, Listener> && !std::is_function_v<std::remove_cvref_t<F>> &&
             !std::is_pointer_v<std::remove_cvref_t<F>> && std::invocable<std::remove_cvref_t<F>&, Args...>)
        Listener(F&& callable) {
        auto owned = std::make_shared<std::remove_cvref_t<F>>(std::forward<F>(callable));
        target_ = owned.get();
        owned_ = std::move(owned);
        invoke_ = &CallOwned<std::remove_cvref_t<F>>;
    }

    // A member function of an object that outlives its registration.
    template <auto Method, class T>
    static Listener Bind(T* object) {
        Listener listener;
        listener.invoke_ = &CallMember<Method, T>;
        listener.target_ = object;
        return listener;
    }

    explicit operator bool() const { return invoke_ != nullptr; }

    void operator()(Args... args) const { invoke_(*this, std::forward<Args>(args)...); }

    friend bool operator==(const Listener& a, const Listener& b) {
        return a.invoke_ == b.invoke_ && a.target_ == b.target_ && a.function_ == b.function_;
    }

private:
    using Invoke = void (*)(const Listener&, Args...);

    static void CallFunction(const Listener& self, Args... args) {
        self.function_(std::forward<Args>(args)...);
    }

    template <class F>
    static void CallOwned(const Listener& self, Args... args) {
        (*static_cast<F*>(const_cast<void*>(self.target_)))(std::forward<Args>(args)...);
    }

    template <auto Method, class T>
    static void CallMember(const Listener& self, Args... args) {
        (static_cast<T*>(const_cast<void*>(self.target_))->*Method)(std::forward<Args>(args)...);
    }

    Invoke invoke_ = nullptr;
    const void* target_ = nullptr;
    void (*function_)(Args...) = nullptr;
    std::shared_ptr<void> owned_;
};

template <class Signature>
class ListenerList;

template <class... Args>
class ListenerList<void(Args...)> {
public:
    using ListenerType = Listener<void(Args...)>;
    using Snapshot = std::shared_ptr<const std::vector<ListenerType>>;

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    // An empty listener is ignored.
    void Add(ListenerType listener) {
        if (!listener) {
            return;
        }
        Replace([&](std::vector<ListenerType>& list) {
            list.push_back(listener);
            return true;
        });
    }

    void Remove(const ListenerType& listener) {
        Replace([&](std::vector<ListenerType>& list) {
            const auto last = std::find(list.rbegin(), list.rend(), listener);
            if (last == list.rend()) {
                return false;
            }
            list.erase(std::next(last).base());
            return true;
        });
    }

    void Clear() { entries_.store(nullptr); }

    bool IsEmpty() const {
        const Snapshot list = entries_.load();
        return !list || list->empty();
    }

    // The list as it stands now.
    Snapshot Get() const { return entries_.load(); }

    // Runs the list as it was when the call began. A listener's exception stops the call and reaches
    // the caller.
    void Invoke(Args... args) const { Run(Get(), args...); }

    // The same, but each listener's exception is logged and the rest still run: for events whose
    // raiser must not be disturbed by a listener.
    void InvokeGuarded(Args... args) const {
        const Snapshot list = Get();
        if (!list) {
            return;
        }
        for (const ListenerType& listener : *list) {
            try {
                listener(args...);
            } catch (...) {
                Utility::Logger::Exception(std::current_exception());
            }
        }
    }

    static void Run(const Snapshot& list, Args... args) {
        if (!list) {
            return;
        }
        for (const ListenerType& listener : *list) {
            listener(args...);
        }
    }

private:
    // Compare-and-swap of the whole list; `change` edits a copy and tells whether anything changed.
    template <class Change>
    void Replace(Change&& change) {
        Snapshot current = entries_.load();
        while (true) {
            auto next = current ? std::make_shared<std::vector<ListenerType>>(*current)
                                : std::make_shared<std::vector<ListenerType>>();
            if (!change(*next)) {
                return;
            }
            if (entries_.compare_exchange_weak(current, Snapshot(std::move(next)))) {
                return;
            }
        }
    }

    std::atomic<Snapshot> entries_;
};

} // namespace Lumio::Messaging
