#pragma once

#include "models/GeoCoordinates.h"
#include "models/MinMaxFloat.h"
#include "models/MinMaxInt.h"
#include "models/UserRevenueSource.h"

#include <type_traits>

namespace Lumio::Messaging {

// Records of value kind: never nil on the wire, and nil where one is expected fails the read.
template <class T>
struct IsValueRecord : std::false_type {};
template <>
struct IsValueRecord<Shared::Models::MinMaxInt> : std::true_type {};
template <>
struct IsValueRecord<Shared::Models::MinMaxFloat> : std::true_type {};
template <>
struct IsValueRecord<Shared::Models::GeoCoordinates> : std::true_type {};
template <>
struct IsValueRecord<Shared::Models::UserRevenueSource> : std::true_type {};

inline constexpr const char* kNullStructText = "typecode is null, struct not supported";

} // namespace Lumio::Messaging
