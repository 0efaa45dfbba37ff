#pragma once
// What the collection screens do with the answer to an unlock bought on them.

#include "engine/core/Ref.h"
#include "menu/collection/CollectionRequests.h"
#include "ui/UIElement.h"

namespace Vorn::Game::Menu::CollectionRequests {

/// Takes the balances the backend reports, presents the unlocked item as a reward and then shows `screen`
/// again, if it still exists: the answer may come after the screen is gone.
UnlockCallback ShowUnlockedOn(Engine::Ref<UI::UIElement> screen);

} // namespace Vorn::Game::Menu::CollectionRequests
