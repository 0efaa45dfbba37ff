#pragma once

// What the backend serves every player alike, read once at start from its content folder:
//   catalog.json          an array of catalog items (id, itemClass, displayName, description, customData)
//   title_data.json       an object: each member one title-data document, sent as its JSON text, in order
//   remote_settings.json  the remote settings record
//   storefront.json       the storefront every player is offered
//   new_player.json       the inventory a new account starts with (currencies, heroes, items)
// A missing or malformed file is an error: the backend must not start with half its content.

#include "lumio/schema/PushMessages.h"
#include "models/CatalogItem.h"
#include "models/RemoteSettings.h"
#include "models/ShopStorefront.h"
#include "models/UserInventoryModel.h"
#include "models/utility/Result.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Lumio::Backend {

struct Content {
    std::vector<Shared::Models::CatalogItem> catalog;
    Shared::Messages::TitleData titleData;
    Shared::Models::RemoteSettings remoteSettings;
    Shared::Models::ShopStorefront storefront;
    Shared::Models::UserInventoryModel newPlayerInventory;
    // Title-data documents already read into their records, by record type and key: the content does not
    // change while the backend runs, so each is read once (Economy::ReadTitleData).
    mutable std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> readTitleData;

    static Utility::Result<Content> Load(const std::filesystem::path& dir);

    // Null when the catalog has no such item.
    const Shared::Models::CatalogItem* FindItem(std::string_view id) const;
    // The text of a title-data document; null when there is none.
    const std::string* FindTitleData(std::string_view key) const;
};

} // namespace Lumio::Backend
