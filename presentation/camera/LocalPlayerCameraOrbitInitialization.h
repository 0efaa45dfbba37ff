#pragma once
// Sets the match camera's orbit axes to a starting angle for the local hero's team when it spawns, changes
// team or a football round restarts. The volume variant applies only while the hero's pelvis stands in
// its volume, so each area of an arena can have its own starting angles. Needs a graphics device: a
// headless process removes it. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/gameplay/GenericVolume.h"

#include <cstdint>
#include <vector>

namespace Engine {
class OrbitalFollow;
} // namespace Engine

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class PlayerData;

class LocalPlayerCameraOrbitInitialization : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.LocalPlayerCameraOrbitInitialization")
public:
    struct TeamOrbitSettings {
        std::uint8_t teamId = 0;
        /// -1 to 1: towards the axis's range minimum (below 0) or maximum from its centre.
        float horizontal = 0.5f;
        float vertical = 0.0f;

        static const Engine::FieldTable& DesignerFields();
    };

    LocalPlayerCameraOrbitInitialization() = default;
    LocalPlayerCameraOrbitInitialization& operator=(const LocalPlayerCameraOrbitInitialization& other);

    std::vector<TeamOrbitSettings> settings;

    virtual bool ShouldApplyDefaultSettings() const { return true; }
    /// The hero is the local player's.
    virtual bool ShouldApply(const Character::Hero& hero) const;
    /// The first entry for the team sets both axes; none for the team changes nothing.
    void Set(std::uint8_t teamId);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::OrbitalFollow* Orbit();
    void ApplyFirstLiveHero();
    void OnHeroSpawned(Character::Hero* hero);
    void OnPlayerTeamChanged(PlayerData* player, std::uint8_t teamId);
    void OnRoundReset();

    Engine::Ref<Engine::OrbitalFollow> orbit;
    bool subscribed_ = false;
};

class LocalPlayerCameraVolumeOrbitInitialization : public LocalPlayerCameraOrbitInitialization {
    ENGINE_TYPE("Vorn.Gameplay.LocalPlayerCameraVolumeOrbitInitialization")
public:
    LocalPlayerCameraVolumeOrbitInitialization() = default;
    LocalPlayerCameraVolumeOrbitInitialization&
    operator=(const LocalPlayerCameraVolumeOrbitInitialization& other);

    bool isDefault = false;
    GenericVolume volume;

    bool ShouldApplyDefaultSettings() const override { return isDefault; }
    /// Also: the hero's pelvis stands in the volume, placed by this component's transform.
    bool ShouldApply(const Character::Hero& hero) const override;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Gameplay
