#pragma once
// The park's dinosaur: a hero who walks into its mouth zone sets off a bite cycle (the jaw opens, snaps
// shut, stays shut, reopens; 4.45 s with the defaults) that kills every hero in the zone at the snap,
// crediting whoever pushed, dropped or last hurt them. The bite is decided on the authority; a pure
// client has no trap and sees the heroes' replicated poses.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class Hero_VolumeTrigger;

class DinosaurTrap : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.DinosaurTrap")
public:
    Engine::Ref<Engine::Transform> dinosaurHead;
    Engine::Vector3 idleRotation{0.0f, 0.0f, 25.0f};
    Engine::Vector3 anticipatingRotation{0.0f, 0.0f, 65.0f};
    Engine::Vector3 closedRotation{0.0f, 0.0f, -3.0f};
    float anticipationDuration = 1.3f;
    float attackDelay = 0.2f;
    float attackDuration = 0.35f;
    float sustainDuration = 1.6f;
    float decayDuration = 1.0f;
    bool isPlaying = false;
    Engine::Ref<Hero_VolumeTrigger> heroVolume;

    /// Starts a bite cycle unless one runs.
    void Trigger();
    void OnHeroEntered(Character::Hero* hero);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Tween JawTween(const Engine::Vector3& from, const Engine::Vector3& to, float duration,
                           Engine::Ease ease);
    Engine::Routine WaitForRole();
    Engine::Routine Bite();
    void KillHeroesInside();
    bool AnyLivingHeroInside() const;

    Engine::Tween anticipation;
    Engine::Tween attack;
    Engine::Tween decay;
};

} // namespace Vorn::Gameplay
