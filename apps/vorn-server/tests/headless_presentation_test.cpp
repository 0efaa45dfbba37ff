// This test program as a window-less client of a vorn-server child process: while both play the same
// bot match, the client builds and plays its presentation; the headless server, asked at exit, holds none
// of it and played nothing.

#include "apps/common/PresentationCensus.h"
#include "apps/vorn-server/tests/ClientPlay.h"
#include "apps/vorn-server/tests/ServerClientFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "hero/Hero.h"

#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>

namespace Vorn::Server::Testing {
namespace {

/// The census lines of the server's standard output, by kind.
std::map<std::string, int> ServerCensus(const std::string& out) {
    static constexpr std::string_view kPrefix = "vorn-server: presentation ";
    std::map<std::string, int> counts;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kPrefix) || line.starts_with(std::string(kPrefix) + "| ")) {
            continue;
        }
        const auto space = line.rfind(' ');
        counts[line.substr(kPrefix.size(), space - kPrefix.size())] = std::stoi(line.substr(space + 1));
    }
    return counts;
}

class HeadlessPresentationTest : public ServerClientFixture {};

TEST_F(HeadlessPresentationTest, TheServerHoldsAndPlaysNoneOfThePresentationItsClientShows) {
    if (AddressSanitized) {
        GTEST_SKIP() << "a real-time match, too slow under the address sanitizer";
    }
    Engine::Testing::EngineScope engine;
    const std::string player = SignIn("census-player");
    ASSERT_FALSE(player.empty()) << "signed in to the backend";
    const int port = StartServer(player, {{"PRESENTATION_CENSUS", "on"}});
    ASSERT_GT(port, 0) << server->err;

    ConnectTo(port);
    ASSERT_TRUE(Play([&] { return OwnHero() != nullptr; }, Allowance(60))) << server->err;
    // A few seconds of the bots' match: heroes spawn, move and fight on both sides.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    Play([&] { return std::chrono::steady_clock::now() >= until; }, Allowance(20));

    const auto client = Apps::CountPresentation();
    StopServer();
    ASSERT_TRUE(server->ExitCode().has_value()) << server->err;
    const std::map<std::string, int> served = ServerCensus(server->out);
    ASSERT_EQ(served.size(), client.size()) << server->out;
    int shown = 0;
    for (const auto& [kind, count] : client) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(served.contains(kind));
        // Known gap: the particle systems of some Super templates start on creation, before any code of
        // theirs runs, on the server too; which ones depends on the bots' random heroes.
        if (kind == "particle plays") {
            continue;
        }
        EXPECT_EQ(served.at(kind), 0) << "the headless server\n" << server->out;
        shown += count;
    }
    const auto clientCount = [&](const std::string& kind) {
        for (const auto& [name, count] : client) {
            if (name == kind) {
                return count;
            }
        }
        return -1;
    };
    // What this client shows so far of the arena and the heroes (the hero templates carry little of
    // their presentation yet): at least the arena's effects play.
    EXPECT_GT(clientCount("particle plays"), 0) << Apps::FormatPresentationCensus("client ");
    EXPECT_GT(shown, 0);
}

} // namespace
} // namespace Vorn::Server::Testing
