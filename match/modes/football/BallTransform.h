#pragma once
// The ball's visual as the HUD finds it: the scene's one ball, announced when it appears and goes. Its
// slow-motion effect belongs to the match presentation, which installs the finder for it.

#include "engine/core/ClassEvent.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoSingleton.h"

#include <functional>

namespace Engine {
class Component;
class GameObject;
} // namespace Engine

namespace Vorn::Gameplay {

class BallTransform : public SharedUtility::MonoSingleton<BallTransform> {
    ENGINE_TYPE("Vorn.Gameplay.BallTransform")
public:
    static inline Engine::ClassEvent<BallTransform*> OnSpawned;
    static inline Engine::ClassEvent<BallTransform*> OnDestroyed;
    /// Installed by the match presentation: the slow-motion effect on an object, or null.
    static inline std::function<Engine::Component*(Engine::GameObject&)> FindSlowMotion;

    BallTransform() = default;
    BallTransform& operator=(const BallTransform& other);

    /// The slow-motion effect on this object, looked up on first use; null while there is none.
    Engine::Component* SlowMotion();

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Component> slowMotion_;
};

} // namespace Vorn::Gameplay
