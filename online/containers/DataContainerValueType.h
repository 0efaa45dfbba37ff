#pragma once

#include "online/containers/ObservableValue.h"

#include <type_traits>

namespace Vorn::Networking {

// The same contract as DataContainer for plain values (flags, counts), kept a separate type.
template <class T>
class DataContainerValueType : public ObservableValue<T> {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>, "DataContainerValueType holds plain values");
};

} // namespace Vorn::Networking
