#pragma once

// A record as an array indexed by key, driven by the record's own member declaration (RecordFields.h):
// length highest key + 1, nil in every position without a member; a reader takes the positions it
// knows, skips the others and leaves members beyond the array at their constructed values. Members may
// be declared in any order (their JSON order), so one visit first files each member under its key.

#include "lumio/schema/FormatterChain.h"
#include "lumio/schema/ValueRecord.h"
#include "models/utility/RecordFields.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Lumio::Messaging {

namespace LayoutDetail {

template <class Member>
struct Slot {
    Member* member = nullptr;
    void (*write)(MessagePackWriter&, const void*) = nullptr;
    bool (*read)(MessagePackReader&, void*) = nullptr;
};

using WriteSlot = Slot<const void>;
using ReadSlot = Slot<void>;

// Enough for every model record; longer records spill to the heap.
inline constexpr std::size_t kInlineSlots = 32;

template <class SlotType>
class SlotTable {
public:
    void Put(int key, SlotType slot) {
        const auto index = static_cast<std::size_t>(key);
        if (index >= kInlineSlots && spill_.size() <= index - kInlineSlots) {
            spill_.resize(index - kInlineSlots + 1);
        }
        At(index) = slot;
        count_ = std::max(count_, index + 1);
    }
    const SlotType* Find(std::size_t index) const {
        if (index >= count_) {
            return nullptr;
        }
        const SlotType& slot = index < kInlineSlots ? inline_[index] : spill_[index - kInlineSlots];
        return slot.member != nullptr ? &slot : nullptr;
    }
    std::size_t Count() const { return count_; }

private:
    SlotType& At(std::size_t index) {
        return index < kInlineSlots ? inline_[index] : spill_[index - kInlineSlots];
    }

    std::array<SlotType, kInlineSlots> inline_{};
    std::vector<SlotType> spill_;
    std::size_t count_ = 0;
};

} // namespace LayoutDetail

// -1 for a record without any key.
template <class T>
int HighestKey(const T& record) {
    int highest = -1;
    record.VisitFields([&](std::string_view, const auto&, const Utility::FieldOptions& options) {
        highest = std::max(highest, options.key);
    });
    return highest;
}

// The shape of a record type's key declaration, found once from a fresh instance: its highest key and
// whether members are declared in rising key order, which lets both directions stream in one visit.
struct KeyShape {
    int highest = -1;
    bool ascending = true;
};

template <class T>
const KeyShape& ShapeOf() {
    static const KeyShape shape = [] {
        KeyShape found;
        const T sample{};
        sample.VisitFields([&](std::string_view, const auto&, const Utility::FieldOptions& options) {
            if (options.key < 0) {
                return;
            }
            found.ascending = found.ascending && options.key > found.highest;
            found.highest = std::max(found.highest, options.key);
        });
        return found;
    }();
    return shape;
}

template <class T>
void WriteRecord(MessagePackWriter& writer, const T& record) {
    const KeyShape& shape = ShapeOf<T>();
    if (shape.ascending) {
        writer.WriteArrayHeader(static_cast<std::uint32_t>(shape.highest + 1));
        int next = 0;
        record.VisitFields([&](std::string_view, const auto& member, const Utility::FieldOptions& options) {
            if (options.key < 0) {
                return;
            }
            for (; next < options.key; ++next) {
                writer.WriteNil();
            }
            WriteValue(writer, member);
            ++next;
        });
        return;
    }
    LayoutDetail::SlotTable<LayoutDetail::WriteSlot> slots;
    record.VisitFields([&](std::string_view, const auto& member, const Utility::FieldOptions& options) {
        using Member = std::remove_cvref_t<decltype(member)>;
        if (options.key >= 0) {
            slots.Put(options.key, {&member, [](MessagePackWriter& out, const void* value) {
                                        WriteValue(out, *static_cast<const Member*>(value));
                                    }});
        }
    });
    writer.WriteArrayHeader(static_cast<std::uint32_t>(slots.Count()));
    for (std::size_t key = 0; key < slots.Count(); ++key) {
        if (const auto* slot = slots.Find(key)) {
            slot->write(writer, slot->member);
        } else {
            writer.WriteNil();
        }
    }
}

template <class T>
bool ReadRecord(MessagePackReader& reader, T& target) {
    if (reader.TryReadNil()) {
        if constexpr (IsValueRecord<T>::value) {
            return reader.Fail(kNullStructText);
        } else {
            // Members are held by value, so an absent record reads as a fresh one.
            target = T{};
            return true;
        }
    }
    if (!reader.Enter()) {
        return false;
    }
    std::uint32_t count = 0;
    if (!reader.ReadArrayHeader(count)) {
        return false;
    }
    target = T{};
    if (ShapeOf<T>().ascending) {
        std::uint32_t position = 0;
        target.VisitFields([&](std::string_view, auto& member, const Utility::FieldOptions& options) {
            if (options.key < 0 || reader.Failed()) {
                return;
            }
            const auto key = static_cast<std::uint32_t>(options.key);
            for (; position < key && position < count; ++position) {
                if (!reader.Skip()) {
                    return;
                }
            }
            if (position < count) {
                ReadValue(reader, member);
                ++position;
            }
        });
        for (; position < count && !reader.Failed(); ++position) {
            reader.Skip();
        }
        reader.Leave();
        return !reader.Failed();
    }
    LayoutDetail::SlotTable<LayoutDetail::ReadSlot> slots;
    target.VisitFields([&](std::string_view, auto& member, const Utility::FieldOptions& options) {
        using Member = std::remove_cvref_t<decltype(member)>;
        if (options.key >= 0) {
            slots.Put(options.key, {&member, nullptr, [](MessagePackReader& in, void* value) {
                                        return ReadValue(in, *static_cast<Member*>(value));
                                    }});
        }
    });
    for (std::uint32_t position = 0; position < count; ++position) {
        const auto* slot = slots.Find(position);
        if (!(slot != nullptr ? slot->read(reader, slot->member) : reader.Skip())) {
            return false;
        }
    }
    reader.Leave();
    return true;
}

} // namespace Lumio::Messaging
