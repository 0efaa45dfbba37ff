#pragma once
// A brawl of eight heroes on the brawl arena hosted on a phone, all driven by bots, mid-match: what the
// benchmarks of a whole match share. The brawl's limits are raised to eight (four a team, seven bots) and the
// match never ends, without touching the designer file. The caller holds the engine's scope around it. Run
// from the repository root (the arena and templates are read from assets/).

#include "bots/AI_Controller.h"
#include "bots/modes/BotBehaviourRegistration.h"
#include "engine/core/Application.h"
#include "engine/math/Random.h"
#include "foundation/storage/LocalData.h"
#include "hero/Hero.h"
#include "match/GameplaySettings.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "models/utility/RandomGenerator.h"
#include "netcode/NetworkTime.h"
#include "netplay/GameServerConnector.h"
#include "netplay/NetworkCharacter.h"
#include "presentation/tests/LocalMatchWorld.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace Bench {

class LocalBrawl {
public:
    static constexpr int Heroes = 8;
    static constexpr float Delta = 0.02f;

    /// Hosts the brawl on a clock of its own and plays it until it is active, then `warmUpSteps` more with
    /// all eight heroes in the bots' hands; `Active()` tells whether it got there.
    explicit LocalBrawl(int warmUpSteps) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr ? tmp : "/tmp") + "/local_brawl_bench.XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data()) != nullptr) {
            dataFolder_ = name.data();
            Engine::Application::SetPersistentDataPath(dataFolder_);
        }
        // Both random streams: the engine's, and the shared models' one that the bots' weighted picks
        // (the attack type among them) draw from, which is otherwise seeded from the clock.
        Engine::Random::InitState(7);
        Lumio::Utility::RandomGenerator::Reset(7);
        Vorn::Gameplay::Testing::PrepareLocalMatch();
        Vorn::Gameplay::InstallBotBehaviours();
        Engine::SceneFiles::AddScene("BrawlArena", "assets/Scenes/BrawlArena.json");
        Vorn::Networking::GameServerConnector::LocalGamePreferredSceneIds = {"BrawlArena"};
        Netcode::NetworkTime::SetLocalClock([this] { return clock_; });
        Vorn::Game::LocalData::SetPlayerID("bench");
        AllowEight();

        Vorn::Gameplay::Testing::StartLocalMatch();
        for (int i = 0; i < 3000 && !Active(); ++i) {
            FillHuman();
            Step();
        }
        if (!Active()) {
            return;
        }
        TakeOverHuman();
        for (int i = 0; i < warmUpSteps && Active(); ++i) {
            Step();
        }
    }
    ~LocalBrawl() {
        Engine::Application::Shutdown();
        Lumio::Utility::RandomGenerator::Reset();
        Netcode::NetworkTime::SetLocalClock({});
        Vorn::Networking::GameServerConnector::LocalGamePreferredSceneIds.clear();
        if (!dataFolder_.empty()) {
            // The storage worker may still be replacing a file in it; a folder left over is no failure.
            std::error_code ignored;
            std::filesystem::remove_all(dataFolder_, ignored);
        }
    }
    LocalBrawl(const LocalBrawl&) = delete;
    LocalBrawl& operator=(const LocalBrawl&) = delete;

    static bool Active() {
        using Vorn::Gameplay::ModeManagerBase;
        return ModeManagerBase::Inst() != nullptr &&
               ModeManagerBase::Inst()->GetMatchStatus() == Vorn::Gameplay::MatchStatus::Active;
    }
    static int HeroesOnArena() { return static_cast<int>(Vorn::Character::Hero::Spawned.size()); }
    static int Players() { return static_cast<int>(Vorn::Gameplay::PlayerData::Created.size()); }

    /// One frame of the match on its own clock.
    void Step() {
        clock_ += Delta;
        Engine::Application::Step(Delta);
    }

private:
    static void AllowEight() {
        auto* settings =
            Engine::Resources::Load<Vorn::Gameplay::GameplaySettings>("Settings/GameplaySettings");
        if (settings == nullptr) {
            return;
        }
        for (auto& mode : settings->allModes) {
            if (mode.m_Settings.mode == Vorn::Gameplay::GameplayMode::Brawl) {
                mode.m_Settings.maxPossiblePlayersPerTeam = Heroes / 2;
                mode.m_Settings.MaxPossibleAIPlayers = Heroes - 1;
                // Measured frames are Active ones: the match never ends here.
                mode.m_Settings.MaxDuration = 1e12;
                mode.m_Settings.MaxTeamScore = 1e9f;
                mode.m_Settings.MaxPlayerScore = 1e9f;
                // A hero knocked off the arena comes back at the next housekeeping tick, so the fight
                // keeps its eight rather than thinning out for the designer's delay.
                mode.m_Settings.respawnDelay = 0.0f;
            }
        }
        for (auto& scene : settings->allScenes) {
            if (scene.id == "BrawlArena") {
                scene.preferredTotalPlayerCount = Heroes;
            }
        }
    }

    // Without a backend the host's own player is given its stand-in data here.
    static void FillHuman() {
        for (Vorn::Gameplay::PlayerData* record : Vorn::Gameplay::PlayerData::Created) {
            Vorn::Gameplay::PlayerBackendData* backend = record->Backend();
            if (backend != nullptr && !backend->IsAI() && !backend->IsFetched) {
                Lumio::Shared::Models::InventoryHero hero("h_panda");
                hero.lvl = 0;
                backend->SetDataManually(
                    "bench", 0, 0, std::vector<Lumio::Shared::Models::InventoryHero>{hero}, std::nullopt);
            }
        }
    }

    /// A bot takes over the host's own hero, so all eight are bots'.
    static void TakeOverHuman() {
        for (Vorn::Gameplay::PlayerData* record : Vorn::Gameplay::PlayerData::Created) {
            Vorn::Networking::NetworkCharacter* character = record->Character();
            if (record->IsBot() || character == nullptr) {
                continue;
            }
            auto* takeover = record->gameObject()->AddComponent<Vorn::Gameplay::AI_Controller>();
            character->IgnoreNetworkInput = true;
            takeover->hero = dynamic_cast<Vorn::Character::Hero*>(character->Hero());
        }
    }

    std::string dataFolder_;
    double clock_ = 10.0;
};

} // namespace Bench
