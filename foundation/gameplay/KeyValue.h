#pragma once
// The foundation's plain key and value pair is the shared models' one.

#include "models/utility/KeyValue.h"

namespace SharedUtility {

template <class TKey, class TValue>
using KeyValue = Lumio::Utility::KeyValue<TKey, TValue>;

} // namespace SharedUtility
