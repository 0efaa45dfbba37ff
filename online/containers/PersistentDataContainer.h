#pragma once

#include "online/containers/DataContainer.h"

#include <string>
#include <utility>

namespace Vorn::Networking {

// A container kept in storage under a key; saved when destroyed.
template <class T>
class PersistentDataContainer : public DataContainer<T> {
public:
    std::string Key;
    T DefaultValue;

    // Loading belongs to the storing class's constructor: a base cannot call a derived Load while
    // it is being built.
    PersistentDataContainer(std::string key, T defaultValue)
        : Key(std::move(key)), DefaultValue(std::move(defaultValue)) {}

    void Destroy() override {
        Save();
        DataContainer<T>::Destroy();
    }

    virtual T Load() = 0;
    virtual void Save() = 0;
};

} // namespace Vorn::Networking
