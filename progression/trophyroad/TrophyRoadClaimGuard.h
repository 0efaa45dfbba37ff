#pragma once
// One trophy-road claim in flight. The claim request names no item, so a second tap sent before the first
// answer would claim the next ready item instead of the one tapped. A claim whose answer never comes stops
// blocking when its processing overlay would have timed out, or at once when the request reports an error.

#include <optional>

namespace Vorn::Game::Menu {

class TrophyRoadClaimGuard {
public:
    explicit TrophyRoadClaimGuard(double timeoutSeconds) : timeoutSeconds_(timeoutSeconds) {}

    /// False while a claim is in flight; otherwise marks one as started at `now`.
    bool TryBegin(double now);
    /// The claim was answered or failed.
    void End() { startedAt_.reset(); }
    bool InFlight(double now) const;

private:
    double timeoutSeconds_;
    std::optional<double> startedAt_;
};

} // namespace Vorn::Game::Menu
