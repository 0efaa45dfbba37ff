#pragma once
// The handle of an asynchronous content operation (initialise, size, download, load, instantiate).
//
// A handle is a cheap shared view of one operation: copies see the same state. It is valid from the
// start until it is released (ContentBundles::Release, ReleaseAll). The operation advances in the frame
// (before Update) and its completion callbacks run there, on the main thread, once it is done —
// also when they are added after it finished. A failed operation has status Failed and an error text;
// nothing is logged for it by the loader (the caller decides).
#include "engine/core/Delegate.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

namespace Detail {

class ContentOperation {
public:
    virtual ~ContentOperation() = default;
    /// Advances the work; true once it has finished (status, result and error are then final).
    virtual bool Step() = 0;
    /// The work that a finished operation holds (a loaded asset) is given back.
    virtual void OnRelease() {}

    float progress = 0.0f;
    bool done = false;
    bool released = false;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    std::string error;
    std::vector<Action<>> callbacks;

    void Finish(AsyncOperationStatus result, std::string text = {}) {
        status = result;
        error = std::move(text);
        progress = result == AsyncOperationStatus::Succeeded ? 1.0f : progress;
        done = true;
    }
};

template <class T>
class TypedContentOperation : public ContentOperation {
public:
    T result{};
};

/// Queues a callback of the operation for the next pump (at once after it finishes).
void QueueContentCallback(const std::shared_ptr<ContentOperation>& operation, Action<> callback);
void ReleaseContentOperation(const std::shared_ptr<ContentOperation>& operation);

} // namespace Detail

template <class T>
class ContentHandle {
public:
    ContentHandle() = default;
    explicit ContentHandle(std::shared_ptr<Detail::TypedContentOperation<T>> operation)
        : operation_(std::move(operation)) {}

    bool IsValid() const { return operation_ != nullptr && !operation_->released; }
    bool IsDone() const { return IsValid() && operation_->done; }
    AsyncOperationStatus Status() const {
        return IsValid() ? operation_->status : AsyncOperationStatus::None;
    }
    /// 0..1; 1 once the operation has succeeded.
    float PercentComplete() const { return IsValid() ? operation_->progress : 0.0f; }
    /// The result (a default value until it succeeded, or after a release).
    const T& Result() const {
        static const T none{};
        return IsValid() && operation_->status == AsyncOperationStatus::Succeeded ? operation_->result : none;
    }
    /// Why the operation failed; empty otherwise.
    const std::string& Error() const {
        static const std::string none;
        return IsValid() ? operation_->error : none;
    }
    /// Calls `callback` with this handle on the main thread once the operation is done.
    void Completed(Action<const ContentHandle&> callback) const {
        if (!IsValid() || !callback) {
            return;
        }
        ContentHandle self = *this;
        Detail::QueueContentCallback(operation_, Action<>([self, callback] { callback(self); }));
    }
    /// Gives the operation's work back; the handle (and its copies) is invalid afterwards.
    void Release() {
        if (IsValid()) {
            Detail::ReleaseContentOperation(operation_);
        }
    }

    friend bool operator==(const ContentHandle& a, const ContentHandle& b) {
        return a.operation_ == b.operation_;
    }

private:
    std::shared_ptr<Detail::TypedContentOperation<T>> operation_;
};

} // namespace Engine
