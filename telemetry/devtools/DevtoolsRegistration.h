#pragma once

namespace Vorn::Testing {

/// The developer components, for scenes and templates that name them (development builds only).
void RegisterDevtoolsComponents();

} // namespace Vorn::Testing
