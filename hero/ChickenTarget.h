#pragma once
// A place chickens run to or flee from: arena targets and one on every hero. Chickens that chose a
// target are its Users. The radius tests add the squares of the chicken's radius and the target's, so a
// 0.3 m chicken flees a 3 m inner radius from just under 3.015 m.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSpawnable.h"

#include <vector>

namespace Engine {
struct EnumTable;
class FieldTable;
class Transform;
} // namespace Engine

namespace Vorn::Character {

class ChickenController;

class ChickenTarget : public SharedUtility::MonoSpawnable<ChickenTarget> {
    ENGINE_TYPE("Vorn.Character.ChickenTarget")
public:
    enum class TargetType { Ignore = -1, RunTo = 0, RunFrom = 1, WalkTo = 2, WalkFrom = 3 };

    bool debug = false;
    TargetType targetType = TargetType::RunTo;
    /// The target's centre.
    Engine::Ref<Engine::Transform> trans;
    int priority = 0;
    float innerRadius = 0.3f;
    float outerRadius = 0.5f;
    /// Chickens that currently chose this target.
    std::vector<ChickenController*> Users;

    bool IsInsideOuterRadius(const Engine::Vector3& position, float radius) const;
    bool IsInsideInnerRadius(const Engine::Vector3& position, float radius) const;
    Engine::Vector3 Position() const;

    bool IsTowards() const { return targetType == TargetType::RunTo || targetType == TargetType::WalkTo; }
    bool IsAway() const { return targetType == TargetType::RunFrom || targetType == TargetType::WalkFrom; }
    bool IsRunning() const { return targetType == TargetType::RunTo || targetType == TargetType::RunFrom; }

    /// Points the target at its own transform.
    static const Engine::FieldTable& DesignerFields();

    virtual void Reset();
    virtual void AddUser(ChickenController* chicken);
    virtual void RemoveUser(ChickenController* chicken);

protected:
    void Awake() override;

private:
    bool IsInside(const Engine::Vector3& position, float radius, float ownRadius) const;
};

const Engine::EnumTable& DescribeEnum(ChickenTarget::TargetType);

} // namespace Vorn::Character
