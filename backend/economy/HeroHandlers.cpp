// The first hero, hero upgrades and item unlocks.

#include "backend/economy/EconomyService.h"
#include "backend/economy/Grants.h"
#include "backend/economy/Prices.h"
#include "backend/economy/TitleSettingsReader.h"
#include "models/CostumeCustomData.h"
#include "models/EmoteCustomData.h"
#include "models/GD.h"
#include "models/HeroCustomData.h"
#include "models/InventorySettings.h"
#include "models/JsonReader.h"
#include "models/PaintWeaponSkinCustomData.h"

#include <algorithm>
#include <array>

namespace Lumio::Backend::Economy {

namespace Models = Shared::Models;
using Models::GD;

namespace {

// UnlockItem refuses a class outside this list before it looks at the catalog, so cards, chests
// and boosters cannot be bought through it.
constexpr std::array<std::string_view, 5> UnlockableClasses{GD::ItemClass::HERO, GD::ItemClass::COSTUME,
                                                           GD::ItemClass::EMOTE, GD::ItemClass::PAINT_WEAPON,
                                                           GD::ItemClass::PAINT_WEAPON_SKIN};

// The hero or paint weapon an item belongs to; empty when it belongs to none.
std::string OwnerOf(const Models::CatalogItem& item) {
    // Each of these classes names its owner in its own custom data type. Unreadable data gives an
    // empty string as well, which UnlockItem takes as no owner to check.
    if (item.itemClass == GD::ItemClass::COSTUME) {
        Models::CostumeCustomData data;
        return Utility::JsonReader::ParseInto(item.customData, data) ? data.heroId : std::string();
    }
    if (item.itemClass == GD::ItemClass::EMOTE) {
        Models::EmoteCustomData data;
        return Utility::JsonReader::ParseInto(item.customData, data) ? data.heroId : std::string();
    }
    if (item.itemClass == GD::ItemClass::PAINT_WEAPON_SKIN) {
        Models::PaintWeaponSkinCustomData data;
        return Utility::JsonReader::ParseInto(item.customData, data) ? data.paintWeaponId : std::string();
    }
    return {};
}

// Points into the vector, or null when the id is absent. UpgradeHero keeps the pointer across
// Charge, which changes only the currency balances and leaves the cards where they are.
Models::InventoryItem* FindCounted(std::vector<Models::InventoryItem>& items, std::string_view id) {
    const auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.id == id; });
    return found == items.end() ? nullptr : &*found;
}

} // namespace

// The row in economy_initial_hero limits a player to one choice, not the heroes held. A player who
// already owns the hero can therefore still choose it: the grant is skipped, but the choice is
// recorded and used up.
Reply<Q::ChooseInitialHeroResponse> EconomyService::ChooseInitialHero(RequestContext& ctx,
                                                                      const Q::ChooseInitialHeroRequest& request) {
    const std::string heroId = request.heroId.value_or("");
    const auto settings = ReadTitleData<Models::InventorySettings>(ctx.GetContent(), GD::TitleDataKey::SETTINGS_INVENTORY);
    const auto& offered = settings.chooseInitialHero;
    // Without a list in the settings no hero can be chosen. A missing heroId is looked up as an
    // empty id.
    if (!offered || std::find(offered->begin(), offered->end(), heroId) == offered->end()) {
        return Failure::BadRequest("hero " + heroId + " is not offered as a first hero");
    }
    auto& chosen = ctx.Db().Prepare("SELECT hero_id FROM economy_initial_hero WHERE user_id = ?1").Bind(1, ctx.UserId());
    // Step is true when a row exists. The answer is kept in `already` and the statement reset
    // before either way out, so that it is not left standing on a row.
    const bool already = chosen.Step();
    chosen.Reset();
    if (already) {
        return Failure::Conflict("the first hero was already chosen");
    }
    auto player = ctx.Players().Load(ctx.UserId());
    if (!player) {
        return Failure::NotFound("no such player");
    }
    // The first hero is free and never turns into a duplicate.
    if (!Owns(*player, heroId, GD::ItemClass::HERO, ctx.NowUtcMs())) {
        const auto granted = Grant(*player, {heroId, std::string(GD::ItemClass::HERO), 1}, ctx.GetContent(), ctx.NowUtcMs());
        if (!granted) {
            return ToFailure(granted.GetError());
        }
    }
    ctx.Db()
        .Prepare("INSERT INTO economy_initial_hero (user_id, hero_id, utc) VALUES (?1, ?2, ?3)")
        .Bind(1, ctx.UserId())
        .Bind(2, heroId)
        .Bind(3, ctx.NowUtcMs())
        .Run();
    ctx.Players().Save(*player);
    Q::ChooseInitialHeroResponse response;
    response.inventory = player->inventory;
    return response;
}

// Raises an owned hero by one level for coins and cards. The checks come before the first change,
// and Charge, the last step that can refuse, changes nothing when it does. Coins and cards are
// therefore taken together or not at all.
Reply<Q::UpgradeHeroResponse> EconomyService::UpgradeHero(RequestContext& ctx, const Q::UpgradeHeroRequest& request) {
    const std::string heroId = request.heroId.value_or("");
    const Models::CatalogItem* entry = ctx.GetContent().FindItem(heroId);
    if (entry == nullptr || entry->itemClass != GD::ItemClass::HERO) {
        return Failure::NotFound("unknown hero " + heroId);
    }
    auto player = ctx.Players().Load(ctx.UserId());
    if (!player) {
        return Failure::NotFound("no such player");
    }
    if (!Owns(*player, heroId, GD::ItemClass::HERO, ctx.NowUtcMs())) {
        return Failure::BadRequest("hero " + heroId + " is locked");
    }
    // Owns has just found a live hero with this id, so the search cannot come back empty. It also
    // proved the level to be at least 0, which the cast to an index below relies on.
    auto hero = std::find_if(player->inventory.heroes.begin(), player->inventory.heroes.end(),
                             [&](const auto& held) { return held.id == heroId; });
    // The constant is one above the top level: if it were 10, a hero at 8 could still rise to 9,
    // and one at 9 would be refused.
    if (hero->lvl + 1 >= GD::CONST::MAX_HERO_LVL_PLUS_ONE) {
        return Failure::Conflict("hero " + heroId + " is at its last level");
    }
    Models::HeroCustomData data;
    if (!Utility::JsonReader::ParseInto(entry->customData, data)) {
        return Failure::Internal("hero " + heroId + " has unreadable custom data");
    }
    // The current level is the index of the next step's cost: going from level 2 to 3 takes
    // coins[2] and cards[2]. When either list is too short for the index, there is no further
    // level.
    const auto step = static_cast<std::size_t>(hero->lvl);
    if (step >= data.requirements.coins.size() || step >= data.requirements.cards.size()) {
        return Failure::Conflict("hero " + heroId + " has no further level");
    }
    const std::int32_t coins = data.requirements.coins[step];
    const std::int32_t cards = data.requirements.cards[step];
    const std::string cardId = "card_" + heroId.substr(GD::Prefix::HERO.size());
    Models::InventoryItem* heldCards = FindCounted(player->inventory.cards, cardId);
    // A step that costs no cards passes even if the player has no row for them.
    if (cards > 0 && (heldCards == nullptr || heldCards->count < cards)) {
        return Failure::BadRequest("not enough cards of " + cardId);
    }
    if (const auto charged = Charge(*player, "CO", coins); !charged) {
        return ToFailure(charged.GetError());
    }
    if (cards > 0) {
        // Not null here: a step that needs cards was refused above when no row was found.
        heldCards->count -= cards;
    }
    hero->lvl += 1;
    ctx.Players().Save(*player);
    Q::UpgradeHeroResponse response;
    response.currency = player->inventory.currency;
    return response;
}

// Sells one item at its book price. Ownership is checked before Pay because Grant does not refuse
// an owned item but turns it into cards or coins, and the player would have paid for a duplicate.
// An item held for a limited time counts as owned too.
Reply<Q::UnlockItemResponse> EconomyService::UnlockItem(RequestContext& ctx, const Q::UnlockItemRequest& request) {
    const std::string itemId = request.itemId.value_or("");
    const std::string itemClass = request.itemClass.value_or("");
    if (std::find(UnlockableClasses.begin(), UnlockableClasses.end(), itemClass) == UnlockableClasses.end()) {
        return Failure::BadRequest("items of class " + itemClass + " are not unlocked");
    }
    const Models::CatalogItem* entry = ctx.GetContent().FindItem(itemId);
    if (entry == nullptr || entry->itemClass != itemClass) {
        return Failure::NotFound("unknown " + itemClass + " " + itemId);
    }
    auto player = ctx.Players().Load(ctx.UserId());
    if (!player) {
        return Failure::NotFound("no such player");
    }
    const std::int64_t now = ctx.NowUtcMs();
    if (Owns(*player, itemId, itemClass, now)) {
        return Failure::Conflict(itemId + " is already owned");
    }
    // OwnerOf returns only an id, so the class that Owns needs is taken from that id. A hero or
    // paint weapon has no owner and passes.
    if (const std::string owner = OwnerOf(*entry);
        !owner.empty() && !Owns(*player, owner, GD::ItemClass::ExtractFromId(owner), now)) {
        return Failure::BadRequest(itemId + " needs " + owner + " first");
    }
    const auto price = BookPrice(LoadPriceBook(ctx.GetContent()), itemId, request.currency);
    if (!price) {
        return Failure::BadRequest(itemId + " has no price in that currency");
    }
    if (const auto failed = Pay(ctx, *player, request.currency, *price)) {
        return *failed;
    }
    const auto granted = Grant(*player, {itemId, itemClass, 1}, ctx.GetContent(), now);
    if (!granted) {
        return ToFailure(granted.GetError());
    }
    ctx.Players().Save(*player);
    Q::UnlockItemResponse response;
    response.inventory = player->inventory;
    // Grant returns exactly one entry on success, so front() is valid. Since ownership was ruled
    // out at the same `now`, that entry is the item itself and not a duplicate's value.
    response.result = granted.Value().front();
    return response;
}

// Fixes the class to HERO and the currency to GE, and leaves the checks, the payment and the save
// to UnlockItem. A failure is passed on unchanged; on success only the inventory is kept, moved
// out of a reply that is not used again.
Reply<Q::UnlockHeroResponse> EconomyService::UnlockHero(RequestContext& ctx, const Q::UnlockHeroRequest& request) {
    Q::UnlockItemRequest unlock;
    unlock.itemId = request.heroId;
    unlock.itemClass = std::string(GD::ItemClass::HERO);
    unlock.currency = Models::StoreCurrency::GE;
    auto reply = UnlockItem(ctx, unlock);
    if (auto* failure = std::get_if<Failure>(&reply)) {
        return *failure;
    }
    Q::UnlockHeroResponse response;
    response.inventory = std::move(std::get<Q::UnlockItemResponse>(reply).inventory);
    return response;
}

} // namespace Lumio::Backend::Economy
