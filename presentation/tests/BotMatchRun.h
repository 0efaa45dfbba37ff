#pragma once
// One whole local match of bots alone, hosted as on a phone without a backend: the host's own player gets
// stand-in data and a bot takes over its hero. Every random source is seeded, the clocks are scripted and
// the frames are fixed, so a run is a function of its seed, arena and mode. The match is shortened to
// `seconds` (the designer file is left as it is) so that a test plays it whole in seconds.

#include "LocalMatchWorld.h"
#include "backend/core/Content.h"
#include "bots/AI_Controller.h"
#include "bots/modes/BotBehaviourRegistration.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/math/Random.h"
#include "foundation/core/EngineSeams.h"
#include "foundation/storage/LocalData.h"
#include "hero/Hero.h"
#include "match/GameplaySettings.h"
#include "match/MatchResultBuilder.h"
#include "match/MatchResultMessage.h"
#include "match/MatchTypes.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "models/SharedCatalog.h"
#include "models/utility/RandomGenerator.h"
#include "netcode/NetworkTime.h"
#include "netcode/NetworkWriter.h"
#include "netplay/GameServerConnector.h"
#include "netplay/NetworkCharacter.h"
#include "paint/mode/PaintBots.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Testing {

/// What a run is asked to play.
struct BotMatchPlan {
    std::string arena = "BrawlArena";
    std::string scenePath = "assets/Scenes/BrawlArena.json";
    std::string mode = "brawl";
    GameplayMode gameplayMode = GameplayMode::Brawl;
    std::int32_t seed = 1;
    double seconds = 20.0;
    /// The host's own hero, which a bot takes over, and its level.
    std::string hostHero = "h_panda";
    int hostHeroLevel = 0;
    /// Whether the paint bots play (the paint mode's bots otherwise stand, armed).
    bool paintBots = false;
};

class BotMatchRun {
public:
    static constexpr float Delta = 0.02f;

    explicit BotMatchRun(const BotMatchPlan& matchPlan) : plan(matchPlan) {
        // The stand-in backend's catalog, as a signed-in phone has it: heroes' configurations and attacks.
        if (auto content = Lumio::Backend::Content::Load("assets/backend")) {
            (void)Lumio::Shared::Models::SharedCatalog::Update(content.Value().catalog);
        }
        Lumio::Utility::RandomGenerator::Reset(plan.seed);
        SharedUtility::InstallEngineSeams();
        Engine::Random::InitState(plan.seed);
        PrepareLocalMatch();
        InstallBotBehaviours();
        if (plan.paintBots) {
            Painting::InstallPaintBots();
        }
        Engine::SceneFiles::AddScene(plan.arena, plan.scenePath);
        Networking::GameServerConnector::LocalGamePreferredSceneIds = {plan.arena};
        SelectModes({plan.mode});
        Netcode::NetworkTime::SetLocalClock([this] { return clock; });
        Game::LocalData::SetPlayerID("host");
        Shorten();
    }
    ~BotMatchRun() {
        Engine::Application::Shutdown();
        Netcode::NetworkTime::SetLocalClock({});
        Networking::ResetMatchHandoffSeams();
        Game::LocalData::MatchID.reset();
        ResetLocalMatchStatics();
        Lumio::Utility::RandomGenerator::Reset(0);
    }
    BotMatchRun(const BotMatchRun&) = delete;
    BotMatchRun& operator=(const BotMatchRun&) = delete;

    /// Hosts the match and plays it until Active with every hero a bot's; false when it never got there.
    bool Start() {
        StartLocalMatch();
        for (int i = 0; i < 3000 && !Active(); ++i) {
            FillHost();
            Step();
        }
        if (!Active()) {
            return false;
        }
        for (PlayerData* record : PlayerData::Created) {
            Networking::NetworkCharacter* character = record->Character();
            if (!record->IsBot() && character != nullptr) {
                auto* takeover = record->gameObject()->AddComponent<AI_Controller>();
                character->IgnoreNetworkInput = true;
                takeover->hero = dynamic_cast<Character::Hero*>(character->Hero());
            }
        }
        return true;
    }

    /// Plays to Finished; `eachSecond` runs once per second of match time.
    template <class F>
    bool PlayToFinish(F&& eachSecond) {
        const int frames = static_cast<int>((plan.seconds + 30.0) / Delta);
        const int perSecond = static_cast<int>(1.0f / Delta + 0.5f);
        for (int i = 0; i < frames && !Finished(); ++i) {
            Step();
            if ((i + 1) % perSecond == 0) {
                eachSecond();
            }
        }
        return Finished();
    }
    bool PlayToFinish() {
        return PlayToFinish([] {});
    }

    void Step() {
        clock += Delta;
        Engine::Application::Step(Delta);
    }
    static bool Active() {
        return ModeManagerBase::Inst() != nullptr &&
               ModeManagerBase::Inst()->GetMatchStatus() == MatchStatus::Active;
    }
    static bool Finished() {
        return ModeManagerBase::Inst() != nullptr &&
               ModeManagerBase::Inst()->GetMatchStatus() == MatchStatus::Finished;
    }

    /// The authority's result as it travels in the match-result message.
    static std::vector<std::uint8_t> ResultBytes() {
        MatchResultMessage message;
        message.result = BuildMatchResult(ModeManagerBase::Inst()->GetHighestScoredPlayer());
        Netcode::NetworkWriter writer;
        message.Serialize(writer);
        const auto bytes = writer.ToSpan();
        return {bytes.begin(), bytes.end()};
    }

    /// A digest of every hero's pelvis position (to a millimetre) and every player's score, in the
    /// records' creation order.
    static std::uint64_t Digest() {
        std::uint64_t hash = 1469598103934665603ull;
        const auto mix = [&hash](std::int64_t value) {
            for (int i = 0; i < 8; ++i) {
                hash ^= static_cast<std::uint64_t>(value >> (8 * i)) & 0xFFu;
                hash *= 1099511628211ull;
            }
        };
        for (PlayerData* record : PlayerData::Created) {
            mix(static_cast<std::int64_t>(record->Score() * 1000.0f));
            Networking::NetworkCharacter* character = record->Character();
            auto* hero = character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
            if (hero != nullptr && hero->Body.Pelvis.trans != nullptr) {
                const Engine::Vector3 p = hero->Body.Pelvis.trans->position();
                for (float axis : {p.x, p.y, p.z}) {
                    mix(static_cast<std::int64_t>(static_cast<double>(axis) * 1000.0));
                }
            }
        }
        return hash;
    }

private:
    // First in, last out: the run starts on a fresh engine and leaves one.
    Engine::Testing::EngineScope engine;

public:
    BotMatchPlan plan;
    double clock = 10.0;

private:
    void Shorten() const {
        auto* settings = Engine::Resources::Load<GameplaySettings>("Settings/GameplaySettings");
        if (settings == nullptr) {
            return;
        }
        for (auto& mode : settings->allModes) {
            if (mode.m_Settings.mode == plan.gameplayMode) {
                mode.m_Settings.MaxDuration = plan.seconds;
            }
        }
    }
    // Without a backend the host's own player is given its stand-in data here.
    void FillHost() const {
        for (PlayerData* record : PlayerData::Created) {
            PlayerBackendData* backend = record->Backend();
            if (backend != nullptr && !backend->IsAI() && !backend->IsFetched) {
                Lumio::Shared::Models::InventoryHero hero(plan.hostHero);
                hero.lvl = plan.hostHeroLevel;
                backend->SetDataManually(
                    "host", 0, 0, std::vector<Lumio::Shared::Models::InventoryHero>{hero}, std::nullopt);
            }
        }
    }
};

} // namespace Vorn::Gameplay::Testing
