#include "presentation/particles/PlayerParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/assets/DynamicSpriteShadowProjector.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/Hero.h"
#include "hero/HeroTransformSyncher.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "netplay/NetworkCharacter.h"
#include "presentation/particles/NetworkedVFX.h"

#include <algorithm>

namespace Vorn::Gameplay::Other {
namespace {

using DamageHandler = Engine::Action<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t, std::uint8_t>;
using PunchHandler = Engine::Action<Character::Hero*, bool, Character::Side>;

/// The puff sits this far above the ground it was seen on.
const Engine::Vector3 PuffLift{0.0f, 0.1f, 0.0f};

bool IsHealthy(const Character::Hero& hero) {
    Networking::NetworkCharacter* character = hero.Character();
    return character == nullptr || character->GetHealthState() == Character::HealthState::Healthy;
}

} // namespace

PlayerParticles& PlayerParticles::operator=(const PlayerParticles& other) {
    Behaviour::operator=(other);
    projector = other.projector;
    jumpGroundPuff = other.jumpGroundPuff;
    leftFeetStep = other.leftFeetStep;
    rightFeetStep = other.rightFeetStep;
    leftPowerPunch = other.leftPowerPunch;
    rightPowerPunch = other.rightPowerPunch;
    m_disabled = other.m_disabled;
    return *this;
}

const Engine::FieldTable& PlayerParticles::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("projector", &PlayerParticles::projector)
                                  .Field("jumpGroundPuff", &PlayerParticles::jumpGroundPuff)
                                  .Field("leftFeetStep", &PlayerParticles::leftFeetStep)
                                  .Field("rightFeetStep", &PlayerParticles::rightFeetStep)
                                  .Field("leftPowerPunch", &PlayerParticles::leftPowerPunch)
                                  .Field("rightPowerPunch", &PlayerParticles::rightPowerPunch)
                                  .Field("m_disabled", &PlayerParticles::m_disabled);
    return table;
}

PlayerParticles* PlayerParticles::Local() {
    if (PlayerParticles* cached = m_local.Get()) {
        return cached;
    }
    for (const auto& particles : Spawned) {
        Character::Hero* hero = particles ? particles->Hero() : nullptr;
        Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
        if (character != nullptr && character->IsControlledLocally()) {
            m_local = particles;
            return particles.Get();
        }
    }
    return nullptr;
}

void PlayerParticles::Awake() {
    Spawned.emplace_back(this);
    hero_ = GetComponentInParent<Character::Hero>(true);
    if (!subscribed_) {
        subscribed_ = true;
        NetworkedVFX::OnPowerPunchChange.Add(PunchHandler::Bind<&PlayerParticles::OnPowerPunchChange>(this));
        ModeEventsBase::OnPlayerTookDamage.Add(
            DamageHandler::Bind<&PlayerParticles::OnPlayerTookDamage>(this));
    }
}

void PlayerParticles::OnDestroy() {
    std::erase_if(Spawned, [this](const Engine::Ref<PlayerParticles>& particles) {
        return !particles || particles.Get() == this;
    });
    if (m_local.Get() == this) {
        m_local.Reset();
    }
    if (subscribed_) {
        subscribed_ = false;
        NetworkedVFX::OnPowerPunchChange.Remove(
            PunchHandler::Bind<&PlayerParticles::OnPowerPunchChange>(this));
        ModeEventsBase::OnPlayerTookDamage.Remove(
            DamageHandler::Bind<&PlayerParticles::OnPlayerTookDamage>(this));
    }
}

float PlayerParticles::JumpDistance() const {
    const Character::Hero* hero = Hero();
    const Character::HeroTransformSyncher* syncher = hero != nullptr ? hero->Syncher() : nullptr;
    return 0.6f * (syncher != nullptr ? syncher->Scale() : 1.0f);
}

void PlayerParticles::SetDisabled(bool value) {
    if (value == m_disabled) {
        return;
    }
    m_disabled = value;
    if (value) {
        if (leftFeetStep && leftFeetStep->isPlaying()) {
            FeetStep(false);
        }
        SetGlows(false, false);
    }
}

void PlayerParticles::Update() {
    if (m_disabled || !projector || Hero() == nullptr) {
        return;
    }
    const bool grounded = projector->HasHit() && projector->Hit().distance < JumpDistance();
    FeetStep(grounded);
    DetectJump();
}

void PlayerParticles::FeetStep(bool grounded) {
    for (auto* system : {leftFeetStep.Get(), rightFeetStep.Get()}) {
        if (system == nullptr) {
            continue;
        }
        if (!grounded) {
            system->Stop();
        } else if (IsHealthy(*Hero()) && !system->isPlaying()) {
            system->Play();
        }
    }
}

void PlayerParticles::DetectJump() {
    const float now = Engine::Time::time();
    if (now < jumpCheckTime_) {
        return;
    }
    const Engine::RaycastHit hit = projector->Hit();
    const float jump = JumpDistance();
    if (IsHealthy(*Hero()) && projector->HasHit() && hit.collider != nullptr &&
        hit.distance < JumpGroundRange) {
        if (prevGroundDistance_ < jump && hit.distance > jump) {
            isJumping_ = true;
            Puff(hit.point);
            jumpCheckTime_ = now + JumpCheckInterval;
            SharedUtility::Tools::SafeInvoke(OnJumpedStart, this);
        }
        if (isJumping_ && prevGroundDistance_ > jump && hit.distance < jump) {
            isJumping_ = false;
            Puff(hit.point);
            jumpCheckTime_ = now + JumpCheckInterval;
            SharedUtility::Tools::SafeInvoke(OnJumpEnd, this);
        }
    }
    prevGroundDistance_ = hit.distance;
}

void PlayerParticles::Puff(const Engine::Vector3& groundPoint) {
    if (jumpGroundPuff) {
        jumpGroundPuff->transform()->SetPosition(groundPoint + PuffLift);
        jumpGroundPuff->Play();
    }
}

void PlayerParticles::SetGlows(bool left, bool right) {
    if (leftPowerPunch) {
        leftPowerPunch->SetActive(left);
    }
    if (rightPowerPunch) {
        rightPowerPunch->SetActive(right);
    }
}

void PlayerParticles::OnPowerPunchChange(Character::Hero* hero, bool value, Character::Side side) {
    if (hero == nullptr || hero != Hero()) {
        return;
    }
    isPowerPunching_ = value;
    if (value) {
        SetGlows(side == Character::Side::Left, side == Character::Side::Right);
    } else {
        SetGlows(false, false);
    }
}

void PlayerParticles::OnPlayerTookDamage(PlayerData* aggressor, PlayerData* /*victim*/,
                                         std::uint16_t /*damage*/, std::uint8_t /*damageType*/,
                                         std::uint8_t /*flags*/) {
    // A blow the local player lands ends every glow on this phone; the authority's own word on the
    // puncher follows through the relay.
    Networking::NetworkCharacter* dealer = aggressor != nullptr ? aggressor->Character() : nullptr;
    if (dealer != nullptr && dealer->IsControlledLocally()) {
        OnPowerPunchChange(Hero(), false, Character::Side::Left);
    }
}

} // namespace Vorn::Gameplay::Other
