#pragma once

namespace SharedUtility {

/// An object the task scheduler calls back instead of a callable.
class ITaskListener {
public:
    virtual ~ITaskListener() = default;
    virtual void TaskInvoke() = 0;
};

} // namespace SharedUtility
