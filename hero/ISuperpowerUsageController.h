#pragma once
// A component under a Super's object that may forbid the Super's use (the paint mode's weapon switch is
// one). The Super collects them when it is created.

namespace Vorn::Character {

class ISuperpowerUsageController {
public:
    virtual ~ISuperpowerUsageController() = default;
    virtual bool CanActivateSuperpower() = 0;
};

} // namespace Vorn::Character
