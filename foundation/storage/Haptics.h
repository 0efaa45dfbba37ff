#pragma once
// The device's haptics, behind a small interface: the phone build installs its library, headless runs
// keep the recording stand-in.

#include "engine/core/FieldTable.h"

#include <memory>
#include <vector>

namespace Vorn::Game {

/// The library's preset patterns.
enum class HapticPattern { LightImpact, MediumImpact, HeavyImpact, Selection, Success, Failure };

const Engine::EnumTable& DescribeEnum(HapticPattern);

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Initialize() = 0;
    /// The pattern played where a device cannot play the one asked for.
    virtual void SetFallbackPattern(HapticPattern pattern) = 0;
    virtual void PlayPreset(HapticPattern pattern) = 0;
    /// The device's plain vibration.
    virtual void Vibrate() = 0;
};

/// Headless: remembers what it was told.
class HeadlessHaptics : public IHaptics {
public:
    void Initialize() override { initialized = true; }
    void SetFallbackPattern(HapticPattern pattern) override { fallback = pattern; }
    void PlayPreset(HapticPattern pattern) override { played.push_back(pattern); }
    void Vibrate() override { ++vibrations; }

    bool initialized = false;
    HapticPattern fallback = HapticPattern::LightImpact;
    /// Every preset played, in order.
    std::vector<HapticPattern> played;
    int vibrations = 0;
};

class Haptics {
public:
    static IHaptics& Current();
    /// Null puts the headless stand-in back.
    static void Install(std::shared_ptr<IHaptics> haptics);
};

} // namespace Vorn::Game
