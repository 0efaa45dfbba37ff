/*
 * Shows the gun by listening to the Bananagun on the same object. Awake subscribes to shots, while
 * Start launches a coroutine that waits for the hero, fits the bananas, builds four reusable
 * tweens and only then follows the active state. A shot resolves its target from the gun's
 * controller id, takes a projectile from a pool that grows on demand, and launches it from the
 * firing hand. OnDestroy undoes the subscriptions, the bananas hung on the hero and the tweens.
 */
#include "supers/spawning/BananagunFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/TaskMaster.h"
#include "hero/Hero.h"
#include "hero/HeroRenderBones.h"
#include "hero/HeroSkinTarget.h"
#include "hero/SkinElement.h"
#include "hero/Superpower.h"
#include "match/PlayerData.h"
#include "match/Teams.h"
#include "netplay/NetworkCharacter.h"
#include "supers/ISuperPresentation.h"
#include "supers/spawning/Bananagun.h"
#include "supers/spawning/BananagunProjectile.h"

namespace Vorn::Gameplay::Super {
namespace {

constexpr Engine::Vector3 BananaShootPunch{0.0f, 0.5f, 1.0f};
constexpr float BananaShootDuration = 0.15f;
constexpr Engine::Vector3 BananaTwirl{-360.0f, 0.0f, 0.0f};
constexpr float BananaTwirlDuration = 0.5f;

// A missing record, a missing character or a hero of another type all end as null, so the caller
// has a single result to test.
Character::Hero* HeroOfRecord(PlayerData* record) {
    Networking::NetworkCharacter* character = record != nullptr ? record->Character() : nullptr;
    return character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
}

} // namespace

// The gun reference, the pool, the tweens and the listening flags are left out: they belong to one
// instance and are filled in from Awake onwards.
BananagunFX& BananagunFX::operator=(const BananagunFX& other) {
    Behaviour::operator=(other);
    leftBanana = other.leftBanana;
    rightBanana = other.rightBanana;
    projectile = other.projectile;
    shootSfx = other.shootSfx;
    trickSfx = other.trickSfx;
    reloadSfx = other.reloadSfx;
    leftProjectileLocalOffset = other.leftProjectileLocalOffset;
    rightProjectileLocalOffset = other.rightProjectileLocalOffset;
    return *this;
}

const Engine::FieldTable& BananagunFX::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("leftBanana", &BananagunFX::leftBanana)
            .Field("rightBanana", &BananagunFX::rightBanana)
            .Field("projectile", &BananagunFX::projectile)
            .Field("shootSfx", &BananagunFX::shootSfx)
            .Field("trickSfx", &BananagunFX::trickSfx)
            .Field("reloadSfx", &BananagunFX::reloadSfx)
            .Field("leftProjectileLocalOffset", &BananagunFX::leftProjectileLocalOffset)
            .Field("rightProjectileLocalOffset", &BananagunFX::rightProjectileLocalOffset);
    return table;
}

void BananagunFX::Awake() {
    if (Character::Superpower::IsHeadless) {
        for (Character::SkinElement* banana : {leftBanana.Get(), rightBanana.Get()}) {
            if (banana != nullptr) {
                Engine::Object::Destroy(banana->gameObject());
            }
        }
        // Returning here leaves Super empty, so Start would launch no setup and OnDestroy finds no
        // gun to unsubscribe from.
        Engine::Object::Destroy(this);
        return;
    }
    Super = GetComponent<Bananagun>();
    if (Bananagun* gun = Super.Get()) {
        // Records that the handler was added, so that OnDestroy removes only what was really
        // subscribed.
        listeningShoot_ = true;
        gun->OnShoot.Add(Engine::Action<bool>::Bind<&BananagunFX::OnShoot>(this));
    }
}

void BananagunFX::Start() {
    if (Super != nullptr) {
        StartCoroutine(SetUpWhenReady());
    }
}

Engine::Routine BananagunFX::SetUpWhenReady() {
    // The gun may have no hero yet, or one that is not ready, when Start runs. The condition reads
    // Super afresh on each check, and the code below relies on it having just held when it uses
    // the hero without a null test.
    co_await Engine::WaitUntil([this] {
        Bananagun* gun = Super.Get();
        Character::Hero* hero = gun != nullptr ? gun->Hero() : nullptr;
        return hero != nullptr && hero->IsReady();
    });
    Character::Hero* hero = Super->Hero();
    auto* skin = hero->gameObject()->GetComponentInChildren<Character::HeroSkinTarget>(true);
    for (Character::SkinElement* banana : {leftBanana.Get(), rightBanana.Get()}) {
        if (banana != nullptr && skin != nullptr) {
            banana->SetUp(*skin);
        }
    }
    // Tweens normally go away once they complete. These are kept and start paused, so each draw or
    // shot replays the same tween with Restart instead of building a new one.
    auto keep = [](Engine::Tween tween) {
        tween.SetAutoKill(false).SetAutoPlay(false);
        tween.Pause();
        return tween;
    };
    if (Character::SkinElement* banana = leftBanana.Get()) {
        leftBananaShootTween = keep(
            Engine::Tweens::PunchScale(banana->transform(), BananaShootPunch, BananaShootDuration, 1, 1.0f));
        // A full turn of 360 degrees about the local X axis in half a second. It is added to the
        // rotation the banana has, so the banana ends in the pose it started from.
        leftActivateTween =
            keep(Engine::Tweens::LocalRotate(banana->transform(), BananaTwirl, BananaTwirlDuration,
                                             Engine::RotateMode::LocalAxisAdd)
                     .SetEase(Engine::Ease::InOutSine));
    }
    if (Character::SkinElement* banana = rightBanana.Get()) {
        rightBananaShootTween = keep(
            Engine::Tweens::PunchScale(banana->transform(), BananaShootPunch, BananaShootDuration, 1, 1.0f));
        rightActivateTween =
            keep(Engine::Tweens::LocalRotate(banana->transform(), BananaTwirl, BananaTwirlDuration,
                                             Engine::RotateMode::LocalAxisAdd)
                     .SetEase(Engine::Ease::InOutSine));
    }
    // The gun may have been drawn while the coroutine was still waiting, so the current state is
    // applied once by hand before changes are followed. This also hides the bananas if the gun is
    // not drawn.
    OnActiveChanged(Super->IsActive());
    listeningActive_ = true;
    Super->trackIsActive.OnChanged.Add(Engine::Action<bool>::Bind<&BananagunFX::OnActiveChanged>(this));
}

void BananagunFX::OnActiveChanged(bool isActive) {
    for (Character::SkinElement* banana : {leftBanana.Get(), rightBanana.Get()}) {
        if (banana != nullptr) {
            banana->gameObject()->SetActive(isActive);
        }
    }
    if (!isActive) {
        return;
    }
    // Restart rewinds first, so a quick second draw begins the twirl from its start pose rather
    // than from a half-turned one.
    leftActivateTween.Restart();
    rightActivateTween.Restart();
    Character::Hero* hero = ShownHero();
    if (hero == nullptr || !ControlledHere()) {
        return;
    }
    const auto bones = Character::HeroRenderBones::Of(*hero);
    const Engine::Transform* chest = bones ? (*bones)[Character::HeroRenderBones::Breast] : nullptr;
    if (chest == nullptr) {
        return;
    }
    // The position is taken once and copied into the delayed call, so the reload sound plays where
    // the trick sound did even if the hero has moved since.
    const Engine::Vector3 at = chest->position();
    if (!trickSfx.IsEmpty()) {
        trickSfx.PlayRandom(at);
    }
    // The component can be destroyed during the 0.2 second delay. The Ref is tested when the call
    // runs, which a captured plain pointer would not allow.
    const Engine::Ref<BananagunFX> self(this);
    SharedUtility::TaskMaster::AddDelayed(Engine::Action<>([self, at] {
                                              if (self) {
                                                  self->reloadSfx.Play(at);
                                              }
                                          }),
                                          ReloadDelay);
}

void BananagunFX::OnShoot(bool useRightHand) {
    Bananagun* gun = Super.Get();
    Character::Hero* owner = ShownHero();
    // The target comes from the controller id and not from the gun's AimTarget, because the id is
    // what clients are given to draw from.
    Character::Hero* target =
        gun != nullptr ? HeroOfRecord(PlayerData::FindByController(gun->TargetControllerId())) : nullptr;
    if (owner == nullptr || target == nullptr) {
        return;
    }
    const auto ownBones = Character::HeroRenderBones::Of(*owner);
    const auto targetBones = Character::HeroRenderBones::Of(*target);
    Engine::Transform* head = targetBones ? (*targetBones)[Character::HeroRenderBones::Head] : nullptr;
    const Engine::Transform* hand = ownBones
                                        ? (*ownBones)[useRightHand ? Character::HeroRenderBones::RightHand
                                                                   : Character::HeroRenderBones::LeftHand]
                                        : nullptr;
    // A projectile is taken only once both bones are known, so a shot that cannot be drawn does
    // not grow the pool.
    BananagunProjectile* banana = head != nullptr && hand != nullptr ? TakeProjectile() : nullptr;
    if (banana == nullptr) {
        return;
    }
    // The offset is in the rendered hand's own frame, so the launch point turns with the hand.
    const Engine::Vector3 launch =
        hand->TransformPoint(useRightHand ? rightProjectileLocalOffset : leftProjectileLocalOffset);
    banana->Shoot(launch, *head);
    (useRightHand ? rightBananaShootTween : leftBananaShootTween).Restart();
    if (!shootSfx.IsEmpty()) {
        shootSfx.PlayRandom(launch);
    }
}

// An inactive projectile counts as free: its Shoot activates it and its Finish deactivates it.
// Nothing else reserves it, so the caller must launch the result before asking again. With the
// default tuning, a 7 m flight at 15 m/s lasts about 0.47 s; shots at 0, 0.2 and 0.4 s then need
// three bananas, and without any linger the shot at 0.6 s reuses the first.
BananagunProjectile* BananagunFX::TakeProjectile() {
    for (const auto& pooled : projectiles) {
        if (pooled && !pooled->gameObject()->activeSelf()) {
            return pooled.Get();
        }
    }
    if (projectile == nullptr) {
        return nullptr;
    }
    const Engine::GameObject* original = projectile->gameObject();
    Engine::GameObject* copy = Engine::Instantiate(original, transform());
    copy->SetName(original->name());
    auto* made = copy->GetComponent<BananagunProjectile>();
    if (made == nullptr) {
        return nullptr;
    }
    // Init must come before the first flight, because it stores the local scale that each flight
    // multiplies and overwrites.
    made->Init(*this);
    projectiles.emplace_back(made);
    return made;
}

// Asked when a banana bursts, not when it is launched, so the teams at that moment decide. Without
// a gun, hero or character the answer is false, which gives the red burst.
bool BananagunFX::UseBlueHits() const {
    Bananagun* gun = Super.Get();
    Character::Hero* owner = gun != nullptr ? gun->Hero() : nullptr;
    Networking::NetworkCharacter* character = owner != nullptr ? owner->Character() : nullptr;
    return character != nullptr && Teams::LocalTeam() == character->TeamID();
}

bool BananagunFX::IsTwirling() const {
    return leftActivateTween.IsPlaying() || rightActivateTween.IsPlaying();
}

Character::Hero* BananagunFX::ShownHero() const {
    Bananagun* gun = Super.Get();
    return gun != nullptr ? gun->Hero() : nullptr;
}

bool BananagunFX::ControlledHere() const {
    Character::Hero* hero = ShownHero();
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    return character != nullptr && character->IsControlledLocally();
}

void BananagunFX::Update() {
    if (!ControlledHere()) {
        return;
    }
    // While this Super exists, holding one of the two buttons lets go of the other.
    if (ISuperPresentation::Get().HudButtonWentDown("super")) {
        // If both buttons go down in the same frame this branch wins: the lift is released and the
        // super button stays held.
        ISuperPresentation::Get().ReleaseHudButton("lift");
    } else if (ISuperPresentation::Get().HudButtonWentDown("lift")) {
        ISuperPresentation::Get().ReleaseHudButton("super");
    }
}

void BananagunFX::OnDestroy() {
    if (Bananagun* gun = Super.Get()) {
        if (listeningShoot_) {
            gun->OnShoot.Remove(Engine::Action<bool>::Bind<&BananagunFX::OnShoot>(this));
        }
        if (listeningActive_) {
            gun->trackIsActive.OnChanged.Remove(
                Engine::Action<bool>::Bind<&BananagunFX::OnActiveChanged>(this));
        }
    }
    listeningShoot_ = false;
    listeningActive_ = false;
    // Bananas hung on the hero's hands would outlive a Super removed from a living hero.
    for (Character::SkinElement* banana : {leftBanana.Get(), rightBanana.Get()}) {
        // A banana still below this object goes away together with it, so only those attached
        // elsewhere need destroying here.
        if (banana != nullptr && !banana->transform()->IsChildOf(transform())) {
            Engine::Object::Destroy(banana->gameObject());
        }
    }
    for (Engine::Tween* tween :
         {&leftBananaShootTween, &rightBananaShootTween, &leftActivateTween, &rightActivateTween}) {
        // With automatic killing switched off, a finished tween would otherwise stay alive and
        // keep pointing at a banana's transform.
        tween->Kill();
    }
}

} // namespace Vorn::Gameplay::Super
