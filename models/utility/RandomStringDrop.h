#pragma once

#include "models/utility/RandomDrop.h"

#include <string>
#include <utility>
#include <vector>

namespace Lumio::Utility {

class RandomStringDrop : public RandomDrop<std::string> {
public:
    RandomStringDrop() = default;
    RandomStringDrop(std::vector<std::string> drops_, std::vector<float> weights_)
        : RandomDrop<std::string>(std::move(drops_), std::move(weights_)) {}
};

} // namespace Lumio::Utility
