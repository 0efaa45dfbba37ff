#pragma once

namespace Vorn::Gameplay::Presentation {

/// Registers the splat types that templates and scenes name.
void RegisterPaintPresentationTypes();

} // namespace Vorn::Gameplay::Presentation
