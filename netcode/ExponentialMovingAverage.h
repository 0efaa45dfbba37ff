#pragma once
// A moving mean and variance with weight 2 / (n + 1), the first sample taken as is.

namespace Netcode {

class ExponentialMovingAverage {
public:
    explicit ExponentialMovingAverage(int samples) : alpha_(2.0 / (samples + 1)) {}

    void Add(double sample) {
        if (!initialised_) {
            value_ = sample;
            variance_ = 0.0;
            initialised_ = true;
            return;
        }
        const double delta = sample - value_;
        value_ += alpha_ * delta;
        variance_ = (1.0 - alpha_) * (variance_ + alpha_ * delta * delta);
    }
    void Reset() {
        initialised_ = false;
        value_ = 0.0;
        variance_ = 0.0;
    }

    bool HasValue() const { return initialised_; }
    double Value() const { return value_; }
    double Variance() const { return variance_; }

private:
    double alpha_;
    double value_ = 0.0;
    double variance_ = 0.0;
    bool initialised_ = false;
};

} // namespace Netcode
