// The backend's content files: they load, every document reads into the record the game reads it as,
// and the ids they refer to exist.

#include "backend/core/Content.h"
#include "backend/economy/Grants.h"
#include "models/AdSettings.h"
#include "models/AddressablesSettings.h"
#include "models/AnalyticsSettings.h"
#include "models/AttributionSettings.h"
#include "models/BattlePass.h"
#include "models/BoosterCustomData.h"
#include "models/ChestCustomData.h"
#include "models/CostumeCustomData.h"
#include "models/CurrencyRechargeSettings.h"
#include "models/EmoteCustomData.h"
#include "models/GD.h"
#include "models/GDIDs.h"
#include "models/GameResultRewards.h"
#include "models/HeroCustomData.h"
#include "models/InventorySettings.h"
#include "models/JsonReader.h"
#include "models/JsonWriter.h"
#include "models/LeaderboardSettings.h"
#include "models/MatchType.h"
#include "models/OfferSettings.h"
#include "models/OtherSettings.h"
#include "models/PaintWeaponCustomData.h"
#include "models/PaintWeaponSkinCustomData.h"
#include "models/PriceBook.h"
#include "models/ProgressSettings.h"
#include "models/ResourceCustomData.h"
#include "models/RoomSettings.h"
#include "models/SkinCustomData.h"
#include "models/TitleSettings.h"
#include "models/TrophyRoad.h"
#include "models/TrophySettings.h"
#include "models/VersionSettings.h"
#include "models/VoiceChatSettings.h"
#include "models/WheelspinPreset.h"
#include "models/WheelspinSettings.h"
#include "models/WinStreakSettings.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Lumio::Backend::Economy {
namespace {

namespace Models = Shared::Models;
using Models::GD;

// Every member the authored document names is one the record has: a misspelt member would otherwise be
// ignored and leave a default in place without anyone noticing.
void ExpectKnownMembers(const nlohmann::json& authored, const nlohmann::json& written, const std::string& path) {
    // Only the authored tree is walked, so a member that the record writes and the document leaves
    // out is not reported. Values are not compared either: with {"a": {"b": 1}} the check is that
    // the written record has a, and that its a has b.
    if (authored.is_object()) {
        ASSERT_TRUE(written.is_object()) << path;
        for (const auto& [key, value] : authored.items()) {
            // The check has to come before the at() below, which throws for an absent key. A
            // failure returns from this call only, so the level above goes on with its next member
            // and one run can report several misspelt names.
            ASSERT_TRUE(written.contains(key)) << path << "." << key << " is not a member";
            ExpectKnownMembers(value, written.at(key), path + "." + key);
        }
    } else if (authored.is_array() && written.is_array() && authored.size() == written.size()) {
        // Reached when both sides are arrays of the same length, as only then does index i mean
        // the same element on both. The index goes into the path, so a failure reads like
        // catalog.json[3].id.
        for (std::size_t i = 0; i < authored.size(); ++i) {
            ExpectKnownMembers(authored[i], written[i], path + "[" + std::to_string(i) + "]");
        }
    }
}

// Reads the text into the record, writes the record back and looks for the authored names in the
// result. The return value tells only whether the text parsed: an unknown member is recorded as a
// test failure and still gives true.
template <class T>
bool ReadsWhole(const std::string& text, T& value, const std::string& what) {
    const auto parsed = Utility::JsonReader::ParseInto(text, value);
    // The error is fetched only on failure, because a successful result has none to give. EXPECT
    // is used since the ASSERT macros return without a value and do not compile in a function that
    // returns bool.
    EXPECT_TRUE(parsed) << what << ": " << (parsed ? "" : parsed.GetError().message);
    if (!parsed) {
        return false;
    }
    // The record goes through text so that both sides end up as the same kind of JSON tree. The
    // check relies on the writer putting out members that hold their defaults: one it left out
    // would be reported as unknown when a document names it.
    const auto written = nlohmann::json::parse(Utility::JsonWriter::Dump(Utility::JsonWriter::Write(value)));
    ExpectKnownMembers(nlohmann::json::parse(text), written, what);
    return true;
}

// The content is loaded once and shared by the tests of this suite, which only read it. The paths
// are relative, so the tests must run from the directory that holds assets/backend.
class ContentFiles : public ::testing::Test {
protected:
    // If the load fails, the ASSERT leaves before content_ is set, so the pointer stays null.
    static void SetUpTestSuite() {
        auto loaded = Content::Load("assets/backend");
        ASSERT_TRUE(loaded) << loaded.GetError().message;
        // The suite owns this object from here until TearDownTestSuite deletes it.
        content_ = new Content(std::move(loaded).Value());
    }
    static void TearDownTestSuite() {
        // Deleting a null pointer does nothing, so this also holds after a load that failed.
        delete content_;
        content_ = nullptr;
    }

    // Returns the record whatever happens: a missing document is reported and gives the
    // value-initialised record, and one that does not parse is reported by ReadsWhole. The test
    // goes on in both cases, so a caller that indexes into the result has to ASSERT its size
    // first.
    template <class T>
    static T Read(std::string_view key) {
        T value{};
        const std::string* text = content_->FindTitleData(key);
        EXPECT_NE(text, nullptr) << key;
        if (text != nullptr) {
            ReadsWhole(*text, value, std::string(key));
        }
        return value;
    }

    // Whether an id names something a grant can give.
    static bool Grantable(std::string_view id) { return IsCurrencyCode(id) || content_->FindItem(id) != nullptr; }

    // Static because GoogleTest builds a new fixture object for each test, while the loaded
    // content has to outlive them all.
    static inline Content* content_ = nullptr;
};

// Gives the record types one plain function signature, so that a table can map an item class to
// its reader. The record itself is thrown away; what counts is the parse result and the failures
// recorded on the way.
template <class T>
bool Parses(const std::string& text) {
    T value{};
    return ReadsWhole(text, value, "custom data");
}

// A file that cannot be opened gives an empty string and no error here, so it is left to the
// reading of the text to notice it.
std::string FileText(const std::string& name) {
    std::ifstream file("assets/backend/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(ContentFiles, TheFilesNameOnlyMembersOfTheirRecords) {
    // The files are read again as text because content_ holds finished records, in which a
    // misspelt name can no longer be seen.
    std::vector<Models::CatalogItem> catalog;
    ReadsWhole(FileText("catalog.json"), catalog, "catalog.json");
    Models::ShopStorefront storefront;
    ReadsWhole(FileText("storefront.json"), storefront, "storefront.json");
    Models::UserInventoryModel inventory;
    ReadsWhole(FileText("new_player.json"), inventory, "new_player.json");
    Models::RemoteSettings remote;
    ReadsWhole(FileText("remote_settings.json"), remote, "remote_settings.json");
}

TEST_F(ContentFiles, EveryCatalogItemHasTheClassOfItsIdAndReadableCustomData) {
    // Maps an item class to the record its custom data is read into. A catalog item of a class
    // without a row here fails the test, so a new class needs a row.
    const std::map<std::string, bool (*)(const std::string&), std::less<>> readers{
        {"hero", &Parses<Models::HeroCustomData>},
        {"card", &Parses<Models::ResourceCustomData>},
        {"chest", &Parses<Models::ChestCustomData>},
        {"booster", &Parses<Models::BoosterCustomData>},
        {"emote", &Parses<Models::EmoteCustomData>},
        {"skin", &Parses<Models::SkinCustomData>},
        {"costume", &Parses<Models::CostumeCustomData>},
        {"paint_weapon", &Parses<Models::PaintWeaponCustomData>},
        {"paint_weapon_skin", &Parses<Models::PaintWeaponSkinCustomData>},
    };
    std::set<std::string> ids;
    for (const auto& item : content_->catalog) {
        // insert().second is false when the id is already in the set, which is how a duplicate
        // shows.
        EXPECT_TRUE(ids.insert(item.id).second) << "twice: " << item.id;
        // The class is authored beside the id and can also be derived from it; the two have to
        // agree, as hero does for h_shark.
        EXPECT_EQ(GD::ItemClass::ExtractFromId(item.id), item.itemClass) << item.id;
        const auto reader = readers.find(item.itemClass);
        // Has to stop the test, because the next line dereferences the iterator and must not do so
        // at end().
        ASSERT_NE(reader, readers.end()) << item.id;
        EXPECT_TRUE(reader->second(item.customData)) << item.id;
        // Unknown members are recorded inside the reader under the label "custom data", without
        // the item's id, and the reader still returns true. Asking for failures after each item
        // names the culprit and stops at the first one.
        if (HasFailure()) {
            FAIL() << "in " << item.id;
        }
    }
}

TEST_F(ContentFiles, TheFixedIdsOfTheGameAreInTheCatalog) {
    // The lists are joined into one vector of views, which borrow their characters from the id
    // tables and copy none.
    std::vector<std::string_view> fixed(GD::IDs::HERO_IDS.begin(), GD::IDs::HERO_IDS.end());
    fixed.insert(fixed.end(), GD::IDs::CARD_IDS.begin(), GD::IDs::CARD_IDS.end());
    fixed.insert(fixed.end(), GD::IDs::PAINT_WEAPON_IDS.begin(), GD::IDs::PAINT_WEAPON_IDS.end());
    fixed.insert(fixed.end(), GD::IDs::CHEST_IDS.begin(), GD::IDs::CHEST_IDS.end());
    fixed.insert(fixed.end(), GD::IDs::BOOSTER_IDS.begin(), GD::IDs::BOOSTER_IDS.end());
    for (const auto& id : fixed) {
        EXPECT_NE(content_->FindItem(id), nullptr) << id;
    }
    // Skins are checked in the other direction: a skin in the catalog has to be listed in
    // SKIN_IDS, while a listed skin that the catalog lacks is not reported here.
    for (const auto& item : content_->catalog) {
        if (item.itemClass == "skin") {
            const auto& skins = GD::IDs::SKIN_IDS();
            EXPECT_NE(std::find(skins.begin(), skins.end(), item.id), skins.end()) << item.id;
        }
    }
}

TEST_F(ContentFiles, CosmeticsBelongToCatalogHeroesAndWeapons) {
    for (const auto& item : content_->catalog) {
        // Emotes and costumes name a hero as their owner and paint weapon skins name a paint
        // weapon. The other classes have no owner and are skipped by the continue below.
        std::string owner;
        if (item.itemClass == "emote") {
            Models::EmoteCustomData data;
            // Stops on unreadable data, since the owner would otherwise keep its default and the
            // lookup below would report the wrong problem.
            ASSERT_TRUE(Utility::JsonReader::ParseInto(item.customData, data));
            owner = data.heroId;
        } else if (item.itemClass == "costume") {
            Models::CostumeCustomData data;
            ASSERT_TRUE(Utility::JsonReader::ParseInto(item.customData, data));
            owner = data.heroId;
        } else if (item.itemClass == "paint_weapon_skin") {
            Models::PaintWeaponSkinCustomData data;
            ASSERT_TRUE(Utility::JsonReader::ParseInto(item.customData, data));
            owner = data.paintWeaponId;
        } else {
            continue;
        }
        EXPECT_NE(content_->FindItem(owner), nullptr) << item.id << " belongs to " << owner;
    }
}

TEST_F(ContentFiles, ChestsDropOnlyGrantableItems) {
    for (const auto& item : content_->catalog) {
        if (item.itemClass != "chest") {
            continue;
        }
        Models::ChestCustomData data;
        ASSERT_TRUE(Utility::JsonReader::ParseInto(item.customData, data));
        // A chest must have ordinary buckets, while its bonus list may be empty: the loop below
        // then simply has nothing to check for it.
        EXPECT_FALSE(data.buckets.empty()) << item.id;
        // Walks both lists through pointers, so neither is copied and both follow the same rules.
        for (const auto* buckets : {&data.buckets, &data.bonus}) {
            for (const auto& bucket : *buckets) {
                EXPECT_FALSE(bucket.drops.empty()) << item.id;
                // Equal bounds are allowed and mean a fixed number, such as 2 to 2.
                EXPECT_LE(bucket.quantity.min, bucket.quantity.max) << item.id;
                for (const auto& drop : bucket.drops) {
                    EXPECT_TRUE(Grantable(drop.id)) << item.id << " drops " << drop.id;
                    // A drop with weight 0 is never picked, as the bucket tests show, so listing
                    // one in a chest would have no effect.
                    EXPECT_GT(drop.weight, 0) << drop.id;
                    EXPECT_GT(drop.amount.min, 0) << drop.id;
                    EXPECT_LE(drop.amount.min, drop.amount.max) << drop.id;
                }
            }
        }
    }
}

TEST_F(ContentFiles, EveryTitleDataDocumentReadsAsItsRecord) {
    // Reads whose result is dropped still test something: Read reports a missing document, one
    // that does not parse and a member the record does not have.
    Read<Models::TitleSettings>(GD::TitleDataKey::TITLE_SETTINGS);
    const auto ads = Read<Models::AdSettings>(GD::TitleDataKey::SETTINGS_ADS);
    EXPECT_GT(ads.adToGemsRate, 0);
    const auto progress = Read<Models::ProgressSettings>(GD::TitleDataKey::SETTINGS_PROGRESS);
    EXPECT_GT(progress.battlePassBoostKeysValue, 0);
    Read<Models::TrophySettings>(GD::TitleDataKey::SETTINGS_TROPHY);
    Read<std::map<std::string, std::map<Models::MatchType, Models::GameResultRewards>>>(
        GD::TitleDataKey::SETTINGS_GAMEPLAY_REWARDS);
    const auto streaks = Read<std::vector<Models::WinStreakSettings>>(GD::TitleDataKey::SETTINGS_WIN_STREAK);
    EXPECT_FALSE(streaks.empty());
    const auto recharge =
        Read<std::map<std::string, Models::CurrencyRechargeSettings>>(GD::TitleDataKey::SETTINGS_CURRENCY_RECHARGE);
    // TI is the ticket currency, and count() on a map gives 0 or 1, so this asks for its entry
    // without creating one.
    EXPECT_EQ(recharge.count("TI"), 1u);
    Read<Models::LeaderboardSettings>(GD::TitleDataKey::SETTINGS_LEADERBOARDS);
    Read<Models::OfferSettings>(GD::TitleDataKey::SETTINGS_OFFERS);
    // Looks at the raw document because the record cannot tell an authored reward from its own
    // default.
    EXPECT_NE(nlohmann::json::parse(*content_->FindTitleData(GD::TitleDataKey::SETTINGS_OFFERS))
                  .count("joinedFriendReward"),
              0u)
        << "the referral reward is authored, not left to the model's defaults";
    EXPECT_TRUE(Read<Models::WheelspinSettings>(GD::TitleDataKey::SETTINGS_WHEELSPIN).enabled);
    Read<Models::OtherSettings>(GD::TitleDataKey::SETTINGS_OTHER);
    Read<Models::VersionSettings>(GD::TitleDataKey::SETTINGS_VERSION);
    EXPECT_FALSE(Read<Models::RoomSettings>(GD::TitleDataKey::SETTINGS_ROOM).modes.empty());
    Read<Models::VoiceChatSettings>(GD::TitleDataKey::SETTINGS_VOICE_CHAT);
    Read<Models::AnalyticsSettings>(GD::TitleDataKey::SETTINGS_ANALYTICS);
    Read<Models::AttributionSettings>(GD::TitleDataKey::SETTINGS_ATTRIBUTION);
    Read<Models::AddressablesSettings>(GD::TitleDataKey::SETTINGS_ADDRESSABLES);
    const auto wheel = Read<Models::WheelspinPreset>(GD::TitleDataKey::WHEELSPIN);
    // Without places NewWheel would have nothing to put on the wheel and would return it disabled.
    EXPECT_FALSE(wheel.slots.empty());
    for (const auto& slot : wheel.slots) {
        // NewWheel falls back to another bucket for a place without a slot, but the authored
        // preset is held to naming one for each place. The ASSERT also guards the dereference
        // below.
        ASSERT_TRUE(slot.slot.has_value());
        for (const auto& drop : slot.slot->drops) {
            EXPECT_TRUE(Grantable(drop.id)) << drop.id;
        }
    }
}

TEST_F(ContentFiles, TheBattlePassSeasonRisesInKeysAndRewardsGrantableItems) {
    const auto seasons = Read<std::vector<Models::BattlePass>>(GD::TitleDataKey::BATTLE_PASS_SEASONS);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(seasons.empty());
    for (const auto& season : seasons) {
        EXPECT_FALSE(season.id.empty());
        ASSERT_FALSE(season.timeRanges.empty()) << season.id;
        ASSERT_FALSE(season.tires.empty()) << season.id;
        // Runs by index because each tier is compared with the one before it. Keys must rise
        // strictly: 10, 20, 20 fails at tier 2, as 20 is not greater than 20.
        for (std::size_t i = 0; i < season.tires.size(); ++i) {
            const auto& tier = season.tires[i];
            if (i > 0) {
                EXPECT_GT(tier.keys, season.tires[i - 1].keys) << season.id << " tier " << i;
            }
            // The free and the premium reward of a tier follow the same rules, so both have to
            // name something grantable in a positive amount.
            for (const auto* reward : {&tier.free, &tier.premium}) {
                EXPECT_TRUE(Grantable(reward->id)) << season.id << " tier " << i << ": " << reward->id;
                EXPECT_GT(reward->amount, 0) << reward->id;
            }
        }
    }
}

// Claimed trophy-road progress starts at 0 and counts every item at or below it as claimed, so an item at
// 0 or at the threshold of the one before it could never be claimed.
TEST_F(ContentFiles, EveryTrophyRoadItemCanBeClaimedAndGrantsOrUnlocks) {
    const auto road = Read<Models::TrophyRoad>(GD::TitleDataKey::TROPHY_ROAD);
    ASSERT_FALSE(road.items.empty());
    // Stands for the progress of a player who has claimed everything up to the previous item. With
    // thresholds 10, 10 the second item fails, because 10 is not above the 10 already claimed.
    std::int32_t claimed = 0;
    for (const auto& item : road.items) {
        EXPECT_GT(item.requiredTrophies, claimed) << item.id;
        // Moves on even after a failed check, so the next item is measured against its direct
        // neighbour.
        claimed = item.requiredTrophies;
        // Ids with one of these prefixes stand for something unlocked and need not be a currency
        // or a catalog item.
        const bool unlock = item.id.starts_with(GD::Prefix::UNLOCKABLE) ||
                            item.id.starts_with(GD::Prefix::GAME_EVENT) || item.id.starts_with(GD::Prefix::ABILITY);
        EXPECT_TRUE(unlock || Grantable(item.id)) << item.id;
        EXPECT_GT(item.amount, 0) << item.id;
    }
    for (const std::int32_t index : road.RankIndexes) {
        // The lower bound is checked on the signed value, since the cast below turns -1 into a
        // huge number and would hide the real index.
        EXPECT_GE(index, 0);
        EXPECT_LT(static_cast<std::size_t>(index), road.items.size());
    }
}

TEST_F(ContentFiles, EveryOfferedRewardIsGrantable) {
    // The loop binds to a data member of the returned record, which keeps the whole temporary
    // alive until the loop ends. A getter returning a reference in its place would not extend that
    // lifetime before C++23.
    for (const auto& reward : Read<Models::OfferSettings>(GD::TitleDataKey::SETTINGS_OFFERS).joinedFriendReward) {
        EXPECT_TRUE(Grantable(reward.id)) << reward.id;
        EXPECT_EQ(reward.itemClass, GD::ItemClass::ExtractFromId(reward.id)) << reward.id;
        EXPECT_GT(reward.amount, 0) << reward.id;
    }
}

// The mission sets have no record of their own here: what the backend pays from is the tracker and the
// rewards of each template, and it tells a set's claims apart by tracker.
TEST_F(ContentFiles, EveryMissionSetHasUniqueTrackersWithGrantableRewards) {
    const std::string* text = content_->FindTitleData(GD::TitleDataKey::MISSIONS);
    ASSERT_NE(text, nullptr);
    const auto missions = nlohmann::json::parse(*text);
    // The document must hold a set for each key in this list; further keys in the document are not
    // looked at.
    for (const std::string_view setKey : GD::CloudSave::All) {
        const std::string key(setKey);
        ASSERT_TRUE(missions.contains(key)) << key;
        const auto& set = missions.at(key);
        // The default of 0 makes a missing member fail the same check as a zero one.
        EXPECT_GT(set.value("resetPeriod", 0), 0) << key;
        ASSERT_FALSE(set.value("generators", nlohmann::json::array()).empty()) << key;
        // Declared per set and outside the loop over the lists: a tracker used in both lists of
        // one set counts as a duplicate, while two sets may use the same tracker.
        std::set<std::string> trackers;
        // The second list may be missing, in which case the empty default gives the loop nothing
        // to do. Only generators has to have entries.
        for (const char* list : {"generators", "impossibleGenerators"}) {
            for (const auto& mission : set.value(list, nlohmann::json::array())) {
                const std::string tracker = mission.value("tracker", "");
                EXPECT_FALSE(tracker.empty()) << key;
                EXPECT_TRUE(trackers.insert(tracker).second) << key << " tracks " << tracker << " twice";
                EXPECT_GT(mission.value("targetValue", 0), 0) << key << " " << tracker;
                std::vector<Models::TheoreticalItem> rewards;
                // The rewards are turned back into text because ParseInto reads text. A mission
                // without rewards makes at() throw, which GoogleTest reports as a failure of this
                // test.
                ASSERT_TRUE(Utility::JsonReader::ParseInto(mission.at("rewards").dump(), rewards)) << tracker;
                EXPECT_FALSE(rewards.empty()) << key << " " << tracker;
                for (const auto& reward : rewards) {
                    EXPECT_TRUE(Grantable(reward.id)) << tracker << " pays " << reward.id;
                    EXPECT_EQ(reward.itemClass, GD::ItemClass::ExtractFromId(reward.id)) << reward.id;
                    EXPECT_GT(reward.amount, 0) << tracker;
                }
            }
        }
    }
}

TEST_F(ContentFiles, NewPlayersPickAndStartWithCatalogItems) {
    const auto settings = Read<Models::InventorySettings>(GD::TitleDataKey::SETTINGS_INVENTORY);
    // Both this optional and each FindItem result below are asserted before they are dereferenced.
    ASSERT_TRUE(settings.chooseInitialHero.has_value());
    for (const auto& hero : *settings.chooseInitialHero) {
        ASSERT_NE(content_->FindItem(hero), nullptr) << hero;
        EXPECT_EQ(content_->FindItem(hero)->itemClass, "hero");
    }
    const auto& start = content_->newPlayerInventory;
    // at() throws when the currency is missing, so the start inventory has to name both GE and CO.
    EXPECT_GT(start.currency.at("GE"), 0);
    EXPECT_GT(start.currency.at("CO"), 0);
    // Exactly one hero is held at the start. The economy tests build on this when they take
    // heroes.front() for h_panda.
    ASSERT_EQ(start.heroes.size(), 1u);
    EXPECT_NE(content_->FindItem(start.heroes[0].id), nullptr);
    // Levels count from 0, so a new hero stands at 0 and not at 1.
    EXPECT_EQ(start.heroes[0].lvl, 0);
}

TEST_F(ContentFiles, EveryStoreSlotHasAPriceAndAGrantableItem) {
    const auto book = Read<Models::PriceBook>(GD::TitleDataKey::PRICE_BOOK);
    const auto& store = content_->storefront;
    // Shared by the shelves, so a store id is unique in the whole store and not just on its shelf.
    std::set<std::int32_t> storeIds;
    for (const auto* shelf : {&store.dailyItems, &store.chests, &store.gems, &store.coins, &store.boosters}) {
        for (const auto& slot : shelf->item) {
            EXPECT_TRUE(storeIds.insert(slot.storeId).second) << "store id twice: " << slot.storeId;
            EXPECT_TRUE(Grantable(slot.id)) << slot.id;
            EXPECT_GT(slot.amount, 0) << slot.id;
            // The slot looks its price up in the book passed by pointer. A slot without a positive
            // price would be a free one, which this test rules out.
            EXPECT_GT(slot.GetPrice(&book), 0) << slot.id;
        }
    }
    // The cast gives auto the pointer type while starting from null, which stands for not found.
    const auto* premium = static_cast<const Models::StorefrontItem*>(nullptr);
    // The search does not stop at a match, because only the presence of the pass matters and not
    // which slot holds it.
    for (const auto& slot : store.boosters.item) {
        if (slot.id == GD::Boosters::PREMIUM_BATTLE_PASS) {
            premium = &slot;
        }
    }
    EXPECT_NE(premium, nullptr) << "the battle pass is bought from the booster shelf";
}

TEST_F(ContentFiles, SomeHeroIsSoldForGemsAndTheTicketHasAPrice) {
    const auto book = Read<Models::PriceBook>(GD::TitleDataKey::PRICE_BOOK);
    float price = 0;
    EXPECT_TRUE(book.TryGetPrice("h_shark", Models::StoreCurrency::GE, price, 0));
    EXPECT_GT(price, 0);
    // A ticket can be paid for in each of these three currencies, so the book needs an entry for
    // all of them; the exchange tests use the GE and AD ones.
    for (const auto currency : {Models::StoreCurrency::GE, Models::StoreCurrency::CO, Models::StoreCurrency::AD}) {
        EXPECT_TRUE(book.TryGetPrice("TI", currency, price, 0));
    }
    // Checks the three price lists in the other direction: whatever has a price must be something
    // a grant can give.
    for (const auto* list : {&book.coin, &book.gem, &book.ad}) {
        for (const auto& entry : *list) {
            EXPECT_TRUE(Grantable(entry.id)) << entry.id;
            EXPECT_GT(entry.price, 0) << entry.id;
        }
    }
}

} // namespace
} // namespace Lumio::Backend::Economy
