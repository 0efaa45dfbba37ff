#pragma once
// A per-target Super controller that holds its hero trapped (frozen, tied to balloons, shrunk); the paint
// mode's weapon switch reads it on the same object.

namespace Vorn::Gameplay::Super {

class ICanBeTrapped {
public:
    virtual ~ICanBeTrapped() = default;
    virtual bool IsTrapped() const = 0;
};

} // namespace Vorn::Gameplay::Super
