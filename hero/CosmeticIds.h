#pragma once
// Skin and costume ids reach every peer in player records and become resource paths and content keys
// there, so only ids that the item catalog lists under the right prefix, and that cannot step out of a
// folder, are loaded.

#include <string_view>

namespace Vorn::Character::CosmeticIds {

/// An "s_" id the catalog lists as a skin, without a path separator or "..".
bool IsCatalogSkin(std::string_view id);
/// A "cs_" id the catalog lists as a costume, without a path separator or "..".
bool IsCatalogCostume(std::string_view id);

} // namespace Vorn::Character::CosmeticIds
