#pragma once
// A hero's slow motion: while it runs, the pose replicator drives a copy of the hero's render skeleton
// ("rig_clone") instead of the hero's own, and the own skeleton is shown late each frame at the slowed
// clock from the copy's recorded poses. The copy is made at the first slow motion and lives as long as the
// effect. Main thread.

#include "engine/core/Ref.h"
#include "hero/HeroRig.h"
#include "presentation/effects/SlowMotionEffect.h"

#include <optional>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

/// The copy of a hero's bones that the replicated pose drives while the hero is slowed.
class HeroClonedBodyRig : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.HeroClonedBodyRig")
public:
    static constexpr const char* CloneName = "rig_clone";

    Engine::Ref<Character::Hero> hero;
    std::optional<Character::HeroRig> original;
    std::optional<Character::HeroRig> clone;

    /// Copies the hero's render skeleton beside it (same parent and pose); null without a skeleton.
    static HeroClonedBodyRig* Create(Character::Hero& hero);

    bool Override() const { return override_; }
    /// Hands the hero's pose replicator to the copy (true) or back to the own skeleton (false).
    void SetOverride(bool value);

private:
    bool override_ = false;
};

class SlowMotionHeroEffect : public SlowMotionEffect {
    ENGINE_TYPE("Vorn.Gameplay.SlowMotionHeroEffect")
public:
    float frameIntervalOnDecay = 0.3f;

    SlowMotionHeroEffect() = default;
    SlowMotionHeroEffect& operator=(const SlowMotionHeroEffect& other);

    HeroClonedBodyRig* Clone() const { return clone_.Get(); }

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void LateUpdate() override;
    // The own skeleton is shown late in the frame instead.
    void OnPreCullCamera(Engine::Camera*) override {}
    void OnPostRenderCamera(Engine::Camera*) override {}
    void OnSlowMoStart() override;
    void OnSlowMoEnd() override;

private:
    /// Builds the targets over the hero's own render rig once it exists; an effect given to a hero as it
    /// spawns sees its first frame before the hero's set-up.
    void TrySetUp();

    bool setUp_ = false;
    Engine::Ref<HeroClonedBodyRig> clone_;
};

} // namespace Vorn::Gameplay
