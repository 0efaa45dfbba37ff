#pragma once
// A goal of one side. The authority tells whether the ball is inside; the mode scores on the change.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"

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

    std::uint8_t teamId = 0;

    static const Engine::FieldTable& DesignerFields();

private:
    bool isInside_ = false;
};

} // namespace Vorn::Gameplay
