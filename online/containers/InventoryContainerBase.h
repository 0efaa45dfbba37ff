#pragma once
// What both inventory containers share: a list of items that is cleared and refilled, never replaced,
// lookup by id and the expiry sweep.

#include "models/InventoryItem.h"
#include "online/containers/DataContainer.h"
#include "online/containers/ServerClock.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Networking {

template <class T>
class InventoryContainerBase : public DataContainer<std::vector<std::shared_ptr<T>>> {
public:
    using Item = std::shared_ptr<T>;
    using const_iterator = typename std::vector<Item>::const_iterator;

    // True only once data has been applied since the last reset.
    bool HasNonDefaultValue() const override { return this->mHasNonDefaultValue && this->UpdateCount != 0; }

    // Changing the list while enumerating is the caller's error.
    const_iterator begin() const { return this->Value.begin(); }
    const_iterator end() const { return this->Value.end(); }

    // The first item of exactly this id, or null.
    virtual Item Find(std::string_view itemId) const {
        for (const Item& item : this->Value) {
            if (item->id == itemId) {
                return item;
            }
        }
        return nullptr;
    }

    // Adds a blank item of that id when absent, without raising.
    virtual Item FindOrAdd(std::string_view itemId) {
        if (Item found = Find(itemId)) {
            return found;
        }
        Item added = Blank(std::string(itemId));
        this->Value.push_back(added);
        return added;
    }

    virtual bool TryFind(std::string_view itemId, Item& item) const {
        item = Find(itemId);
        return item != nullptr;
    }

    // Items whose time ran out become blank items of the same id, in place; one raise when any did.
    void RemoveExpired() {
        const std::int64_t now = ServerClock::ServerUtc();
        bool replaced = false;
        for (auto i = this->Value.size(); i-- > 0;) {
            const Item& item = this->Value[i];
            if (item->expire > 0 && item->expire < now) {
                this->Value[i] = Blank(item->id);
                replaced = true;
            }
        }
        if (replaced) {
            this->RaiseOnUpdated();
        }
    }

protected:
    static Item Blank(std::string id) {
        auto item = std::make_shared<T>();
        item->id = std::move(id);
        return item;
    }

    // The backend's record, or null for a missing one (lists of pointers may hold those).
    template <class Record>
    static const Lumio::Shared::Models::InventoryItem* AsRecord(const Record& record) {
        if constexpr (std::is_pointer_v<Record> || requires { record.get(); }) {
            return record ? &*record : nullptr;
        } else {
            return &record;
        }
    }

    void MarkFilledAndRaise() {
        this->mHasNonDefaultValue = true;
        this->RaiseOnUpdated();
    }
};

} // namespace Vorn::Networking
