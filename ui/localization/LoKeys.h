/*
 * Defines the shared localisation keys as constants, so that screens name a key by identifier
 * instead of repeating its text. The identifier is for the code, while the string is what the key
 * is built from, and the two often differ. All, defined in the source file, lists the addresses of
 * these same objects.
 */
#pragma once
// The keys shared by the screens, in declaration order.

#include "ui/localization/LocalizedKey.h"

#include <array>

namespace Vorn::UI {

// A new key needs three changes: the constant here, its address at the same place in the list of
// All, and the array size in both the declaration and the definition.
struct LoKeys {
    // Being inline, each key is one object for the whole program, so its address is the same in
    // every source file that includes this header and matches the pointer in All.
    static inline const LocalizedKey EmptyKey{""};
    static inline const LocalizedKey Yes{"Yes"};
    static inline const LocalizedKey No{"No"};
    static inline const LocalizedKey Free{"Free"};
    static inline const LocalizedKey Ok{"Ok"};
    static inline const LocalizedKey Try{"Try"};
    static inline const LocalizedKey Select{"Select"};
    static inline const LocalizedKey Change{"Change"};
    static inline const LocalizedKey Save{"Save"};
    static inline const LocalizedKey Cancel{"Cancel"};
    static inline const LocalizedKey Retry{"Retry"};
    // The string has a space and a small "a", unlike the identifier. LanguagePack::Find compares
    // exactly, so "TryAgain" would not find an entry stored as "Try again".
    static inline const LocalizedKey TryAgain{"Try again"};
    static inline const LocalizedKey LogIn{"Log in"};
    static inline const LocalizedKey LogOut{"Log out"};
    static inline const LocalizedKey Quit{"Quit"};
    static inline const LocalizedKey Close{"Close"};
    static inline const LocalizedKey Next{"Next"};
    static inline const LocalizedKey Skip{"Skip"};
    static inline const LocalizedKey Delete{"Delete"};
    static inline const LocalizedKey Confirm{"Confirm"};
    static inline const LocalizedKey Accept{"Accept"};
    static inline const LocalizedKey Update{"Update"};
    static inline const LocalizedKey Reject{"Reject"};
    static inline const LocalizedKey Buy{"Buy"};
    static inline const LocalizedKey Join{"Join"};
    static inline const LocalizedKey Purchased{"Purchased"};
    static inline const LocalizedKey Claimed{"Claimed"};
    static inline const LocalizedKey TimeOut{"Time Out"};
    static inline const LocalizedKey GoToShop{"Go to shop"};
    static inline const LocalizedKey SkipWaitTime{"Skip wait time"};
    // The identifier and the string are spelled differently here. Changing the string changes the
    // key, while renaming the identifier affects only the code that uses it. The "#" is part of
    // the string.
    static inline const LocalizedKey OutOfCurrecny{"#OutOfCurrency"};
    static inline const LocalizedKey OutOfGems{"#OutOfGems"};
    static inline const LocalizedKey OutOfCoins{"#OutOfCoins"};
    static inline const LocalizedKey OutOfCards{"#OutOfCards"};
    static inline const LocalizedKey NoAdToShow{"#NoAdToShow"};
    static inline const LocalizedKey LimitReached{"#LimitReached"};
    static inline const LocalizedKey AdLimitReached{"#AdLimitReached"};
    static inline const LocalizedKey AdAlreadyWatched{"#AdAlreadyWatched"};
    static inline const LocalizedKey AccountAlreadyLinked{"#AccountAlreadyLinked"};
    // The string starts with a small "d", unlike its neighbours, and the case matters in an exact
    // comparison.
    static inline const LocalizedKey DisconnectedFromServer{"#disconnectedFromServer"};
    static inline const LocalizedKey UseExisting{"Use existing"};
    static inline const LocalizedKey AreYouSure{"Are you sure?"};
    static inline const LocalizedKey ChangeName{"Change Name"};
    static inline const LocalizedKey ConnectionError{"Connection Error"};
    static inline const LocalizedKey NetworkError{"Network Error"};
    static inline const LocalizedKey Error{"Error"};
    static inline const LocalizedKey DisabledWhileMatchmaking{"Disabled while matchmaking"};

    /// Every key above, in declaration order.
    static const std::array<const LocalizedKey*, 47>& All();
};

} // namespace Vorn::UI
