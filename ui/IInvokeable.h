#pragma once
// Something a designer-wired trigger can run.

namespace Vorn::UI {

class IInvokeable {
public:
    virtual ~IInvokeable() = default;
    virtual void Invoke() = 0;
};

} // namespace Vorn::UI
