#pragma once
// The match camera's orbit as the match rules see it. The orbit controller belongs to the match
// presentation, which installs the finder; until it does, nothing is found.

#include <functional>

namespace Vorn::Gameplay {

class ICameraOrbit {
public:
    virtual ~ICameraOrbit() = default;
    /// A factor on the orbit's radius: 1 at rest.
    virtual void SetRadiusMultiplier(float multiplier) = 0;
};

struct CameraOrbitHook {
    /// The orbit controller under the UI canvas, or null.
    static inline std::function<ICameraOrbit*()> Find;
};

} // namespace Vorn::Gameplay
