#pragma once

namespace Vorn::Testing {

/// The developer tools' components, for scenes and templates that name them (developer builds only).
void RegisterDevtoolsComponents();

} // namespace Vorn::Testing
