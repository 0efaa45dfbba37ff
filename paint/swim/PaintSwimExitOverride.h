#pragma once
// Places in the arena where a hero surfacing from paint is put somewhere other than straight up from the
// surface: inside the volume a plain override keeps the pelvis where it is, a line override moves it onto
// the designer's segment. Overrides are asked in registry order; the first that holds the position wins.

#include "engine/core/FieldTable.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSpawnable.h"
#include "foundation/gameplay/GenericVolume.h"

namespace Vorn::Gameplay::Weapons {

class PaintSwimExitOverride : public SharedUtility::MonoSpawnable<PaintSwimExitOverride> {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.PaintSwimExitOverride")
public:
    static const Engine::FieldTable& DesignerFields();

    virtual bool ShouldOverridePosition(const Engine::Vector3& position) const { return IsInside(position); }
    /// The volume, placed by this component's transform, holds the position.
    virtual bool IsInside(const Engine::Vector3& position) const;
    virtual Engine::Vector3 OverridePosition(const Engine::Vector3& position) const { return position; }

    /// The first live override holding the position gives the result (true); else the position (false).
    static bool TryOverride(const Engine::Vector3& position, Engine::Vector3& result);

    GenericVolume volume;
};

class PaintSwimExitOverridePointOnLine : public PaintSwimExitOverride {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.PaintSwimExitOverridePointOnLine")
public:
    static const Engine::FieldTable& DesignerFields();

    /// The point of the segment A-B nearest the position (A for a zero-length segment).
    Engine::Vector3 OverridePosition(const Engine::Vector3& position) const override;

    // World positions.
    Engine::Vector3 linePointA{0.0f, 0.0f, 0.0f};
    Engine::Vector3 linePointB{1.0f, 1.0f, 1.0f};
};

} // namespace Vorn::Gameplay::Weapons
