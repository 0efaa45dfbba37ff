#pragma once
// The banana gun's presentation on the Super's object: a banana in each of the hero's hands, shown
// exactly while the gun is drawn (with a twirl and, for the player controlling the hero here, a trick and
// a reload sound), a pooled visual banana per shot from the firing hand to the target's rendered head,
// and, on the controlling device, the HUD's Super and Lift holds kept exclusive. Removed, with both
// bananas, on a headless server. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "ui/sound/SoundGroupReference.h"
#include "ui/sound/SoundIdentityReferenceArray.h"

#include <vector>

namespace Vorn::Character {
class Hero;
class SkinElement;
} // namespace Vorn::Character

namespace Vorn::Gameplay::Super {

class Bananagun;
class BananagunProjectile;

class BananagunFX : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Super.BananagunFX")
public:
    /// The reload sound follows the trick sound by this much.
    static constexpr float ReloadDelay = 0.2f;

    BananagunFX() = default;
    /// A copy takes the designer's fields.
    BananagunFX& operator=(const BananagunFX& other);

    static const Engine::FieldTable& DesignerFields();

    /// Both bananas show exactly while drawn; drawing twirls them.
    void OnActiveChanged(bool isActive);
    /// A visual banana from the chosen hand to the current target's rendered head.
    void OnShoot(bool useRightHand);
    /// Whether this device's team is the shooter's (blue bursts) rather than another (red).
    bool UseBlueHits() const;
    /// The bananas' activate tweens are running (tests).
    bool IsTwirling() const;

    Engine::Ref<Character::SkinElement> leftBanana;
    Engine::Ref<Character::SkinElement> rightBanana;
    Engine::Ref<BananagunProjectile> projectile;
    UI::SoundIdentityReferenceArray shootSfx;
    UI::SoundIdentityReferenceArray trickSfx;
    UI::SoundIdentityReference reloadSfx;
    /// Launch points in the rendered hands' frames.
    Engine::Vector3 leftProjectileLocalOffset;
    Engine::Vector3 rightProjectileLocalOffset;
    Engine::Ref<Bananagun> Super;
    std::vector<Engine::Ref<BananagunProjectile>> projectiles;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine SetUpWhenReady();
    BananagunProjectile* TakeProjectile();
    Character::Hero* ShownHero() const;
    bool ControlledHere() const;

    Engine::Tween leftBananaShootTween;
    Engine::Tween rightBananaShootTween;
    Engine::Tween leftActivateTween;
    Engine::Tween rightActivateTween;
    bool listeningShoot_ = false;
    bool listeningActive_ = false;
};

} // namespace Vorn::Gameplay::Super
