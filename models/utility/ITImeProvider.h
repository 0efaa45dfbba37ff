#pragma once

namespace Lumio::Utility {

// A monotonic clock in seconds whose zero point is the provider's own. GetTime may be called from any
// thread when Time's readers do so.
class ITImeProvider {
public:
    virtual ~ITImeProvider() = default;
    virtual double GetTime() = 0;
};

} // namespace Lumio::Utility
