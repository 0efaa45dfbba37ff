#pragma once
// A hero shown in 3D in the menu: a copy of the hero's match template stripped to its maker, meshes and
// physics body, standing on two kinematic feet by the standing forces each physics step, dressed with
// skins and its default costume. The screens call Create, ApplySkins and SetVisibility; the showcase
// camera turns touches into taps, pulls and turntable spins. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "hero/HumanoidBodyParts.h"
#include "hero/PhysicsBone.h"
#include "menu/scenes/IShowcaseHero.h"
#include "online/containers/DataContainerValueType.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Collider;
class FieldTable;
class Renderer;
class SkinnedMeshRenderer;
} // namespace Engine

namespace Vorn::Character {
class RagdollMaker;
class SkinTarget;
} // namespace Vorn::Character

namespace Vorn::Game::Menu {

class ShowcaseRagdollVisualizer : public Engine::Behaviour, public IShowcaseHero {
    ENGINE_TYPE("Vorn.Game.Menu.ShowcaseRagdollVisualizer")
public:
    /// Blob shadow under the hero; shown only while a hero is built.
    Engine::Ref<Engine::Renderer> shadow;
    /// Optional turntable ("drag_to_rotate"): the feet are attached under it.
    Engine::Ref<Engine::Collider> dragToRotate;
    /// The player's own hero among several (the camera measures its clip planes from it).
    bool isLocal = false;
    float appliedForce = 1.0f;
    Engine::Vector3 forwardDirection{0.0f, 0.0f, -1.0f};
    /// Changed by look-at-finger; DefaultLookDirection keeps the authored one.
    Engine::Vector3 lookDirection{0.0f, 0.0f, -1.0f};
    bool dragBodyParts = true;
    bool punchForceOnTap = true;
    bool lookAtCursor = false;
    bool disableCollidersOnInvisible = false;
    /// Raised (listeners' exceptions logged) when the hero is tapped.
    Engine::Event<> onTapAction;
    bool disableScreenAdjustment = false;
    Engine::Vector3 minPosition, maxPosition;
    float minScreenRatio = 0.0f, maxScreenRatio = 0.0f;
    Engine::AnimationCurve magicCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    /// Raised on every SetVisibility, also when the value did not change.
    Networking::DataContainerValueType<bool> IsVisible;
    Character::HumanoidBodyParts Body;
    Character::PhysicsBone pelvis, leftFemur, leftKnee, rightFemur, rightKnee, middle, breast, head;
    Character::PhysicsBone leftShoulder, leftArm, leftHand, rightShoulder, rightArm, rightHand;

    ShowcaseRagdollVisualizer() = default;
    ShowcaseRagdollVisualizer& operator=(const ShowcaseRagdollVisualizer& other);

    /// The shown hero's id (its copy's name), or empty when none is built.
    std::string HeroId() const override;
    /// The last hero template built; kept after Destroy, until cleared.
    std::optional<std::string> LastCreatedHeroId() const override;
    void ClearLastCreatedHeroId() override { lastCreatedHeroId_.clear(); }
    Character::RagdollMaker* Maker() const;
    Engine::SkinnedMeshRenderer* SkinnedMesh() const;
    Character::SkinTarget* SkinTarget() const;
    Character::SkinTarget* SkinTarget() override { return std::as_const(*this).SkinTarget(); }
    Engine::Transform* MakerTransform() override;
    Engine::Transform* BoneRoot() override;
    Engine::Event<>& OnTapped() override { return onTapAction; }
    Engine::Vector3 DefaultLookDirection() const { return defaultLookDirection_; }

    /// Builds that hero unless it is shown already; an id without a template builds nothing (logged).
    void Create(const std::string& heroId) override;
    /// Builds from the hero template (which is left inactive); nothing when that hero is shown already,
    /// otherwise the shown one is replaced and the shadow keeps its enabled state.
    void Create(Character::RagdollMaker& heroTemplate);
    /// Removes the built hero, its skins and costume; nothing without one.
    void Destroy();
    /// Replaces every applied skin with the given ones, which take the current visibility.
    void ApplySkins(const std::vector<std::string>& skinIds) override;
    /// Shadow, turntable, mesh, skins (and body colliders when asked) follow; IsVisible always raises.
    void SetVisibility(bool visible) override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void StripMatchParts(Engine::GameObject& copy);
    void BindBones();
    void AnchorFeet();
    void ApplyStandingForces();
    void SyncBones();
    void AdjustToScreen();

    std::string lastCreatedHeroId_;
    Engine::Vector3 defaultLookDirection_{0.0f, 0.0f, -1.0f};
    Engine::Ref<Character::RagdollMaker> maker_;
    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedMesh_;
    Engine::Ref<Character::SkinTarget> skinTarget_;
};

} // namespace Vorn::Game::Menu
