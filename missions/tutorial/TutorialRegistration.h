#pragma once

namespace Vorn::Gameplay::Tutorial {

/// The tutorial's component types, for the scenes and templates that name them.
void RegisterTutorialTypes();

} // namespace Vorn::Gameplay::Tutorial
