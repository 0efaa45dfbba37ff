#pragma once

#include "models/utility/RandomDrop.h"

#include <utility>
#include <vector>

namespace Lumio::Utility {

class RandomIntDrop : public RandomDrop<int> {
public:
    RandomIntDrop() = default;
    RandomIntDrop(std::vector<int> drops_, std::vector<float> weights_)
        : RandomDrop<int>(std::move(drops_), std::move(weights_)) {}
};

} // namespace Lumio::Utility
