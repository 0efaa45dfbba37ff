#pragma once
// The display order of a cosmetics screen's cards: cards that expire first (soonest first), then the owned
// cards in the reverse of the screen order, then the rest in the screen order.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Vorn::Game::Menu {

/// `expire(card)` gives the card's expiry (0 for none), `owned(card)` whether it counts as owned, and
/// `screenLess(a, b)` the screen order. `unsorted` is the screen's work list.
template <class Card, class Expire, class Owned, class ScreenLess>
void OrderCards(std::vector<Card*>& list, std::vector<Card*>& unsorted, Expire expire, Owned owned,
                ScreenLess screenLess) {
    unsorted = list;
    list.clear();
    for (auto i = unsorted.size(); i-- > 0;) {
        if (expire(*unsorted[i]) > 0) {
            list.push_back(unsorted[i]);
            unsorted.erase(unsorted.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    std::stable_sort(list.begin(), list.end(), [&](Card* a, Card* b) { return expire(*a) < expire(*b); });
    std::stable_sort(unsorted.begin(), unsorted.end(), [&](Card* a, Card* b) { return screenLess(*a, *b); });
    for (auto i = unsorted.size(); i-- > 0;) {
        if (owned(*unsorted[i])) {
            list.push_back(unsorted[i]);
            unsorted.erase(unsorted.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    list.insert(list.end(), unsorted.begin(), unsorted.end());
}

} // namespace Vorn::Game::Menu
