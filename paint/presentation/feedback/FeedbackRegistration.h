#pragma once

namespace Vorn::Gameplay::Weapons {

/// Registers the paint weapons' shot feedback components with the engine's type registry.
void RegisterPaintFeedbackTypes();

} // namespace Vorn::Gameplay::Weapons
