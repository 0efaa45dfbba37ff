/*
 * Asks the engine for the component type of each gameplay component class and discards the
 * results, so the calls matter only for their effect inside the engine. The types come from
 * several namespaces, which is why each is spelled out in full. A component type added here needs
 * both its include and its own line.
 */
#include "foundation/gameplay/FoundationGameplayTypes.h"

#include "engine/core/ComponentType.h"
#include "foundation/gameplay/FollowTarget.h"
#include "foundation/gameplay/LookAtTarget.h"
#include "foundation/gameplay/PointerEventRedirects.h"
#include "foundation/gameplay/PooledGameObject.h"
#include "foundation/gameplay/SquashAndStretch.h"

namespace SharedUtility {

void RegisterFoundationGameplayTypes() {
    Engine::ComponentType::Of<Vorn::PooledGameObject>();
    Engine::ComponentType::Of<Vorn::Components::FollowTarget>();
    Engine::ComponentType::Of<Vorn::Components::LookAtTarget>();
    Engine::ComponentType::Of<Vorn::Components::SquashAndStretch>();
    Engine::ComponentType::Of<Vorn::OrbitCameraExtension::RedirectOnPointerDownEvent>();
    Engine::ComponentType::Of<Vorn::OrbitCameraExtension::RedirectOnPointerUpEvent>();
    Engine::ComponentType::Of<Vorn::OrbitCameraExtension::RedirectOnDragEvent>();
    Engine::ComponentType::Of<Vorn::OrbitCameraExtension::RedirectOnEndDragEvent>();
}

} // namespace SharedUtility
