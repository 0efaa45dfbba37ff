#pragma once
// What the bonus stage needs of the store's watch-advert button: a callback run once the required adverts
// have been watched. The store's button implements it. Main thread.

#include "engine/core/Delegate.h"

namespace Vorn::Game::Menu {

class IRewardedAdvertButton {
public:
    virtual ~IRewardedAdvertButton() = default;
    virtual void SetRewardedCallback(Engine::Action<> action) = 0;
};

} // namespace Vorn::Game::Menu
