#pragma once
// A group of items with a state each (elements shown or hidden, toggles on or off): the items register
// themselves, the subclass decides what a change of one item does to the others.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <vector>

namespace Vorn::UI {

template <class TItem, class TState>
class UIItemGroup : public Engine::Behaviour {
public:
    /// The last active item may be switched off.
    bool allowSwitchOff = false;
    /// Activating an item leaves the others active.
    bool allowMultipleActiveElements = false;
    /// Time of the last accepted change, on the clock the group names.
    float LastSwitchTime = 0.0f;
    Engine::Event<TItem*, TState> onItemStateChanged;
    Engine::Event<> onGroupValueChanged;
    std::vector<Engine::Ref<TItem>> groupItems;

    void Register(TItem* item) {
        if (item != nullptr && !Contains(item)) {
            groupItems.emplace_back(item);
        }
    }
    void Unregister(const TItem* item) {
        std::erase_if(groupItems, [item](const auto& r) { return r.Get() == item; });
    }
    bool Contains(const TItem* item) const {
        return std::any_of(groupItems.begin(), groupItems.end(),
                           [item](const auto& r) { return r.Get() == item; });
    }

    virtual void SetState(TItem* item, TState state) = 0;

protected:
    UIItemGroup() = default;
    UIItemGroup& operator=(const UIItemGroup& other) {
        Behaviour::operator=(other);
        allowSwitchOff = other.allowSwitchOff;
        allowMultipleActiveElements = other.allowMultipleActiveElements;
        return *this;
    }
};

} // namespace Vorn::UI
