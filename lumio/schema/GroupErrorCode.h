#pragma once

#include "models/EnumNames.h"

#include <cstdint>
#include <span>

namespace Lumio::Shared::Queries {

// The `code` of an error response to a group query.
enum class GroupErrorCode : std::int32_t {
    Unknown = 0,
    Success = 1,
    LimitReached = 101,
    AlreadyJoined = 102,
    AlreadyExists = 103,
    AlreadyRemoved = 104,
    IsNotEmpty = 105,
    DoesNotExist = 106,
    MemberDoesNotExist = 107,
    MemberLimitReached = 108,
    BadRequest = 400,
    Forbidden = 403,
};

} // namespace Lumio::Shared::Queries

// Names for the group failure log line.
template <>
struct Lumio::Utility::EnumNames<Lumio::Shared::Queries::GroupErrorCode> {
    using E = Lumio::Shared::Queries::GroupErrorCode;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {
            {E::Unknown, "Unknown"},
            {E::Success, "Success"},
            {E::LimitReached, "LimitReached"},
            {E::AlreadyJoined, "AlreadyJoined"},
            {E::AlreadyExists, "AlreadyExists"},
            {E::AlreadyRemoved, "AlreadyRemoved"},
            {E::IsNotEmpty, "IsNotEmpty"},
            {E::DoesNotExist, "DoesNotExist"},
            {E::MemberDoesNotExist, "MemberDoesNotExist"},
            {E::MemberLimitReached, "MemberLimitReached"},
            {E::BadRequest, "BadRequest"},
            {E::Forbidden, "Forbidden"},
        };
        return entries;
    }
};
