#pragma once
// A goal as this phone shows it: one of two colourings chosen from the local player's side, so that a
// player always sees its own goal in one colouring and the other side's goal in the other, and the
// crossbar that shakes when the ball hits it hard enough. Refreshed when created and whenever the team
// colour manager reapplies team looks. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "match/ITeamGraphicRegistry.h"

#include <string_view>
#include <vector>

namespace Engine {
class FieldTable;
class GameObject;
class Transform;
class TweenAnimation;
} // namespace Engine

namespace Vorn::Gameplay {

class LocalTeamGoalpost : public Engine::Behaviour, public ITeamGraphic {
    ENGINE_TYPE("Vorn.Gameplay.LocalTeamGoalpost")
public:
    /// The name of a crossbar's collider.
    static constexpr std::string_view Crossbar = "crossbar";

    /// The live goals, in creation order.
    static inline std::vector<LocalTeamGoalpost*> Spawned;

    LocalTeamGoalpost() = default;
    LocalTeamGoalpost& operator=(const LocalTeamGoalpost& other);

    /// The nearest live goal (the first of equally near ones), or null.
    static LocalTeamGoalpost* FindNearest(const Engine::Vector3& pos);

    Character::TeamGraphics::ReferenceType ReferenceType() const override { return referenceType; }
    void SetReferenceType(Character::TeamGraphics::ReferenceType value) override { referenceType = value; }
    /// In a football match only: shows `blue` or `red` by the local side.
    void Refresh() override;
    /// The design-time defaults: blue when the object's name says so.
    void Reset();

    /// The shake from its start; nothing without one.
    void ShakeCrossbar();

    bool trueBlue = false;
    std::vector<Engine::Ref<Engine::GameObject>> blue;
    std::vector<Engine::Ref<Engine::GameObject>> red;
    Character::TeamGraphics::ReferenceType referenceType = Character::TeamGraphics::ReferenceType::Localized;
    Engine::Ref<Engine::Transform> crossbar;
    Engine::Ref<Engine::TweenAnimation> crossbarHitShake;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace Vorn::Gameplay
