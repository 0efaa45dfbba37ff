// The authority's relay of a client's emote: only emote ids, at most one per connection within half the
// interval between chat messages, each client raising it on the sender's character; refusals are logged,
// a flood of them once.

#include "JoinTestSupport.h"
#include "engine/core/Testing.h"
#include "models/CatalogItem.h"
#include "models/SharedCatalog.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

class ChatRelayTest : public Testing::JoinWorld {
protected:
    void TearDown() override {
        JoinWorld::TearDown();
        Lumio::Shared::Models::SharedCatalog::Reset();
    }
    /// Both players joined; what each client's copy of p2's character says is recorded.
    void Joined() {
        Join(a, "p1");
        ASSERT_TRUE(StepUntil([&] { return RecordOf("p1") != nullptr; }));
        Join(b, "p2");
        ASSERT_TRUE(StepUntil([&] { return RecordOf("p2") != nullptr; }));
        const int controller = RecordOf("p2")->controllerId;
        ASSERT_TRUE(StepUntil([&] { return CopiesOf(controller).size() == 2; }));
        for (NetworkCharacter* copy : CopiesOf(controller)) {
            Netcode::NetworkClient* client = copy->netIdentity()->client();
            copy->OnChatSaid.Add([this, client](std::string id) { said[client].push_back(id); });
        }
        sender = LocalCopy(b);
        ASSERT_NE(sender, nullptr);
    }
    static std::vector<NetworkCharacter*> CopiesOf(int controller) {
        std::vector<NetworkCharacter*> copies;
        for (NetworkCharacter* character : NetworkCharacter::Spawned) {
            if (!character->isServer() && character->ControllerID() == controller) {
                copies.push_back(character);
            }
        }
        return copies;
    }
    void Wait(float seconds) {
        for (float t = 0.0f; t < seconds; t += Frame) {
            Step();
        }
    }

    NetworkPlayer* sender = nullptr;
    std::map<Netcode::NetworkClient*, std::vector<std::string>> said;
};

TEST_F(ChatRelayTest, OnlyEmoteIdsOutsideHalfTheIntervalReachEveryClient) {
    Joined();
    Engine::Testing::LogCapture log;
    // The interval is 3 s without scene data: half of it, 1.5 s, must pass between two emotes. Each
    // refusal comes more than a second after the last, so each is logged.
    const struct {
        const char* name;
        std::string id;
        float waitAfter;
    } steps[] = {
        {"free text", "x", 1.1f},
        {"ten kilobytes", "e_" + std::string(10 * 1024, 'a'), 1.1f},
        {"an emote", "e_panda_wave", 1.1f},
        {"a repeat within half the interval", "e_panda_wave", 0.5f},
        {"once half the interval passed", "e_panda_wave", 1.0f},
        {"one byte too long", "e_" + std::string(63, 'a'), 1.0f},
    };
    for (const auto& step : steps) {
        sender->CmdChatSay(step.id);
        Wait(step.waitAfter);
    }
    ASSERT_EQ(said.size(), 2u) << "both clients heard";
    for (const auto& [client, ids] : said) {
        EXPECT_EQ(ids, (std::vector<std::string>{"e_panda_wave", "e_panda_wave"}));
    }
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 4u);
}

TEST_F(ChatRelayTest, AFloodOfRefusalsIsLoggedOnce) {
    Joined();
    Engine::Testing::LogCapture log;
    for (int i = 0; i < 20; ++i) {
        sender->CmdChatSay("x");
    }
    Wait(0.5f);
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
}

TEST_F(ChatRelayTest, AnIdOfSixtyFourBytesIsStillAnEmote) {
    Joined();
    const std::string longest = "e_" + std::string(62, 'a');
    sender->CmdChatSay(longest);
    ASSERT_TRUE(StepUntil([&] { return said.size() == 2; }, 40));
    for (const auto& [client, ids] : said) {
        EXPECT_EQ(ids, std::vector<std::string>{longest});
    }
}

TEST_F(ChatRelayTest, AnAuthorityHoldingTheCatalogRelaysOnlyItsEmotes) {
    Lumio::Shared::Models::CatalogItem wave;
    wave.id = "e_wave";
    wave.itemClass = "emote";
    ASSERT_TRUE(Lumio::Shared::Models::SharedCatalog::Update({wave}).IsOk());
    Joined();
    sender->CmdChatSay("e_panda_wave");
    Wait(2.0f);
    sender->CmdChatSay("e_wave");
    ASSERT_TRUE(StepUntil([&] { return said.size() == 2; }, 40));
    for (const auto& [client, ids] : said) {
        EXPECT_EQ(ids, std::vector<std::string>{"e_wave"});
    }
}

} // namespace
} // namespace Vorn::Networking
