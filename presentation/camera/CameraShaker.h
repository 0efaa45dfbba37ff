#pragma once
// The client's camera shakes: a kick for each hit the local player lands, scaled by a trauma value that
// rises with every hit and decays over time; kicks when the local hero jumps and lands; a headbutt kick
// after a quick tap of "dive"; and a continuous shake of a given length (the highlight, Supers). The rig's
// impulse sources make the shake; this decides when, which way and how strong. Main thread.

#include "engine/camera/ImpulseSource.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSingleton.h"
#include "models/MinMaxFloat.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class PlayerData;
namespace Other {
class PlayerParticles;
}

class CameraShaker : public SharedUtility::MonoSingleton<CameraShaker> {
    ENGINE_TYPE("Vorn.Gameplay.CameraShaker")
public:
    /// A "dive" released sooner than this after its press is a headbutt tap.
    static constexpr float HeadbuttTapTime = 0.3f;
    /// An enemy chest nearer than this to the local hero's holds the headbutt kick back.
    static constexpr float HeadbuttEnemyDistance = 2.0f;

    CameraShaker() = default;
    CameraShaker& operator=(const CameraShaker& other);

    std::vector<Engine::Ref<Engine::ImpulseSource>> punchSources;
    Engine::Ref<Engine::ImpulseSource> headbuttSource;
    Engine::Ref<Engine::ImpulseSource> jumpStartSource;
    Engine::Ref<Engine::ImpulseSource> jumpEndSource;
    Engine::Ref<Engine::ImpulseSource> contentiousSource;
    Lumio::Shared::Models::MinMaxFloat traumaRange{0.5f, 1.3f};
    float traumaDecayPerSecond = 0.3f;
    float addTraumaPerHit = 0.5f;
    bool punchDisabled = false;
    bool punchUseLocalSpace = true;
    bool punchUsePredefinedImpulse = true;
    Engine::Vector3 punchPrefefinedImpulse{0.0f, 0.0f, -1.0f};
    Engine::Vector3 punchImpulseMagnitude{1.0f, 1.0f, 1.0f};
    float heabuttMagnitude = 1.0f;
    bool jumpUseLocalSpace = true;
    Engine::Vector3 jumpStartImpulse{0.0f, 2.0f, 0.0f};
    Engine::Vector3 jumpEndImpulse{0.0f, -2.0f, 0.0f};
    bool contentiousUseLocalSpace = true;
    float contentiousdefaultSustain = 0.5f;

    float Trauma() const { return trauma; }
    /// Trauma plus `value`, kept within traumaRange.
    void AddTrauma(float value);

    /// A shake lasting `duration` s (contentiousdefaultSustain when negative) along `impulse`.
    void PlayContinuous(const Engine::Vector3& impulse, float duration);
    /// The hit kick when the local player dealt a blow that shakes.
    void OnPlayerTookDamage(PlayerData* aggressor, PlayerData* victim, std::uint16_t damage,
                            std::uint8_t type, std::uint8_t flags);
    void OnJumpStart(Other::PlayerParticles* particles);
    void OnJumpEnd(Other::PlayerParticles* particles);

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HeadbuttImpulse();
    Engine::Routine Headbutt(Engine::Ref<Character::Hero> hero);
    Engine::Vector3 InShakerSpace(const Engine::Vector3& impulse, bool localSpace) const;
    static bool IsLocalHero(const Other::PlayerParticles* particles);

    float trauma = 0.5f;
    float headbutDownTime = -std::numeric_limits<float>::max();
    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay
