#pragma once

#include "models/utility/RandomDrop.h"

#include <utility>
#include <vector>

namespace Lumio::Utility {

class RandomFloatDrop : public RandomDrop<float> {
public:
    RandomFloatDrop() = default;
    RandomFloatDrop(std::vector<float> drops_, std::vector<float> weights_)
        : RandomDrop<float>(std::move(drops_), std::move(weights_)) {}
};

} // namespace Lumio::Utility
