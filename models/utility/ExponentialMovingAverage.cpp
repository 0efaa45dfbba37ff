#include "models/utility/ExponentialMovingAverage.h"

namespace Lumio::Utility {

ExponentialMovingAverage::ExponentialMovingAverage(int n) : alpha(2.0f / (static_cast<float>(n) + 1.0f)) {}

void ExponentialMovingAverage::Add(double newValue) {
    if (!initialized) {
        value_ = newValue;
        initialized = true;
        return;
    }
    const double delta = newValue - value_;
    const double increment = static_cast<double>(alpha) * delta;
    value_ += increment;
    var_ = static_cast<double>(1.0f - alpha) * (var_ + delta * increment);
}

} // namespace Lumio::Utility
