#pragma once

#include "online/containers/ObservableValue.h"

namespace Vorn::Networking {

// An observable container of any value: screens bind to it and are called on every update.
template <class T>
class DataContainer : public ObservableValue<T> {};

} // namespace Vorn::Networking
