#pragma once

namespace Vorn::SDK {

/// The consent components, for scenes and templates that name them.
void RegisterAdsTypes();

} // namespace Vorn::SDK
