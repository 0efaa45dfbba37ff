#pragma once

// A record as an array indexed by key, driven by the record's own member declaration (RecordFields.h):
// length highest key + 1, nil in every position without a member; a reader takes the positions it
// knows, skips the others and leaves members beyond the array at their constructed values. Members may
// be declared in any order (their JSON order).

#include "lumio/schema/FormatterChain.h"
#include "lumio/schema/ValueRecord.h"
#include "models/utility/RecordFields.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Lumio::Messaging {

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

// Members declared out of key order are found by key, one visit per position: records are short, so a
// few comparisons per member cost less than a table of member pointers built for every value.
template <class T>
void WriteRecord(MessagePackWriter& writer, const T& record) {
    const KeyShape& shape = ShapeOf<T>();
    writer.WriteArrayHeader(static_cast<std::uint32_t>(shape.highest + 1));
    if (shape.ascending) {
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
    for (int key = 0; key <= shape.highest; ++key) {
        bool found = false;
        record.VisitFields([&](std::string_view, const auto& member, const Utility::FieldOptions& options) {
            if (options.key == key) {
                WriteValue(writer, member);
                found = true;
            }
        });
        if (!found) {
            writer.WriteNil();
        }
    }
}

namespace RecordDetail {

// Members declared in rising key order, read from an array of `count` elements in one visit: positions
// between members are skipped and members beyond the array keep their constructed values. A failure
// sticks in the reader, so the members after it fail at once and the record tests the reader once at its
// end. The state is held by value, so a member's read reaches it through one reference.
struct AscendingMembers {
    MessagePackReader& reader;
    std::uint32_t count = 0;
    std::uint32_t position = 0;

    template <class Member>
    void operator()(std::string_view, Member& member, const Utility::FieldOptions& options) {
        if (options.key < 0) {
            return;
        }
        const auto key = static_cast<std::uint32_t>(options.key);
        for (; position < key && position < count; ++position) {
            reader.Skip();
        }
        if (position < count) {
            ReadFreshValue(reader, member);
            ++position;
        }
    }
};

} // namespace RecordDetail

// Reads into a record just constructed: every member starts at its constructed value.
template <class T>
bool ReadFreshRecord(MessagePackReader& reader, T& target) {
    if (reader.TryReadNil()) {
        if constexpr (IsValueRecord<T>::value) {
            return reader.Fail(kNullStructText);
        } else {
            // Members are held by value, so an absent record reads as a fresh one.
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
    const KeyShape& shape = ShapeOf<T>();
    if (shape.ascending) {
        RecordDetail::AscendingMembers members{reader, count};
        target.VisitFields(members);
        for (std::uint32_t position = members.position; position < count && !reader.Failed(); ++position) {
            reader.Skip();
        }
        reader.Leave();
        return !reader.Failed();
    }
    for (std::uint32_t position = 0; position < count; ++position) {
        bool found = false;
        if (position <= static_cast<std::uint32_t>(shape.highest)) {
            target.VisitFields([&](std::string_view, auto& member, const Utility::FieldOptions& options) {
                if (options.key == static_cast<int>(position)) {
                    ReadFreshValue(reader, member);
                    found = true;
                }
            });
        }
        if (!(found ? !reader.Failed() : reader.Skip())) {
            return false;
        }
    }
    reader.Leave();
    return true;
}

// Reads into any record: members that the bytes leave out take their constructed values.
template <class T>
bool ReadRecord(MessagePackReader& reader, T& target) {
    target = T{};
    return ReadFreshRecord(reader, target);
}

} // namespace Lumio::Messaging
