#include "supers/ISuperPresentation.h"

#include "engine/input/VirtualInput.h"

namespace Vorn::Gameplay::Super {

ISuperPresentation& ISuperPresentation::Get() {
    static NoSuperPresentation none;
    return installed_ != nullptr ? *installed_ : none;
}

void NoSuperPresentation::ReleaseHudButtons() {
    Engine::VirtualInput::SetButtonUp("super");
    Engine::VirtualInput::SetButtonUp("lift");
}

void NoSuperPresentation::ReleaseLiftButton() {
    Engine::VirtualInput::SetButtonUp("lift");
}

void NoSuperPresentation::ReleaseSuperButton() {
    Engine::VirtualInput::SetButtonUp("super");
}

} // namespace Vorn::Gameplay::Super
