#include "netcode/SyncDictionary.h"

#include <algorithm>

namespace Netcode {

namespace {
// A single delta or full state above this many entries is refused as malformed.
constexpr std::uint32_t MaxEntries = 1u << 16;
} // namespace

void SyncDictionary::Record(Operation operation, const std::string& key, const std::string& value) {
    if (IsRecording()) {
        changes_.push_back(Change{operation, key, value});
    }
    callback_.Invoke(operation, key, value);
}

void SyncDictionary::Set(const std::string& key, const std::string& value) {
    const auto it = items_.find(key);
    if (it == items_.end()) {
        items_.emplace(key, value);
        Record(Operation::Add, key, value);
    } else if (it->second != value) {
        it->second = value;
        Record(Operation::Set, key, value);
    }
}

bool SyncDictionary::Remove(const std::string& key) {
    const auto it = items_.find(key);
    if (it == items_.end()) {
        return false;
    }
    const std::string old = std::move(it->second);
    items_.erase(it);
    Record(Operation::Remove, key, old);
    return true;
}

void SyncDictionary::Clear() {
    items_.clear();
    Record(Operation::Clear, {}, {});
}

std::optional<std::string> SyncDictionary::Get(const std::string& key) const {
    const auto it = items_.find(key);
    if (it == items_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void SyncDictionary::OnSerializeAll(NetworkWriter& writer) const {
    writer.WritePackedUInt32(static_cast<std::uint32_t>(items_.size()));
    for (const auto& [key, value] : items_) {
        writer.WriteString(key);
        writer.WriteString(value);
    }
}

void SyncDictionary::OnSerializeDeltaFrom(NetworkWriter& writer, std::size_t from) const {
    from = std::min(from, changes_.size());
    writer.WritePackedUInt32(static_cast<std::uint32_t>(changes_.size() - from));
    for (std::size_t i = from; i < changes_.size(); ++i) {
        const Change& change = changes_[i];
        writer.WriteByte(static_cast<std::uint8_t>(change.operation));
        if (change.operation != Operation::Clear) {
            writer.WriteString(change.key);
        }
        if (change.operation == Operation::Add || change.operation == Operation::Set) {
            writer.WriteString(change.value);
        }
    }
}

void SyncDictionary::OnDeserializeAll(NetworkReader& reader) {
    const std::uint32_t count = reader.ReadPackedUInt32();
    if (count > MaxEntries) {
        reader.Fail();
        return;
    }
    std::map<std::string, std::string> incoming;
    for (std::uint32_t i = 0; i < count && !reader.Failed(); ++i) {
        std::string key = reader.ReadStringOrEmpty();
        incoming[std::move(key)] = reader.ReadStringOrEmpty();
    }
    if (reader.Failed()) {
        return;
    }
    items_ = std::move(incoming);
}

void SyncDictionary::OnDeserializeDelta(NetworkReader& reader) {
    const std::uint32_t count = reader.ReadPackedUInt32();
    if (count > MaxEntries) {
        reader.Fail();
        return;
    }
    for (std::uint32_t i = 0; i < count && !reader.Failed(); ++i) {
        const auto operation = static_cast<Operation>(reader.ReadByte());
        switch (operation) {
        case Operation::Add:
        case Operation::Set: {
            std::string key = reader.ReadStringOrEmpty();
            std::string value = reader.ReadStringOrEmpty();
            if (reader.Failed()) {
                return;
            }
            items_[key] = value;
            callback_.Invoke(operation, key, value);
            break;
        }
        case Operation::Remove: {
            std::string key = reader.ReadStringOrEmpty();
            if (reader.Failed()) {
                return;
            }
            const auto it = items_.find(key);
            if (it != items_.end()) {
                std::string old = std::move(it->second);
                items_.erase(it);
                callback_.Invoke(operation, key, old);
            }
            break;
        }
        case Operation::Clear:
            items_.clear();
            callback_.Invoke(operation, {}, {});
            break;
        default:
            reader.Fail();
            return;
        }
    }
}

} // namespace Netcode
