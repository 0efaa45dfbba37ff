#pragma once
// One value's compression: the method and the range it maps. Immutable once made (copies may be
// assigned whole).

#include "netplay/CompressionMethod.h"

namespace Vorn::Networking {

class CompressionSettings {
public:
    CompressionSettings(CompressionMethod compressionMethod, float min, float max)
        : method_(compressionMethod), minRange_(min), maxRange_(max) {}

    CompressionMethod method() const { return method_; }
    float minRange() const { return minRange_; }
    float maxRange() const { return maxRange_; }
    /// Half a step of the method over the range; the smallest positive float for None.
    float MaxPrecisionLoss() const;

private:
    CompressionMethod method_;
    float minRange_;
    float maxRange_;
};

} // namespace Vorn::Networking
