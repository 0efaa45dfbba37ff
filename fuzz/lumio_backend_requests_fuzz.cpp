// Arbitrary request records through the whole backend (every service over an in-memory database and the
// shipped content), as one frame from a chosen sender: two signed-in players, a game server, a connection
// that is not signed in and an administrator. Byte 0 picks the sender, the rest is the frame's payload.
// No input may crash the backend, leave a transaction open, lose a player or drive a balance or an item
// count below zero. Building the backend takes far longer than a request, so one backend serves a run of
// inputs (state carries over, as in a live backend) and is built anew every kInputsPerWorld inputs; the
// roles of the connections are put back after each input.
#include "backend/core/BackendHost.h"
#include "backend/core/BackendSettings.h"
#include "backend/core/PlayerStore.h"
#include "backend/core/Sessions.h"
#include "backend/server/LumioBackend.h"
#include "lumio/messaging/MessageSerializer.h"
#include "lumio/schema/AdminMessages.h"
#include "lumio/schema/ProofHash.h"
#include "models/utility/Logger.h"
#include "models/utility/SignInHashSettings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Lumio;
using namespace Lumio::Backend;

// 2026-03-02 12:00 UTC: the seeds' sign-in proofs are stamped with it.
constexpr std::int64_t kStartUtcMs = 1772452800000;
// Each pass moves the clock past the backend's one-second timed work.
constexpr std::int64_t kPassMs = 1100;
constexpr int kPasses = 3;
constexpr int kInputsPerWorld = 256;
// Long enough for the seeds' proofs to stay fresh for the life of one backend.
constexpr std::int64_t kProofMaxAgeMs = 60LL * 60 * 1000;

constexpr std::int32_t kFirstPlayer = 1;
constexpr std::int32_t kSecondPlayer = 2;
constexpr std::int32_t kGameServer = 3;
constexpr std::int32_t kStranger = 4;
constexpr std::int32_t kAdministrator = 5;
constexpr std::int32_t kConnections = 5;

constexpr std::array<std::string_view, 2> kPlayers{"1111111111111111", "2222222222222222"};

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "backend storage broken: %s\n", what.c_str());
    std::abort();
}

// Undecodable records are expected here and stay quiet. A request answered 500 or a failed after-commit
// step is no crash either, but points at a fault: each distinct one is shown once.
bool WorthShowing(Utility::LogType type, std::string_view message) {
    if (message.find(" failed: ") != std::string_view::npos) {
        return true;
    }
    return type == Utility::LogType::Exception && !message.starts_with("Lumio::Messaging::");
}

void QuietLogs() {
    static std::mutex mutex;
    static std::set<std::string> seen;
    Utility::Logger::SetSink([](Utility::LogType type, std::string_view message) {
        if (!WorthShowing(type, message)) {
            return;
        }
        const std::lock_guard lock(mutex);
        if (seen.size() < 64 && seen.emplace(message).second) {
            std::fprintf(stderr, "backend error: %.*s\n", static_cast<int>(message.size()), message.data());
        }
    });
}

// The game's sign-in constants, also used as the game servers' and the administrators' proofs.
const Utility::SignInHashSettings& Proofs() {
    static const Utility::SignInHashSettings proofs = [] {
        auto loaded = Utility::SignInHashSettings::Load(Utility::SignInHashSettings::DefaultPath);
        if (!loaded) {
            std::fprintf(stderr, "run from the repository root: %s\n", loaded.GetError().message.c_str());
            std::abort();
        }
        return std::move(loaded).Value();
    }();
    return proofs;
}

struct World {
    std::int64_t now = kStartUtcMs;
    std::unique_ptr<LumioBackend> backend;
};

void AddPlayer(BackendHost& host, std::string_view userId, std::int32_t connection, bool wealthy) {
    PlayerRecord player;
    player.account.id = std::string(userId);
    player.data.displayName = "Player " + std::string(userId.substr(0, 4));
    player.inventory = host.GetContent().newPlayerInventory;
    if (wealthy) {
        // Enough of everything that purchases and upgrades get past the price checks.
        for (auto& [code, amount] : player.inventory.currency) {
            amount = 100000;
        }
    }
    host.Players().Save(player);
    host.GetSessions().Open({connection, std::string(userId), "", {}, host.NowUtcMs()});
}

void SignInAdministrator(LumioBackend& backend, std::int64_t nowUtcMs);

// What an input may have changed about who is on which connection (sign-ins, log-outs) is undone.
void RestoreRoles(World& world, std::int32_t sender) {
    BackendHost& host = world.backend->Host();
    Sessions& sessions = host.GetSessions();
    const std::array<std::int32_t, 2> playerConnections{kFirstPlayer, kSecondPlayer};
    for (std::size_t i = 0; i < playerConnections.size(); ++i) {
        const Session* session = sessions.Find(playerConnections[i]);
        if (session == nullptr || session->userId != kPlayers[i]) {
            sessions.Open({playerConnections[i], std::string(kPlayers[i]), "", {}, host.NowUtcMs()});
        }
    }
    for (const std::int32_t connection : {kGameServer, kStranger, kAdministrator}) {
        if (sessions.Find(connection) != nullptr) {
            sessions.Close(connection);
        }
    }
    for (std::int32_t connection = 1; connection <= kConnections; ++connection) {
        if (connection != kGameServer && host.IsGameServer(connection)) {
            host.UnmarkGameServer(connection);
        }
    }
    host.MarkGameServer(kGameServer, "GS");
    if (sender == kAdministrator) {
        // It may have logged out; a fresh proof (the clock has moved) signs it in again.
        SignInAdministrator(*world.backend, world.now);
    }
}

// The administrator signs in the way the tool does, with a proof of the backend's own time.
void SignInAdministrator(LumioBackend& backend, std::int64_t nowUtcMs) {
    const auto& proofs = Proofs();
    Lumio::Admin::AdminLogInRequest request;
    request.utc = nowUtcMs;
    auto hash = Shared::Queries::ProofHash(std::to_string(nowUtcMs), proofs.secret, proofs.alphabet, proofs.rolling);
    if (!hash) {
        std::abort();
    }
    request.hash = std::move(hash).Value();
    request.QueryId = 1;
    const auto record = Messaging::MessageSerializer::CreateDefault()->SerializeWithIdPrefix(request);
    backend.Host().Server().Server().OnData(kAdministrator, record);
}

std::unique_ptr<World> MakeWorld() {
    auto world = std::make_unique<World>();
    LumioBackendConfig config;
    config.database = ":memory:";
    config.settings.contentDir = "assets/backend";
    config.settings.signIn = Proofs();
    config.settings.gameServerSignIn = Proofs();
    config.settings.adminSignIn = Proofs();
    config.settings.proofMaxAgeMs = kProofMaxAgeMs;
    auto created = LumioBackend::Create(config, [clock = &world->now] { return *clock; });
    if (!created) {
        std::fprintf(stderr, "the backend cannot start: %s\n", created.GetError().message.c_str());
        std::abort();
    }
    world->backend = std::move(created).Value();
    BackendHost& host = world->backend->Host();
    for (std::int32_t connection = 1; connection <= kConnections; ++connection) {
        host.Server().RaiseOnConnected(connection);
    }
    AddPlayer(host, kPlayers[0], kFirstPlayer, true);
    AddPlayer(host, kPlayers[1], kSecondPlayer, false);
    host.MarkGameServer(kGameServer, "GS");
    SignInAdministrator(*world->backend, world->now);
    world->backend->Update();
    return world;
}

template <class Item>
void CheckCounts(const std::vector<Item>& items, std::string_view userId, std::string_view kind) {
    for (const Item& item : items) {
        if (item.count < 0) {
            Fail(std::string(userId) + " holds " + std::to_string(item.count) + " of " + std::string(kind) + " " +
                 item.id);
        }
    }
}

void CheckStorage(BackendHost& host) {
    if (host.Db().InTransaction()) {
        Fail("a transaction was left open");
    }
    for (const std::string_view userId : kPlayers) {
        std::optional<PlayerRecord> player;
        try {
            player = host.Players().Load(std::string(userId));
        } catch (const std::exception& error) {
            Fail(std::string(userId) + " no longer loads: " + error.what());
        }
        if (!player || player->UserId() != userId) {
            Fail(std::string(userId) + " is gone");
        }
        for (const auto& [code, amount] : player->inventory.currency) {
            if (amount < 0) {
                Fail(std::string(userId) + " has " + std::to_string(amount) + " " + code);
            }
        }
        const auto& inventory = player->inventory;
        CheckCounts(inventory.heroes, userId, "hero");
        CheckCounts(inventory.cards, userId, "card");
        CheckCounts(inventory.paintWeapons, userId, "paint weapon");
        CheckCounts(inventory.paintWeaponSkins, userId, "paint weapon skin");
        CheckCounts(inventory.chests, userId, "chest");
        CheckCounts(inventory.boosters, userId, "booster");
        CheckCounts(inventory.emotes, userId, "emote");
        CheckCounts(inventory.skins, userId, "skin");
        CheckCounts(inventory.costumes, userId, "costume");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        QuietLogs();
        return true;
    }();
    (void)quiet;
    if (size < 2) {
        return 0;
    }
    const std::int32_t sender = 1 + data[0] % kConnections;
    const std::span<const std::uint8_t> payload(data + 1, size - 1);

    // Never destroyed: the backend must not outlive the process's own statics (the log sink) at exit.
    static std::unique_ptr<World>& world = *new std::unique_ptr<World>();
    static int inputs = 0;
    if (!world || inputs++ % kInputsPerWorld == 0) {
        world.reset();
        world = MakeWorld();
    }
    LumioBackend& backend = *world->backend;
    backend.Host().Server().Server().OnData(sender, payload);
    for (int pass = 0; pass < kPasses; ++pass) {
        world->now += kPassMs;
        backend.Update();
    }
    CheckStorage(backend.Host());
    RestoreRoles(*world, sender);
    return 0;
}
