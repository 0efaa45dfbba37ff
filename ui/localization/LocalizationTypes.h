#pragma once
// Registers the localisation's component and settings asset types for scene and template files (once;
// again does nothing).

namespace Vorn::UI {

void RegisterLocalizationTypes();

} // namespace Vorn::UI
