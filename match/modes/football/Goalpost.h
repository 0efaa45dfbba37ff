#pragma once
// A goal of one side. The authority tells whether the ball is inside; the mode scores on the change.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace Vorn::Gameplay {

class Goalpost : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Goalpost")
public:
    static inline Engine::Event<Goalpost*> OnIsInsideChanged;

    Goalpost() = default;
    Goalpost& operator=(const Goalpost& other);

    bool IsInside() const { return isInside_; }
    /// Raises the change event when the flag changes.
    void SetIsInside(bool value);

    /// The first goal whose side is not teamId, or null.
    static Goalpost* FindOpposer(std::uint8_t teamId);
    /// The world point a shot from startPoint along direction aims at.
    Engine::Vector3 GetShootPoint(const Engine::Vector3& startPoint, const Engine::Vector3& direction,
                                  float height01, float accuracy01) const;

    std::uint8_t teamId = 0;

    static const Engine::FieldTable& DesignerFields();

private:
    bool isInside_ = false;
};

} // namespace Vorn::Gameplay
