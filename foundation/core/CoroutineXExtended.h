#pragma once
// A routine handle that announces when its routine ends by itself (not when it is stopped).

#include "engine/core/Event.h"
#include "foundation/core/CoroutineX.h"

namespace SharedUtility {

class CoroutineXExtended : public CoroutineX {
public:
    using CoroutineX::CoroutineX;

    /// Raised once the routine has ended by itself; a handler's exception is logged.
    Engine::Event<> OnFinished;

protected:
    Engine::Routine Wrap(Engine::Routine instructions) override;
};

} // namespace SharedUtility
