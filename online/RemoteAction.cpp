/*
 * Decides whether a remote action may run now and keeps count of its runs. Execute ties the steps
 * together: readiness, then the stored count, then Invoke.
 */
#include "online/RemoteAction.h"

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "online/LumioTime.h"

#include <algorithm>
#include <cctype>

namespace Vorn::Networking {

bool RemoteAction::HasHashId() const {
    return std::any_of(hashId.begin(), hashId.end(),
                       [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
}

bool RemoteAction::ReadyForExecution() {
    return utc < LumioTime::ServerUtc();
}

std::int32_t RemoteAction::ExecutionCount() const {
    return HasHashId() ? Engine::PlayerPrefs::GetInt(CountKeyPrefix + hashId, 0) : 0;
}

void RemoteAction::SetExecutionCount(std::int32_t count) {
    if (!HasHashId()) {
        Engine::Debug::LogError("Unable to set execution coun, no hashId provided");
        return;
    }
    Engine::PlayerPrefs::SetInt(CountKeyPrefix + hashId, count);
}

bool RemoteAction::Execute() {
    if (!ReadyForExecution()) {
        return false;
    }
    // Counting needs both a positive limit and a hash id; without either, the action runs whenever
    // it is ready. With a limit of 2, stored counts of 0 and 1 let it run and 2 stops it.
    if (executionCountLimit > 0 && HasHashId()) {
        const std::int32_t count = ExecutionCount();
        if (count >= executionCountLimit) {
            return false;
        }
        // Counted before the effect: an effect that ends the run (quit) has still used its execution.
        SetExecutionCount(count + 1);
    }
    Invoke();
    return true;
}

} // namespace Vorn::Networking
