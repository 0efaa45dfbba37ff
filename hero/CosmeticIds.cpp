/*
 * Accepts an id only after a check of its text and a lookup in the current catalog's own table for
 * that kind. The text check comes first, so a malformed id never reaches the lookup.
 */
#include "hero/CosmeticIds.h"

#include "models/GD.h"
#include "models/SharedCatalog.h"

namespace Vorn::Character::CosmeticIds {

namespace {

using Lumio::Shared::Models::CatalogTables;
using Lumio::Shared::Models::GD;
using Lumio::Shared::Models::SharedCatalog;

// The prefix alone is refused, as an id must be longer. With the prefix "s_", "s_a.b" passes,
// while "s_a/b" and "s_a..b" fail.
bool IsPlainId(std::string_view id, std::string_view prefix) {
    return id.size() > prefix.size() && id.starts_with(prefix) && id.find('/') == std::string_view::npos &&
           id.find('\\') == std::string_view::npos && id.find("..") == std::string_view::npos;
}

} // namespace

bool IsCatalogSkin(std::string_view id) {
    return IsPlainId(id, GD::Prefix::SKIN) &&
           CatalogTables::Find(SharedCatalog::Current()->Skins, id) != nullptr;
}

bool IsCatalogCostume(std::string_view id) {
    return IsPlainId(id, GD::Prefix::COSTUME) &&
           CatalogTables::Find(SharedCatalog::Current()->Costumes, id) != nullptr;
}

} // namespace Vorn::Character::CosmeticIds
