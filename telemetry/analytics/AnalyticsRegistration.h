#pragma once

namespace Vorn::Analytics {

/// The analytics components, for scenes and templates that name them.
void RegisterAnalyticsTypes();

} // namespace Vorn::Analytics
