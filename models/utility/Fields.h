#pragma once

// How a record lists its members to generic code (hashing, JSON, MessagePack keys, comparisons), since C++
// has no reflection. A record defines one const member template that calls `visit` once per member, in
// declaration order, with the member's name and the member itself:
//
//     struct Room {
//         std::string name;
//         int level = 0;
//         template <class V>
//         void VisitFields(V&& visit) const {
//             visit("name", name);
//             visit("level", level);
//         }
//     };
//
// Names are string literals (anything convertible to std::string_view); values are passed as const
// references and must not be kept beyond the call. What the Parts call properties come first, then fields.
// A derived record visits its base first: `Base::VisitFields(visit);` then its own members.

#include <string_view>
#include <utility>

namespace Lumio::Utility {

namespace FieldsDetail {
// Accepts any member; only used to ask whether a type speaks the protocol.
struct AnyFieldVisitor {
    template <class Value>
    void operator()(std::string_view, const Value&) const {}
};
} // namespace FieldsDetail

template <class T>
concept HasVisitFields = requires(const T& record) {
    record.VisitFields(FieldsDetail::AnyFieldVisitor{});
};

// Calls visit(name, value) for every member of the record, in declaration order.
template <HasVisitFields T, class Visitor>
void VisitFields(const T& record, Visitor&& visit) {
    record.VisitFields(std::forward<Visitor>(visit));
}

} // namespace Lumio::Utility
