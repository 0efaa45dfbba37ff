#pragma once
// The jetpack: a held Super. On the authority it owns the hero's flight module (JetpackAction), pays per
// second while the jetpack burns, scaled by the thrust, and mirrors the module into two synchronised
// fields, `ignited` and `thrust`, from which every machine draws the flames, dust, sound and the model's
// show and hide (JetpackFX on the same object). The Super button always shows it ready. While ignited the
// skin's back area gives way to the jetpack. Headless, its presentation is removed at start. Main thread.

#include "foundation/gameplay/TrackValueChange.h"
#include "supers/SuperpowerBase.h"
#include "supers/held/JetpackProperties.h"

#include <cstdint>

namespace Vorn::Character::Super {
class JetpackAction;
}

namespace Vorn::Gameplay::Super {

class JetpackFX;

class Jetpack : public SuperpowerBase {
    ENGINE_TYPE("Vorn.Gameplay.Super.Jetpack")
public:
    static constexpr std::uint64_t IgnitedBit = 0x8;
    static constexpr std::uint64_t ThrustBit = 0x10;
    /// The skin area the jetpack covers while it burns.
    static constexpr std::uint32_t BackArea = 32;
    /// A blocked Super cannot ignite for this long after the block ends.
    static constexpr float BlockedPause = 0.25f;

    Jetpack() = default;
    Jetpack& operator=(const Jetpack& other);

    bool IsInUse() const override { return ignited; }
    bool Ignited() const { return ignited; }
    /// Always: the button never shows the jetpack as not ready.
    bool UIReadyToUse() const override { return true; }
    /// Hides the back area while ignited.
    std::uint32_t OverrideSkinVisibility(std::uint32_t visible) override;

    /// The synchronised thrust unpacked to -1..1, and mapped onto 0..1.
    float Thrust() const;
    float Thrust01() const { return (Thrust() + 1.0f) * 0.5f; }
    std::uint8_t PackedThrust() const { return thrust; }
    /// The authority's mirror of the module's ignition.
    void SetIgnited(bool value);
    /// Where the hero is simulated, its flight module; null elsewhere and once the hero is gone.
    Character::Super::JetpackAction* Action() const;

    JetpackProperties Props;
    /// Changes of `ignited`, seen on every machine that draws.
    TrackBoolValueChange trackIgnited;

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();

protected:
    void OnDestroy() override;
    void Update() override;
    Engine::Routine StartUp() override;

private:
    void SetThrust(std::uint8_t value);
    /// Headless: the model's renderer and filter and the presentation's sound, dust and flames go.
    void RemovePresentation();
    JetpackFX* Presentation() const;

    bool ignited = false;
    std::uint8_t thrust = 0;
    bool listening_ = false;
};

} // namespace Vorn::Gameplay::Super
