#pragma once

// An unbounded pool of idle objects that any thread may take from and give back to.

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Lumio::Messaging {

template <class T>
class ObjectBag {
public:
    // An idle object, or null when there is none.
    std::unique_ptr<T> TryTake() {
        std::lock_guard lock(mutex_);
        if (idle_.empty()) {
            return nullptr;
        }
        std::unique_ptr<T> item = std::move(idle_.back());
        idle_.pop_back();
        return item;
    }

    void Add(std::unique_ptr<T> item) {
        std::lock_guard lock(mutex_);
        idle_.push_back(std::move(item));
    }

    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return idle_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<T>> idle_;
};

} // namespace Lumio::Messaging
