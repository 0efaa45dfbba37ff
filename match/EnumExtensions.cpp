/*
 * Forwards each public overload to one template, so the flag sets share a single rule.
 */
#include "match/EnumExtensions.h"

#include <cstdint>
#include <type_traits>

namespace Vorn::Gameplay::EnumExtensions {
namespace {

template <class E>
bool Shares(E target, E flag) {
    using U = std::underlying_type_t<E>;
    // One common bit is enough, not all of them: 6 against 3 share bit 2 and give true. A flag of
    // 0 gives false for every target.
    return (static_cast<U>(target) & static_cast<U>(flag)) != 0;
}

} // namespace

bool IsFlagSet(MatchStatus target, MatchStatus flag) {
    return Shares(target, flag);
}
bool IsFlagSet(GameFinishCause target, GameFinishCause flag) {
    return Shares(target, flag);
}
bool IsFlagSet(TargetScoreOptions target, TargetScoreOptions flag) {
    return Shares(target, flag);
}
bool IsFlagSet(GameplayNotification target, GameplayNotification flag) {
    return Shares(target, flag);
}
bool IsFlagSet(GameplayTextNotification target, GameplayTextNotification flag) {
    return Shares(target, flag);
}
bool IsFlagSet(DisableScene target, DisableScene flag) {
    return Shares(target, flag);
}

} // namespace Vorn::Gameplay::EnumExtensions
