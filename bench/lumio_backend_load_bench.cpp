// Load of the stand-in backend as phones make it, on loopback: clients sign in by device id, then each
// sends one request at a time, paced at most every 100 ms (10 records a second, well below the flood
// guard's 30), alternating a currency spend with a read of its inventory, for a fixed time. The same mix
// runs at 500, 1,000 and 2,000 clients, so one run shows where the latency turns up. Reported per size:
// requests per second answered, the 50th, 99th and 99.9th-percentile latencies, requests left unanswered
// or refused, and whether every stored inventory adds up to what its client was told. The backend runs on
// its own thread on a fresh temporary database, as the lumio-backend program runs it; the clients are
// pumped by four threads, which at 2,000 clients add their own delay to the figures.
//
// VORN_LOAD_SECONDS (default 30) changes the length of each run; --benchmark_filter=clients:500
// runs one size.

#include "backend/server/LumioBackend.h"
#include "lumio/client/LumioClient.h"
#include "lumio/messaging/TcpClientTransport.h"
#include "lumio/schema/CurrencyMessages.h"
#include "lumio/schema/SignInMessages.h"
#include "models/utility/Logger.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace Lumio;

// Threads that pump the clients during the paced run, each its own share: one thread alone would add its
// own queueing to the latencies measured.
constexpr std::size_t kPumpThreads = 4;

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

struct LoadClient {
    explicit LoadClient(const Utility::SignInHashSettings& signIn) : client(transport, signIn) {}

    Messaging::TcpClientTransport transport;
    Client::LumioClient client;
    std::string userId;
    bool signedIn = false;
    bool failed = false;
    bool waiting = false;
    Clock::time_point sentAt;
    Clock::time_point nextAt;
    std::int32_t initialCoins = 0;
    std::int32_t spent = 0;
    std::int64_t sent = 0;
    std::int64_t answered = 0;
    std::int64_t refused = 0;
    std::int64_t mismatches = 0;
};

// The backend's own pump, on its own thread.
class BackendThread {
public:
    explicit BackendThread(Backend::LumioBackend& backend)
        : thread_([this, &backend] {
              while (!stop_) {
                  backend.Update();
                  if (!backend.HasWaitingEvents()) {
                      std::this_thread::sleep_for(std::chrono::microseconds(200));
                  }
              }
          }) {}
    ~BackendThread() {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Coins of an inventory; -1 when it has none.
std::int32_t CoinsOf(const Shared::Models::UserInventoryModel* inventory) {
    if (inventory == nullptr) {
        return -1;
    }
    const auto coins = inventory->currency.find("CO");
    return coins == inventory->currency.end() ? -1 : coins->second;
}

void SendNext(LoadClient& load, std::vector<double>& latencies) {
    load.waiting = true;
    load.sentAt = Clock::now();
    ++load.sent;
    const auto done = [&load, &latencies] {
        latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - load.sentAt).count());
        load.waiting = false;
        ++load.answered;
    };
    const auto refused = [&load](const auto&, const Messaging::InternalMessages::ErrorResponse&) {
        load.waiting = false;
        ++load.refused;
    };
    if (load.sent % 2 == 1) {
        Shared::Queries::ConsumeCurrencyRequest spend;
        spend.currency = "CO";
        spend.amount = 1;
        load.client.Inventory.ConsumeCurrency.Execute(
            std::move(spend),
            [&load, done](const Shared::Queries::ConsumeCurrencyResponse& response) {
                load.spent += response.isSuccess ? 1 : 0;
                done();
            },
            refused);
    } else {
        Shared::Queries::CombinedDataParams parts;
        parts.userInventory = true;
        load.client.Data.GetCombined.Execute(
            Shared::Queries::GetCombinedDataRequest(parts),
            [&load, done](const Shared::Queries::GetCombinedDataResponse& response) {
                const bool present = response.result && response.result->userInventory;
                if (CoinsOf(present ? &*response.result->userInventory : nullptr) !=
                    load.initialCoins - load.spent) {
                    ++load.mismatches;
                }
                done();
            },
            refused);
    }
}

// One pumping thread's share of the clients: sends each its next request when due until `end`, then
// waits for the answers still on their way.
void RunPaced(const std::vector<LoadClient*>& share, std::vector<double>& latencies, Clock::time_point end) {
    while (Clock::now() < end) {
        const auto now = Clock::now();
        for (LoadClient* load : share) {
            if (load->signedIn && !load->waiting && now >= load->nextAt) {
                load->nextAt = now + std::chrono::milliseconds(100);
                SendNext(*load, latencies);
            }
        }
        for (LoadClient* load : share) {
            load->client.Update();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const auto drain = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < drain &&
           std::any_of(share.begin(), share.end(), [](const LoadClient* c) { return c->waiting; })) {
        for (LoadClient* load : share) {
            load->client.Update();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void BM_BackendLoad(benchmark::State& state) {
    const int clientCount = static_cast<int>(state.range(0));
    const int seconds = Setting("VORN_LOAD_SECONDS", 30);
    Utility::Logger::PushInfo = false;

    const auto dir = std::filesystem::temp_directory_path() / ("vorn-load-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Backend::LumioBackendConfig config;
    config.database = dir / "backend.sqlite";
    auto signIn = Utility::SignInHashSettings::Load(Utility::SignInHashSettings::DefaultPath);
    if (!signIn) {
        state.SkipWithError(signIn.GetError().message.c_str());
        return;
    }
    config.settings.signIn = signIn.Value();
    // The clients of this one process share one query-id counter, which at 2,000 clients runs through all
    // 65,535 ids every few seconds (a phone's own ids take hours). Within the usual five-minute replay
    // window a client would meet one of its own earlier ids with the same bytes, and get that first answer
    // as a resend should; two seconds is shorter than one round of the counter at every size run here.
    config.settings.replayWindowMs = 2000;
    auto created = Backend::LumioBackend::Create(config);
    if (!created || !created.Value()->Start(0, "127.0.0.1")) {
        state.SkipWithError(created ? "cannot listen" : created.GetError().message.c_str());
        return;
    }
    Backend::LumioBackend& backend = *created.Value();
    const std::uint16_t port = backend.Port();

    std::list<LoadClient> clients;
    std::vector<double> latencies;
    double rps = 0.0;
    std::int64_t unanswered = 0;
    std::int64_t refused = 0;
    std::int64_t mismatches = 0;
    std::int64_t wrongInventories = 0;
    for (auto _ : state) {
        BackendThread pump(backend);
        const auto pumpAll = [&clients] {
            for (LoadClient& load : clients) {
                load.client.Update();
            }
        };
        for (int i = 0; i < clientCount; ++i) {
            LoadClient& load = clients.emplace_back(signIn.Value());
            load.client.Start("127.0.0.1", port);
        }
        // Sign-ins, all at once.
        const auto signInDeadline = Clock::now() + std::chrono::seconds(60);
        int index = 0;
        for (LoadClient& load : clients) {
            load.client.Auth.OnLogInResponse.Add([&load](const Shared::Queries::LogInResponse& response) {
                load.userId = response.userId.value_or("");
                load.signedIn = true;
                load.initialCoins = CoinsOf(
                    response.data && response.data->userInventory ? &*response.data->userInventory : nullptr);
            });
            load.client.Auth.OnLogInError.Add(
                [&load](const Messaging::InternalMessages::ErrorResponse&) { load.failed = true; });
            load.client.Client.OnConnected.Add([&load, n = index] {
                Shared::Queries::LogInWithDeviceIDRequest request;
                request.deviceId = "load-" + std::to_string(n);
                request.createAccount = true;
                request.dataRequest = Shared::Queries::CombinedDataParams(true);
                load.client.Auth.LogIn(std::move(request));
            });
            ++index;
        }
        std::size_t ready = 0;
        while (Clock::now() < signInDeadline) {
            pumpAll();
            ready = static_cast<std::size_t>(std::count_if(
                clients.begin(), clients.end(), [](const LoadClient& c) { return c.signedIn || c.failed; }));
            if (ready == clients.size()) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }

        // The paced run, the clients shared among a few pumping threads.
        const auto start = Clock::now();
        const auto end = start + std::chrono::seconds(seconds);
        std::vector<std::vector<LoadClient*>> shares(kPumpThreads);
        std::size_t next = 0;
        for (LoadClient& load : clients) {
            shares[next++ % shares.size()].push_back(&load);
        }
        std::vector<std::vector<double>> shareLatencies(shares.size());
        {
            std::vector<std::jthread> pumps;
            for (std::size_t s = 0; s < shares.size(); ++s) {
                pumps.emplace_back([&, s] { RunPaced(shares[s], shareLatencies[s], end); });
            }
        }
        for (const auto& share : shareLatencies) {
            latencies.insert(latencies.end(), share.begin(), share.end());
        }
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        std::int64_t answered = 0;
        for (const LoadClient& load : clients) {
            answered += load.answered;
            refused += load.refused;
            mismatches += load.mismatches;
            unanswered += load.sent - load.answered - load.refused;
            unanswered += load.signedIn ? 0 : 1;
        }
        rps = static_cast<double>(answered) / elapsed;
    }

    // Every stored inventory against what its client was told.
    for (const LoadClient& load : clients) {
        const auto player = backend.Host().Players().Load(load.userId);
        if (CoinsOf(player ? &player->inventory : nullptr) != load.initialCoins - load.spent) {
            ++wrongInventories;
        }
    }
    std::sort(latencies.begin(), latencies.end());
    const auto percentile = [&latencies](double p) {
        return latencies.empty()
                   ? 0.0
                   : latencies[static_cast<std::size_t>(p * static_cast<double>(latencies.size() - 1))];
    };
    state.counters["clients"] = clientCount;
    state.counters["requests_per_s"] = rps;
    state.counters["p50_ms"] = percentile(0.50);
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["p99.9_ms"] = percentile(0.999);
    state.counters["unanswered"] = static_cast<double>(unanswered);
    state.counters["refused"] = static_cast<double>(refused);
    state.counters["stale_reads"] = static_cast<double>(mismatches);
    state.counters["wrong_inventories"] = static_cast<double>(wrongInventories);
    clients.clear();
    created.Value().reset();
    std::filesystem::remove_all(dir);
}

BENCHMARK(BM_BackendLoad)
    ->ArgName("clients")
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace
