/*
 * Runs argument lists and invented environments through ParseSettings and checks either the
 * settings that come out or the error text given in their place. EnvironmentOf supplies the lookup
 * the parser reads variables from, so a case sees just the variables its own row lists. The two
 * tables cover accepted and refused input, and the later tests cover the usage text, the secret
 * setting and the typed getters.
 */
#include "apps/vorn-server/LaunchSettings.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Server {
namespace {

// The lambda keeps its own copy of the map, so the lookup stays valid once the argument is gone. A
// missing name gives nullopt and a variable set to "" gives an empty string, which leaves it to
// the parser to treat the two alike.
Environment EnvironmentOf(std::map<std::string, std::string> variables) {
    return [variables](std::string_view name) -> std::optional<std::string> {
        const auto found = variables.find(std::string(name));
        return found != variables.end() ? std::optional(found->second) : std::nullopt;
    };
}

TEST(LaunchSettingsTest, AFlagWinsOverTheEnvironmentWhichWinsOverTheDefault) {
    struct Case {
        std::vector<std::string> args;
        std::map<std::string, std::string> environment;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {{}, {}, "FRAME_RATE", "60"},
        {{}, {{"FRAME_RATE", "30"}}, "FRAME_RATE", "30"},
        {{"--frame-rate", "20"}, {{"FRAME_RATE", "30"}}, "FRAME_RATE", "20"},
        {{"--frame-rate=25"}, {}, "FRAME_RATE", "25"},
        {{}, {{"FRAME_RATE", ""}}, "FRAME_RATE", "60"}, // set but empty counts as unset
        {{}, {}, "PORT", ""},                           // the network manager's own port
        {{"--port", "0"}, {{"PORT", "9000"}}, "PORT", "0"},
        {{}, {}, "DEVELOPER_STREAM", "off"},
        {{}, {}, "DEVELOPER_ADDRESSES", "127.0.0.1"},
        {{"-batchmode", "--log-level", "Debug"}, {}, "LOG_LEVEL", "Debug"},
        {{}, {{"ASSIGNED_USERS", "A1, B2"}}, "ASSIGNED_USERS", "A1, B2"},
    };
    for (const Case& c : cases) {
        const ParseOutcome outcome = ParseSettings(c.args, EnvironmentOf(c.environment));
        // Must be an ASSERT: the next line dereferences the settings, which a refused parse does
        // not have.
        ASSERT_TRUE(outcome.settings) << c.name << ": " << outcome.error;
        EXPECT_EQ(outcome.settings->Get(c.name), c.expected) << c.name;
    }
}

TEST(LaunchSettingsTest, UnusableArgumentsAndValuesAreRefusedWithTheirReason) {
    struct Case {
        std::vector<std::string> args;
        std::map<std::string, std::string> environment;
        const char* reason;
    };
    // Each reason is searched for as a substring of the error. Rows with a whole phrase pin its
    // wording and the source it names, flag or environment; rows with a bare name pin just the
    // setting blamed. 65536 is one past the top of the 0..65535 range.
    const Case cases[] = {
        {{"--port", "abc"}, {}, "bad value for PORT (--port): 'abc', expected 0..65535"},
        {{"--port", "65536"}, {}, "PORT"},
        {{}, {{"PORT", "-1"}}, "bad value for PORT (environment)"},
        {{"--frame-rate", "0"}, {}, "FRAME_RATE"},
        {{"--log-level", "Verbose"}, {}, "LOG_LEVEL"},
        {{"--backend", "localhost"}, {}, "BACKEND"},
        {{"--backend", "localhost:0"}, {}, "BACKEND"},
        {{"--initial-scene", "../etc/passwd"}, {}, "INITIAL_SCENE"},
        {{"--assigned-users", "A1,B 2;rm"}, {}, "ASSIGNED_USERS"},
        {{"--developer-stream", "maybe"}, {}, "DEVELOPER_STREAM"},
        {{"--developer-addresses", "127.0.0.1,example.com"}, {}, "DEVELOPER_ADDRESSES"},
        {{"--unknown"}, {}, "unknown argument '--unknown'"},
        {{"port"}, {}, "unknown argument 'port'"},
        {{"--port"}, {}, "--port needs a value"},
    };
    for (const Case& c : cases) {
        const ParseOutcome outcome = ParseSettings(c.args, EnvironmentOf(c.environment));
        EXPECT_FALSE(outcome.settings) << c.reason;
        EXPECT_NE(outcome.error.find(c.reason), std::string::npos) << outcome.error;
    }
}

TEST(LaunchSettingsTest, HelpNamesEverySettingAndTheProofIsNeverEchoed) {
    const ParseOutcome help = ParseSettings({"--port", "abc", "--help"}, {});
    EXPECT_TRUE(help.help) << "help wins over an earlier bad value it has not checked yet";
    const std::string usage = Usage();
    for (const SettingSpec& spec : SettingsTable()) {
        EXPECT_NE(usage.find(std::string(spec.flag)), std::string::npos) << spec.name;
        EXPECT_NE(usage.find(std::string(spec.name)), std::string::npos) << spec.name;
    }
    EXPECT_NE(usage.find("vorn-server: listening on port <n>"), std::string::npos);

    // The unusable FRAME_RATE is there to provoke an error while a proof path is among the
    // arguments; that path must not turn up in the text.
    const ParseOutcome parsed =
        ParseSettings({"--game-server-proof", "/secret/proof.json"}, EnvironmentOf({{"FRAME_RATE", "x"}}));
    EXPECT_EQ(parsed.error.find("/secret/proof.json"), std::string::npos);
    const SettingSpec* proof = nullptr;
    for (const SettingSpec& spec : SettingsTable()) {
        // Carries the match out of the loop as a pointer, so the table's entries have to outlive
        // the loop that walks them.
        proof = spec.name == "GAME_SERVER_PROOF" ? &spec : proof;
    }
    ASSERT_NE(proof, nullptr);
    EXPECT_TRUE(proof->secret);
}

TEST(LaunchSettingsTest, ListsAndSwitchesReadAsTheirKinds) {
    const ParseOutcome outcome =
        ParseSettings({"--developer-stream", "on", "--developer-addresses", "127.0.0.1, ::1"}, {});
    ASSERT_TRUE(outcome.settings) << outcome.error;
    EXPECT_TRUE(outcome.settings->GetBool("DEVELOPER_STREAM"));
    EXPECT_EQ(outcome.settings->GetList("DEVELOPER_ADDRESSES"),
              (std::vector<std::string>{"127.0.0.1", "::1"}));
    EXPECT_EQ(outcome.settings->GetInt("FRAME_RATE"), 60);
}

} // namespace
} // namespace Vorn::Server
