#pragma once
// A listener list that any thread may change while the main thread raises it.
//
// The list is immutable and replaced as a whole by compare-and-swap, so a raise walks the list that was
// current when it began. Removing takes out the last entry equal to the given one. The swap of the shared
// pointer itself sits behind a short lock: the standard atomic shared pointer hides its own lock from the
// thread sanitizer, and no list is ever built or called while the lock is held.

#include "engine/core/Delegate.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Vorn::Networking {

template <class... Args>
class ListenerList {
public:
    using Handler = Engine::Action<Args...>;
    using Snapshot = std::shared_ptr<const std::vector<Handler>>;

    void Add(const Handler& handler) {
        Snapshot current = Get();
        Snapshot next;
        do {
            auto grown = current ? std::make_shared<std::vector<Handler>>(*current)
                                 : std::make_shared<std::vector<Handler>>();
            grown->push_back(handler);
            next = std::move(grown);
        } while (!CompareExchange(current, std::move(next)));
    }

    void Remove(const Handler& handler) {
        Snapshot current = Get();
        Snapshot next;
        do {
            if (!current) {
                return;
            }
            std::size_t i = current->size();
            while (i > 0 && !((*current)[i - 1] == handler)) {
                --i;
            }
            if (i == 0) {
                return;
            }
            auto shrunk = std::make_shared<std::vector<Handler>>(*current);
            shrunk->erase(shrunk->begin() + static_cast<std::ptrdiff_t>(i - 1));
            next = shrunk->empty() ? nullptr : Snapshot(std::move(shrunk));
        } while (!CompareExchange(current, std::move(next)));
    }

    void Clear() {
        Snapshot old;
        const std::lock_guard lock(mutex_);
        old.swap(list_);
    }

    Snapshot Get() const {
        const std::lock_guard lock(mutex_);
        return list_;
    }

    std::size_t Count() const {
        const Snapshot current = Get();
        return current ? current->size() : 0;
    }

private:
    // Stores `desired` when the list is still `expected`; otherwise hands back the current list.
    bool CompareExchange(Snapshot& expected, Snapshot desired) {
        const std::lock_guard lock(mutex_);
        if (list_ != expected) {
            expected = list_;
            return false;
        }
        // The old list is released with `desired`, after the lock, or by the last raise holding it.
        list_.swap(desired);
        return true;
    }

    mutable std::mutex mutex_;
    Snapshot list_;
};

} // namespace Vorn::Networking
