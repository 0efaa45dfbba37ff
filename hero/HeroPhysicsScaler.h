#pragma once
// On the authority: pre-built scaled copies of one hero's physics body, and the swap of the hero onto one
// of them, so that Supers can make a hero grow or shrink. A swap only moves, poses and (de)activates
// bodies; each scaled body is built once, inactive, on the first request for its rounded scale.
//
// The scaler lives on its own "physics_scaler" object under the hero, at most one per hero (found
// through the registry). Destroying it gives the hero back its own body; the scaled bodies go with it.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSpawnable.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Engine {
class Collider;
}

namespace Vorn::Character {

class BodyParts;
class Hero;
class HumanoidRagdollPreset;
class RigPreset;

class HeroPhysicsScaler : public SharedUtility::MonoSpawnable<HeroPhysicsScaler> {
    ENGINE_TYPE("Vorn.Character.HeroPhysicsScaler")
public:
    /// What a swap needs of the heroes' grab action. Unset, the hero's own grab action serves; tests set
    /// them to watch the calls.
    struct GrabHooks {
        /// Lets go of whatever the hero's grab holds or aims at.
        std::function<void(Character::Hero&)> reset;
        /// The group id of the hero's grab target (0 for none).
        std::function<int(const Character::Hero&)> targetGroup;
        /// Pushes the hero's grab delay to at least that game time.
        std::function<void(Character::Hero&, float)> delayUntil;
    };
    static inline GrabHooks grabHooks;

    HeroPhysicsScaler() = default;
    HeroPhysicsScaler(const HeroPhysicsScaler&) = delete;
    HeroPhysicsScaler& operator=(const HeroPhysicsScaler&) { return *this; }
    ~HeroPhysicsScaler() override;

    /// The hero's registered scaler, or a new one on a new "physics_scaler" object; null when the hero
    /// is not simulated here.
    static HeroPhysicsScaler* Get(Character::Hero& hero);
    /// Two decimals, halves to even, on the double value (0.125 gives 0.12; 2.675f, just below, 2.67).
    static float RoundScale(float scale);

    Character::Hero* Hero() const { return hero_.Get(); }
    void Init(Character::Hero& hero);
    void CreateScaledBody(float scale);
    bool HasScaledBody(float scale) const { return ScaledBodies.contains(RoundScale(scale)); }
    /// Shrinking is always safe; growing needs room for the grown pelvis (raised off the ground first).
    bool IsItSafeToScale(float scale, Engine::Vector3& pelvisPosition);
    /// Swaps the hero onto the body of that scale, its pelvis at pelvisPos; a scale without a built body
    /// is refused with a log line.
    void ScaleBody(float scale, const Engine::Vector3& pelvisPos);

    Engine::Ref<HumanoidRagdollPreset> ragdollPreset;
    const RigPreset* rigPreset = nullptr;
    /// By rounded scale: the object holding that body now (key 1 is the hero's own unscaled body).
    std::map<float, BodyParts*> ScaledBodies;
    std::array<Engine::Collider*, 1> capsuleOverlap{};

protected:
    void Awake() override {}
    void OnDestroy() override;

private:
    Engine::Ref<Character::Hero> hero_;
    /// The built bodies' storage; the hero's own Body swaps contents with them.
    std::vector<std::unique_ptr<BodyParts>> built_;
};

} // namespace Vorn::Character
