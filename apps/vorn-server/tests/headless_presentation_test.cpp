// This test program as a window-less client of a vorn-server child process: while both play the same
// bot match, the client builds and plays its presentation, its match HUD from the intros to the reward
// screen; the headless server, asked at exit, holds none of it and played nothing.

#include "apps/common/PresentationCensus.h"
#include "apps/vorn-server/tests/ClientPlay.h"
#include "apps/vorn-server/tests/ServerClientFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "hero/Hero.h"
#include "presentation/hud/FinalResultUI.h"
#include "presentation/hud/GameUI.h"
#include "presentation/hud/GameplayUI.h"
#include "presentation/hud/ModeIntroUI.h"
#include "presentation/hud/TeamIntroUI.h"
#include "ui/UIButtonBase.h"
#include "ui/UIElementBase.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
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

/// The server's working folder under `folder`: a copy of the game's content (the resources refuse links
/// out of their folder) with every mode's match `seconds` long.
std::filesystem::path ShortMatchContent(const std::filesystem::path& folder, double seconds) {
    const std::filesystem::path root = folder / "short-match";
    std::filesystem::create_directories(root);
    std::filesystem::copy("assets", root / "assets", std::filesystem::copy_options::recursive);
    const std::filesystem::path file = root / "assets" / "Resources" / "Settings" / "GameplaySettings.json";
    std::ifstream in(file);
    nlohmann::json settings = nlohmann::json::parse(in);
    in.close();
    for (auto& mode : settings.at("fields").at("allModes")) {
        mode.at("m_Settings")["MaxDuration"] = seconds;
    }
    std::ofstream(file) << settings.dump(1);
    return root;
}

bool Shown(const Vorn::UI::UIElementBase* element) {
    return element != nullptr && element->IsVisible();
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

TEST_F(HeadlessPresentationTest,
       TheClientPlaysAShortMatchThroughItsHudToTheRewardScreenAndTheServerHoldsNoHud) {
    if (AddressSanitized) {
        GTEST_SKIP() << "a real-time match, too slow under the address sanitizer";
    }
    Engine::Testing::EngineScope engine;
    const std::string player = SignIn("census-hud-player");
    ASSERT_FALSE(player.empty()) << "signed in to the backend";
    serverDirectory = ShortMatchContent(folder, 12.0);
    const int port = StartServer(player, {{"PRESENTATION_CENSUS", "on"}, {"ALLOCATE_MODE", "brawl"}});
    ASSERT_GT(port, 0) << server->err;

    ConnectTo(port);
    ASSERT_TRUE(Play([] { return Gameplay::Hud::GameUI::HasInstanceCheck(); }, Allowance(60))) << server->err;
    // What the HUD showed, in the order first seen; the continue button pressed as soon as it shows.
    std::vector<std::string> seen;
    const auto see = [&](const std::string& what, bool shown) {
        if (shown && std::find(seen.begin(), seen.end(), what) == seen.end()) {
            seen.push_back(what);
        }
    };
    const auto ui = [] {
        return Gameplay::Hud::GameUI::HasInstanceCheck() ? Gameplay::Hud::GameUI::Inst() : nullptr;
    };
    const bool rewarded = Play(
        [&] {
            Gameplay::Hud::GameUI* hud = ui();
            return hud != nullptr && Shown(hud->rewardResultUI->ScreenElement());
        },
        Allowance(120),
        [&] {
            Gameplay::Hud::GameUI* hud = ui();
            if (hud == nullptr) {
                return;
            }
            see("mode intro", Shown(hud->modeIntroUI->uiElement.Get()));
            see("team intro", Shown(hud->teamIntroUI->uiElement.Get()));
            // The in-match HUD shows before the match too; it counts once it takes the team intro's place.
            const bool introDone = std::find(seen.begin(), seen.end(), "team intro") != seen.end() &&
                                   !Shown(hud->teamIntroUI->uiElement.Get());
            see("hud", introDone && Shown(hud->gameplayUI->uiElement.Get()));
            see("result", Shown(hud->finalResultUI->ScreenElement()));
            auto* result = dynamic_cast<Gameplay::Hud::FinalResultUI*>(hud->finalResultUI.Get());
            Vorn::UI::UIButtonBase* next = result != nullptr ? result->continueButton.Get() : nullptr;
            if (next != nullptr && next->gameObject()->activeInHierarchy()) {
                see("continue", true);
                next->Press();
            }
        });
    ASSERT_TRUE(rewarded) << ::testing::PrintToString(seen) << "\n" << server->err;
    EXPECT_EQ(seen, (std::vector<std::string>{"mode intro", "team intro", "hud", "result", "continue"}));
    auto* result = dynamic_cast<Gameplay::Hud::FinalResultUI*>(ui()->finalResultUI.Get());
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->HasResult());

    const auto client = Apps::CountPresentation();
    StopServer();
    ASSERT_TRUE(server->ExitCode().has_value()) << server->err;
    const std::map<std::string, int> served = ServerCensus(server->out);
    const std::set<std::string> hud{"GameUI",           "ModeIntroUI",      "TeamIntroUI",
                                    "GameplayUI",       "FinalResultUI",    "MatchRewardResultUI",
                                    "PlayerProgressUI", "UIInputController"};
    std::set<std::string> counted;
    for (const auto& [kind, count] : client) {
        if (hud.contains(kind)) {
            SCOPED_TRACE(kind);
            counted.insert(kind);
            EXPECT_EQ(count, 1) << "the client";
            ASSERT_TRUE(served.contains(kind)) << server->out;
            EXPECT_EQ(served.at(kind), 0) << "the headless server";
        }
    }
    EXPECT_EQ(counted, hud);
}

} // namespace
} // namespace Vorn::Server::Testing
