#pragma once
// A heal tower standing in the arena, owned through its player record's net id. The authority decays its
// health, heals the owner's team around it and takes enemies' hits; clients follow the synchronised
// activity and health and only show them. An idle tower hides its body and switches its colliders off,
// waiting to be reused by its owner. Where there are graphics the tower rises and folds with its tweens
// and sounds, shows its health and its owner's level on a bar in the team's colour, waves at each heal
// and shakes and flashes when hit; a headless server strips all of that. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "netcode/SyncClass.h"
#include "netplay/NetworkObject.h"
#include "supers/spawning/HealTowerProperties.h"
#include "ui/sound/SoundIdentityReferenceArray.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Collider;
class MaterialAsset;
class ParticleSystem;
class Renderer;
class Transform;
namespace UI {
class Slider;
}
} // namespace Engine

namespace Vorn::UI {
class LocalizedText;
class TweenPlayer;
} // namespace Vorn::UI

namespace Vorn::Character {
struct DamageInfo;
}

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Super {

class HealTower;

class HealTowerController : public Networking::NetworkObject<HealTowerController> {
    ENGINE_TYPE("Vorn.Gameplay.Super.HealTowerController")
public:
    static constexpr std::uint64_t PlayerNetIdBit = 0x1;
    static constexpr std::uint64_t IsActiveBit = 0x2;
    static constexpr std::uint64_t HealthBit = 0x4;

    HealTowerController() = default;
    /// A copy takes the owner id; the state and the caches start fresh.
    HealTowerController& operator=(const HealTowerController& other);

    /// The owner's Super: the cache, else looked up through the owner's record and hero; null when the
    /// record, its hero or a heal tower Super is missing.
    HealTower* Manager();
    PlayerData* Owner() const;

    std::uint32_t PlayerNetId() const { return playerNetId; }
    void SetPlayerNetId(std::uint32_t value);
    bool IsActive() const { return m_isActive; }
    /// A change is stored (and sent), shows or hides the body and switches the colliders.
    void SetIsActive(bool value);
    float Health() const { return m_healthUncompressed; }
    /// Stores the exact value and sends it rounded (halves to even); at 0 the authority folds the tower.
    void SetHealth(float value);
    std::uint8_t HealthByte() const { return m_health; }

    /// Moves the tower there and takes the owner's tuning and team; the authority also raises it.
    void Begin(const Engine::Vector3& position, const Engine::Quaternion& rotation);
    /// Heals the owner's team within reach, on the authority.
    void Heal();
    /// A hit forwarded by the damage listener (authority).
    void ReceiveDamage(const Character::DamageInfo& info);
    void DamageReceivedFX(std::uint8_t aggressorControllerId);

    void RpcBegin(Engine::Vector3 position, Engine::Quaternion rotation);
    void RpcHeal();
    void RpcDamageReceivedFX(std::uint8_t aggressorControllerId);

    /// How many heals this machine ran.
    int HealRuns() const { return healRuns_; }
    /// Whether any fold-away tween still plays.
    bool DisableTweenIsPlaying() const;
    /// Hides the body once the fold-away tweens have finished.
    Engine::Routine WaitAndDisable();
    /// The hit shake and the hit flash, built once and replayed (tests).
    const Engine::Tween& DamageTween() const { return damageTween; }
    const Engine::Tween& DamageEmissionTween() const { return damageEmissionTween; }
    /// The health bar and its level label found under the tower; null headless.
    Engine::UI::Slider* HealthSlider() const;
    UI::LocalizedText* LevelText() const;
    /// The property id of the tower mesh's emission colour.
    static std::int32_t EMISSION_ID();

    HealTowerProperties Props;
    std::uint8_t friendlyTeamId = 0;
    float nextHealTime = 0.0f;
    /// The tower belongs to the local player's team.
    bool UseBlueColor = false;

    // Presentation, designer-set; none of it runs headless.
    Engine::Ref<Engine::ParticleSystem> waveParticleFX;
    /// Its emission colour flashes on a hit.
    Engine::Ref<Engine::Renderer> towerMeshRenderer;
    std::vector<Engine::Ref<Engine::Renderer>> rubyRenderers;
    Engine::Ref<Engine::MaterialAsset> blueRubyMaterial;
    Engine::Ref<Engine::MaterialAsset> redRubyMaterial;
    Engine::Color healthSliderBlue{0.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color healthSliderRed{1.0f, 0.0f, 0.0f, 1.0f};
    UI::SoundIdentityReferenceArray raiseUpSfx;
    UI::SoundIdentityReferenceArray goDownSfx;
    UI::SoundIdentityReferenceArray waveSfx;
    std::vector<Engine::Ref<UI::TweenPlayer>> healTweens;
    std::vector<Engine::Ref<UI::TweenPlayer>> startTweens;
    std::vector<Engine::Ref<UI::TweenPlayer>> disableTweens;

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();
    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static bool Headless();
    /// The look that needs the owner: team colours, the hit flash and the costume's meshes.
    void FirstActiveView();
    void ShowHealth();
    void OnIsActiveChange(bool value);
    void OnHealthChange(std::uint8_t value);
    void ApplyColliders();
    template <class... Args>
    bool SendEffect(std::string_view rpc, int channel, const Args&... args);

    std::uint32_t playerNetId = 0;
    bool m_isActive = false;
    std::uint8_t m_health = 0;
    float m_healthUncompressed = 0.0f;
    Engine::Ref<HealTower> m_manager;
    Engine::Ref<Engine::Transform> childTransform;
    std::vector<Engine::Ref<Engine::Collider>> colliders;
    bool ownerMissingLogged_ = false;
    int healRuns_ = 0;
    Engine::Ref<Engine::UI::Slider> healthSlider;
    Engine::Ref<UI::LocalizedText> levelText;
    Engine::Tween damageTween;
    Engine::Tween damageEmissionTween;
    bool viewReady_ = false;
    bool started_ = false;
};

} // namespace Vorn::Gameplay::Super
