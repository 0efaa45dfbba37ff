#pragma once
// The spring punch's gloves, presentation only: while the Super is armed both gloves show on the hero's
// hands (blue for the local team, red for others, popping in); each spring punch the Super raises flies
// the glove of the punching hand on its spring to the aimed enemy's head, holds it there for the mode's
// took-damage slow-motion sustain, and brings it back. A second punch cuts the first and both gloves snap
// back to rest; disarming during a punch hides the gloves at its end. On the phone that controls the
// hero, pressing the HUD's Super button releases its Lift button and the other way round. Never on a
// headless server. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

#include <string>

namespace Engine {
class FieldTable;
class MaterialAsset;
class Transform;
} // namespace Engine

namespace Vorn::Character {
class Hero;
class SkinElement;
struct AnchoringPreset;
} // namespace Vorn::Character

namespace Vorn::Gameplay::Super {

class SpringPunch;

class SpringPunchFX : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Super.SpringPunchFX")
public:
    /// The glove stops this far short of the target's head.
    static constexpr float targetOffsetDistance = 0.45f;
    /// The spring starts this far from the glove's rest point toward the glove.
    static constexpr float springStartOffsetDistance = 0.3f;

    SpringPunchFX() = default;
    SpringPunchFX& operator=(const SpringPunchFX& other);

    /// Armed shows both gloves and pops them in; disarmed hides them unless a punch is still out.
    void OnActiveChanged(bool isActive);
    /// A spring punch of the given hand at the aimed player's head; nothing when that player has left.
    void OnPunch(bool useRightHand);
    /// Both gloves back at rest by their owner's preset.
    void ResetGloves();
    bool IsAnimating() const { return animating_; }
    /// How long a glove stays at the head: the running mode's took-damage slow-motion sustain, 0 without
    /// a running mode.
    static float HoldTime();

    /// The quadratic Bezier of the glove's flight at t (clamped to 0..1).
    static Engine::Vector3 Bezier(const Engine::Vector3& p0, const Engine::Vector3& p1,
                                  const Engine::Vector3& p2, float t);
    /// Where the glove stops: targetOffsetDistance before the head on the way from the head to the rest
    /// point, or the rest point itself when that lies closer.
    static Engine::Vector3 EndPoint(const Engine::Vector3& rest, const Engine::Vector3& head);
    /// Stretches the spring's object from `from` to `to`.
    static void PlaceSpring(Engine::Transform& spring, const Engine::Vector3& from,
                            const Engine::Vector3& to);
    /// Where the spring starts: springStartOffsetDistance from the rest point toward `toward`, or
    /// `toward` itself when that lies closer.
    static Engine::Vector3 SpringStart(const Engine::Vector3& rest, const Engine::Vector3& toward);

    Engine::Ref<Character::SkinElement> leftGlove;
    Engine::Ref<Character::SkinElement> rightGlove;
    /// The springs' objects. Each coil is drawn by the client's spring renderer between the local points
    /// (0, 0, 0) and (0, 0, 1) of its object, so placing, turning and stretching the object places the
    /// spring (its object and parents are otherwise at unit scale).
    Engine::Ref<Engine::Transform> leftSpring;
    Engine::Ref<Engine::Transform> rightSpring;
    Engine::Ref<Engine::MaterialAsset> blueGloveMaterial;
    Engine::Ref<Engine::MaterialAsset> redGloveMaterial;
    /// The Super on the same object.
    Engine::Ref<SpringPunch> Super;
    Engine::Tween leftActivateTween;
    Engine::Tween rightActivateTween;
    /// The running punch animation.
    Engine::Coroutine currentAnimation;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine StartUp();
    Engine::Routine PunchAnimation(bool useRightHand, Engine::Ref<Engine::Transform> head);
    /// The glove's preset for the owner's hero id, or null.
    const Character::AnchoringPreset* PresetOf(const Character::SkinElement& glove) const;
    void SetGlovesShown(bool shown);
    void HideSprings();
    void ExcludeHudButtons();

    bool animating_ = false;
    bool subscribed_ = false;
    bool followsActive_ = false;
    std::string heroId_;
};

} // namespace Vorn::Gameplay::Super
