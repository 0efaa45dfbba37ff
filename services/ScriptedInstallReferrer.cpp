/*
 * Answers each referrer query on a new thread with the answer scripted at the time of the call.
 * One lock guards the answer, the query count, the thread list and the recorded thread ids.
 */
#include "services/InstallReferrer.h"

#include <utility>

namespace Services {

ScriptedInstallReferrer::ScriptedInstallReferrer(InstallReferrerData answer) : answer_(std::move(answer)) {}

ScriptedInstallReferrer::~ScriptedInstallReferrer() {
    std::vector<std::thread> threads;
    {
        // The list is taken out under the lock but joined without it: an answering thread needs
        // the same lock to record its id, so joining while holding it would deadlock.
        std::lock_guard guard(lock_);
        threads = std::move(threads_);
    }
    for (auto& thread : threads) {
        thread.join();
    }
}

void ScriptedInstallReferrer::Script(InstallReferrerData answer) {
    std::lock_guard guard(lock_);
    answer_ = std::move(answer);
}

void ScriptedInstallReferrer::ScriptError(std::string error) {
    InstallReferrerData failed;
    failed.error = std::move(error);
    Script(std::move(failed));
}

void ScriptedInstallReferrer::GetReferrer(Callback callback) {
    std::lock_guard guard(lock_);
    ++queries_;
    // The answer is copied into the thread here, so a later Script affects only later queries. The
    // callback runs after the inner lock is released and can therefore call back into this object.
    threads_.emplace_back([this, answer = answer_, callback = std::move(callback)] {
        {
            std::lock_guard inner(lock_);
            answeringThreads_.push_back(std::this_thread::get_id());
        }
        if (callback) {
            callback(answer);
        }
    });
}

int ScriptedInstallReferrer::Queries() const {
    std::lock_guard guard(lock_);
    return queries_;
}

std::vector<std::thread::id> ScriptedInstallReferrer::AnsweringThreads() const {
    std::lock_guard guard(lock_);
    return answeringThreads_;
}

} // namespace Services
