// The record codec against msgpack-cxx's own pack and unpack of plain structures of the same shape:
// a user's data with purchases, friends and statistics, and a storefront with full shelves. Compare
// each Codec row with its Plain row of the same run.
#include "lumio/schema/RecordCodec.h"

#include <benchmark/benchmark.h>
#include <msgpack.hpp>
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

M::ShopStorefront MakeStorefront() {
    M::ShopStorefront shop;
    for (auto* shelf : {&shop.dailyItems, &shop.chests, &shop.gems, &shop.coins, &shop.boosters}) {
        shelf->validUntil = 1700000000000;
        for (int i = 0; i < 6; ++i) {
            M::StorefrontItem item;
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

// The same shapes as plain msgpack-cxx structures.
struct PlainPurchase {
    int storeId = 0;
    int currency = 0;
    float price = 0;
    std::int64_t utc = 0;
    std::string storeShelf;
    MSGPACK_DEFINE_ARRAY(storeId, currency, price, utc, storeShelf)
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
struct PlainUser {
    std::string displayName, avatarUrl;
    std::vector<PlainPurchase> latestPurchases;
    int totalTrophies = 0;
    std::vector<PlainMatch> latestMatches;
    std::vector<std::string> friends, friendRequests;
    MSGPACK_DEFINE_ARRAY(displayName, avatarUrl, latestPurchases, totalTrophies, latestMatches, friends,
                         friendRequests)
};
struct PlainItem {
    std::string id, itemClass;
    int amount = 0;
    std::int64_t expire = 0;
    int storeId = 0;
    std::int64_t cooldown = 0;
    int currency = 0;
    float discount = 0;
    MSGPACK_DEFINE_ARRAY(id, itemClass, amount, expire, storeId, cooldown, currency, discount)
};
struct PlainShelf {
    std::vector<PlainItem> item;
    std::int64_t validUntil = 0;
    MSGPACK_DEFINE_ARRAY(item, validUntil)
};
struct PlainShop {
    std::vector<PlainShelf> shelves;
    MSGPACK_DEFINE_ARRAY(shelves)
};

PlainUser MakePlainUser() {
    PlainUser user{"PlayerOne", "https://example.invalid/avatar/1234567890.png", {}, 4200, {}, {}, {}};
    for (int i = 0; i < 10; ++i) {
        user.latestPurchases.push_back({100 + i, 0, 4.99f, 1700000000000 + i, "daily"});
        user.friends.push_back("friend-" + std::to_string(i));
        user.latestMatches.push_back(
            {"match-" + std::to_string(i), 0, 0, 1700000000000, "", "paint", "h_hero", 0});
    }
    return user;
}

PlainShop MakePlainShop() {
    PlainShop shop;
    for (int s = 0; s < 5; ++s) {
        PlainShelf shelf{{}, 1700000000000};
        for (int i = 0; i < 6; ++i) {
            shelf.item.push_back({"c_item_" + std::to_string(i), "chest", 1, 0, i, 0, 0, 0.25f});
        }
        shop.shelves.push_back(shelf);
    }
    return shop;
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

template <class T>
void PlainPack(benchmark::State& state, const T& value) {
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
    PlainPack(state, MakePlainUser());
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
    PlainPack(state, MakePlainShop());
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
