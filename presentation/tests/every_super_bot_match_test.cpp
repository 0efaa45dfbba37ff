// Every catalog hero's Super in a whole local brawl: the host plays the hero and a bot takes it over; kept
// charged, the bot uses the Super within the match (the test holds the button of the Supers bots leave
// alone), and nothing is logged as an error or a misdirected client call on the way.

#include "BotMatchRun.h"
#include "SuperBotMatch.h"
#include "engine/core/Testing.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "models/GDIDs.h"
#include "supers/EnergyConsumers.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Testing::HostHero;
using Testing::SupersScope;

// A log line that tells of a fault: an error, or a client call made where the authority runs.
bool Faulty(const Engine::LogEntry& entry) {
    // The host's record is a human's, which carries no bot attack list; the bot taking it over says so.
    if (entry.message == "No ragdoll actions were defined in AP Player Data") {
        return false;
    }
    const bool misdirected = entry.message.find("called on server") != std::string::npos;
    return entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception || misdirected;
}

class EverySuperBotMatchTest : public ::testing::TestWithParam<std::string_view> {};

TEST_P(EverySuperBotMatchTest, TheHerosBotUsesItsSuperAndNothingGoesWrong) {
    const Engine::Testing::LogCapture log;
    Testing::BotMatchPlan plan;
    plan.seed = 3;
    plan.seconds = 60.0;
    plan.hostHero = std::string(GetParam());
    plan.hostHeroLevel = 1; // the alien's saucer comes at level 1; every other Super at 0
    Testing::BotMatchRun run(plan);
    const SupersScope supers;
    ASSERT_TRUE(run.Start());

    bool carried = false;
    bool used = false;
    const Character::Hero* watched = nullptr;
    float last = 0.0f;
    const int frames = static_cast<int>(plan.seconds / Testing::BotMatchRun::Delta);
    for (int i = 0; i < frames && !used && !Testing::BotMatchRun::Finished(); ++i) {
        run.Step();
        Character::Hero* hero = HostHero();
        Character::StatusHandler* status = hero != nullptr ? hero->Status() : nullptr;
        if (status == nullptr || status->superpower == nullptr || !status->superpower->IsReady()) {
            watched = nullptr;
            continue;
        }
        carried = true;
        // Bots never use the Supers that take over the body: there the test presses for them, as a player.
        if (HasKind(Super::KindsOf(status->superpower->GetEnergyConsumer()),
                    EnergyConsumerKind::OverrideBody)) {
            hero->Input().Super.Set(true);
        }
        // A paid use is the one way a living hero's energy falls; a new life starts a new watch.
        used = hero == watched && status->Energy() < last - 0.001f;
        if (status->Energy() < 50.0f) {
            status->SetEnergy(100.0f);
        }
        watched = hero;
        last = status->Energy();
    }
    EXPECT_TRUE(carried) << "the hero never had a ready Super";
    EXPECT_TRUE(used) << "the bot never used its Super";
    std::vector<std::string> faults;
    for (const Engine::LogEntry& entry : log.Entries()) {
        if (Faulty(entry)) {
            faults.push_back(entry.message);
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(CatalogHeroes, EverySuperBotMatchTest,
                         ::testing::ValuesIn(Lumio::Shared::Models::GD::IDs::HERO_IDS),
                         [](const ::testing::TestParamInfo<std::string_view>& row) {
                             return std::string(row.param.substr(2));
                         });

} // namespace
} // namespace Vorn::Gameplay
