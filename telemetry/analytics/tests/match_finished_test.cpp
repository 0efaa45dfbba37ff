// "match_finished" from a whole local match hosted on the phone against bots: what the backend receives,
// key by key in order with the MessagePack type each value travels as.

#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsInvoke.h"
#include "lumio/schema/AnyValue.h"
#include "match/MatchResultMessage.h"
#include "match/ModeEventsBase.h"
#include "missions/tutorial/TutorialManager.h"
#include "presentation/hud/FinalResultUI.h"
#include "presentation/tests/LocalMatchFixture.h"
#include "telemetry/ads/PrivacyConsent.h"
#include "telemetry/analytics/AnalyticsTracker.h"
#include "telemetry/analytics/LumioAnalytics.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Analytics {
namespace {

using Gameplay::ModeEventsBase;
using Gameplay::PlayerData;
using Request = LumioAnalytics::Request;

// The first byte of a value's MessagePack form, as the kind it stands for.
std::string WireKind(const Lumio::Utility::JsonValue& value) {
    // The value is written alone into a fresh writer, so the first byte taken back is its own
    // MessagePack format byte, which tells the kinds apart. The parameters' C++ types don't show
    // this, since the writer picks the form.
    Lumio::Messaging::MessagePackWriter writer;
    Lumio::Messaging::WriteAny(writer, value.Token());
    const std::uint8_t first = writer.Take().front();
    if (first == 0xcb) {
        return "float64";
    }
    if (first == 0xc2 || first == 0xc3) {
        return "bool";
    }
    // Short text keeps its length in the low five bits: "Won" begins with 0xa3, and 0xa3 & 0xe0 is
    // 0xa0. The other two bytes open text with an 8-bit or 16-bit length.
    if ((first & 0xe0) == 0xa0 || first == 0xd9 || first == 0xda) {
        return "text";
    }
    // Small integers are their own first byte, from 0x80 down and from 0xe0 up; 0xcc to 0xd3 open
    // the sized ones. So 5 is 0x05 and 300 opens with 0xcd. A 32-bit float (0xca) lies outside and
    // becomes "other", which fails the table below.
    if (first < 0x80 || first >= 0xe0 || (first >= 0xcc && first <= 0xd3)) {
        return "integer";
    }
    return "other";
}

class MatchFinishedTest : public Gameplay::Testing::LocalMatchFixture {
protected:
    // The match figures are static and would carry over into the next test; they are reset after
    // the engine has shut down.
    ~MatchFinishedTest() override {
        Engine::Application::Shutdown();
        AnalyticsTracker::ResetMatchFigures();
    }
};

TEST_F(MatchFinishedTest, AHostedMatchAgainstBotsSendsItsFiguresInOrderWithTheirTypes) {
    std::vector<Request> received;
    backend->Host().Server().Messages().AddListener<Request>(
        [&](const std::int32_t&, const Request& request) { received.push_back(request); });
    SDK::PrivacyConsent::SetStatus(SDK::Consent::Obtained);
    StoreEndpoint();
    Networking::LumioManager* lumio = MakeSigningInManager("match-finished-device");
    auto* analytics = Engine::GameObject::Create("Analytics");
    analytics->AddComponent<LumioAnalytics>();
    analytics->AddComponent<AnalyticsTracker>();
    ASSERT_TRUE(StepUntil([&] { return SignedIn(lumio) && lumio->IsReady.Value; }));
    // The match loads its own scene, and a load destroys ordinary objects. Unless both are kept,
    // nothing would be left to send the result.
    Engine::Object::DontDestroyOnLoad(lumio->gameObject());
    Engine::Object::DontDestroyOnLoad(analytics);

    // What the authority announces of the local player's fights, counted apart from the tracker.
    int knockOuts = 0;
    int gotKnockedOut = 0;
    ModeEventsBase::OnPlayerKnockedOut.Add(
        [&](PlayerData* aggressor, PlayerData* victim, std::uint8_t, std::uint8_t) {
            // A knock-out by the player on themselves raises the first count and not the second.
            // With no aggressor and the player as victim, only the second rises.
            knockOuts += aggressor != nullptr && aggressor == Human() ? 1 : 0;
            gotKnockedOut += victim != nullptr && victim == Human() && aggressor != Human() ? 1 : 0;
        });
    Gameplay::Testing::StartLocalMatch();
    const auto finished = [&] {
        for (const Request& request : received) {
            if (request.name == std::optional<std::string>("match_finished")) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(Play(finished, 9000)) << Dump();
    // These pointers, and the parameters reference further down, point into received. A later
    // request may move its storage, so they must not be read after the match result is raised
    // again.
    std::vector<const Request*> sent;
    for (const Request& request : received) {
        if (request.name == std::optional<std::string>("match_finished")) {
            sent.push_back(&request);
        }
    }
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_TRUE(sent[0]->parameters);

    // Spelled as bytes, the key cannot be mistaken for the Latin "KO", which is looked up below
    // and must be missing.
    const std::string ko = "\xD0\x9A\xD0\x9E";
    // A vector of pairs, not a map, so the comparison covers order too: a key added, dropped,
    // moved or sent as another type fails it.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Type", "text"},
        {"Result", "text"},
        {"Mode", "text"},
        {"Scene", "text"},
        {"Score", "integer"},
        {"Best Player", "bool"},
        {ko, "integer"},
        {"Got " + ko, "integer"},
        {"Kills", "integer"},
        {"Got Killed", "integer"},
        {"Hero Id", "text"},
        {"Hero Trophies", "integer"},
        {"Hero Level", "integer"},
        {"Total Trophies", "integer"},
        {"Avg ping", "integer"},
        {"Avg FPS", "integer"},
        {"Min FPS", "integer"},
        {"Matchmaking duration", "float64"},
        {"Match duration", "float64"},
        {"Real Players", "integer"},
        {"Friend Players", "integer"},
        {"Team Score", "integer"},
        {"Opposite Team Score", "integer"},
    };
    std::vector<std::pair<std::string, std::string>> arrived;
    for (const auto& [key, value] : *sent[0]->parameters) {
        arrived.emplace_back(key, WireKind(value));
    }
    EXPECT_EQ(arrived, expected);

    const auto& parameters = *sent[0]->parameters;
    // A missing key gives an empty Json, so the comparison fails with a message and no null
    // pointer is read.
    const auto at = [&](const std::string& key) {
        const Lumio::Utility::JsonValue* found = parameters.Find(key);
        return found != nullptr ? found->Token() : Lumio::Utility::Json();
    };
    EXPECT_EQ(at("Type"), "Offline");
    EXPECT_EQ(at("Mode"), "Brawl");
    EXPECT_EQ(at("Scene"), "Rooftop");
    EXPECT_EQ(at("Hero Id"), "h_panda");
    EXPECT_EQ(at("Real Players"), 1) << "the bots are not counted";
    EXPECT_EQ(at("Friend Players"), 0);
    // The fight's outcome is not scripted, so each of the three results is accepted.
    EXPECT_TRUE(at("Result") == "Won" || at("Result") == "Lost" || at("Result") == "Draw") << at("Result");
    EXPECT_EQ(at(ko), knockOuts);
    EXPECT_EQ(at("Got " + ko), gotKnockedOut);
    EXPECT_EQ(parameters.Find("KO"), nullptr) << "Latin letters find nothing";
    EXPECT_GT(at("Match duration").get<double>(), 0.0);

    // The same result again while the in-match tutorial runs sends nothing; without it, once more.
    Gameplay::MatchResultMessage again;
    // The component's existence is what holds the result back. It is destroyed at once, before the
    // second raise, so the expected total is two: one from the match and one from here.
    auto* tutorial =
        Engine::GameObject::Create("tutorial")->AddComponent<Gameplay::Tutorial::TutorialManager>();
    SharedUtility::Tools::SafeInvoke(Game::GameEvents::OnMatchResultReceived, again);
    Engine::Object::DestroyImmediate(tutorial->gameObject());
    SharedUtility::Tools::SafeInvoke(Game::GameEvents::OnMatchResultReceived, again);
    const auto count = [&] {
        return std::count_if(received.begin(), received.end(), [](const Request& request) {
            return request.name == std::optional<std::string>("match_finished");
        });
    };
    ASSERT_TRUE(Play([&] { return count() >= 2; }, 200));
    // The condition is never true, so this just lets time pass: a third request sent by mistake
    // would arrive here and break the exact count.
    Play([] { return false; }, 20);
    EXPECT_EQ(count(), 2);
}

} // namespace
} // namespace Vorn::Analytics
