/*
 * Provides one fixed list of pointers to the shared keys, for code that has to go through them
 * all. It is built on the first call and the same array is returned afterwards.
 */
#include "ui/localization/LoKeys.h"

namespace Vorn::UI {

const std::array<const LocalizedKey*, 47>& LoKeys::All() {
    // The size is written out here and in the header. With too few entries the rest would be null
    // pointers; with too many it does not compile. The pointers refer to static members, so they
    // need no owner.
    static const std::array<const LocalizedKey*, 47> all{
        &EmptyKey,
        &Yes,
        &No,
        &Free,
        &Ok,
        &Try,
        &Select,
        &Change,
        &Save,
        &Cancel,
        &Retry,
        &TryAgain,
        &LogIn,
        &LogOut,
        &Quit,
        &Close,
        &Next,
        &Skip,
        &Delete,
        &Confirm,
        &Accept,
        &Update,
        &Reject,
        &Buy,
        &Join,
        &Purchased,
        &Claimed,
        &TimeOut,
        &GoToShop,
        &SkipWaitTime,
        &OutOfCurrecny,
        &OutOfGems,
        &OutOfCoins,
        &OutOfCards,
        &NoAdToShow,
        &LimitReached,
        &AdLimitReached,
        &AdAlreadyWatched,
        &AccountAlreadyLinked,
        &DisconnectedFromServer,
        &UseExisting,
        &AreYouSure,
        &ChangeName,
        &ConnectionError,
        &NetworkError,
        &Error,
        &DisabledWhileMatchmaking,
    };
    return all;
}

} // namespace Vorn::UI
