#pragma once
// The device's haptics, behind a small interface: the phone build installs its library, headless runs
// keep the recording stand-in.

#include <memory>

namespace Vorn::Game {

enum class HapticPattern { LightImpact, MediumImpact, HeavyImpact };

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Initialize() = 0;
    /// The pattern played where a device cannot play the one asked for.
    virtual void SetFallbackPattern(HapticPattern pattern) = 0;
};

/// Headless: remembers what it was told.
class HeadlessHaptics : public IHaptics {
public:
    void Initialize() override { initialized = true; }
    void SetFallbackPattern(HapticPattern pattern) override { fallback = pattern; }

    bool initialized = false;
    HapticPattern fallback = HapticPattern::LightImpact;
};

class Haptics {
public:
    static IHaptics& Current();
    /// Null puts the headless stand-in back.
    static void Install(std::shared_ptr<IHaptics> haptics);
};

} // namespace Vorn::Game
