#pragma once
// The confirmation a priced button opens before a paid purchase. The store installs its purchase popup at
// start-up; with none installed the priced button asks on the Main popup. Main thread.

#include "engine/core/Delegate.h"
#include "models/StoreCurrency.h"
#include "ui/PopupTypes.h"
#include "ui/localization/LocalizedKey.h"

namespace Vorn::Game::Menu {

class IPurchaseConfirmation {
public:
    virtual ~IPurchaseConfirmation() = default;
    /// Opens the question with one priced button; `onAccepted` runs only when the player accepts and can
    /// pay. False when it could not open (the caller then asks itself).
    virtual bool Confirm(const UI::LocalizedKey& question, const UI::LocalizedKey& buttonLabel,
                         Lumio::Shared::Models::StoreCurrency currency, float price,
                         Engine::Action<> onAccepted, UI::ButtonStyle style) = 0;

    static IPurchaseConfirmation* Installed() { return installed_; }
    /// Not owned; null removes it.
    static void Install(IPurchaseConfirmation* confirmation) { installed_ = confirmation; }

private:
    static inline IPurchaseConfirmation* installed_ = nullptr;
};

} // namespace Vorn::Game::Menu
