#include "presentation/PresentationRegistration.h"

#include "engine/core/ComponentType.h"
#include "presentation/FinalResultUI.h"

namespace Vorn::Gameplay {

void RegisterPresentationTypes() {
    static const bool done = [] {
        Engine::ComponentType::Of<FinalResultUI>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Gameplay
