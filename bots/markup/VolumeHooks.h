#pragma once
// The enter and exit handlers a markup component hangs on the bot volume beside it, taken off again when
// the component goes. A handler left empty is not hung.

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace Vorn::Gameplay {

class AI_Controller;
class AI_VolumeTrigger;

class VolumeHooks {
public:
    using Handler = Engine::Action<AI_Controller*>;

    /// Nothing for a missing volume.
    void Attach(AI_VolumeTrigger* volume, Handler enter, Handler exit);
    void Detach();

private:
    Engine::Ref<AI_VolumeTrigger> volume_;
    Handler enter_;
    Handler exit_;
};

} // namespace Vorn::Gameplay
