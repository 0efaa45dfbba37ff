#pragma once
// A Super that changes its own hero's body size. Supers that resize other heroes leave such a hero
// alone: two resizes would fight over one body scaler.

namespace Vorn::Gameplay::Super {

class IResizesBody {
public:
    virtual ~IResizesBody() = default;
};

} // namespace Vorn::Gameplay::Super
