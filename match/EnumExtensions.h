#pragma once
// The flag test of the match's flag sets: true when the two share at least one set bit. Byte sets
// compare their 8 bits, int sets all 32.

#include "match/MatchTypes.h"

namespace Vorn::Gameplay::EnumExtensions {

bool IsFlagSet(MatchStatus target, MatchStatus flag);
bool IsFlagSet(GameFinishCause target, GameFinishCause flag);
bool IsFlagSet(TargetScoreOptions target, TargetScoreOptions flag);
bool IsFlagSet(GameplayNotification target, GameplayNotification flag);
bool IsFlagSet(GameplayTextNotification target, GameplayTextNotification flag);
bool IsFlagSet(DisableScene target, DisableScene flag);

} // namespace Vorn::Gameplay::EnumExtensions
