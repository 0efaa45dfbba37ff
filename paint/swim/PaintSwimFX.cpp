/*
 * Drives the swimming creature from weapon state changes and per-frame updates. Awake binds the
 * component and hides the creature, OnReady looks up the hero's parts, and OnWeaponStateChange
 * then swaps the two looks through OnSwimmingChanged. During a swim OnUpdate measures the pelvis
 * against VelocityAverage10 and prevPosition, which is why both restart at each swap. Leaving the
 * swim starts EndOfSwim, which paints with the teamColor stored by UpdateMeshSetUp. Looked-up
 * parts may be absent; the steps that need them are then skipped.
 */
#include "paint/swim/PaintSwimFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/assets/DynamicSpriteShadowProjector.h"
#include "foundation/gameplay/LookAtTarget.h"
#include "hero/Hero.h"
#include "hero/HeroPresentation.h"
#include "hero/HeroRenderBones.h"
#include "hero/HeroSkinTarget.h"
#include "hero/HeroSnapshotPlayer.h"
#include "hero/TeamGraphics.h"
#include "match/RangeFields.h"
#include "netcode/NetworkClient.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkInput.h"
#include "netplay/NetworkPlayer.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridTools.h"
#include "paint/swim/PaintSwim.h"
#include "paint/swim/PaintSwimJoin.h"
#include "paint/swim/PaintSwimSettingsProvider.h"
#include "paint/weapons/PaintWeapon.h"
#include "paint/weapons/Weapon.h"

#include <cmath>

namespace Vorn::Gameplay::Weapons {

// The hash is computed on the first call and kept in a function static, so the per-frame calls for
// the ids below cost no string hashing.
std::int32_t PaintSwimFX::IdleHashId() {
    static const std::int32_t id = Engine::Animator::StringToHash("idle");
    return id;
}
std::int32_t PaintSwimFX::StateHashId() {
    static const std::int32_t id = Engine::Animator::StringToHash("state");
    return id;
}
std::int32_t PaintSwimFX::SpeedHashId() {
    static const std::int32_t id = Engine::Animator::StringToHash("speed");
    return id;
}

PaintSwimFX::PaintSwimFX() = default;

// Copies the base part, the designer fields and collisionRadiusSqr. What is found or built at run
// time, such as settings, skinTarget, teamColor, the velocity average and flash_, keeps this
// object's own values; OnReady looks up the references for each instance.
PaintSwimFX& PaintSwimFX::operator=(const PaintSwimFX& other) {
    WeaponController::operator=(other);
    animator = other.animator;
    inkTankParent = other.inkTankParent;
    meshRenderer = other.meshRenderer;
    teamColorReference = other.teamColorReference;
    animatorSpeedMultiplier = other.animatorSpeedMultiplier;
    collisionRadiusSqr = other.collisionRadiusSqr;
    return *this;
}

const Engine::FieldTable& PaintSwimFX::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("animator", &PaintSwimFX::animator)
                                  .Field("inkTankParent", &PaintSwimFX::inkTankParent)
                                  .Field("meshRenderer", &PaintSwimFX::meshRenderer)
                                  .Field("teamColorReference", &PaintSwimFX::teamColorReference)
                                  .Field("animatorSpeedMultiplier", &PaintSwimFX::animatorSpeedMultiplier);
    return table;
}

void PaintSwimFX::Awake() {
    // False means the component has already destroyed itself, so nothing more may be set up on it.
    if (!PaintSwimJoin::JoinHeroWeapon(*this)) {
        return;
    }
    // Creature and tank stay hidden until OnSwimmingChanged(true) shows them.
    if (Engine::SkinnedMeshRenderer* mesh = meshRenderer.Get()) {
        mesh->gameObject()->SetActive(false);
    }
    if (Components::LookAtTarget* tank = inkTankParent.Get()) {
        tank->gameObject()->SetActive(false);
    }
}

Character::Hero* PaintSwimFX::SwimmingHero() const {
    return weapon ? weapon->Hero() : nullptr;
}

// Null without a hero as well as without bones. PaintSwimSplatFX calls this too, so both effects
// measure from the same point.
Engine::Transform* PaintSwimFX::RenderPelvis() const {
    const Character::Hero* hero = SwimmingHero();
    const auto bones = hero != nullptr ? Character::HeroRenderBones::Of(*hero) : std::nullopt;
    return bones ? (*bones)[Character::HeroRenderBones::Pelvis] : nullptr;
}

void PaintSwimFX::OnReady() {
    Character::Hero* hero = SwimmingHero();
    if (hero != nullptr) {
        // The weapon's registered controller is preferred; the search among its children is the
        // fallback. If both fail, OnUpdate works with speeds of 0.
        settings = weapon->GetController<PaintSwimSettingsProvider>();
        if (settings == nullptr) {
            settings = weapon->GetComponentInChildren<PaintSwimSettingsProvider>(true);
        }
        Engine::Component* rendering = hero->Refs.rendering.Get();
        // The snapshot player, shadow and direction marker are searched under the rendering object
        // when the hero has one, otherwise under the hero. Sounds and skin target are searched
        // from the hero itself in either case.
        const Engine::Component& under =
            rendering != nullptr ? *rendering : static_cast<Engine::Component&>(*hero);
        snapshotPlayer = under.GetComponentInChildren<Character::HeroSnapshotPlayer>(true);
        shadowProjector = under.GetComponentInChildren<::DynamicSpriteShadowProjector>(true);
        localPlayerIndicator = under.GetComponentInChildren<Character::LocalPlayerDirectionIndicator>(true);
        playerSfx = hero->GetComponentInChildren<Character::PlayerSFX>(true);
        skinTarget = hero->GetComponentInChildren<Character::HeroSkinTarget>(true);
    }
    UpdateMeshSetUp();
    WeaponController::OnReady();
}

void PaintSwimFX::UpdateMeshSetUp() {
    Engine::SkinnedMeshRenderer* mesh = meshRenderer.Get();
    Character::Hero* hero = SwimmingHero();
    Engine::SkinnedMeshRenderer* body = hero != nullptr ? hero->Refs.skinnedMeshRenderer.Get() : nullptr;
    // Equal shared meshes mean the set-up is done, so the call at each swim start returns here
    // until the body's mesh changes. teamColor is therefore read only together with a new mesh.
    if (mesh == nullptr || body == nullptr || mesh->sharedMesh() == body->sharedMesh()) {
        return;
    }
    mesh->SetSharedMesh(body->sharedMesh());
    const auto& own = mesh->sharedMaterials();
    if (!own.empty()) {
        // Gives the creature as many material slots as the body, each filled with its own first
        // material: a body with 3 materials yields 3 entries of that one, so no part of the copied
        // mesh lacks a material.
        mesh->SetSharedMaterials(
            std::vector<std::shared_ptr<Engine::Material>>(body->sharedMaterials().size(), own.front()));
    }
    Networking::NetworkCharacter* character = hero->Character();
    // Without a network character the colour of team 0 is used.
    const std::uint8_t team = character != nullptr ? character->TeamID() : 0;
    Character::TeamGraphics::ColorReference paint;
    paint.color = "paint";
    paint.referenceType = Character::TeamGraphics::ReferenceType::Exact;
    teamColor = paint.Get(team);
    teamColorReference.renderer = mesh;
    const std::int32_t property = teamColorReference.PropertyId();
    for (const auto& material : mesh->materials()) {
        if (material != nullptr) {
            material->SetColor(property, teamColor);
        }
    }
}

// Entering Swim hides the body and shows the creature; any other state withdraws the hide reason,
// but only one that directly follows Swim restores the normal look and flashes. Swim to another
// state flashes, and a further change after that does not.
void PaintSwimFX::OnWeaponStateChange(std::uint16_t newState) {
    Character::HeroSkinTarget* target = skinTarget.Get();
    if (newState == PaintWeapon::Swim) {
        // A flash still running from the previous swim would go on recolouring the body during
        // this one.
        StopCoroutine(flash_);
        OnSwimmingChanged(true);
        // The hero's mesh may have changed since OnReady, so it is compared again at each swim
        // start.
        UpdateMeshSetUp();
        if (Engine::Animator* animation = animator.Get()) {
            animation->Play(IdleHashId());
        }
        if (target != nullptr) {
            target->AddHideReason(SwimHideReason);
        }
        return;
    }
    if (target != nullptr) {
        target->RemoveHideReason(SwimHideReason);
    }
    if (weapon && weapon->PrevState() == PaintWeapon::Swim) {
        StopCoroutine(flash_);
        OnSwimmingChanged(false);
        flash_ = StartCoroutine(EndOfSwim());
    }
}

// Switches the whole look at once: parts of the normal hero get !swimming, the creature and its
// tank get swimming. Nothing is switched before the weapon is ready.
void PaintSwimFX::OnSwimmingChanged(bool swimming) {
    if (!weapon || !weapon->IsReady()) {
        return;
    }
    Character::Hero* hero = SwimmingHero();
    if (hero != nullptr) {
        if (Engine::SkinnedMeshRenderer* body = hero->Refs.skinnedMeshRenderer.Get()) {
            body->gameObject()->SetActive(!swimming);
        }
        if (Character::PlayerParticles* particles = hero->Refs.particles.Get()) {
            particles->SetMovementParticlesShown(!swimming);
        }
        if (auto* canvas = hero->Refs.statusCanvas.Get()) {
            canvas->gameObject()->SetActive(!swimming);
        }
    }
    if (auto* shadow = shadowProjector.Get()) {
        shadow->gameObject()->SetActive(!swimming);
    }
    if (Character::PlayerSFX* sounds = playerSfx.Get()) {
        sounds->SetEnabled(!swimming);
    }
    if (Character::LocalPlayerDirectionIndicator* indicator = localPlayerIndicator.Get()) {
        indicator->gameObject()->SetActive(!swimming);
    }
    if (Character::HeroSnapshotPlayer* snapshots = snapshotPlayer.Get()) {
        snapshots->SetEnabled(!swimming);
    }
    if (Engine::SkinnedMeshRenderer* mesh = meshRenderer.Get()) {
        mesh->gameObject()->SetActive(swimming);
    }
    if (Components::LookAtTarget* tank = inkTankParent.Get()) {
        tank->gameObject()->SetActive(swimming);
    }
    Engine::Transform* pelvis = RenderPelvis();
    // Old samples would count the distance travelled since the last swim as speed. prevPosition
    // restarts for the same reason, so the first rise or fall is judged from here.
    VelocityAverage10.Reset();
    if (pelvis != nullptr) {
        prevPosition = pelvis->position();
    }
    collisionRadiusSqr = PaintSwimAirborne::GetMinCollisionRadiusSqr();
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    // Steering assist belongs to this machine's player, so it is switched only when that player
    // controls this hero; other swimmers leave it alone.
    if (character != nullptr && character->IsControlledLocally()) {
        if (Networking::NetworkPlayer* local = Networking::NetworkPlayer::Local()) {
            if (Networking::NetworkInput* input = local->Input()) {
                input->SetSteeringAssist(!swimming);
            }
        }
    }
    if (!swimming) {
        if (Engine::Animator* animation = animator.Get()) {
            animation->StopPlayback();
        }
    } else if (pelvis != nullptr) {
        // Places the creature on the pelvis at once, so it is not seen at its old place before the
        // next OnUpdate.
        transform()->SetPositionAndRotation(pelvis->position(), pelvis->rotation());
    }
}

bool PaintSwimFX::IsAirborne(const Engine::Vector3& p) const {
    Painting::PaintGrid* grid = nullptr;
    std::int32_t index = -1;
    return IsAirborne(p, grid, index);
}

// A true result does not clear the outputs: a swimmer too high above a grid still gets the nearest
// point, which PaintSwimSplatFX marks. The grid is null only when no point was found.
bool PaintSwimFX::IsAirborne(const Engine::Vector3& p, Painting::PaintGrid*& grid,
                             std::int32_t& index) const {
    grid = nullptr;
    index = -1;
    if (!Painting::PaintGridTools::TryFindNearestPoint(p, grid, index) || grid == nullptr) {
        grid = nullptr;
        return true;
    }
    // The field holds a squared radius, hence the root. Its default of about 0.18 gives a limit
    // near 0.424: a point 0.4 away counts as surface, one 0.5 away as air.
    return (grid->GridToWorldPosition(index) - p).Magnitude() > std::sqrt(collisionRadiusSqr);
}

void PaintSwimFX::OnUpdate() {
    if (!weapon || weapon->State() != PaintWeapon::Swim) {
        return;
    }
    Engine::Transform* pelvis = RenderPelvis();
    if (pelvis == nullptr) {
        return;
    }
    const Engine::Vector3 p = pelvis->position();
    transform()->SetPositionAndRotation(p, pelvis->rotation());
    VelocityAverage10.Update(p);
    const float v = VelocityAverage10.Velocity().Magnitude();
    const SwimSettings* swim = settings ? &settings->Settings() : nullptr;
    const float allySpeed = swim != nullptr ? swim->ally.speed : 0.0f;
    const float unpaintedSpeed = swim != nullptr ? swim->unpainted.speed : 0.0f;
    // Share of the ally speed, limited to 0..1: at ally speed 8 a swimmer moving at 4 gives 0.5,
    // the middle of animatorSpeedMultiplier. A zero ally speed gives 0 instead of a division by
    // zero.
    const float a = allySpeed != 0.0f ? Engine::Mathf::Clamp01(v / allySpeed) : 0.0f;
    std::int32_t state = StateIdle;
    // Air is tested before speed, so a fast jump is not shown as swimming. Unchanged height in the
    // air counts as falling. On the surface with an unpainted speed of 4, swimming starts above
    // 1.15 * 4 = 4.6.
    if (IsAirborne(p)) {
        state = p.y > prevPosition.y ? StateJumpUp : StateFallDown;
    } else if (v > SwimSpeedShare * unpaintedSpeed) {
        state = StateSwim;
    }
    if (Engine::Animator* animation = animator.Get()) {
        animation->SetInteger(StateHashId(), state);
        animation->SetFloat(SpeedHashId(), animatorSpeedMultiplier.Lerp(a));
    }
    // Stored last, because the height comparison above needs the previous frame's position.
    prevPosition = p;
}

// Runs over several frames and can be stopped at any wait by the next state change into Swim.
// Uninterrupted it lasts about 0.45 s: 0.25 held, then 0.2 faded.
Engine::Routine PaintSwimFX::EndOfSwim() {
    Character::Hero* hero = SwimmingHero();
    Character::PlayerSkinnedMesh* look = hero != nullptr ? hero->Refs.playerSkinnedMesh.Get() : nullptr;
    if (look == nullptr) {
        co_return;
    }
    // The body can go away while the routine waits, so this reference is tested after each wait
    // before the body is touched again.
    const Engine::Ref<Character::PlayerSkinnedMesh> body = look;
    const Engine::Color black{0.0f, 0.0f, 0.0f, 1.0f};
    const auto paintBody = [&](const Engine::Color& color) {
        if (auto material = body->BodyMaterial()) {
            material->SetColor(color);
        }
    };
    paintBody(teamColor);
    body->SetUseRim(true);
    body->SetRimColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    body->SetEmissionColor(teamColor);
    co_await Engine::WaitForSeconds(FlashHold);
    const float start = Engine::Time::time();
    while (body && Engine::Time::time() - start < FlashFade) {
        // At 0.05 s into the fade t is 0.25, so the body still shows three quarters of the paint
        // colour.
        const float t = Engine::Mathf::Clamp01((Engine::Time::time() - start) / FlashFade);
        paintBody(Engine::Color::Lerp(teamColor, body->DefaultBodyColor(), t));
        body->SetEmissionColor(Engine::Color::Lerp(teamColor, black, t));
        co_await Engine::NextFrame{};
    }
    if (!body) {
        co_return;
    }
    // The loop ends once the time is up, usually without having drawn t = 1, so the final colours
    // are set explicitly.
    paintBody(body->DefaultBodyColor());
    body->SetEmissionColor(black);
    body->SetUseRim(false);
}

} // namespace Vorn::Gameplay::Weapons
