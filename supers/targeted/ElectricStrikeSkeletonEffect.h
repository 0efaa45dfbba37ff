#pragma once
// The stunned hero's skeleton look, on clients only: a bone rig of its own that mirrors the hero's render
// pose, with a body shell and bones whose colours flip back and forth while it shows; the hero's own skin
// is hidden meanwhile. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hero/HeroRig.h"

#include <optional>

namespace Vorn::Gameplay::Super {

class ElectricStrikeTargetController;

class ElectricStrikeSkeletonEffect : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Super.ElectricStrikeSkeletonEffect")
public:
    ElectricStrikeSkeletonEffect() = default;
    /// A copy takes the designer's values; its controller and rig are its own.
    ElectricStrikeSkeletonEffect& operator=(const ElectricStrikeSkeletonEffect& other);

    static const Engine::FieldTable& DesignerFields();

    bool Active() const;
    /// Shows or hides the look, hiding the hero's own skin while it shows.
    void SetActive(bool active);
    float ColorValue() const { return colorValue; }
    /// Recolours only on a real change.
    void SetColorValue(float value);
    void Init(ElectricStrikeTargetController& controller);

    // Designer.
    Engine::Ref<Engine::Transform> bonesRoot;
    Engine::Ref<Engine::SkinnedMeshRenderer> skeletonBones;
    Engine::Ref<Engine::SkinnedMeshRenderer> skeletonBody;
    Engine::Color bonesFromColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color bonesToColor{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color bodyFromColor{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color bodyToColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    /// Overwritten at each strike from the properties.
    float frequency = 0.1f;
    float transitionDuration = 0.05f;

    Engine::Ref<ElectricStrikeTargetController> Controller;

protected:
    void Update() override;

private:
    void ShowHeroSkin(bool show);

    float colorValue = 0.0f;
    float targetColorValue = 0.0f;
    float nextColorSwitchTimestamp = 0.0f;
    std::optional<Character::HeroRig> rig;
};

} // namespace Vorn::Gameplay::Super
