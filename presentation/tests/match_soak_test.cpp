// Matches of bots in a row in one process, cycling the arenas and modes of a table: after each match the
// process returns to the level it had after the first one. Counted: the match's static registries and
// scratch lists, what the engine still holds after the match has gone (objects, components, behaviours,
// the scheduler, the network server and client), open descriptors and resident memory. Five matches
// under CI (two in a sanitized build, whose matches run many times slower), any number by hand with
// VORN_SOAK_MATCHES.

#include "BotMatchRun.h"
#include "bots/AI_VolumeSegmentManager.h"
#include "bots/AI_VolumeTrigger.h"
#include "bots/WalkPoint.h"
#include "engine/core/Runtime.h"
#include "engine/core/Testing.h"
#include "foundation/core/TaskMaster.h"
#include "match/modes/brawl/BrawlPointObject.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkSpawnPoint.h"
#include "netplay/NetworkTransform.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <unistd.h>

namespace Vorn::Gameplay {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool AddressSanitized = true;
#else
constexpr bool AddressSanitized = false;
#endif
#else
constexpr bool AddressSanitized = false;
#endif
constexpr int DefaultMatches = AddressSanitized ? 2 : 5;

/// Resident memory may grow this much past its level after the first match: the allocator keeps freed
/// pages, and the first match does not warm every cache the others touch.
constexpr long ResidentSlackKiB = 24 * 1024;

int Matches() {
    const char* count = std::getenv("VORN_SOAK_MATCHES");
    return count != nullptr && std::atoi(count) > 0 ? std::atoi(count) : DefaultMatches;
}

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

std::size_t OpenDescriptors() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

std::map<std::string, std::size_t> Levels() {
    Engine::Runtime& runtime = Engine::Runtime::Get();
    const auto alive = [](const auto& list) {
        std::size_t n = 0;
        for (const auto& entry : list) {
            n += entry != nullptr;
        }
        return n;
    };
    return {
        {"objects", alive(runtime.objects)},
        {"components", alive(runtime.components)},
        {"behaviours", alive(runtime.behaviours)},
        {"scheduler", SharedUtility::TaskMaster::HasInstance() ? 1u : 0u},
        {"network server", Netcode::NetworkServer::active() ? 1u : 0u},
        {"network client", Netcode::NetworkClient::active() ? 1u : 0u},
        {"player records", PlayerData::Created.size()},
        {"heroes", Character::Hero::Spawned.size()},
        {"pose replicators", Networking::NetworkTransform::Spawned.size()},
        {"spawn points", Networking::NetworkSpawnPoint::Spawned.size()},
        {"walk points", WalkPoint::All.size()},
        {"brawl points", BrawlPointObject::ActivePoints.size()},
        {"volume scratch", AI_VolumeTrigger::ReusableList.size()},
        {"segment scratch", AI_Segment::toRemove.size()},
        {"descriptors", OpenDescriptors()},
    };
}

struct Row {
    const char* arena;
    const char* scene;
    const char* mode;
    GameplayMode gameplayMode;
};

// A mode joins the cycle as one more row once its bots play it.
const Row Cycle[] = {
    {"BrawlArena", "assets/Scenes/BrawlArena.json", "brawl", GameplayMode::Brawl},
    {"Rooftop", "assets/Scenes/Rooftop.json", "brawl", GameplayMode::Brawl},
};

TEST(MatchSoak, MatchesInARowReturnToTheLevelOfTheFirst) {
    const int matches = Matches();
    std::map<std::string, std::size_t> first;
    long firstResident = 0;
    for (int i = 0; i < matches; ++i) {
        const Row& row = Cycle[static_cast<std::size_t>(i) % std::size(Cycle)];
        SCOPED_TRACE(std::string("match ") + std::to_string(i + 1) + " on " + row.arena);
        {
            Engine::Testing::EngineScope engine;
            Testing::BotMatchPlan plan;
            plan.arena = row.arena;
            plan.scenePath = row.scene;
            plan.mode = row.mode;
            plan.gameplayMode = row.gameplayMode;
            plan.seed = 100 + i;
            plan.seconds = 10.0;
            Testing::BotMatchRun run(plan);
            ASSERT_TRUE(run.Start());
            ASSERT_TRUE(run.PlayToFinish());
        }
        const auto levels = Levels();
        if (i == 0) {
            first = levels;
            firstResident = ResidentKiB();
            continue;
        }
        for (const auto& [name, count] : levels) {
            EXPECT_EQ(count, first.at(name)) << name;
        }
        // The address sanitizer holds freed memory back in its quarantine: there its leak check at exit
        // stands in for the resident level.
        if (!AddressSanitized) {
            EXPECT_LE(ResidentKiB(), firstResident + ResidentSlackKiB) << "resident memory, KiB";
        }
    }
}

} // namespace
} // namespace Vorn::Gameplay
