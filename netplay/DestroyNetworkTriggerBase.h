#pragma once
// A scene component that strips objects and components a kind of process does not need. The subclass
// decides when; Execute does the stripping once.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Vorn::Networking {

class DestroyNetworkTriggerBase : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::GameObject>> targets;
    /// A transform here stands for its whole object.
    std::vector<Engine::Ref<Engine::Component>> components;

    /// With both lists empty, destroys the own object. Otherwise the components, then the targets in
    /// order; the own object, when listed, goes last. A failing target is logged and the walk goes on.
    virtual void Execute();

protected:
    DestroyNetworkTriggerBase() = default;
};

} // namespace Vorn::Networking
