/*
 * Turns the requests of hero supers into visible and audible effects by finding the piece that
 * handles each one: the hero's mesh or status display, or a match-wide object such as the camera
 * shaker. A piece that is absent makes the request do nothing or return an empty result, so
 * callers need not check first. HUD buttons, server optimisation and named sounds are passed on to
 * standIn_. Slow-motion callbacks are kept in followed_ so they can be taken off again, and camera
 * shakes and hit particles share the generator draws_.
 */
#include "presentation/supers/MatchSuperPresentation.h"

#include "engine/camera/TargetGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/HeroComponentReferences.h"
#include "hero/HeroVelocitySnapshotEffect.h"
#include "presentation/camera/CameraShaker.h"
#include "presentation/camera/CameraTargetManager.h"
#include "presentation/camera/LocalPlayerDirectionIndicator.h"
#include "presentation/effects/GameplaySlowMotion.h"
#include "presentation/effects/SlowMotionEffect.h"
#include "presentation/overlays/PlayerStatusUI.h"
#include "presentation/particles/GameplayParticles.h"
#include "presentation/particles/PlayerParticles.h"
#include "presentation/particles/PlayerSkinnedMesh.h"
#include "presentation/particles/VisibilityHelpers.h"
#include "presentation/sound/GameplaySfxManager.h"

#include <algorithm>

namespace Vorn::Gameplay::Super {

namespace {

// The damage handlers take the type and flags as raw bytes, so both are converted once here.
constexpr auto LeftPunch = static_cast<std::uint8_t>(Character::DamageType::LeftPunch);
constexpr auto Critical = static_cast<std::uint8_t>(Character::DamageFlags::Critical);

/// Shows or hides a presentation piece hung under the hero; one on the hero's own object only stops.
void ShowPiece(Engine::Behaviour& piece, const Character::Hero& hero, bool shown) {
    // Deactivating the hero's own object would switch off the whole hero with everything on it, so
    // in that case only the component is disabled.
    if (piece.gameObject() != hero.gameObject()) {
        piece.gameObject()->SetActive(shown);
    } else {
        piece.SetEnabled(shown);
    }
}

} // namespace

// Equal seeds and equal calls give the same shakes and the same choice of hit particles.
MatchSuperPresentation::MatchSuperPresentation(unsigned seed) : draws_(seed) {}

// Gives null both when the hero has no mesh reference and when it refers to another type, so each
// caller checks the result.
Other::PlayerSkinnedMesh* MatchSuperPresentation::Mesh(Character::Hero& hero) {
    return dynamic_cast<Other::PlayerSkinnedMesh*>(hero.Refs.playerSkinnedMesh.Get());
}

std::shared_ptr<Engine::Material> MatchSuperPresentation::MaterialOf(Character::Hero& hero,
                                                                     HeroMaterial material) {
    Other::PlayerSkinnedMesh* mesh = Mesh(hero);
    if (mesh == nullptr) {
        return nullptr;
    }
    // Any value other than Body selects the clothing. The material itself may be missing too,
    // which is why callers test the returned pointer.
    return material == HeroMaterial::Body ? mesh->BodyMaterial() : mesh->ClothingMaterial();
}

void MatchSuperPresentation::FlashDamage(Character::Hero& hero) {
    if (Other::PlayerSkinnedMesh* mesh = Mesh(hero)) {
        mesh->FlashDamage();
    }
}

// An empty result means the hero has no mesh of this kind, which a caller can tell apart from an
// emission of black.
std::optional<Engine::Color> MatchSuperPresentation::EmissionColor(Character::Hero& hero) {
    if (Other::PlayerSkinnedMesh* mesh = Mesh(hero)) {
        return mesh->GetEmissionColor();
    }
    return std::nullopt;
}

void MatchSuperPresentation::SetEmissionColor(Character::Hero& hero, const Engine::Color& color) {
    if (Other::PlayerSkinnedMesh* mesh = Mesh(hero)) {
        mesh->SetEmissionColor(color);
    }
}

std::optional<Engine::Color> MatchSuperPresentation::RimColor(Character::Hero& hero) {
    if (Other::PlayerSkinnedMesh* mesh = Mesh(hero)) {
        return mesh->RimColor();
    }
    return std::nullopt;
}

void MatchSuperPresentation::SetRim(Character::Hero& hero, bool on, const Engine::Color& color) {
    if (Other::PlayerSkinnedMesh* mesh = Mesh(hero)) {
        // The colour is set before the rim is switched on, so the rim does not appear in an old
        // colour. When switching off, the colour argument is ignored.
        if (on) {
            mesh->SetRimColor(color);
        }
        mesh->SetUseRim(on);
    }
}

// The entries hold references that turn false once their object is gone. Clearing them out here
// keeps the list from growing with ended heroes.
void MatchSuperPresentation::DropGone() {
    std::erase_if(followed_, [](const Followed& entry) { return !entry.effect || !entry.hero; });
}

// Calls onEnd each time the hero's slow motion reports that it is over, until ForgetSlowMotionEnd
// is called with the same hero and owner. Returns false when there is no effect under the hero;
// nothing is stored then and onEnd will not run.
bool MatchSuperPresentation::FollowSlowMotionEnd(Character::Hero& hero, const void* owner,
                                                 std::function<void()> onEnd) {
    DropGone();
    SlowMotionEffect* effect = GameplaySlowMotion::EffectUnder(*hero.gameObject());
    if (effect == nullptr) {
        return false;
    }
    Engine::Delegate<void(bool)> handler([onEnd = std::move(onEnd)](bool inSlowMo) {
        // The event reports both the start and the end, so the start is filtered out, and so is an
        // empty callback.
        if (!inSlowMo && onEnd) {
            onEnd();
        }
    });
    // The handler is added before it is moved into the list below. The list's copy is what Remove
    // later uses to find it.
    effect->OnSlowMotion.Add(handler);
    followed_.push_back({Engine::Ref<SlowMotionEffect>(effect), Engine::Ref<Character::Hero>(&hero), owner,
                         std::move(handler)});
    return true;
}

// Both hero and owner must match, so two supers following the same hero do not cancel each other.
// The owner is only compared as an address, never used as an object. Several entries for the same
// pair are all removed.
void MatchSuperPresentation::ForgetSlowMotionEnd(Character::Hero& hero, const void* owner) {
    std::erase_if(followed_, [&](const Followed& entry) {
        if (entry.hero.Get() != &hero || entry.owner != owner) {
            return false;
        }
        // The effect may have been destroyed already, and then there is no event left to take the
        // handler from.
        if (SlowMotionEffect* effect = entry.effect.Get()) {
            effect->OnSlowMotion.Remove(entry.handler);
        }
        return true;
    });
    DropGone();
}

bool MatchSuperPresentation::OptimiseForServer(Engine::GameObject& object) {
    return standIn_.OptimiseForServer(object);
}

void MatchSuperPresentation::ReleaseHudButtons() {
    standIn_.ReleaseHudButtons();
}

bool MatchSuperPresentation::HudButtonWentDown(std::string_view name) {
    return standIn_.HudButtonWentDown(name);
}

void MatchSuperPresentation::ReleaseHudButton(std::string_view name) {
    standIn_.ReleaseHudButton(name);
}

void MatchSuperPresentation::ShowHeroBody(Character::Hero& hero, bool shown) {
    if (Engine::SkinnedMeshRenderer* renderer = hero.Refs.skinnedMeshRenderer.Get()) {
        renderer->SetEnabled(shown);
    }
    Engine::GameObject& object = *hero.gameObject();
    // Inactive children are included in this search and those below. Pieces hidden by an earlier
    // call may sit on deactivated objects and could otherwise not be found to be shown again.
    for (auto* particles : object.GetComponentsInChildren<Other::PlayerParticles>(true)) {
        // The flag means the opposite here: hiding the body sets the particles to disabled.
        particles->SetDisabled(!shown);
    }
    for (auto* shadow : object.GetComponentsInChildren<Other::FollowShadowProjector>(true)) {
        ShowPiece(*shadow, hero, shown);
    }
    for (auto* marker : object.GetComponentsInChildren<Other::LocalPlayerDirectionIndicator>(true)) {
        ShowPiece(*marker, hero, shown);
    }
    for (auto* afterimages : object.GetComponentsInChildren<Character::HeroVelocitySnapshotEffect>(true)) {
        afterimages->SetEnabled(shown);
    }
}

// Presents a hit as a critical left punch by calling the camera, slow-motion and sound handlers
// directly. The damage event itself is not raised, so its other listeners hear nothing. Each of
// the three is optional and is skipped on its own.
void MatchSuperPresentation::PresentCriticalPunch(PlayerData* aggressor, PlayerData* victim,
                                                  std::uint16_t value) {
    if (CameraShaker* shaker = CameraShaker::Inst()) {
        shaker->OnPlayerTookDamage(aggressor, victim, value, LeftPunch, Critical);
    }
    if (GameplaySlowMotion* slowMotion = GameplaySlowMotion::Inst()) {
        slowMotion->OnPlayerTookDamage(aggressor, victim, value, LeftPunch, Critical);
    }
    if (Sound::GameplaySfxManager* sounds = Sound::GameplaySfxManager::Inst()) {
        sounds->OnPlayerTookDamage(aggressor, victim, value, LeftPunch, Critical);
    }
}

void MatchSuperPresentation::OverrideHeroShader(Character::Hero& hero,
                                                const std::shared_ptr<Engine::Shader>& shader) {
    if (Other::PlayerSkinnedMesh* mesh = Mesh(hero)) {
        mesh->OverrideBodyShader(shader);
        // Not every hero has clothing, so the second override is made only where there is
        // something to apply it to.
        if (mesh->HasClothing()) {
            mesh->OverrideClothingShader(shader);
        }
    }
}

// Empty when the hero has no suitable mesh or the mesh has no such material, so a caller that
// saves a colour to restore it later can tell there was none.
std::optional<Engine::Color> MatchSuperPresentation::HeroMaterialColor(Character::Hero& hero,
                                                                       HeroMaterial material,
                                                                       std::string_view property) {
    if (const auto found = MaterialOf(hero, material)) {
        return found->GetColor(property);
    }
    return std::nullopt;
}

void MatchSuperPresentation::SetHeroMaterialColor(Character::Hero& hero, HeroMaterial material,
                                                  std::string_view property, const Engine::Color& color) {
    // A missing mesh and a missing material both end here as a null pointer, so one check covers
    // both. The float and texture setters work the same way.
    if (const auto found = MaterialOf(hero, material)) {
        found->SetColor(property, color);
    }
}

void MatchSuperPresentation::SetHeroMaterialFloat(Character::Hero& hero, HeroMaterial material,
                                                  std::string_view property, float value) {
    if (const auto found = MaterialOf(hero, material)) {
        found->SetFloat(property, value);
    }
}

void MatchSuperPresentation::SetHeroMaterialTexture(Character::Hero& hero, HeroMaterial material,
                                                    std::string_view property,
                                                    const std::shared_ptr<Engine::Texture2D>& texture) {
    if (const auto found = MaterialOf(hero, material)) {
        found->SetTexture(property, texture);
    }
}

void MatchSuperPresentation::SetStatusDetailIcon(Character::Hero& hero,
                                                 const std::shared_ptr<Engine::Sprite>& icon) {
    // The reference may be empty or hold another kind of status display; the cast gives null for
    // both and the icon is left alone.
    if (auto* status = dynamic_cast<PlayerStatusUI*>(hero.Refs.statusUI.Get())) {
        status->SetDetailIcon(icon);
    }
}

void MatchSuperPresentation::ShowStatusDetailIcon(Character::Hero& hero, bool shown) {
    auto* status = dynamic_cast<PlayerStatusUI*>(hero.Refs.statusUI.Get());
    // Either link may be missing: without a status display the icon counts as missing too, and
    // nothing is switched.
    if (Engine::UI::Image* icon = status != nullptr ? status->detailIcon.Get() : nullptr) {
        icon->SetEnabled(shown);
    }
}

void MatchSuperPresentation::ShakeCamera(Character::Hero& /*hero*/, float strength, float duration) {
    CameraShaker* shaker = CameraShaker::Inst();
    // Leaves before drawing any numbers, so a call without a shaker does not advance the generator
    // shared with PlayParticle.
    if (shaker == nullptr) {
        return;
    }
    // A direction inside the unit sphere, drawn by rejection so every direction is equally likely.
    std::uniform_real_distribution<float> axis(-1.0f, 1.0f);
    Engine::Vector3 direction;
    do {
        // Values in braces are evaluated from left to right, so x, y and z take their draws in a
        // fixed order and a seed gives the same direction again.
        direction = {axis(draws_), axis(draws_), axis(draws_)};
    } while (direction.SqrMagnitude() > 1.0f);
    // The direction is not scaled to length one, so strength is the upper limit of the push. A
    // draw of (0, 0.5, 0) with strength 2 shakes by 1. A draw of (0.6, 0.8, 0.5) has a squared
    // length of 1.25 and was drawn again.
    shaker->PlayContinuous(direction * strength, duration);
}

void MatchSuperPresentation::AddCameraTarget(Engine::Transform& target, float weight, float radius) {
    CameraTargetManager* targets = CameraTargetManager::Inst();
    // Both the manager and its group may be missing, and either case leaves the camera as it is.
    // RemoveCameraTarget uses the same chain, so the pair can be called without checking.
    if (Engine::TargetGroup* group = targets != nullptr ? targets->Group() : nullptr) {
        group->AddMember(&target, weight, radius);
    }
}

void MatchSuperPresentation::RemoveCameraTarget(Engine::Transform& target) {
    CameraTargetManager* targets = CameraTargetManager::Inst();
    if (Engine::TargetGroup* group = targets != nullptr ? targets->Group() : nullptr) {
        group->RemoveMember(&target);
    }
}

void MatchSuperPresentation::PlaySound(const std::string& set, const Engine::Vector3& at,
                                       float volumeFactor) {
    standIn_.PlaySound(set, at, volumeFactor);
}

void MatchSuperPresentation::PlayParticle(const std::string& pool, const Engine::Vector3& at,
                                          Engine::Transform* parent, float scale) {
    Other::GameplayParticles* particles = Other::GameplayParticles::Inst();
    if (particles == nullptr) {
        return;
    }
    Engine::ParticleSystem* system = nullptr;
    // These two names stand for lists of pools, from which one is drawn at random. Other names are
    // looked up as a single pool.
    if (pool == "blueHit" || pool == "redHit") {
        auto& pools = pool == "blueHit" ? particles->blueHit : particles->redHit;
        // An empty list must be skipped, since the remainder by its size would divide by zero.
        if (!pools.empty()) {
            // The remainder keeps the index in range: with three pools a draw of 7 picks index 1.
            // Without a parent the particles go under the shared particles object.
            system = pools[static_cast<std::size_t>(draws_() % pools.size())].Get(
                at, parent != nullptr ? parent : particles->transform(), scale);
        }
    } else {
        system = particles->GetFromPool(pool);
        if (system != nullptr) {
            Engine::Transform* placed = system->transform();
            placed->SetParent(parent != nullptr ? parent : particles->transform(), true);
            // The world position is set after the change of parent, so the effect ends up at the
            // given point wherever the new parent stands.
            placed->SetPosition(at);
            placed->SetLocalScale(placed->localScale() * scale);
        }
    }
    // Still null when the list was empty or the pool gave nothing, and then no effect is played.
    if (system != nullptr) {
        system->Play();
    }
}

void MatchSuperPresentation::AddParticlePool(const std::string& pool, Engine::GameObject& etalon) {
    Other::GameplayParticles* particles = Other::GameplayParticles::Inst();
    // A name already in use keeps its first pool, so several heroes with the same super can each
    // ask for it without creating it twice.
    if (particles == nullptr || particles->Pools.count(pool) != 0) {
        return;
    }
    // An object without a particle system of its own adds no pool, and the name remains free for a
    // later call.
    if (auto* system = etalon.GetComponent<Engine::ParticleSystem>()) {
        particles->CreatePool(pool, {system});
    }
}

// Removes the stars and regeneration effects from a cloned hero. Inactive children are searched
// too, so effects that are not showing at the moment are also found.
void MatchSuperPresentation::RemoveCloneExtras(Character::Hero& clone) {
    for (auto* particles : clone.gameObject()->GetComponentsInChildren<Other::PlayerParticles>(true)) {
        for (Engine::ParticleSystem* extra :
             {particles->starsParticles.Get(), particles->regenerationParticles.Get()}) {
            if (extra != nullptr) {
                // The effect's whole object is destroyed, not just its particle component, so
                // anything else on that object goes with it.
                Engine::Object::Destroy(extra->gameObject());
            }
        }
    }
}

} // namespace Vorn::Gameplay::Super
