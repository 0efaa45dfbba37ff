#pragma once

#include "engine/core/Log.h"
#include "online/containers/InventoryContainerBase.h"

#include <string>
#include <utility>
#include <vector>

namespace Vorn::Networking {

// One entry per id of a fixed list, owned or not, so that screens can show locked entries too.
template <class T>
class InventoryPredefinedContainer : public InventoryContainerBase<T> {
public:
    std::vector<std::string> TargetIds;

    explicit InventoryPredefinedContainer(std::vector<std::string> targetIds)
        : TargetIds(std::move(targetIds)) {
        Reset();
    }

    void Reset() {
        this->Value.clear();
        for (const std::string& id : TargetIds) {
            this->Value.push_back(this->Blank(id));
        }
        this->UpdateCount = 0;
    }

    // An empty sequence changes nothing; otherwise the backend's values fill the entries of their ids.
    template <class Records>
    void UpdateValues(const Records& records) {
        if (std::begin(records) == std::end(records)) {
            return;
        }
        Reset();
        for (const auto& entry : records) {
            const auto* record = this->AsRecord(entry);
            if (record == nullptr) {
                Engine::Debug::LogError("Invalid inventory item");
                continue;
            }
            if (auto item = this->Find(record->id)) {
                item->SetValues(*record);
            } else {
                Engine::Debug::Log("Item is not defined in Backend Constants : " + record->id);
            }
        }
        this->MarkFilledAndRaise();
    }
};

} // namespace Vorn::Networking
