#pragma once

#include "engine/core/Log.h"
#include "online/containers/InventoryContainerBase.h"

namespace Vorn::Networking {

// Exactly the items the backend reports.
template <class T>
class InventoryContainer : public InventoryContainerBase<T> {
public:
    InventoryContainer() { Reset(); }

    void Reset() {
        this->Value.clear();
        this->UpdateCount = 0;
    }

    // Refills the list from the backend's records and raises, also for an empty sequence.
    template <class Records>
    void UpdateValues(const Records& records) {
        Reset();
        for (const auto& entry : records) {
            const auto* record = this->AsRecord(entry);
            if (record == nullptr || record->id.empty()) {
                Engine::Debug::LogError("Invalid inventory item");
                continue;
            }
            auto item = this->Blank(record->id);
            item->SetValues(*record);
            this->Value.push_back(std::move(item));
        }
        this->MarkFilledAndRaise();
    }
};

} // namespace Vorn::Networking
