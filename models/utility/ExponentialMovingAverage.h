#pragma once

// A running mean and variance with exponential forgetting. A plain value, not for two threads at once.

namespace Lumio::Utility {

class ExponentialMovingAverage {
public:
    // The weight of a new sample is 2 / (n + 1), in single precision.
    explicit ExponentialMovingAverage(int n);

    // The first sample sets the mean; later ones move mean and variance towards it.
    void Add(double newValue);

    double Value() const { return value_; }
    void SetValue(double value) { value_ = value; }
    double Var() const { return var_; }
    void SetVar(double var) { var_ = var; }

private:
    double value_ = 0;
    double var_ = 0;
    float alpha;
    bool initialized = false;
};

} // namespace Lumio::Utility
