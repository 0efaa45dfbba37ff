/*
 * Registers the store's component types in one call: popups, buttons, offers, shelves, cards and
 * their helpers. The work sits in the initialiser of a function-local static, so the first call
 * does it and later calls return at once. A new store component needs its header included here and
 * its own line in the list.
 */
#include "progression/store/StoreRegistration.h"

#include "engine/core/ComponentType.h"
#include "progression/store/ClaimFreeItemButton.h"
#include "progression/store/OfferManager.h"
#include "progression/store/RateUsOffer.h"
#include "progression/store/ShopManager.h"
#include "progression/store/SpecialPackOffer.h"
#include "progression/store/StoreShelfHandler.h"
#include "progression/store/StoreSpecialShelfHandler.h"
#include "progression/store/StorefrontDailyItemVisualizer.h"
#include "progression/store/StorefrontItemVisualizer.h"
#include "progression/store/StorefrontPackInfoButton.h"
#include "progression/store/StorefrontPackVisualizer.h"
#include "progression/store/ThumbnailManager.h"
#include "progression/store/ThumbnailVisualizer.h"
#include "progression/store/TicketLimitReachedUI.h"
#include "progression/store/TicketsChangeNotificationUI.h"
#include "progression/store/TicketsVisualizer.h"
#include "progression/store/TransformChildrenChangeListener.h"
#include "progression/store/UIClaimBonusTimer.h"
#include "progression/store/UIInfiniteScroll.h"
#include "progression/store/UIPurchasePopup.h"
#include "progression/store/UIPurchasePopupButton.h"
#include "progression/store/UIWatchAdButton.h"
#include "progression/store/WinStreakRestoreUI.h"

namespace Vorn::Game::Menu {

void RegisterStoreTypes() {
    // The language runs this initialiser once, even if two threads make the first call together;
    // the second waits until the list is finished.
    static const bool done = [] {
        Engine::ComponentType::Of<UIPurchasePopup>();
        Engine::ComponentType::Of<UIPurchasePopupButton>();
        Engine::ComponentType::Of<UIWatchAdButton>();
        Engine::ComponentType::Of<TicketLimitReachedUI>();
        Engine::ComponentType::Of<TicketsChangeNotificationUI>();
        Engine::ComponentType::Of<TicketsVisualizer>();
        Engine::ComponentType::Of<UIInfiniteScroll>();
        Engine::ComponentType::Of<OfferManager>();
        Engine::ComponentType::Of<RateUsOffer>();
        Engine::ComponentType::Of<WinStreakRestoreUI>();
        Engine::ComponentType::Of<UIClaimBonusTimer>();
        Engine::ComponentType::Of<TransformChildrenChangeListener>();
        Engine::ComponentType::Of<ShopManager>();
        Engine::ComponentType::Of<ClaimFreeItemButton>();
        Engine::ComponentType::Of<SpecialPackOffer>();
        Engine::ComponentType::Of<ThumbnailManager>();
        Engine::ComponentType::Of<ThumbnailVisualizer>();
        // Has no header of its own name above; its declaration comes in through one of the others.
        Engine::ComponentType::Of<StorePackThumbnailVisualizer>();
        // The concrete shelves are listed, not StoreShelfBase, which is a template with a
        // protected constructor and cannot be created by itself.
        Engine::ComponentType::Of<StoreShelfHandler>();
        Engine::ComponentType::Of<StoreSpecialShelfHandler>();
        Engine::ComponentType::Of<StorefrontItemVisualizer>();
        Engine::ComponentType::Of<StorefrontPackVisualizer>();
        Engine::ComponentType::Of<StorefrontDailyItemVisualizer>();
        Engine::ComponentType::Of<StorefrontItemEmptyVisualizer>();
        Engine::ComponentType::Of<StorefrontPackInfoButton>();
        // The value carries no result; it only gives the static something to hold.
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Menu
