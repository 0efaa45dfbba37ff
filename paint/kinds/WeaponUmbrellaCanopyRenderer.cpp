/*
 * Start finds the weapon and its canopy, builds the tweens once and then subscribes; after that
 * the two change handlers only restart or pause what Start built. The scale tweens write the
 * transform through SetScale while the flash writes the material's colour, so a hit can flash in
 * the middle of opening or shutting. OnDestroy kills the tweens and, if listening_ says Start got
 * that far, undoes the subscriptions.
 */
#include "paint/kinds/WeaponUmbrellaCanopyRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "hero/Hero.h"
#include "match/ModeManagerBase.h"
#include "paint/kinds/UmbrellaPaintWeapon.h"
#include "paint/kinds/WeaponUmbrellaCanopy.h"

namespace Vorn::Gameplay::Weapons {

using Engine::Vector3;

const Engine::FieldTable& WeaponUmbrellaCanopyRenderer::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("rend", &WeaponUmbrellaCanopyRenderer::rend);
    return table;
}

WeaponUmbrellaCanopyRenderer&
WeaponUmbrellaCanopyRenderer::operator=(const WeaponUmbrellaCanopyRenderer& other) {
    Engine::Behaviour::operator=(other);
    // Only the designer's field is copied; the weapon, the canopy and the tweens are set by the
    // instance's own Start.
    rend = other.rend;
    return *this;
}

void WeaponUmbrellaCanopyRenderer::SetScale(Vector3 scale) {
    transform()->SetLocalScale(scale);
}

void WeaponUmbrellaCanopyRenderer::Start() {
    if (!ModeManagerBase::HasInstance()) {
        Engine::Object::Destroy(this);
        return;
    }
    UmbrellaPaintWeapon* umbrella = GetComponentInParent<UmbrellaPaintWeapon>(true);
    // The weapon need not be above this component: failing that, it is searched for beneath the
    // hero they share.
    if (umbrella == nullptr) {
        if (Character::Hero* hero = GetComponentInParent<Character::Hero>(true)) {
            umbrella = hero->GetComponentInChildren<UmbrellaPaintWeapon>(true);
        }
    }
    umbrellaWeapon = umbrella;
    WeaponUmbrellaCanopy* canopy =
        umbrella != nullptr ? umbrella->GetController<WeaponUmbrellaCanopy>() : nullptr;
    umbrellaCanopy = canopy;
    if (canopy == nullptr) {
        Engine::Debug::LogError("Unable to find the canopy controller");
        return;
    }
    // Read before the scale is written below, because it is the end of open_ and the beginning of
    // close_.
    designedScale_ = transform()->localScale();
    Engine::Renderer* renderer = rend.Get();
    std::shared_ptr<Engine::Material> material = renderer != nullptr ? renderer->material() : nullptr;
    materialColor_ = material != nullptr ? material->color() : Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    const auto scaleTo = Engine::Action<Vector3>::Bind<&WeaponUmbrellaCanopyRenderer::SetScale>(this);
    // Kept alive after it finishes and not started here, since OnOpenChanged restarts the same
    // tween at every opening.
    open_ = Engine::Tweens::Vector(Vector3::zero, designedScale_, ScaleSeconds, scaleTo)
                .SetEase(Engine::Ease::OutBack)
                .SetAutoKill(false)
                .SetAutoPlay(false)
                .SetTarget(this);
    close_ = Engine::Tweens::Vector(designedScale_, Vector3::zero, ScaleSeconds, scaleTo)
                 .SetEase(Engine::Ease::InBack)
                 .SetAutoKill(false)
                 .SetAutoPlay(false)
                 .SetTarget(this);
    if (material != nullptr) {
        const Engine::Color own = materialColor_;
        // White takes the material's own alpha, so the flash changes the colour but not the
        // transparency.
        const Engine::Color white(1.0f, 1.0f, 1.0f, own.a);
        // Both lambdas hold the shared pointer, so the material outlives any step of the flash
        // that reads or writes it.
        const auto get = Engine::Func<Engine::Color>([material] { return material->color(); });
        const auto set =
            Engine::Action<Engine::Color>([material](Engine::Color value) { material->SetColor(value); });
        splash_ = Engine::Tweens::Sequence();
        // To white in 0.01 s, held for 0.1 s and back in 0.01 s: 0.12 s for a whole flash.
        splash_.Append(Engine::Tweens::To(get, set, white, FlashStepSeconds).SetEase(Engine::Ease::Linear))
            .AppendInterval(FlashHoldSeconds)
            .Append(Engine::Tweens::To(get, set, own, FlashStepSeconds).SetEase(Engine::Ease::Linear))
            .SetAutoKill(false)
            .SetAutoPlay(false)
            .SetTarget(this);
        material->SetColor(own);
    }
    transform()->SetLocalScale(designedScale_);
    // Subscribing comes last because the handlers restart the tweens built above.
    umbrella->OnCanopyHealthChanged.Add(
        Engine::Action<std::uint16_t, std::uint16_t>::Bind<&WeaponUmbrellaCanopyRenderer::OnHealthChanged>(
            this));
    canopy->IsOpen.AddListener(
        Engine::Action<const bool&>::Bind<&WeaponUmbrellaCanopyRenderer::OnOpenChanged>(this),
        Networking::ShouldRaise::True);
    listening_ = true;
}

void WeaponUmbrellaCanopyRenderer::OnHealthChanged(std::uint16_t was, std::uint16_t now) {
    // A fall from 500 to 450 flashes; a rise, as when the canopy is restored, does not. A hit
    // during a flash starts it again.
    if (now < was) {
        splash_.Restart();
    }
}

void WeaponUmbrellaCanopyRenderer::OnOpenChanged(const bool& open) {
    if (open) {
        // Both tweens write the same local scale, so the opposite one is paused first; otherwise
        // the two would overwrite each other.
        close_.Pause();
        open_.Restart();
    } else {
        open_.Pause();
        close_.Restart();
    }
}

void WeaponUmbrellaCanopyRenderer::OnDisable() {
    // Paused before the scale is set, so that neither tween writes over the zero.
    open_.Pause();
    close_.Pause();
    transform()->SetLocalScale(Vector3::zero);
}

void WeaponUmbrellaCanopyRenderer::OnDestroy() {
    // The tweens do not end themselves, and the scale ones call SetScale on this object, so they
    // must go with it. This comes before the early return because it is needed whether or not
    // Start subscribed.
    open_.Kill();
    close_.Kill();
    splash_.Kill();
    if (!listening_) {
        return;
    }
    // The weapon or the canopy may be gone before this component, so each is looked up again and
    // unsubscribed on its own.
    if (UmbrellaPaintWeapon* umbrella = umbrellaWeapon.Get()) {
        umbrella->OnCanopyHealthChanged.Remove(
            Engine::Action<std::uint16_t,
                           std::uint16_t>::Bind<&WeaponUmbrellaCanopyRenderer::OnHealthChanged>(this));
    }
    if (WeaponUmbrellaCanopy* canopy = umbrellaCanopy.Get()) {
        canopy->IsOpen.RemoveListener(
            Engine::Action<const bool&>::Bind<&WeaponUmbrellaCanopyRenderer::OnOpenChanged>(this));
    }
}

} // namespace Vorn::Gameplay::Weapons
