/*
 * Animates a backpack from one end time, hideBackpackTime, and a phase that Update steps through
 * in order. OnSuperpowerReady ties it to a hero at scale zero, OnPlantAnimationStart moves the end
 * time and starts the growth if nothing is showing, and RefreshVisibility brings the renderer and
 * the hero's skin in line with the clock. FindNearest lets other code get from a position to the
 * closest backpack and so to its hero.
 */
#include "supers/spawning/BomberFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "foundation/tools/Easing.h"
#include "hero/Hero.h"
#include "hero/HeroPresentation.h"
#include "hero/HeroSkinTarget.h"
#include "hero/SkinElement.h"
#include "hero/Superpower.h"
#include "supers/ISuperPresentation.h"

#include <algorithm>

namespace Vorn::Gameplay::Super {

// The hero, skin target, phase and times are not copied; the copy gets its own when it is bound
// and planted.
BomberFX& BomberFX::operator=(const BomberFX& other) {
    MonoSpawnable::operator=(other);
    backpackVisibilityDuration = other.backpackVisibilityDuration;
    backpack = other.backpack;
    explosionFX = other.explosionFX;
    return *this;
}

const Engine::FieldTable& BomberFX::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("backpackVisibilityDuration", &BomberFX::backpackVisibilityDuration)
                                  .Field("backpack", &BomberFX::backpack)
                                  .Field("explosionFX", &BomberFX::explosionFX);
    return table;
}

// Null when there is no skin element, so each caller tests the result.
Engine::Renderer* BomberFX::BackpackRenderer() const {
    Character::SkinElement* element = backpack.Get();
    return element != nullptr ? element->Renderer() : nullptr;
}

void BomberFX::Start() {
    if (Character::Superpower::IsHeadless) {
        return;
    }
    if (Engine::Renderer* renderer = BackpackRenderer()) {
        renderer->SetEnabled(BackpackIsVisible());
    }
    if (Engine::ParticleSystem* explosion = explosionFX.Get()) {
        ISuperPresentation::Get().AddParticlePool(ExplosionPool, *explosion->gameObject());
    }
}

void BomberFX::OnDestroy() {
    // The event is static, and a handler left behind would be called on a destroyed object.
    if (listening_) {
        listening_ = false;
        Character::SuperCoolEffect::OnStop.Remove(Engine::Action<>::Bind<&BomberFX::RefreshVisibility>(this));
    }
    // A backpack hung on the hero's skin would outlive a Super removed from a living hero.
    if (Character::SkinElement* element = backpack.Get();
        element != nullptr && !element->transform()->IsChildOf(transform())) {
        Engine::Object::Destroy(element->gameObject());
    }
    MonoSpawnable::OnDestroy();
}

void BomberFX::OnSuperpowerReady(Character::Hero& hero) {
    if (Character::Superpower::IsHeadless) {
        Engine::Debug::LogError("Error, the BomberFX is spawned in headless mode");
        Engine::Object::Destroy(gameObject());
        return;
    }
    Hero = &hero;
    skinTarget = hero.gameObject()->GetComponentInChildren<Character::HeroSkinTarget>(true);
    if (Character::SkinElement* element = backpack.Get(); element != nullptr && skinTarget != nullptr) {
        element->SetUp(*skinTarget);
    }
    // The flag keeps a second call from subscribing twice, which a single Remove might not undo.
    if (!listening_) {
        listening_ = true;
        Character::SuperCoolEffect::OnStop.Add(Engine::Action<>::Bind<&BomberFX::RefreshVisibility>(this));
    }
    SetScale(0.0f);
    RefreshVisibility();
}

void BomberFX::OnPlantAnimationStart() {
    // Set before RefreshVisibility, which compares the clock with it. During Grow or Hold the
    // phase is left alone and Update follows the new time.
    hideBackpackTime = Engine::Time::time() + backpackVisibilityDuration;
    if (phase_ == Phase::None) {
        phase_ = Phase::Grow;
        RefreshVisibility();
    }
}

// At the end time itself the backpack counts as hidden, which matches the test that ends Shrink in
// Update.
bool BomberFX::BackpackIsVisible() const {
    return Engine::Time::time() < hideBackpackTime;
}

void BomberFX::RefreshVisibility() {
    if (Engine::Renderer* renderer = BackpackRenderer()) {
        renderer->SetEnabled(BackpackIsVisible());
    }
    if (Character::HeroSkinTarget* skin = skinTarget.Get()) {
        skin->RefreshVisibility();
    }
}

void BomberFX::Update() {
    // The stages run in order; the times are read anew each frame, so a new plant moves them.
    const float now = Engine::Time::time();
    // Derived from the end, not stored. A plant at 10 s with the default 2.5 s grows until 10.25,
    // holds until 12.25 and shrinks until 12.5.
    const float showTime = hideBackpackTime - backpackVisibilityDuration;
    using Ease = SharedUtility::EasingFunctions::Back;
    if (phase_ == Phase::Grow) {
        if (now < showTime + ScaleDuration) {
            // Back easing passes a little above 1 before it settles, so the scale briefly exceeds
            // full size.
            SetScale(Ease::Out(std::clamp((now - showTime) / ScaleDuration, 0.0f, 1.0f)));
            return;
        }
        phase_ = Phase::Hold;
    }
    // The phases fall through within one frame. With a duration of 0.4 s, Hold would end at 0.15
    // s, before Grow does at 0.25 s, so Hold is skipped and Shrink starts partway.
    if (phase_ == Phase::Hold) {
        if (now < hideBackpackTime - ScaleDuration) {
            SetScale(1.0f);
            return;
        }
        phase_ = Phase::Shrink;
    }
    if (phase_ == Phase::Shrink) {
        if (now < hideBackpackTime) {
            // A plant during Shrink pushes the end away, the clamp then yields 0, and the backpack
            // is back at full size at once.
            SetScale(1.0f - Ease::In(std::clamp((now - (hideBackpackTime - ScaleDuration)) / ScaleDuration,
                                                0.0f, 1.0f)));
            return;
        }
        phase_ = Phase::None;
        SetScale(0.0f);
        RefreshVisibility();
    }
}

void BomberFX::SetScale(float value) {
    // Stored even without a renderer, so BackpackScale still reports the animation.
    scale_ = value;
    if (Engine::Renderer* renderer = BackpackRenderer()) {
        renderer->transform()->SetLocalScale(Engine::Vector3::one * value);
    }
}

BomberFX* BomberFX::FindNearest(const Engine::Vector3& position) {
    BomberFX* nearest = nullptr;
    float best = 0.0f;
    for (BomberFX* each : Spawned) {
        const Engine::Renderer* renderer = each->BackpackRenderer();
        const Engine::Vector3 at =
            renderer != nullptr ? renderer->transform()->position() : each->transform()->position();
        const float distance = (at - position).SqrMagnitude();
        // The first entry is always taken, so best needs no large starting value; on a tie the
        // earlier one stays.
        if (nearest == nullptr || distance < best) {
            nearest = each;
            best = distance;
        }
    }
    return nearest;
}

} // namespace Vorn::Gameplay::Super
