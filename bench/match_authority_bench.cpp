// One authority frame of a full match on a phone host: the arena "Rooftop", one human and five bots
// with stand-in heroes, the match Active. Reports µs per frame against the 400 µs goal (a 50 Hz frame
// leaves the rest of its 20 ms to rendering and the client side).
//
// Run from the repository root (the arena and templates are read from assets/).

#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "foundation/storage/LocalData.h"
#include "hero/Hero.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "netcode/NetworkTime.h"
#include "presentation/tests/LocalMatchWorld.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Vorn::Gameplay::MatchStatus;
using Vorn::Gameplay::ModeManagerBase;
using Vorn::Gameplay::PlayerData;

constexpr float Delta = 0.02f;
constexpr double GoalMicroseconds = 400.0;

class Match {
public:
    Match() {
        char folder[] = "/tmp/match_authority_bench.XXXXXX";
        if (mkdtemp(folder) != nullptr) {
            dataFolder_ = folder;
            Engine::Application::SetPersistentDataPath(dataFolder_);
        }
        Vorn::Gameplay::Testing::PrepareLocalMatch();
        Netcode::NetworkTime::SetLocalClock([this] { return clock_; });
        Vorn::Game::LocalData::SetPlayerID("bench");

        Vorn::Gameplay::Testing::StartLocalMatch();
        for (int i = 0; i < 3000 && !Active(); ++i) {
            FillHuman();
            Frame();
        }
        if (ModeManagerBase* manager = ModeManagerBase::Inst()) {
            // The bench measures Active frames, never the end of the match.
            manager->MatchMaxDuration = 1e12;
        }
    }
    ~Match() {
        Engine::Application::Shutdown();
        Netcode::NetworkTime::SetLocalClock({});
        if (!dataFolder_.empty()) {
            // The storage worker may still be replacing a file in it; a folder left over is no failure.
            std::error_code ignored;
            std::filesystem::remove_all(dataFolder_, ignored);
        }
    }

    bool Active() const {
        return ModeManagerBase::Inst() != nullptr &&
               ModeManagerBase::Inst()->GetMatchStatus() == MatchStatus::Active;
    }
    void Frame() {
        clock_ += Delta;
        Engine::Application::Step(Delta);
    }
    std::size_t Heroes() const { return Vorn::Character::Hero::Spawned.size(); }

private:
    // Without a backend the host's own player is given its stand-in data here.
    static void FillHuman() {
        for (PlayerData* record : PlayerData::Created) {
            Vorn::Gameplay::PlayerBackendData* backend = record->Backend();
            if (backend != nullptr && !backend->IsAI() && !backend->IsFetched) {
                Lumio::Shared::Models::InventoryHero hero("h_panda");
                hero.lvl = 0;
                backend->SetDataManually(
                    "bench", 0, 0, std::vector<Lumio::Shared::Models::InventoryHero>{hero}, std::nullopt);
            }
        }
    }

    Engine::Testing::EngineScope engine_;
    std::string dataFolder_;
    double clock_ = 10.0;
};

void BM_AuthorityFrameOfAFullMatch(benchmark::State& state) {
    Match match;
    if (!match.Active() || PlayerData::Created.size() != 6) {
        state.SkipWithError("the match did not become Active with six players");
        return;
    }
    for (auto _ : state) {
        match.Frame();
    }
    state.counters["players"] = static_cast<double>(PlayerData::Created.size());
    state.counters["heroes"] = static_cast<double>(match.Heroes());
    state.counters["goal_us"] = GoalMicroseconds;
}
BENCHMARK(BM_AuthorityFrameOfAFullMatch)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace
