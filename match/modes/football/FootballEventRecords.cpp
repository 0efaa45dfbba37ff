/*
 * Maps a record's variant payload to its event kind and acting player, and computes its age from
 * the game clock.
 */
#include "match/modes/football/FootballEventRecords.h"

#include "engine/core/Time.h"

namespace Vorn::Gameplay {
namespace {

// Merges several lambdas into one visitor by inheriting all their call operators.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

} // namespace

FootballEventType IFootballEventRecord::Type() const {
    // There is no catch-all lambda, so a payload type added to the variant without a case here
    // fails to compile.
    return std::visit(Overload{[](const FootballShootEvent&) { return FootballEventType::Shoot; },
                               [](const FootballStrikeEvent&) { return FootballEventType::Strike; },
                               [](const FootballPassEvent&) { return FootballEventType::Pass; },
                               [](const FootballGoalEvent&) { return FootballEventType::Goal; },
                               [](const FootballGoalInterceptionEvent&) {
                                   return FootballEventType::GoalInterception;
                               }},
                      payload);
}

std::uint8_t IFootballEventRecord::ActorControllerId() const {
    // Overload resolution prefers the exact pass lambda to the generic one, which needs a
    // controllerId field; a goal therefore yields the scorer, not the assist.
    return std::visit(Overload{[](const FootballPassEvent& e) { return e.fromControllerId; },
                               [](const auto& e) { return e.controllerId; }},
                      payload);
}

float FootballEventExtensions::TimeElapsed(const IFootballEventRecord& target) {
    return Engine::Time::time() - target.Timestamp;
}

} // namespace Vorn::Gameplay
