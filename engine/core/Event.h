#pragma once
// A multicast event: an ordered list of delegates invoked one after another.
//
// Invoke walks the list as it stood when the raise began: handlers added or removed by a handler take
// effect from the next raise. A handler's exception leaves Invoke at once (the handlers after it are not
// called); raising through a guard that catches and logs is the caller's choice. Remove takes out the last
// entry equal to the given delegate, as listener lists of the game expect. Main thread only.

#include "engine/core/Delegate.h"

#include <memory>
#include <vector>

namespace Engine {

template <class... Args>
class Event {
public:
    using Handler = Action<Args...>;

    void Add(Handler handler) {
        if (!handler) {
            return;
        }
        auto next = std::make_shared<std::vector<Handler>>(handlers_ ? *handlers_ : std::vector<Handler>{});
        next->push_back(std::move(handler));
        handlers_ = std::move(next);
    }

    /// Removes the last entry equal to the handler; nothing when there is none.
    void Remove(const Handler& handler) {
        if (!handlers_) {
            return;
        }
        for (auto i = handlers_->size(); i-- > 0;) {
            if ((*handlers_)[i] == handler) {
                auto next = std::make_shared<std::vector<Handler>>(*handlers_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                handlers_ = next->empty() ? nullptr : std::move(next);
                return;
            }
        }
    }

    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }

    Event& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    void Clear() { handlers_.reset(); }

    /// True when nobody is subscribed (the event is "null").
    bool IsEmpty() const { return !handlers_; }
    explicit operator bool() const { return !IsEmpty(); }
    std::size_t Count() const { return handlers_ ? handlers_->size() : 0; }

    void Invoke(const Args&... args) const {
        auto snapshot = handlers_;
        if (!snapshot) {
            return;
        }
        for (const auto& handler : *snapshot) {
            handler(args...);
        }
    }

    void operator()(const Args&... args) const { Invoke(args...); }

private:
    // Shared and replaced on change, so a raise in progress keeps the list it started with.
    std::shared_ptr<const std::vector<Handler>> handlers_;
};

} // namespace Engine
