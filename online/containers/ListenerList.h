#pragma once
// A listener list that any thread may change while the main thread raises it.
//
// The list is immutable and replaced as a whole by compare-and-swap, so a raise walks the list that was
// current when it began and never takes a lock. Removing takes out the last entry equal to the given one.

#include "engine/core/Delegate.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Vorn::Networking {

template <class... Args>
class ListenerList {
public:
    using Handler = Engine::Action<Args...>;
    using Snapshot = std::shared_ptr<const std::vector<Handler>>;

    void Add(const Handler& handler) {
        Snapshot current = list_.load();
        Snapshot next;
        do {
            auto grown = current ? std::make_shared<std::vector<Handler>>(*current)
                                 : std::make_shared<std::vector<Handler>>();
            grown->push_back(handler);
            next = std::move(grown);
        } while (!list_.compare_exchange_weak(current, next));
    }

    void Remove(const Handler& handler) {
        Snapshot current = list_.load();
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
        } while (!list_.compare_exchange_weak(current, next));
    }

    void Clear() { list_.store(nullptr); }

    Snapshot Get() const { return list_.load(); }

    std::size_t Count() const {
        const Snapshot current = list_.load();
        return current ? current->size() : 0;
    }

private:
    std::atomic<Snapshot> list_;
};

} // namespace Vorn::Networking
