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
    // Whether each position up to the highest key holds a member.
    std::vector<bool> held;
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
            if (found.held.size() <= static_cast<std::size_t>(options.key)) {
                found.held.resize(static_cast<std::size_t>(options.key) + 1);
            }
            found.held[static_cast<std::size_t>(options.key)] = true;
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

// The record's own member declaration is called directly where it has one: the adapter of VisitFields
// would be one more call per member.
template <class T, class Visitor>
[[gnu::always_inline]] inline void VisitMembers(T& record, Visitor& visit) {
    if constexpr (requires { T::Fields(record, visit); }) {
        T::Fields(record, visit);
    } else {
        record.VisitFields(visit);
    }
}

// Members declared in rising key order, read from an array of `count` elements in one visit: positions
// between members are skipped and members beyond the array keep their constructed values. A failure
// sticks in the reader, so the members after it fail at once and the record tests the reader once at its
// end. The state is held by value, so a member's read reaches it through one reference, and each member's
// read is forced into the record's one visit.
struct AscendingMembers {
    MessagePackReader& reader;
    std::uint32_t count = 0;
    std::uint32_t position = 0;

    template <class Member>
    [[gnu::always_inline]] void operator()(std::string_view, Member& member,
                                           const Utility::FieldOptions& options = {}) {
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

// Members declared out of key order, read in the order of the array all the same (so that the first
// fault found is the first on the wire): each visit reads the members whose turn comes as it passes
// them, skipping the positions without a member on the way, and visits repeat until the positions up to
// `end` are read. A record with one member out of place takes two visits.
struct KeyedMembers {
    MessagePackReader& reader;
    const std::vector<bool>& held;
    std::uint32_t end = 0;
    std::uint32_t position = 0;

    template <class Member>
    [[gnu::always_inline]] void operator()(std::string_view, Member& member,
                                           const Utility::FieldOptions& options = {}) {
        if (options.key < 0) {
            return;
        }
        const auto key = static_cast<std::uint32_t>(options.key);
        for (; position < key && position < end && !held[position]; ++position) {
            reader.Skip();
        }
        if (position == key && position < end) {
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
    std::uint32_t position = 0;
    if (shape.ascending) {
        RecordDetail::AscendingMembers members{reader, count};
        RecordDetail::VisitMembers(target, members);
        position = members.position;
    } else {
        const std::uint32_t end = std::min(count, static_cast<std::uint32_t>(shape.highest + 1));
        RecordDetail::KeyedMembers members{reader, shape.held, end};
        while (members.position < end && !reader.Failed()) {
            const std::uint32_t before = members.position;
            RecordDetail::VisitMembers(target, members);
            if (members.position == before) {
                break; // every visit takes a position; this only bounds the loop
            }
        }
        position = members.position;
    }
    for (; position < count && !reader.Failed(); ++position) {
        reader.Skip();
    }
    reader.Leave();
    return !reader.Failed();
}

// Reads into any record: members that the bytes leave out take their constructed values.
template <class T>
bool ReadRecord(MessagePackReader& reader, T& target) {
    target = T{};
    return ReadFreshRecord(reader, target);
}

} // namespace Lumio::Messaging
