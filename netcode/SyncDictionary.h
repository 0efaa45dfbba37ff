#pragma once
// A synchronised text-to-text dictionary. On the server each add, set, remove and clear is recorded and
// sent in order in the next delta; clients apply the same operations. The change event runs on every side
// where an operation is applied, after it took effect; a full state (a spawn, a late joiner) raises none,
// and a client whose full state already held some recorded operations is not sent them again. Writing a
// key's current value records nothing.
//
// Wire: full state = packed count, then key and value texts in key order. Delta = packed count of
// operations, then each: operation byte (Add 0, Clear 1, Remove 2, Set 3), then the key (not for Clear)
// and the value (Add and Set).

#include "engine/core/Event.h"
#include "netcode/SyncObject.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Netcode {

class SyncDictionary final : public SyncObject {
public:
    enum class Operation : std::uint8_t { Add = 0, Clear = 1, Remove = 2, Set = 3 };

    SyncDictionary() = default;
    SyncDictionary(const SyncDictionary& other) : SyncObject(other), items_(other.items_) {}
    /// Copies the content only: changes and subscribers stay with their object.
    SyncDictionary& operator=(const SyncDictionary& other) {
        items_ = other.items_;
        return *this;
    }

    /// Adds or replaces; records Add for a new key and Set for a changed value.
    void Set(const std::string& key, const std::string& value);
    bool Remove(const std::string& key);
    void Clear();
    std::optional<std::string> Get(const std::string& key) const;
    bool ContainsKey(const std::string& key) const { return items_.contains(key); }
    std::size_t Count() const { return items_.size(); }
    const std::map<std::string, std::string>& Items() const { return items_; }

    /// (operation, key, value): value is the new one for Add and Set, the removed one for Remove.
    Engine::Event<Operation, std::string, std::string>& Callback() { return callback_; }

    bool IsDirty() const override { return !changes_.empty(); }
    void ClearChanges() override { changes_.clear(); }
    void OnSerializeAll(NetworkWriter& writer) const override;
    std::size_t ChangeCount() const override { return changes_.size(); }
    void OnSerializeDeltaFrom(NetworkWriter& writer, std::size_t from) const override;
    void OnDeserializeAll(NetworkReader& reader) override;
    void OnDeserializeDelta(NetworkReader& reader) override;

private:
    struct Change {
        Operation operation;
        std::string key;
        std::string value;
    };
    void Record(Operation operation, const std::string& key, const std::string& value);

    std::map<std::string, std::string> items_;
    std::vector<Change> changes_;
    Engine::Event<Operation, std::string, std::string> callback_;
};

} // namespace Netcode
