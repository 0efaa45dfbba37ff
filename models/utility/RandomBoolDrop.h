#pragma once

#include "models/utility/RandomDrop.h"

#include <utility>
#include <vector>

namespace Lumio::Utility {

class RandomBoolDrop : public RandomDrop<bool> {
public:
    RandomBoolDrop() = default;
};

} // namespace Lumio::Utility
