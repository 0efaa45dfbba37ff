#pragma once
// The bomber's backpack, presentation only: it grows on the hero's back at each plant, stays for
// backpackVisibilityDuration and shrinks away, and the skin hides its Back area meanwhile. A plant while
// it shows only moves the end; a plant during the growth restarts the growth. The backpack is a skin
// element hung on the hero's back; this is also where the bombs' explosion pool is made. Never on a
// headless server. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSpawnable.h"

namespace Engine {
class ParticleSystem;
class Renderer;
class Transform;
} // namespace Engine

namespace Vorn::Character {
class Hero;
class HeroSkinTarget;
class SkinElement;
} // namespace Vorn::Character

namespace Vorn::Gameplay::Super {

class BomberFX : public SharedUtility::MonoSpawnable<BomberFX> {
    ENGINE_TYPE("Vorn.Gameplay.Super.BomberFX")
public:
    /// Seconds of the grow and of the shrink.
    static constexpr float ScaleDuration = 0.25f;
    /// The gameplay particles' pool the bombs blast from.
    static constexpr const char* ExplosionPool = "bomber_explosion";

    BomberFX() = default;
    BomberFX& operator=(const BomberFX& other);

    static const Engine::FieldTable& DesignerFields();

    /// Binds the backpack to the hero; on a headless server it logs the error and removes itself.
    void OnSuperpowerReady(Character::Hero& hero);
    /// A plant: the backpack shows until backpackVisibilityDuration from now.
    void OnPlantAnimationStart();
    /// The renderer shows exactly while the backpack does, and the hero's skin follows.
    void RefreshVisibility();
    bool BackpackIsVisible() const;
    /// The backpack's current scale factor (0 hidden, 1 full).
    float BackpackScale() const { return scale_; }
    /// The registered backpack nearest to the position; null for none.
    static BomberFX* FindNearest(const Engine::Vector3& position);

    /// The backpack's renderer, scaled by the animation: the first under the skin element.
    Engine::Renderer* BackpackRenderer() const;

    float backpackVisibilityDuration = 2.5f;
    /// The backpack, hung on the hero's skin when the Super is ready.
    Engine::Ref<Character::SkinElement> backpack;
    /// The template of the explosion pool's particles.
    Engine::Ref<Engine::ParticleSystem> explosionFX;
    Engine::Ref<Character::Hero> Hero;
    Engine::Ref<Character::HeroSkinTarget> skinTarget;
    float hideBackpackTime = 0.0f;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Phase { None, Grow, Hold, Shrink };
    void SetScale(float value);

    Phase phase_ = Phase::None;
    float scale_ = 0.0f;
    bool listening_ = false;
};

} // namespace Vorn::Gameplay::Super
