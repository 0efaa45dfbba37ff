/*
 * Announces the ball's spawn and destruction to listeners and looks up its slow-motion component
 * on demand through the FindSlowMotion hook.
 */
#include "match/modes/football/BallTransform.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "foundation/tools/ToolsInvoke.h"

namespace Vorn::Gameplay {

BallTransform& BallTransform::operator=(const BallTransform& other) {
    Behaviour::operator=(other);
    return *this;
}

Engine::Component* BallTransform::SlowMotion() {
    // A found component is cached; while there is none, each call searches again.
    if (!slowMotion_ && FindSlowMotion) {
        slowMotion_ = FindSlowMotion(*gameObject());
    }
    return slowMotion_.Get();
}

void BallTransform::OnAwake() {
    FindInstance();
    SharedUtility::Tools::SafeInvoke(OnSpawned, this);
}

void BallTransform::OnDestroy() {
    // Read before the base call, so the announcement depends on the flag as it stood on entry.
    const bool announced = !isBeingDestroyed;
    MonoSingleton::OnDestroy();
    if (announced) {
        SharedUtility::Tools::SafeInvoke(OnDestroyed, this);
    }
}

} // namespace Vorn::Gameplay
