// A match of bots alone is a function of its seed: played twice in two processes with one seed it gives
// the same result bytes and the same per-second digest of the heroes' pelvis positions and the scores;
// another seed gives another match. Each match runs in a child process of this program (the child case
// below, which plays only when the seed is in its environment), so nothing is shared between the runs.

#include "BotMatchRun.h"
#include "engine/core/Testing.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

constexpr const char* SeedVariable = "VORN_SEEDED_MATCH_SEED";

std::string Hex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 0xF];
    }
    return text;
}

TEST(SeededBotMatchChild, PlaysOneMatchAndPrintsItsDigests) {
    const char* seed = std::getenv(SeedVariable);
    if (seed == nullptr) {
        GTEST_SKIP() << "played only as the child of the two-process case";
    }
    Engine::Testing::EngineScope engine;
    Testing::BotMatchPlan plan;
    plan.seed = std::atoi(seed);
    Testing::BotMatchRun run(plan);
    ASSERT_TRUE(run.Start());
    int second = 0;
    ASSERT_TRUE(run.PlayToFinish([&] {
        std::printf("digest %d %016llx\n", ++second,
                    static_cast<unsigned long long>(Testing::BotMatchRun::Digest()));
    }));
    std::printf("result %s\n", Hex(Testing::BotMatchRun::ResultBytes()).c_str());
    std::fflush(stdout);
}

/// The digest and result lines of one child run, or its failure.
struct ChildRun {
    std::vector<std::string> lines;
    int status = -1;
};

/// Starts a child playing the seed; its few lines fit in the pipe, so children run side by side. The child
/// leaves out any sharding this run was given: its one case would otherwise fall in another shard.
FILE* Start(int seed) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX " +
                                std::string(SeedVariable) + "=" + std::to_string(seed) + " '" + self +
                                "' --gtest_filter=SeededBotMatchChild.* 2>/dev/null";
    return ::popen(command.c_str(), "r");
}

ChildRun Finish(FILE* pipe) {
    ChildRun run;
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    std::string all;
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        all += buffer.data();
    }
    run.status = ::pclose(pipe);
    std::istringstream text(all);
    for (std::string line; std::getline(text, line);) {
        if (line.starts_with("digest ") || line.starts_with("result ")) {
            run.lines.push_back(line);
        }
    }
    return run;
}

TEST(SeededBotMatch, OneSeedPlaysTheSameMatchInTwoProcessesAndAnotherSeedDiffers) {
    FILE* pipes[] = {Start(41), Start(41), Start(42)};
    const ChildRun first = Finish(pipes[0]);
    const ChildRun second = Finish(pipes[1]);
    const ChildRun other = Finish(pipes[2]);
    for (const ChildRun* run : {&first, &second, &other}) {
        ASSERT_EQ(run->status, 0);
        ASSERT_GT(run->lines.size(), 10u) << "a digest a second and the result";
        ASSERT_TRUE(run->lines.back().starts_with("result ")) << "the match reached Finished";
    }
    ASSERT_EQ(first.lines.size(), second.lines.size());
    for (std::size_t i = 0; i < first.lines.size(); ++i) {
        EXPECT_EQ(first.lines[i], second.lines[i]) << "line " << i;
    }
    EXPECT_NE(first.lines, other.lines);
}

} // namespace
} // namespace Vorn::Gameplay
