/*
 * Chooses the presentation anew on each call, so batch mode overrides even an installed one.
 */
#include "match/IMatchPresentation.h"

#include "engine/core/Application.h"

namespace Vorn::Gameplay {

IMatchPresentation& IMatchPresentation::Get() {
    static NoMatchPresentation none;
    return installed_ != nullptr && !Engine::Application::isBatchMode() ? *installed_ : none;
}

} // namespace Vorn::Gameplay
