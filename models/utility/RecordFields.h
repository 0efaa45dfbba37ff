#pragma once

// One declaration of a record's members drives its JSON form, deep comparison, hashing and (later) its
// MessagePack layout. It extends the VisitFields protocol of models/utility/Fields.h: a record writes a
// single static template over its own constness, listing each member once, in declaration order, with
// optional per-member options,
//
//     struct TheoreticalItem {
//         std::string id;
//         std::int64_t expire = 0;
//
//         template <class Self, class Visit>
//         static void Fields(Self& self, Visit& visit) {
//             visit("id", self.id);
//             visit("expire", self.expire, Lumio::Utility::OmitWhenDefault);
//         }
//         LUMIO_VISIT_FIELDS
//     };
//
// and LUMIO_VISIT_FIELDS turns it into the const VisitFields that hashing reads and a non-const one that
// readers fill members through. Defaults are the record's member initialisers. A derived record calls
// `Base::Fields(self, visit);` first and repeats LUMIO_VISIT_FIELDS. Visitors that take (name, member,
// options) receive the options; two-argument visitors (hashing) do not.
//
// The MessagePack layout comes from the same declaration: each serialised member names its key with
// `Utility::Key(n)`; positions without a member travel as nil.

#include <string_view>
#include <type_traits>

namespace Lumio::Utility {

struct FieldOptions {
    // JSON: a number, enumeration or text member is left out when it holds 0, None or the empty text.
    bool omitWhenDefault = false;
    // MessagePack: the member's position in the record's array; -1 leaves the member out of that form.
    // Unique within a record (a derived record continues its base's); members may be declared in any order.
    int key = -1;
};

inline constexpr FieldOptions OmitWhenDefault{.omitWhenDefault = true};

// `visit("expire", self.expire, Key(3, OmitWhenDefault))`.
constexpr FieldOptions Key(int key, FieldOptions options = {}) {
    options.key = key;
    return options;
}

// Lets every record pass options while older visitors keep their two-argument form.
template <class Visitor>
class FieldVisit {
public:
    explicit FieldVisit(Visitor& visit) : visit_(visit) {}

    template <class Member>
    void operator()(std::string_view name, Member& member, const FieldOptions& options = {}) const {
        if constexpr (std::is_invocable_v<Visitor&, std::string_view, Member&, const FieldOptions&>) {
            visit_(name, member, options);
        } else {
            visit_(name, member);
        }
    }

private:
    Visitor& visit_;
};

} // namespace Lumio::Utility

#define LUMIO_VISIT_FIELDS                                                                                   \
    template <class LumioVisitor>                                                                            \
    void VisitFields(LumioVisitor&& visit) const {                                                           \
        ::Lumio::Utility::FieldVisit<std::remove_reference_t<LumioVisitor>> adapter(visit);                  \
        Fields(*this, adapter);                                                                              \
    }                                                                                                        \
    template <class LumioVisitor>                                                                            \
    void VisitFields(LumioVisitor&& visit) {                                                                 \
        ::Lumio::Utility::FieldVisit<std::remove_reference_t<LumioVisitor>> adapter(visit);                  \
        Fields(*this, adapter);                                                                              \
    }
