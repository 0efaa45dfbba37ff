#pragma once
// A placed turret: a networked object owned through its player's record net id, never destroyed by its
// Super or hero. Every machine runs its phases from its own Begin (Starting, Active, Disabling, Idle) and
// turns its aiming head at the synchronised target; the authority picks the target (the nearest enemy in
// range, ties to the later hero), the aimed organ and the shots, and lands each hit after the projectile's
// flight time. Clients learn of the placement and of each shot through client calls. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "hero/InteractableObject.h"
#include "netcode/SyncClass.h"
#include "netplay/NetworkObject.h"
#include "supers/turret/TurretGunProperties.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {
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
class BodyPart;
class Hero;
} // namespace Vorn::Character

namespace Vorn::Gameplay::Super {

class TurretGun;
class TurretGunProjectile;

enum class TurretState : std::uint8_t { Idle = 0, Starting = 1, Active = 2, Disabling = 3 };

class TurretGunController : public Networking::NetworkObject<TurretGunController> {
    ENGINE_TYPE("Vorn.Gameplay.Super.TurretGunController")
public:
    static constexpr std::uint64_t PlayerNetIdBit = 0x1;
    static constexpr std::uint64_t TargetHeroIdBit = 0x2;
    static constexpr std::uint64_t TargetBodyPartBit = 0x4;
    static constexpr int BeginChannel = 0;
    static constexpr int FireChannel = 1;
    static constexpr float StartDuration = 0.6f;
    static constexpr float DisableDuration = 0.6f;
    static constexpr float TargetCheckInterval = 0.2f;
    /// Every organ value in ascending order: what the synchronised index and the fire call index.
    static constexpr std::array<PhysicsUtility::BodyOrgan, 20> allOrganValues{
        PhysicsUtility::BodyOrgan::None,         PhysicsUtility::BodyOrgan::Empty,
        PhysicsUtility::BodyOrgan::Pelvis,       PhysicsUtility::BodyOrgan::LeftFemur,
        PhysicsUtility::BodyOrgan::LeftKnee,     PhysicsUtility::BodyOrgan::LeftFoot,
        PhysicsUtility::BodyOrgan::RightFemur,   PhysicsUtility::BodyOrgan::RightKnee,
        PhysicsUtility::BodyOrgan::RightFoot,    PhysicsUtility::BodyOrgan::Middle,
        PhysicsUtility::BodyOrgan::Breast,       PhysicsUtility::BodyOrgan::Head,
        PhysicsUtility::BodyOrgan::LeftShoulder, PhysicsUtility::BodyOrgan::LeftArm,
        PhysicsUtility::BodyOrgan::LeftHand,     PhysicsUtility::BodyOrgan::RightShoulder,
        PhysicsUtility::BodyOrgan::RightArm,     PhysicsUtility::BodyOrgan::RightHand,
        PhysicsUtility::BodyOrgan::Anchor,       PhysicsUtility::BodyOrgan::AnchorSphere};

    TurretGunController() = default;
    /// A copy takes the designer's settings; the state and timers start fresh.
    TurretGunController& operator=(const TurretGunController& other);

    /// The organ at that index; None (logged) for one past the table.
    static PhysicsUtility::BodyOrgan OrganAt(std::uint8_t index);
    /// The candidate the turret takes, by squared distances in registry order: the nearest within the
    /// squared radius (its edge included), the later one on equal distances; -1 for none.
    static int NearestIndex(std::span<const float> sqrDistances, float radiusSqr);
    /// The index of the organ in the table (0 for none).
    static std::uint8_t IndexOf(PhysicsUtility::BodyOrgan organ);

    /// Sends RpcBegin, and runs Begin here where no client runs (authority).
    void SendBegin(const Engine::Vector3& position, const Engine::Quaternion& rotation);
    void RpcBegin(Engine::Vector3 position, Engine::Quaternion rotation);
    void RpcFire(std::uint8_t hitBodyOrganIndex);
    /// A new life at that place, on every machine: the owner's tuning and team, then Starting.
    void Begin(const Engine::Vector3& position, const Engine::Quaternion& rotation);
    /// A shot, on every machine; the authority schedules its hit.
    void Fire(std::uint8_t hitBodyOrganIndex);
    /// The hit (authority): only while the hero still exists and is still this turret's target.
    void OnBulletHit(const Engine::Ref<Character::Hero>& aimed, Character::BodyPart* bodyPart);

    TurretState State() const { return state_; }
    void SetState(TurretState value);
    TurretGun* Manager();
    std::uint32_t PlayerNetId() const { return playerNetId; }
    void SetPlayerNetId(std::uint32_t value);
    std::uint32_t TargetHeroId() const { return targetHeroId; }
    std::uint8_t TargetHeroBodyPartIndex() const { return targetHeroBodyPartIndex; }
    PhysicsUtility::BodyOrgan TargetOrgan() const { return OrganAt(targetHeroBodyPartIndex); }
    Character::Hero* TargetHero() const;
    const TurretGunProperties& Props() const { return props_; }
    std::uint8_t FriendlyTeamId() const { return friendlyTeamId; }
    float StartTime() const { return startTime; }
    float IdleTime() const { return idleTime; }
    /// How many shots this machine ran.
    int FireRuns() const { return fireRuns_; }
    /// The index and game time of the last shot this machine ran.
    std::uint8_t LastFireIndex() const { return lastFireIndex_; }
    float LastFireTime() const { return lastFireTime_; }
    /// The muzzle point in world space.
    Engine::Vector3 MuzzlePoint() const;
    const std::vector<Engine::Ref<TurretGunProjectile>>& Projectiles() const { return projectiles; }

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();
    static const Engine::FieldTable& DesignerFields();

    /// Muzzle point in the aiming head's space.
    Engine::Vector3 bulletStartPoint{0.0f, 0.0f, 1.0f};
    Engine::Ref<Engine::Transform> aimTurret;
    Engine::Ref<TurretGunProjectile> projectilePrefab;

    // Presentation, designer-set; none of it runs headless.
    Engine::Ref<Engine::Transform> radiusSpriteParent;
    Engine::Ref<Engine::ParticleSystem> fireFx;
    Engine::Ref<Engine::Renderer> gunMeshRenderer;
    Engine::Ref<Engine::Renderer> platformMeshRenderer;
    /// Team materials, for both meshes.
    Engine::Ref<Engine::MaterialAsset> gunBlueMaterial;
    Engine::Ref<Engine::MaterialAsset> gunRedMaterial;
    Engine::Color radiusSpriteBlue{0.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color radiusSpriteRed{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color healthSliderBlue{0.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color healthSliderRed{1.0f, 0.0f, 0.0f, 1.0f};
    std::vector<Engine::Ref<UI::TweenPlayer>> fireTweens;
    std::vector<Engine::Ref<UI::TweenPlayer>> startTweens;
    std::vector<Engine::Ref<UI::TweenPlayer>> disableTweens;
    /// The turret belongs to the local player's team.
    bool UseBlueColor = false;
    /// What the lifetime bar shows (1 before Active).
    float LifetimeShown() const { return lifetimeShown_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void ActiveStep();
    void AuthorityStep();
    void TurnHead();
    void RefreshLookAt();
    void ShowShot(PhysicsUtility::BodyOrgan organ);
    TurretGunProjectile* FreeProjectile();
    void PrepareView();
    void StartView();
    void FrameView();
    void OnPlayerNetIdSync(std::uint32_t value);
    void OnTargetHeroIdSync(std::uint32_t value);
    void OnTargetBodyPartSync(std::uint8_t value);

    std::uint32_t playerNetId = 0;
    std::uint32_t targetHeroId = 0;
    std::uint8_t targetHeroBodyPartIndex = 0;

    std::uint32_t seenTargetHeroId_ = 0;
    std::uint8_t seenBodyPartIndex_ = 0;
    std::uint8_t friendlyTeamId = 0;
    Engine::Ref<TurretGun> m_manager;
    TurretGunProperties props_;
    TurretState state_ = TurretState::Idle;
    bool begun_ = false;
    bool ownerMissingLogged_ = false;
    Engine::Vector3 position_;
    float startTime = 0.0f, activeTime = 0.0f, disableTime = 0.0f, idleTime = 0.0f;
    Engine::Ref<Character::Hero> targetHero;
    float nextFireTime = 0.0f, nextTargetCheckTime = 0.0f, nextBodyPartChangeTime = 0.0f;
    Engine::Ref<Engine::Transform> lookAtTarget;
    Engine::Ref<Engine::Transform> childTransform;
    std::vector<Engine::Ref<TurretGunProjectile>> projectiles;
    int fireRuns_ = 0;
    Engine::Ref<Engine::UI::Slider> healthSlider;
    Engine::Ref<UI::LocalizedText> levelText;
    float lifetimeShown_ = 1.0f;
    std::uint8_t lastFireIndex_ = 0;
    float lastFireTime_ = 0.0f;
};

} // namespace Vorn::Gameplay::Super
