#pragma once
// Sounds of arena objects and heroes outside the match events: a loose object landing, a sound riding a
// path follower, and each hero's footsteps and power-punch charge tone. Main thread, phones only.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "hero/HeroPresentation.h"
#include "hero/Side.h"
#include "models/MinMaxFloat.h"
#include "ui/sound/SoundGroupReference.h"
#include "ui/sound/SoundIdentityReferenceArray.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {
class NetworkPathFollower;
class PathFollowerTrack;
namespace Other {
class PlayerParticles;
}
} // namespace Vorn::Gameplay

namespace Vorn::UI {
class SoundSource;
}

namespace Vorn::Gameplay::Sound {

/// A component's own draws: while one lives, the engine's generator runs on the component's stream, so
/// sounds never shift what the match draws.
class OwnDraws {
public:
    explicit OwnDraws(Engine::Random::State& own);
    ~OwnDraws();
    OwnDraws(const OwnDraws&) = delete;
    OwnDraws& operator=(const OwnDraws&) = delete;

    /// A stream of its own for the object.
    static Engine::Random::State StreamFor(std::int32_t instanceId);

private:
    Engine::Random::State& own_;
    Engine::Random::State outer_;
};

/// A loose arena object's landing sound, found by a short ray toward the ground while the object moves.
class DynamicObjectSFX : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Sound.DynamicObjectSFX")
public:
    /// Landings this soon after the scene loaded are the arena settling, not play.
    static constexpr float QuietAfterLoad = 5.0f;

    Engine::Vector3 rayDirection{0.0f, -1.0f, 0.0f};
    float rayMaxDistance = 1.2f;
    Engine::LayerMask rayLayerMask;
    float raycastInterval = 1.0f / 30.0f;
    float checkWhenDistancePassed = 0.1f;
    UI::SoundIdentityReferenceArray onCollisionSfx;

    DynamicObjectSFX() = default;
    DynamicObjectSFX& operator=(const DynamicObjectSFX& other);
    bool HasHit() const { return hasHit; }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Vector3 lastCheckedPos{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                                   -std::numeric_limits<float>::max()};
    float nextRaycastTime = 0.0f;
    bool hasHit = false;
    Engine::Random::State random_{};
};

/// A sound travelling with one element of a path follower in its parents, playing while it follows.
class PathFollowerSFX : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Sound.PathFollowerSFX")
public:
    std::vector<UI::SoundIdentityReference> sounds;
    int followerIndex = 0;

    PathFollowerSFX() = default;
    PathFollowerSFX& operator=(const PathFollowerSFX& other);

    void OnFollowingChanged(NetworkPathFollower* follower, bool following, PathFollowerTrack* track,
                            bool reverse);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Ref<UI::SoundSource> source;
    Engine::Ref<NetworkPathFollower> follower;
    bool subscribed_ = false;
    Engine::Random::State random_{};
};

/// A hero's footsteps (quieter for other heroes) and the rising tone of the local player's power-punch
/// charge. Works on every fifth frame.
class PlayerSFX : public Character::PlayerSFX {
    ENGINE_TYPE("Vorn.Gameplay.Sound.PlayerSFX")
public:
    static constexpr int FramePeriod = 5;
    /// Footsteps of other heroes than the local player's, relative to the clip.
    static constexpr float RemoteFootstepVolume = 0.385f;
    /// Heroes scaled above this step heavily.
    static constexpr float HeavyScale = 1.2f;
    static constexpr float NoCharge = std::numeric_limits<float>::max();

    UI::SoundIdentityReferenceArray footsteps;
    UI::SoundIdentityReferenceArray footstepsHeavy;
    UI::SoundIdentityReferenceArray powerPunchAnticipation;
    float feetStepDistance = 0.6f;
    Lumio::Shared::Models::MinMaxFloat ppaPitchRange{0.7f, 1.2f};
    float ppaInterval = 0.15f;

    PlayerSFX() = default;
    PlayerSFX& operator=(const PlayerSFX& other);

    /// The hero in the parents.
    Character::Hero* Hero() const;
    /// The first sound source among the children, inactive ones included.
    UI::SoundSource* FootstepSource() const { return footstepSource_.Get(); }
    float PpaPitch() const { return ppaPitch; }

    void OnPowerPunchChange(Character::Hero* hero, bool value, Character::Side side);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Footsteps(Character::Hero& hero);
    void Anticipation(Character::Hero& hero);

    Engine::Ref<Character::Hero> hero_;
    Engine::Ref<UI::SoundSource> footstepSource_;
    Engine::Ref<Other::PlayerParticles> playerParticles;
    Engine::Vector3 lastFootstepPos;
    float ppaNextTimestamp = NoCharge;
    float ppaPitch = 0.7f;
    bool subscribed_ = false;
    Engine::Random::State random_{};
};

} // namespace Vorn::Gameplay::Sound
