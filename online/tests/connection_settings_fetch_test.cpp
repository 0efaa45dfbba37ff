#include "ManagerFixture.h"
#include "engine/web/testing/LoopbackServers.h"
#include "online/LumioConnectionSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace Vorn::Networking {
namespace {

using Engine::Testing::LoopbackHttpServer;
using ::testing::Contains;
using ::testing::HasSubstr;

std::string Document(const std::string& endpoints, const std::string& parameters = "{}") {
    return "{\"endpoints\":" + endpoints + ",\"parameters\":" + parameters + "}";
}

class ConnectionSettingsFetchTest : public Testing::ManagerFixture {
protected:
    ~ConnectionSettingsFetchTest() override { LumioConnectionSettings::ReloadURIs(); }

    void UseMirrors(const std::vector<std::string>& paths) {
        LumioConnectionSettings::Mirrors mirrors;
        for (const auto& path : paths) {
            mirrors.uris.push_back(secure.Url(path));
        }
        mirrors.caFile = Engine::Testing::kLoopbackCertificateFile;
        LumioConnectionSettings::SetURIs(mirrors);
    }

    std::size_t Asked(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& head : secure.RequestHeads()) {
            count += head.rfind("GET " + path + " ", 0) == 0 ? 1 : 0;
        }
        return count;
    }

    bool Stored() const { return Engine::PlayerPrefs::HasKey(LumioAuth::ConnectionSettingsKey); }

    // Nothing listens there: every connection attempt fails at once.
    Engine::Testing::RefusingPort refusing;
    std::string endpoint = "[\"127.0.0.1:" + std::to_string(refusing.port()) + "\"]";
    LoopbackHttpServer secure{
        {
            {"/dead", {500, "Internal Server Error", {}, "", false}},
            {"/good", {200, "OK", {}, Document(endpoint), false}},
            {"/blank", {200, "OK", {}, Document("[\" \",\"127.0.0.1:1\"]"), false}},
            {"/maintenance",
             {200,
              "OK",
              {},
              Document(endpoint, "{\"maintenance\":\"{\\\"startUtc\\\":0,\\\"endUtc\\\":1}\"}"),
              false}},
        },
        LoopbackHttpServer::kHttps};
};

TEST_F(ConnectionSettingsFetchTest, FailedMirrorPassesToTheNextAndTheGoodDocumentConnects) {
    UseMirrors({"/dead", "/good", "/blank"});
    LumioManager* manager = MakeManager();
    ASSERT_TRUE(StepUntil([&] { return manager->Auth.State.Value == State::Connecting; }));
    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(states[0], State::FetchingEndpoints);
    EXPECT_EQ(states[1], State::Connecting);
    EXPECT_EQ(Asked("/dead"), 1u);
    EXPECT_EQ(Asked("/good"), 1u);
    EXPECT_EQ(Asked("/blank"), 0u);
    EXPECT_TRUE(Stored());
}

TEST_F(ConnectionSettingsFetchTest, BlankFirstEndpointEndsTheFetchAsAFailure) {
    UseMirrors({"/blank", "/good"});
    LumioManager* manager = MakeManager();
    int unable = 0;
    manager->Auth.OnUnableToFetchSettings.Add(Engine::Action<>([&] { ++unable; }));
    ASSERT_TRUE(StepUntil([&] { return unable > 0; }));
    EXPECT_EQ(Asked("/good"), 0u);
    EXPECT_FALSE(Stored());
    EXPECT_EQ(manager->Auth.State.Value, State::FetchingEndpoints);
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                Contains("Unable to fetch valid settings [\"" + secure.Url("/blank") + "\",\"" +
                         secure.Url("/good") + "\"]"));
}

TEST_F(ConnectionSettingsFetchTest, MaintenanceDocumentIsUsedButNotStored) {
    UseMirrors({"/maintenance"});
    LumioManager* manager = MakeManager();
    ASSERT_TRUE(StepUntil([&] { return manager->Auth.State.Value == State::Connecting; }));
    EXPECT_FALSE(Stored());
}

TEST_F(ConnectionSettingsFetchTest, StoredMaintenanceCopyIsDroppedAtStart) {
    Engine::PlayerPrefs::SetString(LumioAuth::ConnectionSettingsKey,
                                   Document(endpoint, "{\"maintenance\":\"{}\"}"));
    UseMirrors({"/dead"});
    LumioManager* manager = MakeManager();
    EXPECT_FALSE(Stored());
    EXPECT_EQ(manager->Auth.ConnectionSettings().Value, nullptr);
}

TEST_F(ConnectionSettingsFetchTest, DisconnectionsWithinTwentySecondsOfAGoodFetchFetchOnce) {
    UseMirrors({"/good"});
    LumioManager* manager = MakeManager();
    ASSERT_TRUE(StepUntil([&] { return manager->Auth.State.Value == State::Connecting; }));
    // The endpoint refuses: a disconnection now and at every 7-second attempt.
    StepFor(15.0f);
    EXPECT_EQ(Asked("/good"), 1u);
    EXPECT_THAT(log.Messages(Engine::LogType::Log), Contains("Lumio disconnected, reconnecting ..."));
    StepFor(8.0f);
    EXPECT_EQ(Asked("/good"), 2u);
}

TEST_F(ConnectionSettingsFetchTest, PlainHttpMirrorIsRefused) {
    LoopbackHttpServer plain{{{"/good", {200, "OK", {}, Document(endpoint), false}}}};
    LumioConnectionSettings::SetURIs({{plain.Url("/good")}, 2, 65536, ""});
    EXPECT_TRUE(LumioConnectionSettings::URIs().uris.empty());
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                Contains(HasSubstr("not https: " + plain.Url("/good"))));
    MakeManager();
    StepFor(0.5f);
    EXPECT_TRUE(plain.RequestHeads().empty());
}

TEST(ConnectionMirrors, AuthoredListIsHttpsWithTwoSecondRequests) {
    const auto& mirrors = LumioConnectionSettings::URIs();
    EXPECT_EQ(mirrors.uris.size(), 3u);
    EXPECT_EQ(mirrors.requestTimeoutSeconds, 2);
    EXPECT_EQ(mirrors.maxResponseBytes, 64 * 1024);
}

} // namespace
} // namespace Vorn::Networking
