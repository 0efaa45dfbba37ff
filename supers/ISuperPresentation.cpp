/*
 * Picks the presentation the Supers talk to, and passes HUD buttons to the virtual input when none
 * is installed.
 */
#include "supers/ISuperPresentation.h"

#include "engine/input/VirtualInput.h"

namespace Vorn::Gameplay::Super {

ISuperPresentation& ISuperPresentation::Get() {
    // Built on the first call and kept until exit, so the fallback reference stays valid.
    static NoSuperPresentation none;
    return installed_ != nullptr ? *installed_ : none;
}

void NoSuperPresentation::ReleaseHudButtons() {
    Engine::VirtualInput::SetButtonUp("super");
    Engine::VirtualInput::SetButtonUp("lift");
}

bool NoSuperPresentation::HudButtonWentDown(std::string_view name) {
    return Engine::VirtualInput::GetButtonDown(name);
}

void NoSuperPresentation::ReleaseHudButton(std::string_view name) {
    Engine::VirtualInput::SetButtonUp(name);
}

} // namespace Vorn::Gameplay::Super
