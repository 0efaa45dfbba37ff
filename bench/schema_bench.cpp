// The record codec against msgpack-cxx's own pack and unpack of plain structures of the same layout:
// a user's data with purchases, friends and statistics, and a storefront with full shelves. Compare
// each Codec row with its Plain row of the same run.
#include "lumio/schema/RecordCodec.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <map>
#include <msgpack.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

namespace M = Lumio::Shared::Models;
using Lumio::Messaging::Decode;
using Lumio::Messaging::Encode;

M::UserDataModel MakeUser() {
    M::UserDataModel user;
    user.displayName = "PlayerOne";
    user.avatarUrl = "https://example.invalid/avatar/1234567890.png";
    for (int i = 0; i < 10; ++i) {
        M::PurchaseRecord purchase;
        purchase.storeId = 100 + i;
        purchase.price = 4.99f;
        purchase.utc = 1700000000000 + i;
        purchase.storeShelf = "daily";
        user.latestPurchases.push_back(purchase);
        user.friends.push_back("friend-" + std::to_string(i));
    }
    user.stats.totalTrophies = 4200;
    for (int i = 0; i < 10; ++i) {
        M::PlayerMatchInfo match;
        match.id = "match-" + std::to_string(i);
        match.utc = 1700000000000;
        match.mode = "paint";
        match.heroId = "h_hero";
        user.stats.latestMatches.push_back(match);
    }
    return user;
}

// Five shelves of six chests; the record and the plain structure share the member names.
template <class Shop, class Item>
Shop MakeShop() {
    Shop shop;
    for (auto* shelf : {&shop.dailyItems, &shop.chests, &shop.gems, &shop.coins, &shop.boosters}) {
        shelf->validUntil = 1700000000000;
        for (int i = 0; i < 6; ++i) {
            Item item;
            item.id = "c_item_" + std::to_string(i);
            item.itemClass = "chest";
            item.amount = 1;
            item.storeId = i;
            item.discount = 0.25f;
            shelf->item.push_back(item);
        }
    }
    return shop;
}

M::ShopStorefront MakeStorefront() {
    return MakeShop<M::ShopStorefront, M::StorefrontItem>();
}

// The same records as plain msgpack-cxx structures with every member and every nil position, so that
// both sides write the same bytes (checked by the Plain_Pack rows). Floats hold fractions: msgpack-cxx
// packs an integral float as an integer.
using Nil = msgpack::type::nil_t;

struct PlainPurchase {
    Nil n0;
    int storeId = 0;
    int currency = 0;
    float price = 0;
    std::int64_t utc = 0;
    std::string storeShelf;
    MSGPACK_DEFINE_ARRAY(n0, storeId, currency, price, utc, storeShelf)
};
struct PlainBattlePassProgress {
    Nil n0;
    std::string battlePassId;
    bool isPremium = false;
    int claimedFreeIdx = -1;
    int claimedPremiumIdx = -1;
    std::int64_t utcValidUntil = 0;
    std::string fallbackSourceId;
    MSGPACK_DEFINE_ARRAY(n0, battlePassId, isPremium, claimedFreeIdx, claimedPremiumIdx, utcValidUntil,
                         fallbackSourceId)
};
struct PlainTrophyRoad {
    Nil n0;
    int maxRewardClaimedTrophies = 0;
    MSGPACK_DEFINE_ARRAY(n0, maxRewardClaimedTrophies)
};
struct PlainRecharge {
    Nil n0;
    std::int64_t lastUtc = 0;
    MSGPACK_DEFINE_ARRAY(n0, lastUtc)
};
struct PlainPlayerInfo {
    Nil n0;
    int keyTokens = 0;
    std::int64_t lastKeyTokenRechargeUtc = 0;
    int lastDailyLeaderboardReward = 0, lastMVPLeaderboardReward = 0, chestPoints = 0;
    std::string referrerUserId;
    std::vector<std::string> referredUsers;
    std::map<std::string, std::string> variables;
    PlainBattlePassProgress battlePass;
    PlainTrophyRoad trophyRoad;
    std::set<std::string> skipDropItems;
    std::map<std::string, PlainRecharge> currencyRecharge;
    MSGPACK_DEFINE_ARRAY(n0, keyTokens, lastKeyTokenRechargeUtc, lastDailyLeaderboardReward,
                         lastMVPLeaderboardReward, chestPoints, referrerUserId, referredUsers, variables,
                         battlePass, trophyRoad, skipDropItems, currencyRecharge)
};
struct PlainItem {
    std::string id, itemClass;
    int amount = 0;
    std::int64_t expire = 0;
    Nil n4, n5, n6, n7, n8, n9;
    int storeId = 0;
    std::int64_t cooldown = 0;
    int currency = 0;
    float discount = 0;
    MSGPACK_DEFINE_ARRAY(id, itemClass, amount, expire, n4, n5, n6, n7, n8, n9, storeId, cooldown, currency,
                         discount)
};
struct PlainShelf {
    std::vector<PlainItem> item;
    std::int64_t validUntil = 0;
    MSGPACK_DEFINE_ARRAY(item, validUntil)
};
struct PlainStoreInfo {
    Nil n0;
    PlainShelf dailyItems;
    Nil n2;
    std::vector<PlainShelf> specialOffers; // empty in the sample
    MSGPACK_DEFINE_ARRAY(n0, dailyItems, n2, specialOffers)
};
struct PlainStreak {
    int value = 0;
    int status = 0;
    MSGPACK_DEFINE_ARRAY(value, status)
};
struct PlainMatch {
    std::string id;
    int type = 0;
    int status = 0;
    std::int64_t utc = 0;
    std::string endpoint, mode, heroId;
    int consumedTickets = 0;
    MSGPACK_DEFINE_ARRAY(id, type, status, utc, endpoint, mode, heroId, consumedTickets)
};
struct PlainStats {
    int totalTrophies = 0, chestPoints = 0, lastDailyLeaderboardReward = 0, lastMVPLeaderboardReward = 0;
    Nil n4, n5, n6, n7;
    PlainStreak winStreak;
    Nil n9, n10;
    std::vector<PlainMatch> latestMatches;
    MSGPACK_DEFINE_ARRAY(totalTrophies, chestPoints, lastDailyLeaderboardReward, lastMVPLeaderboardReward, n4,
                         n5, n6, n7, winStreak, n9, n10, latestMatches)
};
struct PlainTheoretical {
    std::string id, itemClass;
    int amount = 0;
    std::int64_t expire = 0;
    MSGPACK_DEFINE_ARRAY(id, itemClass, amount, expire)
};
struct PlainWheelspin {
    Nil n0;
    bool enabled = false;
    std::vector<PlainTheoretical> slots;
    std::vector<PlainTheoretical> results; // empty in the sample
    int resultIndex = 0;
    std::int64_t utcValidUntil = 0;
    MSGPACK_DEFINE_ARRAY(n0, enabled, slots, results, resultIndex, utcValidUntil)
};
struct PlainBan {
    Nil n0;
    std::int64_t startUtc = 0, endUtc = 0;
    std::string message;
    MSGPACK_DEFINE_ARRAY(n0, startUtc, endUtc, message)
};
struct PlainUser {
    Nil n0, n1;
    std::string displayName, avatarUrl;
    std::vector<PlainPurchase> latestPurchases;
    Nil n5;
    PlainPlayerInfo playerInfo;
    PlainStoreInfo playerStoreInfo;
    PlainStats stats;
    PlainWheelspin wheelspin;
    std::vector<std::string> friends, friendRequests;
    std::vector<PlainBan> banRecords;
    MSGPACK_DEFINE_ARRAY(n0, n1, displayName, avatarUrl, latestPurchases, n5, playerInfo, playerStoreInfo,
                         stats, wheelspin, friends, friendRequests, banRecords)
};
struct PlainPrice {
    std::string id;
    float price = 0;
    MSGPACK_DEFINE_ARRAY(id, price)
};
struct PlainPriceBook {
    std::vector<PlainPrice> defaultPrices, coin, gem;
    Nil n3;
    std::vector<PlainPrice> ad;
    MSGPACK_DEFINE_ARRAY(defaultPrices, coin, gem, n3, ad)
};
struct PlainPriceBookContainer {
    PlainPriceBook item;
    std::int64_t validUntil = 0;
    MSGPACK_DEFINE_ARRAY(item, validUntil)
};
struct PlainShop {
    PlainPriceBookContainer priceBook;
    PlainShelf dailyItems, chests, gems, coins, boosters;
    std::vector<PlainShelf> specialPacks; // empty in the sample
    Nil battlePass;
    MSGPACK_DEFINE_ARRAY(priceBook, dailyItems, chests, gems, coins, boosters, specialPacks, battlePass)
};

PlainUser MakePlainUser() {
    PlainUser user;
    user.displayName = "PlayerOne";
    user.avatarUrl = "https://example.invalid/avatar/1234567890.png";
    user.stats.totalTrophies = 4200;
    for (int i = 0; i < 10; ++i) {
        user.latestPurchases.push_back({{}, 100 + i, 0, 4.99f, 1700000000000 + i, "daily"});
        user.friends.push_back("friend-" + std::to_string(i));
        user.stats.latestMatches.push_back(
            {"match-" + std::to_string(i), 0, 0, 1700000000000, "", "paint", "h_hero", 0});
    }
    return user;
}

PlainShop MakePlainShop() {
    return MakeShop<PlainShop, PlainItem>();
}

template <class T>
void CodecEncode(benchmark::State& state, const T& value) {
    for (auto _ : state) {
        auto bytes = Encode(value);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(Encode(value).Value().size());
}

template <class T>
void CodecDecode(benchmark::State& state, const T& value) {
    const auto bytes = Encode(value).Value();
    for (auto _ : state) {
        auto read = Decode<T>(bytes);
        benchmark::DoNotOptimize(read);
    }
}

template <class T, class Record>
void PlainPack(benchmark::State& state, const T& value, const Record& record) {
    msgpack::sbuffer plain;
    msgpack::pack(plain, value);
    const auto codec = Encode(record).Value();
    if (std::vector<std::uint8_t>(plain.data(), plain.data() + plain.size()) != codec) {
        state.SkipWithError("the plain structure writes other bytes than the record");
        return;
    }
    std::size_t size = 0;
    for (auto _ : state) {
        msgpack::sbuffer buffer;
        msgpack::pack(buffer, value);
        benchmark::DoNotOptimize(buffer.data());
        size = buffer.size();
    }
    state.counters["bytes"] = static_cast<double>(size);
}

template <class T>
void PlainUnpack(benchmark::State& state, const T& value) {
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, value);
    for (auto _ : state) {
        const msgpack::object_handle handle = msgpack::unpack(buffer.data(), buffer.size());
        T read = handle.get().as<T>();
        benchmark::DoNotOptimize(read);
    }
}

void BM_Codec_Encode_UserData(benchmark::State& state) {
    CodecEncode(state, MakeUser());
}
void BM_Plain_Pack_UserData(benchmark::State& state) {
    PlainPack(state, MakePlainUser(), MakeUser());
}
void BM_Codec_Decode_UserData(benchmark::State& state) {
    CodecDecode(state, MakeUser());
}
void BM_Plain_Unpack_UserData(benchmark::State& state) {
    PlainUnpack(state, MakePlainUser());
}
void BM_Codec_Encode_Storefront(benchmark::State& state) {
    CodecEncode(state, MakeStorefront());
}
void BM_Plain_Pack_Storefront(benchmark::State& state) {
    PlainPack(state, MakePlainShop(), MakeStorefront());
}
void BM_Codec_Decode_Storefront(benchmark::State& state) {
    CodecDecode(state, MakeStorefront());
}
void BM_Plain_Unpack_Storefront(benchmark::State& state) {
    PlainUnpack(state, MakePlainShop());
}

} // namespace

BENCHMARK(BM_Codec_Encode_UserData);
BENCHMARK(BM_Plain_Pack_UserData);
BENCHMARK(BM_Codec_Decode_UserData);
BENCHMARK(BM_Plain_Unpack_UserData);
BENCHMARK(BM_Codec_Encode_Storefront);
BENCHMARK(BM_Plain_Pack_Storefront);
BENCHMARK(BM_Codec_Decode_Storefront);
BENCHMARK(BM_Plain_Unpack_Storefront);
