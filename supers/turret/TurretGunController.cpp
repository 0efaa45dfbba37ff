/*
 * Runs one placed turret through Starting, Active, Disabling and Idle, by times that Begin fixes
 * from the local clock. While it is Active the server picks a target hero and an organ,
 * synchronises both as an id and an index, and decides when to fire and what the shot hits. Remote
 * calls carry the start and each shot to the clients, which follow the synchronised target, turn
 * the head and draw the effects. Damage is applied only on the server, after the bullet's flight
 * time. An Idle turret stays in existence, and another Begin puts it to use again.
 */
#include "supers/turret/TurretGunController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "foundation/core/TaskMaster.h"
#include "hero/AimDriver.h"
#include "hero/BodyPart.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/HeroRenderBones.h"
#include "hero/IMatchForHero.h"
#include "hero/Movement.h"
#include "hero/RagdollState.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "match/PlayerData.h"
#include "match/Teams.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkWriterPool.h"
#include "netcode/RemoteCalls.h"
#include "netplay/NetworkCharacter.h"
#include "supers/ISuperPresentation.h"
#include "supers/turret/TurretGun.h"
#include "supers/turret/TurretGunProjectile.h"
#include "ui/TweenPlayer.h"
#include "ui/localization/LocalizationOrder.h"
#include "ui/localization/LocalizedText.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

namespace Vorn::Gameplay::Super {
namespace {

using PhysicsUtility::BodyOrgan;

/// The ten aimable organs, equally likely.
constexpr std::array<BodyOrgan, 10> AimableOrgans{
    BodyOrgan::Head,         BodyOrgan::Pelvis,   BodyOrgan::Middle,   BodyOrgan::Breast,
    BodyOrgan::LeftShoulder, BodyOrgan::LeftArm,  BodyOrgan::LeftHand, BodyOrgan::RightShoulder,
    BodyOrgan::RightArm,     BodyOrgan::RightHand};

// Covers the legs as well, although they are not aimed at, because a shot can strike one on its
// way and must then be shown there. Any organ without a bone gives nothing.
std::optional<Character::HeroRenderBones::Bone> RenderBoneOf(BodyOrgan organ) {
    using Bones = Character::HeroRenderBones;
    switch (organ) {
    case BodyOrgan::Pelvis:
        return Bones::Pelvis;
    case BodyOrgan::LeftFemur:
        return Bones::LeftFemur;
    case BodyOrgan::LeftKnee:
        return Bones::LeftKnee;
    case BodyOrgan::RightFemur:
        return Bones::RightFemur;
    case BodyOrgan::RightKnee:
        return Bones::RightKnee;
    case BodyOrgan::Middle:
        return Bones::Middle;
    case BodyOrgan::Breast:
        return Bones::Breast;
    case BodyOrgan::Head:
        return Bones::Head;
    case BodyOrgan::LeftShoulder:
        return Bones::LeftShoulder;
    case BodyOrgan::LeftArm:
        return Bones::LeftArm;
    case BodyOrgan::LeftHand:
        return Bones::LeftHand;
    case BodyOrgan::RightShoulder:
        return Bones::RightShoulder;
    case BodyOrgan::RightArm:
        return Bones::RightArm;
    case BodyOrgan::RightHand:
        return Bones::RightHand;
    default:
        return std::nullopt;
    }
}

// Null when the organ has no bone or the hero has no render bones; the callers then aim at nothing
// or shoot straight ahead.
Engine::Transform* RenderBone(const Character::Hero& hero, BodyOrgan organ) {
    const auto bone = RenderBoneOf(organ);
    const auto bones = Character::HeroRenderBones::Of(hero);
    return bone && bones ? (*bones)[*bone] : nullptr;
}

// A hero without a character counts as not healthy, so it is neither chosen nor kept as a target.
bool IsHealthy(const Character::Hero& hero) {
    const Networking::NetworkCharacter* character = hero.Character();
    return character != nullptr && character->GetHealthState() == Character::HealthState::Healthy;
}

void RestartAll(const std::vector<Engine::Ref<UI::TweenPlayer>>& tweens) {
    for (const auto& tween : tweens) {
        if (UI::TweenPlayer* player = tween.Get()) {
            player->Restart();
        }
    }
}

// A reference whose hero is gone reads null and can't equal the address of a live hero, so stale
// entries do no harm.
bool IsAimIgnored(const Character::Hero& hero) {
    const auto& hidden = Character::AimDriver::IgnoredHeroes;
    return std::any_of(hidden.begin(), hidden.end(), [&](const auto& ref) { return ref.Get() == &hero; });
}

// Returns 0 for no hero, the same value the synchronised target id uses for no target.
std::uint32_t CharacterNetId(const Character::Hero* hero) {
    const Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    return character != nullptr ? character->netId() : 0;
}

} // namespace

// Each bit here has to be the one passed to SetSyncVar for the same field, or a change would mark
// the wrong field for sending.
const Netcode::SyncClass& TurretGunController::Fields() {
    static const auto table = Netcode::SyncClass()
                                  .Packed(&TurretGunController::playerNetId, PlayerNetIdBit,
                                          &TurretGunController::OnPlayerNetIdSync)
                                  .Packed(&TurretGunController::targetHeroId, TargetHeroIdBit,
                                          &TurretGunController::OnTargetHeroIdSync)
                                  .Field(&TurretGunController::targetHeroBodyPartIndex, TargetBodyPartBit,
                                         &TurretGunController::OnTargetBodyPartSync);
    return table;
}

const Engine::FieldTable& TurretGunController::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("bulletStartPoint", &TurretGunController::bulletStartPoint)
                                  .Field("aimTurret", &TurretGunController::aimTurret)
                                  .Field("projectilePrefab", &TurretGunController::projectilePrefab)
                                  .Field("radiusSpriteParent", &TurretGunController::radiusSpriteParent)
                                  .Field("fireFx", &TurretGunController::fireFx)
                                  .Field("gunMeshRenderer", &TurretGunController::gunMeshRenderer)
                                  .Field("platformMeshRenderer", &TurretGunController::platformMeshRenderer)
                                  .Field("gunBlueMaterial", &TurretGunController::gunBlueMaterial)
                                  .Field("gunRedMaterial", &TurretGunController::gunRedMaterial)
                                  .Field("radiusSpriteBlue", &TurretGunController::radiusSpriteBlue)
                                  .Field("radiusSpriteRed", &TurretGunController::radiusSpriteRed)
                                  .Field("healthSliderBlue", &TurretGunController::healthSliderBlue)
                                  .Field("healthSliderRed", &TurretGunController::healthSliderRed)
                                  .Field("fireTweens", &TurretGunController::fireTweens)
                                  .Field("startTweens", &TurretGunController::startTweens)
                                  .Field("disableTweens", &TurretGunController::disableTweens);
    return table;
}

// Takes over the designer's references and the owner, but not the run: the times, the target and
// the projectile pool stay the copy's own. A new designer field has to be added here as well as in
// the table above, or an assigned copy keeps its default.
TurretGunController& TurretGunController::operator=(const TurretGunController& other) {
    NetworkObject::operator=(other);
    bulletStartPoint = other.bulletStartPoint;
    aimTurret = other.aimTurret;
    projectilePrefab = other.projectilePrefab;
    radiusSpriteParent = other.radiusSpriteParent;
    fireFx = other.fireFx;
    gunMeshRenderer = other.gunMeshRenderer;
    platformMeshRenderer = other.platformMeshRenderer;
    gunBlueMaterial = other.gunBlueMaterial;
    gunRedMaterial = other.gunRedMaterial;
    radiusSpriteBlue = other.radiusSpriteBlue;
    radiusSpriteRed = other.radiusSpriteRed;
    healthSliderBlue = other.healthSliderBlue;
    healthSliderRed = other.healthSliderRed;
    fireTweens = other.fireTweens;
    startTweens = other.startTweens;
    disableTweens = other.disableTweens;
    playerNetId = other.playerNetId;
    return *this;
}

// The index can arrive over the network, so it is checked before it is used on the table; one
// outside reads as no organ.
BodyOrgan TurretGunController::OrganAt(std::uint8_t index) {
    if (index >= allOrganValues.size()) {
        Engine::Debug::LogWarning("TurretGunController: organ index " + std::to_string(index) +
                                  " is outside the organ table; read as none");
        return BodyOrgan::None;
    }
    return allOrganValues[index];
}

// The radius is inclusive, and a tie goes to the later entry because of the <=. For the squares 9,
// 4, 4 and a squared radius of 25 the result is 2; with nothing in range, or an empty list, it is
// -1.
int TurretGunController::NearestIndex(std::span<const float> sqrDistances, float radiusSqr) {
    int best = -1;
    float bestSqr = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < sqrDistances.size(); ++i) {
        if (sqrDistances[i] <= bestSqr && sqrDistances[i] <= radiusSqr) {
            bestSqr = sqrDistances[i];
            best = static_cast<int>(i);
        }
    }
    return best;
}

// The reverse of OrganAt. An organ that is not in the table gives 0, the same index a turret
// starts with.
std::uint8_t TurretGunController::IndexOf(BodyOrgan organ) {
    const auto* found = std::find(allOrganValues.begin(), allOrganValues.end(), organ);
    return found != allOrganValues.end() ? static_cast<std::uint8_t>(found - allOrganValues.begin()) : 0;
}

void TurretGunController::Awake() {
    Netcode::RemoteCalls::RegisterRpc<TurretGunController>("RpcBegin", &TurretGunController::RpcBegin);
    Netcode::RemoteCalls::RegisterRpc<TurretGunController>("RpcFire", &TurretGunController::RpcFire);
    if (transform()->childCount() > 0) {
        // The first child holds the visible turret. SetState switches it on and off, while this
        // object stays active and keeps running Update.
        childTransform = transform()->GetChild(0);
    }
    // Without a display the view is stripped instead of prepared, so healthSlider and levelText
    // stay unset there.
    if (Character::Superpower::IsHeadless) {
        ISuperPresentation::Get().OptimiseForServer(*gameObject());
    } else {
        PrepareView();
    }
    NetworkObject::Awake();
}

void TurretGunController::SetPlayerNetId(std::uint32_t value) {
    SetSyncVar(playerNetId, value, PlayerNetIdBit, &TurretGunController::OnPlayerNetIdSync);
}

void TurretGunController::OnPlayerNetIdSync(std::uint32_t value) {
    // Compares with the field, so it counts on being called while the old value is still in place.
    // A new owner makes the cached manager wrong.
    if (value != playerNetId) {
        m_manager = nullptr;
    }
}
// Neither hook has to act: Update compares both fields with the values it last saw, so an id and
// an organ that change together lead to one refresh.
void TurretGunController::OnTargetHeroIdSync(std::uint32_t) {}
void TurretGunController::OnTargetBodyPartSync(std::uint8_t) {}

Character::Hero* TurretGunController::TargetHero() const {
    return targetHero.Get();
}

// Goes from the owner's record to its character, hero and status, and takes the Super only if it
// is a TurretGun. A null result is not kept: the next call searches again, so an owner that turns
// up late is still found.
TurretGun* TurretGunController::Manager() {
    if (m_manager) {
        return m_manager.Get();
    }
    PlayerData* record = PlayerData::Find(playerNetId);
    Networking::NetworkCharacter* character = record != nullptr ? record->Character() : nullptr;
    Character::Hero* owner = character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
    Character::StatusHandler* status = owner != nullptr ? owner->Status() : nullptr;
    m_manager = status != nullptr ? dynamic_cast<TurretGun*>(status->superpower.Get()) : nullptr;
    return m_manager.Get();
}

void TurretGunController::SendBegin(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    auto writer = Netcode::NetworkWriterPool::Get();
    Netcode::RemoteCalls::WriteArguments(*writer, position, rotation);
    SendRpc("RpcBegin", *writer, BeginChannel);
    // Where a client runs in the same process, the remote call reaches it and runs Begin; calling
    // it here too would start the turret twice. A server without a client has to run it itself.
    if (!Netcode::NetworkClient::active()) {
        Begin(position, rotation);
    }
}

void TurretGunController::RpcBegin(Engine::Vector3 position, Engine::Quaternion rotation) {
    Begin(position, rotation);
}

void TurretGunController::RpcFire(std::uint8_t hitBodyOrganIndex) {
    Fire(hitBodyOrganIndex);
}

void TurretGunController::Begin(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    position_ = position;
    transform()->SetPositionAndRotation(position, rotation);
    // Forces a new lookup, so a reused turret takes the tuning its owner's Super has now.
    m_manager = nullptr;
    if (TurretGun* manager = Manager()) {
        props_ = manager->Props;
        PlayerData* record = PlayerData::Find(playerNetId);
        friendlyTeamId = record != nullptr ? record->TeamID() : 0;
    } else if (!ownerMissingLogged_) {
        ownerMissingLogged_ = true;
        Engine::Debug::LogWarning(gameObject()->name() +
                                  ": no owner record or turret gun Super at its start; the defaults apply");
    }
    const float now = Engine::Time::time();
    // Each time builds on the one before. With a lifetime of 10 and a start at 100, the turret is
    // active from 100 + StartDuration for 10 seconds, and then needs DisableDuration to reach
    // Idle.
    startTime = now;
    activeTime = now + StartDuration;
    disableTime = activeTime + props_.maxLifetime;
    idleTime = disableTime + DisableDuration;
    // Zero makes the target check and the organ choice due in the first active frame.
    nextFireTime = 0.0f;
    nextTargetCheckTime = 0.0f;
    nextBodyPartChangeTime = 0.0f;
    targetHero = nullptr;
    // Only the server writes the synchronised fields; clients receive the reset from it.
    if (Netcode::NetworkServer::Active() != nullptr) {
        SetSyncVar(targetHeroId, std::uint32_t{0}, TargetHeroIdBit, &TurretGunController::OnTargetHeroIdSync);
        SetSyncVar(targetHeroBodyPartIndex, std::uint8_t{0}, TargetBodyPartBit,
                   &TurretGunController::OnTargetBodyPartSync);
    }
    // Opens Update, which does nothing before the times above are set.
    begun_ = true;
    if (!Character::Superpower::IsHeadless) {
        StartView();
    }
    // A reused turret enters Starting again.
    if (state_ == TurretState::Starting) {
        // SetState ignores a value it already has, so without this step a start during Starting
        // would not show the child or replay the tweens.
        state_ = TurretState::Idle;
    }
    SetState(TurretState::Starting);
}

// Acts only on a change, so Update can call it each frame without restarting the tweens.
void TurretGunController::SetState(TurretState value) {
    if (value == state_) {
        return;
    }
    state_ = value;
    // The child is shown at the start and hidden at the end. Active and Disabling leave it alone,
    // so it stays visible while the closing tweens play. This part also runs without a display;
    // the tweens do not.
    if (Engine::Transform* child = childTransform.Get()) {
        if (value == TurretState::Starting) {
            child->gameObject()->SetActive(true);
        } else if (value == TurretState::Idle) {
            child->gameObject()->SetActive(false);
        }
    }
    if (Character::Superpower::IsHeadless) {
        return;
    }
    if (value == TurretState::Starting) {
        RestartAll(startTweens);
    } else if (value == TurretState::Disabling) {
        RestartAll(disableTweens);
    }
}

void TurretGunController::PrepareView() {
    // Only the first slider found is used. The search includes inactive children, since the
    // visible part may still be switched off at this point.
    for (Engine::UI::Slider* slider : gameObject()->GetComponentsInChildren<Engine::UI::Slider>(true)) {
        healthSlider = slider;
        auto texts = slider->gameObject()->GetComponentsInChildren<UI::LocalizedText>(true);
        if (!texts.empty()) {
            levelText = texts.front();
        }
        break;
    }
}

void TurretGunController::StartView() {
    PlayerData* record = PlayerData::Find(playerNetId);
    // Blue means the owner's team is the local team, not that the local player owns the turret.
    // With no record found the turret is red.
    UseBlueColor = record != nullptr && Teams::LocalTeam() == record->TeamID();
    // Without a material for the colour the meshes keep the one they have.
    if (const Engine::Ref<Engine::MaterialAsset>& material =
            UseBlueColor ? gunBlueMaterial : gunRedMaterial) {
        for (Engine::Renderer* mesh : {gunMeshRenderer.Get(), platformMeshRenderer.Get()}) {
            if (mesh != nullptr) {
                mesh->SetMaterialAssets({material});
            }
        }
    }
    if (Engine::Transform* holder = radiusSpriteParent.Get()) {
        holder->SetLocalRotation(Engine::Quaternion::identity);
        // The marker is scaled by the targeting radius, so what the player sees grows with the
        // tuning.
        holder->SetLocalScale({props_.maxRadius, props_.maxRadius, props_.maxRadius});
        auto sprites = holder->gameObject()->GetComponentsInChildren<Engine::SpriteRenderer>(true);
        if (!sprites.empty()) {
            sprites.front()->SetColor(UseBlueColor ? radiusSpriteBlue : radiusSpriteRed);
        }
    }
    if (Engine::UI::Slider* slider = healthSlider.Get()) {
        if (Engine::UI::RectTransform* fill = slider->fillRect()) {
            if (auto* image = fill->gameObject()->GetComponent<Engine::UI::Image>()) {
                image->SetColor(UseBlueColor ? healthSliderBlue : healthSliderRed);
            }
        }
    }
    if (UI::LocalizedText* text = levelText.Get(); text != nullptr && record != nullptr) {
        // The stored level counts from zero: 0, or no entry at all, shows as 1, and 4 shows as 5.
        const int level = record->GetDataOrDefault<int>("hero_lvl", 0) + 1;
        text->SetTextValue(UI::LocalizationOrder::FixOrder(std::to_string(level)));
    }
}

void TurretGunController::FrameView() {
    if (Engine::Transform* holder = radiusSpriteParent.Get()) {
        // One degree per call, not per second, so the marker turns faster at a higher frame rate.
        // It turns in any state once the turret has begun.
        holder->SetLocalRotation(holder->localRotation() *
                                 Engine::Quaternion::AngleAxis(1.0f, Engine::Vector3::up));
    }
    if (state_ != TurretState::Active) {
        return;
    }
    const float now = Engine::Time::time();
    // The share of the whole run that is left, measured from the start to Idle. For a run from 0
    // to 20 the bar shows 0.75 at time 5. The first test avoids a division by zero when both times
    // are equal.
    lifetimeShown_ = idleTime == startTime
                         ? 1.0f
                         : 1.0f - Engine::Mathf::Clamp01((now - startTime) / (idleTime - startTime));
    if (Engine::UI::Slider* slider = healthSlider.Get()) {
        // Set without notifying, so the slider's listeners don't take it for input by the player.
        slider->SetValueWithoutNotify(lifetimeShown_);
    }
}

void TurretGunController::Update() {
    if (!begun_) {
        return;
    }
    const float now = Engine::Time::time();
    // The state follows from the clock alone, so each machine walks through it by itself after
    // Begin, and a long frame may skip a state. The bounds must be tested in rising order.
    if (now < activeTime) {
        SetState(TurretState::Starting);
    } else if (now < disableTime) {
        SetState(TurretState::Active);
        ActiveStep();
    } else if (now < idleTime) {
        SetState(TurretState::Disabling);
    } else {
        SetState(TurretState::Idle);
    }
    // This is how clients learn of a new target. On the server it mostly serves a lost one, since
    // AuthorityStep refreshes by itself when it picks an organ.
    if (seenTargetHeroId_ != targetHeroId || seenBodyPartIndex_ != targetHeroBodyPartIndex) {
        seenTargetHeroId_ = targetHeroId;
        seenBodyPartIndex_ = targetHeroBodyPartIndex;
        RefreshLookAt();
    }
    if (!Character::Superpower::IsHeadless) {
        FrameView();
    }
}

void TurretGunController::RefreshLookAt() {
    const BodyOrgan organ = TargetOrgan();
    if (targetHeroId == 0 || organ == BodyOrgan::None) {
        lookAtTarget = nullptr;
        // On the server targetHero is AuthorityStep's own choice and must survive this; on a
        // client it only mirrors the synchronised id, so it is cleared.
        if (Netcode::NetworkServer::Active() == nullptr) {
            targetHero = nullptr;
        }
        return;
    }
    Networking::NetworkCharacter* character = Networking::NetworkCharacter::Find(targetHeroId);
    Character::Hero* hero = character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
    if (hero == nullptr) {
        lookAtTarget = nullptr;
        return;
    }
    // Clients get targetHero only here. ShowShot needs it later to find the bone a shot flies to.
    targetHero = hero;
    lookAtTarget = RenderBone(*hero, organ);
}

// The server decides first and then the head turns, so a new target is followed in the same frame.
// A shot is therefore tested along the direction the head reached in the previous frame.
void TurretGunController::ActiveStep() {
    if (Netcode::NetworkServer::Active() != nullptr) {
        AuthorityStep();
    }
    TurnHead();
}

void TurretGunController::AuthorityStep() {
    const float now = Engine::Time::time();
    if (now >= nextTargetCheckTime) {
        // The search goes through all spawned heroes, so it runs once per interval and not in each
        // frame.
        nextTargetCheckTime = now + TargetCheckInterval;
        // Distances are compared as squares, which saves the roots: a radius of 8 is tested as 64.
        const float radiusSqr = props_.maxRadius * props_.maxRadius;
        // A current target is kept as long as it is healthy and in range, even when another hero
        // comes closer. That stops the turret from swinging between two enemies.
        if (Character::Hero* current = targetHero.Get()) {
            const std::optional<Engine::Vector3> pelvis = current->PelvisPosition();
            if (!IsHealthy(*current) || !pelvis || (*pelvis - position_).SqrMagnitude() > radiusSqr) {
                targetHero = nullptr;
            }
        }
        if (!targetHero) {
            std::vector<Character::Hero*> candidates;
            std::vector<float> sqrDistances;
            for (Character::Hero* hero : Character::Hero::Spawned) {
                // Skips the owner's team, anyone not healthy and, if the tuning asks for it,
                // heroes hidden from aiming.
                if (Character::BodyParts::TeamOf(*hero) == friendlyTeamId || !IsHealthy(*hero) ||
                    (props_.respectAimIgnoredCharacters && IsAimIgnored(*hero))) {
                    continue;
                }
                if (const std::optional<Engine::Vector3> pelvis = hero->PelvisPosition()) {
                    // Both lists grow together, so an index from NearestIndex fits the candidates.
                    // A hero without a pelvis position enters neither.
                    candidates.push_back(hero);
                    sqrDistances.push_back((*pelvis - position_).SqrMagnitude());
                }
            }
            const int chosen = NearestIndex(sqrDistances, radiusSqr);
            targetHero = chosen >= 0 ? candidates[static_cast<std::size_t>(chosen)] : nullptr;
        }
        const std::uint32_t id = CharacterNetId(targetHero.Get());
        // A new target gets a new organ at once, but the first shot waits a full interval, which
        // gives the head time to turn. With a fireRate of 0.5 and a change at 10, it comes after
        // 10.5. Losing the target passes here too, with id 0.
        if (id != targetHeroId) {
            SetSyncVar(targetHeroId, id, TargetHeroIdBit, &TurretGunController::OnTargetHeroIdSync);
            nextBodyPartChangeTime = 0.0f;
            nextFireTime = now + props_.fireRate;
        }
    }
    if (now >= nextBodyPartChangeTime) {
        // With no target there is nothing to pick, so this waits a second and leaves before the
        // firing step. A target found sooner resets the time to zero above and doesn't have to
        // wait.
        if (!targetHero) {
            nextBodyPartChangeTime = now + 1.0f;
            return;
        }
        nextBodyPartChangeTime = now + Engine::Random::Range(2.0f, 4.0f);
        // Relies on the integer Range leaving out its upper end: ten organs give 0 to 9, each a
        // valid index.
        const BodyOrgan organ = AimableOrgans[static_cast<std::size_t>(
            Engine::Random::Range(0, static_cast<std::int32_t>(AimableOrgans.size())))];
        SetSyncVar(targetHeroBodyPartIndex, IndexOf(organ), TargetBodyPartBit,
                   &TurretGunController::OnTargetBodyPartSync);
        // Marks both values as seen, so the comparison in Update does not repeat the refresh in
        // this same frame.
        seenBodyPartIndex_ = targetHeroBodyPartIndex;
        seenTargetHeroId_ = targetHeroId;
        RefreshLookAt();
    }
    if (now > nextFireTime) {
        // Counts from now rather than from the time that was due, so a long frame is not made up
        // for with several quick shots.
        nextFireTime = now + props_.fireRate;
        Character::Hero* target = targetHero.Get();
        Engine::Transform* head = aimTurret.Get();
        if (target == nullptr || head == nullptr) {
            return;
        }
        // Stays 0 when the ray hits nothing or something other than the target.
        std::uint8_t index = 0;
        Engine::RaycastHit hit;
        const std::int32_t mask = Engine::LayerMask::GetMask({"Hero", "Dynamic", "Environment"});
        // The ray follows the direction the head really has, not the line to the target, so a head
        // still turning can miss. The first thing in the way decides: a wall or another hero gives
        // a miss. The reach is a tenth over the radius, 11 for a radius of 10, since limbs can lie
        // beyond the pelvis that was measured.
        if (Engine::Physics::Raycast(MuzzlePoint(), head->forward(), hit, props_.maxRadius * 1.1f, mask) &&
            hit.collider != nullptr && hit.collider->transform()->root() == target->transform()->root()) {
            const Engine::Transform* hitTransform = hit.transform();
            // Turns the collider that was hit back into an organ by its transform. It may differ
            // from the organ aimed at, and the one hit is what counts.
            for (BodyOrgan organ : allOrganValues) {
                Character::BodyPart* part =
                    organ == BodyOrgan::None ? nullptr : target->Body.GetBodyPart(organ);
                if (part != nullptr && part->trans.Get() == hitTransform) {
                    index = IndexOf(organ);
                    break;
                }
            }
        }
        auto writer = Netcode::NetworkWriterPool::Get();
        Netcode::RemoteCalls::WriteArguments(*writer, index);
        // Sent for a miss as well, because the clients still show the shot.
        SendRpc("RpcFire", *writer, FireChannel);
        // The same rule as in SendBegin: with a local client the remote call already runs Fire.
        if (!Netcode::NetworkClient::active()) {
            Fire(index);
        }
    }
}

void TurretGunController::TurnHead() {
    Engine::Transform* head = aimTurret.Get();
    const Engine::Transform* goal = lookAtTarget.Get();
    if (head == nullptr || goal == nullptr) {
        return;
    }
    const Engine::Vector3 toward = goal->position() - head->position();
    // With head and goal at the same point there is no direction to look in, so the head keeps its
    // rotation.
    if (toward.SqrMagnitude() < 1e-10f) {
        return;
    }
    const Engine::Quaternion wanted = Engine::Quaternion::LookRotation(toward, transform()->up());
    // Limits the turn by speed and frame time: at 180 degrees per second a frame of 0.02 s turns
    // at most 3.6 degrees.
    head->SetRotation(Engine::Quaternion::RotateTowards(
        head->rotation(), wanted, props_.aimSpeedInAnglesPerSecond * Engine::Time::deltaTime()));
    Engine::Vector3 local = head->localEulerAngles();
    // Euler angles come back between 0 and 360, while the pitch range is signed. A pitch of 350
    // has to become -10 first; with a range of -30 to 30 it would otherwise be clamped to 30 and
    // flip the head the other way.
    float pitch = local.x > 180.0f ? local.x - 360.0f : local.x;
    pitch = std::clamp(pitch, props_.pitchAngleRange.min, props_.pitchAngleRange.max);
    local.x = pitch;
    head->SetLocalEulerAngles(local);
}

// Follows the head's rotation, so it has to be read at the moment of the shot. Without a head it
// falls back to the turret's own position.
Engine::Vector3 TurretGunController::MuzzlePoint() const {
    const Engine::Transform* head = aimTurret.Get();
    return head != nullptr ? head->TransformPoint(bulletStartPoint) : transform()->position();
}

// Runs on the server and on clients. Only the server plans a hit, and only for a real organ with a
// target; anything with a display draws the shot, hit or miss.
void TurretGunController::Fire(std::uint8_t hitBodyOrganIndex) {
    ++fireRuns_;
    lastFireIndex_ = hitBodyOrganIndex;
    lastFireTime_ = Engine::Time::time();
    const BodyOrgan organ = OrganAt(hitBodyOrganIndex);
    Character::Hero* target = targetHero.Get();
    if (Netcode::NetworkServer::Active() != nullptr && organ != BodyOrgan::None && target != nullptr) {
        Character::BodyPart* part = target->Body.GetBodyPart(organ);
        if (part != nullptr && part->trans != nullptr) {
            // The hit lands when the bullet would arrive: 10 units at a speed of 20 take 0.5 s.
            const float delay =
                Engine::Vector3::Distance(MuzzlePoint(), part->trans->position()) / props_.projectileSpeed;
            // Held as Refs because the turret or the hero may be destroyed during the delay; the
            // task then finds null and does nothing. The part is a bare pointer, which OnBulletHit
            // checks before using.
            const Engine::Ref<TurretGunController> self(this);
            const Engine::Ref<Character::Hero> aimed(target);
            SharedUtility::TaskMaster::AddDelayed(Engine::Action<>([self, aimed, part] {
                                                      if (self) {
                                                          self->OnBulletHit(aimed, part);
                                                      }
                                                  }),
                                                  delay);
        }
    }
    if (!Character::Superpower::IsHeadless) {
        ShowShot(organ);
    }
}

void TurretGunController::OnBulletHit(const Engine::Ref<Character::Hero>& aimed,
                                      Character::BodyPart* bodyPart) {
    Character::Hero* hero = aimed.Get();
    // The hit lands only on the hero it was aimed at, and only while it is still the target.
    if (hero == nullptr || hero != targetHero.Get()) {
        return;
    }
    // The owner is looked up when the bullet lands, since the damage is credited to it. If the
    // owner or its turret gun Super is gone by then, the hit is dropped.
    TurretGun* manager = Manager();
    Character::Hero* owner = manager != nullptr ? manager->Hero() : nullptr;
    Engine::Transform* head = aimTurret.Get();
    if (owner == nullptr || head == nullptr) {
        return;
    }
    // The part may have been rebuilt by a resize: take the hero's own part of that organ.
    bool known = false;
    // Only compares addresses and does not follow the stored pointer, which may be out of date by
    // now. It is used further down only if the hero still lists that part.
    for (Character::BodyPart* part : hero->Body.All) {
        known = known || part == bodyPart;
    }
    if (!known) {
        return;
    }
    if (Engine::Rigidbody* body = bodyPart->rigid.Get(); body != nullptr && bodyPart->trans != nullptr) {
        Engine::Vector3 direction = bodyPart->trans->position() - head->position();
        // Points from the head to the part, at length one so that the tuning alone sets the
        // strength. Almost no distance gives zero, and so no push.
        direction = direction.Magnitude() < 0.00001f ? Engine::Vector3::zero : direction.Normalized();
        body->AddForce(direction * props_.projectileHitImpulseForce, Engine::ForceMode::Impulse);
    }
    if (Character::RagdollState* ragdoll = hero->Movement.ragdoll) {
        ragdoll->appliedForce = 0.0f;
    }
    Networking::NetworkCharacter* character = owner->Character();
    Networking::IPlayerData* record = character != nullptr ? character->Data() : nullptr;
    Character::StatusHandler* status = hero->Status();
    // Comes after the push, so a hit without a record or status still moves the body but does no
    // damage.
    if (record == nullptr || status == nullptr) {
        return;
    }
    // The tuned damage scales the owner's attack value: an attack of 20 with a damageValue of 1.5
    // takes 30.
    status->AddDamage(
        Character::DamageInfo(owner, Character::DamageType::Projectile, Character::DamageFlags::None,
                              Character::IMatchForHero::Get().AttackValue(*record) * props_.damageValue));
}

// An inactive projectile counts as free, so the pool depends on projectiles switching themselves
// off when they are done. It grows only when all are in flight, and is null only when a new one is
// needed without a template.
TurretGunProjectile* TurretGunController::FreeProjectile() {
    for (const auto& pooled : projectiles) {
        if (pooled && !pooled->gameObject()->activeSelf()) {
            return pooled.Get();
        }
    }
    if (projectilePrefab == nullptr) {
        return nullptr;
    }
    const Engine::GameObject* original = projectilePrefab->gameObject();
    // Created under the turret, so the pooled projectiles belong to its hierarchy.
    Engine::GameObject* copy = Engine::Instantiate(original, transform());
    copy->SetName(original->name());
    auto* projectile = copy->GetComponent<TurretGunProjectile>();
    projectile->Init(*this);
    projectiles.emplace_back(projectile);
    return projectile;
}

// The flash and the tweens play even if no projectile can be had.
void TurretGunController::ShowShot(BodyOrgan organ) {
    if (Engine::ParticleSystem* flash = fireFx.Get()) {
        flash->Play();
    }
    RestartAll(fireTweens);
    TurretGunProjectile* projectile = FreeProjectile();
    if (projectile == nullptr) {
        return;
    }
    Character::Hero* target = targetHero.Get();
    Engine::Transform* bone =
        organ != BodyOrgan::None && target != nullptr ? RenderBone(*target, organ) : nullptr;
    // A hit passes the bone itself, so the projectile has the target's transform and not just a
    // point. A miss, or a target with no bone to show, is fired along the head's direction
    // instead.
    if (bone != nullptr) {
        projectile->Fire(MuzzlePoint(), *bone);
        return;
    }
    const Engine::Transform* head = aimTurret.Get();
    projectile->Fire(MuzzlePoint(), head != nullptr ? head->forward() : transform()->forward());
}

} // namespace Vorn::Gameplay::Super
