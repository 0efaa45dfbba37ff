#pragma once
// One battle-pass claim in flight per track. The claim request names only the track, so a second tap sent
// before the first answer would claim the next tier instead of the one tapped. A claim whose answer never
// comes (a failed request calls no handler) stops blocking when its processing overlay would have ended.

#include <array>
#include <optional>

namespace Vorn::Game::Menu {

class BattlePassClaimGuard {
public:
    explicit BattlePassClaimGuard(double timeoutSeconds) : timeoutSeconds_(timeoutSeconds) {}

    /// False while a claim of this track is in flight; otherwise marks one as started at `now`.
    bool TryBegin(bool premium, double now);
    /// The claim's answer arrived.
    void End(bool premium);
    bool InFlight(bool premium, double now) const;

private:
    double timeoutSeconds_;
    std::array<std::optional<double>, 2> startedAt_{};
};

} // namespace Vorn::Game::Menu
