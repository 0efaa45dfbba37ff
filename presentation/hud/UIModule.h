#pragma once
// The HUD's module contract: the owner hands itself to each module once, at its own set-up (SetUp stores
// it and calls OnInitialize, where the module binds its handlers and sets up its own modules), and once
// more at its tear-down (OnDispose, where the module lets go of all of it). A module that overrides
// either operation calls the base first. Modules nest: the HUD root owns modules managed by it, the
// in-match HUD owns modules managed by itself. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Vorn::Gameplay::Hud {

template <class TManager>
class UIControllerBase : public Engine::Behaviour {
public:
    /// The owner; null before SetUp and once the owner is gone.
    TManager* Manager() const { return manager_.Get(); }

    /// Stores the owner and calls OnInitialize. Each owner calls it once per module.
    void SetUp(TManager& manager) {
        manager_ = &manager;
        OnInitialize();
    }

protected:
    UIControllerBase() = default;
    /// Binds the module; runs inside SetUp.
    virtual void OnInitialize() {}

private:
    Engine::Ref<TManager> manager_;
};

template <class TManager>
class UIModule : public UIControllerBase<TManager> {
public:
    /// Unbinds what OnInitialize bound; the owner passes itself again. Without effect on a module that
    /// was never set up.
    virtual void OnDispose(TManager& /*manager*/) {}

protected:
    UIModule() = default;
};

} // namespace Vorn::Gameplay::Hud
