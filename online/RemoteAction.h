#pragma once
// What the backend can ask the game to do, one JSON object per action in the player's remote settings.
// An action runs once its time has come and its own readiness test passes, at most `executionCountLimit`
// times per device: the count is kept on the phone under "ra:" + `hashId`, so no action can overwrite
// another setting. Main thread.

#include "models/utility/RecordFields.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vorn::Networking {

class RemoteAction : public std::enable_shared_from_this<RemoteAction> {
public:
    // Where the execution counts live on the phone.
    static constexpr const char* CountKeyPrefix = "ra:";

    virtual ~RemoteAction() = default;

    // Empty or blank: no counting.
    std::string hashId;
    // 0 or less: unlimited.
    std::int32_t executionCountLimit = 0;
    // Backend time, Unix milliseconds, after which the action may run.
    std::int64_t utc = 0;

    virtual void Invoke() = 0;
    // By default: due by the backend clock (strictly after `utc`).
    virtual bool ReadyForExecution();

    std::int32_t ExecutionCount() const;
    void SetExecutionCount(std::int32_t count);

    // False when not ready or out of executions; otherwise counts (before the effect), invokes, true.
    bool Execute();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("hashId", self.hashId);
        visit("executionCountLimit", self.executionCountLimit);
        visit("utc", self.utc);
    }
    LUMIO_VISIT_FIELDS

protected:
    RemoteAction() = default;
    RemoteAction(const RemoteAction&) = default;
    RemoteAction& operator=(const RemoteAction&) = default;

private:
    bool HasHashId() const;
};

using RemoteActionPtr = std::shared_ptr<RemoteAction>;

} // namespace Vorn::Networking
