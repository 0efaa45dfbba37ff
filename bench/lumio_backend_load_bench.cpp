// Sustained load of the stand-in backend as phones make it, on loopback. The backend runs as the
// lumio-backend program runs it: its settings (the five-minute replay window), its pump and idle sleep, on
// its own thread, over a fresh database file. Each client is one phone: its own connection, its own
// query-id counter from 1 and its own run id; it signs in by device id, then sends one request at a time,
// paced at most every 100 ms (10 records a second, well below the flood guard's 30), alternating a
// currency spend with a read of its inventory. Reported per size: requests per second answered, the
// 50th, 99th and 99.9th-percentile latencies overall and for every 30-s slice of the run (printed, so that
// a drift over time shows; the worst slice's p99 is a counter), requests left unanswered or refused, reads
// that disagreed with the spends answered before them, and stored inventories that disagree with what
// their client was told. The clients are pumped by four threads. On a shared machine the latencies move
// with the other work on it, so each run also prints the load average at its end and counts the CPU time
// of the backend's pump thread (the one that answers every request) per request answered: that figure
// stays put when other processes take the cores, and shows whether the backend itself got slower.
//
// --seconds=N (default 30) sets the length of each run; --benchmark_filter=clients:500 runs one size.
// The figures of record come from 500 clients for 600 s and 1,000 for 300 s, pinned away from other work.

#include "backend/server/LumioBackend.h"
#include "lumio/messaging/TcpClientTransport.h"
#include "lumio/schema/CurrencyMessages.h"
#include "lumio/schema/SignInMessages.h"
#include "models/utility/Logger.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <list>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace Lumio;
namespace Queries = Shared::Queries;
using Messaging::InternalMessages::ErrorResponse;

constexpr std::size_t kPumpThreads = 4;
constexpr int kSliceSeconds = 30;

int runSeconds = 30;

// Coins of an inventory; -1 when it has none.
std::int32_t CoinsOf(const Shared::Models::UserInventoryModel* inventory) {
    if (inventory == nullptr) {
        return -1;
    }
    const auto coins = inventory->currency.find("CO");
    return coins == inventory->currency.end() ? -1 : coins->second;
}

// One latency, with the time into the run its request was sent at.
struct Sample {
    double sentAtS;
    double latencyMs;
};

struct LoadClient {
    LoadClient() {
        transport.Messages().AddListener<Queries::LogInResponse>(
            [this](const std::int32_t&, const Queries::LogInResponse& response) {
                if (response.QueryId != pendingId) {
                    return;
                }
                userId = response.userId.value_or("");
                initialCoins = CoinsOf(
                    response.data && response.data->userInventory ? &*response.data->userInventory : nullptr);
                signedIn = true;
                waiting = false;
            });
        transport.Messages().AddListener<Queries::ConsumeCurrencyResponse>(
            [this](const std::int32_t&, const Queries::ConsumeCurrencyResponse& response) {
                if (Answered(response.QueryId)) {
                    spent += response.isSuccess ? 1 : 0;
                }
            });
        transport.Messages().AddListener<Queries::GetCombinedDataResponse>(
            [this](const std::int32_t&, const Queries::GetCombinedDataResponse& response) {
                if (Answered(response.QueryId)) {
                    const bool present = response.result && response.result->userInventory;
                    if (CoinsOf(present ? &*response.result->userInventory : nullptr) !=
                        initialCoins - spent) {
                        ++mismatches;
                    }
                }
            });
        transport.Messages().AddListener<ErrorResponse>(
            [this](const std::int32_t&, const ErrorResponse& error) {
                if (error.QueryId == pendingId && waiting) {
                    waiting = false;
                    failed = failed || !signedIn;
                    ++refused;
                }
            });
    }

    // The phone's own counter: 1..65535, then 1 again.
    std::uint16_t NextQueryId() {
        nextId = nextId == 65535 ? 1 : static_cast<std::uint16_t>(nextId + 1);
        return nextId;
    }

    bool Answered(std::uint16_t queryId) {
        if (!waiting || queryId != pendingId) {
            return false;
        }
        waiting = false;
        ++answered;
        samples->push_back({std::chrono::duration<double>(sentAt - start).count(),
                            std::chrono::duration<double, std::milli>(Clock::now() - sentAt).count()});
        return true;
    }

    template <class T>
    void Send(T request) {
        request.QueryId = NextQueryId();
        pendingId = request.QueryId;
        waiting = true;
        sentAt = Clock::now();
        ++sent;
        transport.Send(request);
    }

    Messaging::TcpClientTransport transport;
    std::vector<Sample>* samples = nullptr;
    Clock::time_point start;
    std::uint16_t nextId = 0;
    std::uint16_t pendingId = 0;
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

void SendNext(LoadClient& load) {
    if (load.sent % 2 == 0) {
        Queries::ConsumeCurrencyRequest spend;
        spend.currency = "CO";
        spend.amount = 1;
        load.Send(std::move(spend));
    } else {
        Queries::CombinedDataParams parts;
        parts.userInventory = true;
        load.Send(Queries::GetCombinedDataRequest(parts));
    }
}

// One pumping thread's share of the clients: sends each its next request when due until `end`, then
// waits for the answers still on their way.
void RunPaced(const std::vector<LoadClient*>& share, Clock::time_point end) {
    while (Clock::now() < end) {
        const auto now = Clock::now();
        for (LoadClient* load : share) {
            if (load->signedIn && !load->waiting && now >= load->nextAt) {
                load->nextAt = now + std::chrono::milliseconds(100);
                SendNext(*load);
            }
        }
        for (LoadClient* load : share) {
            load->transport.Update();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const auto drain = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < drain &&
           std::any_of(share.begin(), share.end(), [](const LoadClient* c) { return c->waiting; })) {
        for (LoadClient* load : share) {
            load->transport.Update();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// CPU time, user and system, of the calling thread so far.
double ThreadCpuSeconds() {
    rusage usage{};
    if (getrusage(RUSAGE_THREAD, &usage) != 0) {
        return 0.0;
    }
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Percentile(const std::vector<double>& sorted, double p) {
    return sorted.empty() ? 0.0
                          : sorted[static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1))];
}

void BM_BackendLoad(benchmark::State& state) {
    const int clientCount = static_cast<int>(state.range(0));
    Utility::Logger::PushInfo = false;

    auto signIn = Utility::SignInHashSettings::Load(Utility::SignInHashSettings::DefaultPath);
    if (!signIn) {
        state.SkipWithError(signIn.GetError().message.c_str());
        return;
    }
    const auto dir = std::filesystem::temp_directory_path() / ("vorn-load-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Backend::LumioBackendConfig config;
    config.database = dir / "backend.sqlite";
    config.settings.signIn = signIn.Value();
    auto created = Backend::LumioBackend::Create(config);
    if (!created || !created.Value()->Start(0, "127.0.0.1")) {
        state.SkipWithError(created ? "cannot listen" : created.GetError().message.c_str());
        // A failed run leaves no database behind in the shared temporary folder.
        if (created) {
            created.Value().reset();
        }
        std::filesystem::remove_all(dir);
        return;
    }
    Backend::LumioBackend& backend = *created.Value();
    const std::uint16_t port = backend.Port();

    std::list<LoadClient> clients;
    std::vector<std::vector<Sample>> shareSamples(kPumpThreads);
    std::vector<Sample> samples;
    double rps = 0.0;
    std::int64_t unanswered = 0;
    std::int64_t refused = 0;
    std::int64_t mismatches = 0;
    std::int64_t wrongInventories = 0;
    std::int64_t answeredAll = 0;
    double pumpCpuS = 0.0;
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        std::jthread pump([&backend, &stop, &pumpCpuS] {
            backend.Run(stop);
            pumpCpuS = ThreadCpuSeconds();
        });
        for (int i = 0; i < clientCount; ++i) {
            LoadClient& load = clients.emplace_back();
            load.samples = &shareSamples[static_cast<std::size_t>(i) % kPumpThreads];
            load.transport.Connect("127.0.0.1", port);
        }
        // Sign-ins, all at once, each as its client connects.
        const auto signInDeadline = Clock::now() + std::chrono::seconds(60);
        int index = 0;
        std::vector<bool> asked(clients.size(), false);
        while (Clock::now() < signInDeadline) {
            std::size_t ready = 0;
            index = 0;
            for (LoadClient& load : clients) {
                load.transport.Update();
                if (load.transport.Connected() && !asked[static_cast<std::size_t>(index)]) {
                    asked[static_cast<std::size_t>(index)] = true;
                    Queries::LogInWithDeviceIDRequest request;
                    request.deviceId = "load-" + std::to_string(index);
                    request.createAccount = true;
                    request.dataRequest = Queries::CombinedDataParams(true);
                    request.runId = "load-run-" + std::to_string(index);
                    if (!request
                             .GenerateHash(signIn.Value().secret, signIn.Value().alphabet,
                                           signIn.Value().rolling)
                             .IsOk()) {
                        load.failed = true;
                    }
                    load.Send(std::move(request));
                    --load.sent;
                }
                ready += load.signedIn || load.failed ? 1 : 0;
                ++index;
            }
            if (ready == clients.size()) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }

        // The paced run, the clients shared among a few pumping threads.
        const auto start = Clock::now();
        const auto end = start + std::chrono::seconds(runSeconds);
        std::vector<std::vector<LoadClient*>> shares(kPumpThreads);
        std::size_t next = 0;
        for (LoadClient& load : clients) {
            load.start = start;
            shares[next++ % shares.size()].push_back(&load);
        }
        {
            std::vector<std::jthread> pumps;
            for (std::size_t s = 0; s < shares.size(); ++s) {
                pumps.emplace_back([&, s] { RunPaced(shares[s], end); });
            }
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
        answeredAll += answered;
        stop = true;
    }
    for (const auto& share : shareSamples) {
        samples.insert(samples.end(), share.begin(), share.end());
    }

    // Every stored inventory against what its client was told.
    for (const LoadClient& load : clients) {
        const auto player = backend.Host().Players().Load(load.userId);
        if (CoinsOf(player ? &player->inventory : nullptr) != load.initialCoins - load.spent) {
            ++wrongInventories;
        }
    }

    // The run in 30-s slices by the time each request was sent.
    const int sliceCount = std::max(1, (runSeconds + kSliceSeconds - 1) / kSliceSeconds);
    std::vector<std::vector<double>> slices(static_cast<std::size_t>(sliceCount));
    std::vector<double> all;
    all.reserve(samples.size());
    for (const Sample& sample : samples) {
        const int slice = std::clamp(static_cast<int>(sample.sentAtS / kSliceSeconds), 0, sliceCount - 1);
        slices[static_cast<std::size_t>(slice)].push_back(sample.latencyMs);
        all.push_back(sample.latencyMs);
    }
    double worstSliceP99 = 0.0;
    std::printf("clients %d, %d s: slice, requests, p50 ms, p99 ms, p99.9 ms\n", clientCount, runSeconds);
    for (int s = 0; s < sliceCount; ++s) {
        auto& slice = slices[static_cast<std::size_t>(s)];
        std::sort(slice.begin(), slice.end());
        worstSliceP99 = std::max(worstSliceP99, Percentile(slice, 0.99));
        std::printf("  %4d-%4d s %8zu %8.2f %8.2f %8.2f\n", s * kSliceSeconds,
                    std::min(runSeconds, (s + 1) * kSliceSeconds), slice.size(), Percentile(slice, 0.50),
                    Percentile(slice, 0.99), Percentile(slice, 0.999));
    }
    double load[3] = {0.0, 0.0, 0.0};
    if (getloadavg(load, 3) == 3) {
        std::printf("  load average at the end: %.2f %.2f %.2f\n", load[0], load[1], load[2]);
    }
    std::fflush(stdout);
    std::sort(all.begin(), all.end());
    state.counters["clients"] = clientCount;
    state.counters["requests_per_s"] = rps;
    state.counters["p50_ms"] = Percentile(all, 0.50);
    state.counters["p99_ms"] = Percentile(all, 0.99);
    state.counters["p99.9_ms"] = Percentile(all, 0.999);
    state.counters["worst_slice_p99_ms"] = worstSliceP99;
    // The sign-ins' share is in the time too; the pump thread has been joined by now.
    state.counters["pump_cpu_us_per_request"] =
        answeredAll > 0 ? pumpCpuS * 1e6 / static_cast<double>(answeredAll) : 0.0;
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

// The run's length is this program's own flag; the rest go to Google Benchmark.
int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--seconds=", 10) == 0) {
            runSeconds = std::atoi(argv[i] + 10);
            if (runSeconds <= 0) {
                std::fprintf(stderr, "lumio_backend_load_bench: --seconds needs a positive number\n");
                return 2;
            }
        } else {
            rest.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data())) {
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
