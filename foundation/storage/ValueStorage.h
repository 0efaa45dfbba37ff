#pragma once
// One value that can be saved to and loaded from a backing store, directly or on a worker with a
// callback on the main thread. A storage's operations run one after another, never two at once; the
// owner must not touch Value while one runs, nor read it before a load's callback. Destroying a storage
// waits for its operations;
// their callbacks still run on the main thread, so they must not refer to the storage.

#include "engine/storage/WorkerQueue.h"

#include <functional>
#include <utility>

namespace Vorn::Game {

template <class T>
class ValueStorage {
public:
    using Callback = std::function<void()>;

    explicit ValueStorage(T initialValue) : Value(std::move(initialValue)) {}
    virtual ~ValueStorage() { WaitForOperations(); }
    ValueStorage(const ValueStorage&) = delete;
    ValueStorage& operator=(const ValueStorage&) = delete;

    /// True when the value was written.
    virtual bool Save() = 0;
    /// True when a value was read into Value; otherwise Value is unchanged.
    virtual bool Load() = 0;

    /// Save on a worker; the callback (if any) then runs on the main thread, whatever the result.
    virtual void SaveAsync(Callback callback = {}) {
        queue_.Post([this] { (void)Save(); }, std::move(callback));
    }
    virtual void LoadAsync(Callback callback = {}) {
        queue_.Post([this] { (void)Load(); }, std::move(callback));
    }

    T Value;

protected:
    /// Blocks until the operations in flight have run; a derived class calls it in its destructor.
    void WaitForOperations() const { queue_.WaitIdle(); }
    /// The queue the operations run on, for a derived class's own operations.
    Engine::WorkerQueue& queue() { return queue_; }

private:
    Engine::WorkerQueue queue_;
};

} // namespace Vorn::Game
