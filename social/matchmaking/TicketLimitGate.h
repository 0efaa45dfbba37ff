#pragma once
// The match-ticket check the Play button queues through (the store's TicketLimitReachedUI implements it):
// runs the continuation at once when the player may queue, or after the missing ticket was obtained.
// Nothing installed: no gate, the continuation runs at once. Main thread.

#include "engine/core/Delegate.h"

namespace Vorn::Game::Social {

class ITicketLimitGate {
public:
    virtual ~ITicketLimitGate() = default;
    virtual void ShowIfRequired(Engine::Action<> continueWith) = 0;

    /// Not owned; null removes the gate.
    static void Install(ITicketLimitGate* gate) { installed_ = gate; }
    /// Through the installed gate, else at once.
    static void Run(Engine::Action<> continueWith) {
        if (installed_ != nullptr) {
            installed_->ShowIfRequired(std::move(continueWith));
        } else if (continueWith) {
            continueWith();
        }
    }

private:
    static inline ITicketLimitGate* installed_ = nullptr;
};

} // namespace Vorn::Game::Social
