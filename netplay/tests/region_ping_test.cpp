/*
 * Checks how the delay to each region is measured, cached, ranked and published, using loopback
 * servers in place of real ones. Single pingers are driven by hand through Run, which ticks them
 * until they complete; the manager tests only step the engine and wait for the manager's update
 * event. Results pass through the encrypted player prefs, so a stored result can spare a region
 * its measurement. The cipher, the prefs, the web layer and the download pause are shared by the
 * whole process, which is why the fixture sets or resets them around each test.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/web/Web.h"
#include "engine/web/testing/LoopbackServers.h"
#include "foundation/assets/DownloadManager.h"
#include "foundation/storage/SecureCipher.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "netplay/PingRegionManager.h"
#include "netplay/Pingers.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace Vorn::Networking {
namespace {

using Lumio::Shared::Models::PingMethod;
using Lumio::Shared::Models::PingSetting;

// The period is fixed at 10 minutes, and the ages chosen in the freshness and cache tests are
// meant against it.
PingSetting Setting(std::string region, PingMethod method, std::vector<std::string> endpoints, int samples = 3,
                    int retries = 0, float timeout = 1.0F) {
    PingSetting setting;
    setting.region = std::move(region);
    setting.method = method;
    setting.samples = samples;
    setting.retries = retries;
    setting.timeoutInSeconds = timeout;
    setting.periodicityInMinutes = 10;
    setting.endpoints = std::move(endpoints);
    return setting;
}

std::string Udp(std::uint16_t port) { return "127.0.0.1:" + std::to_string(port); }

// The minutes are widened to 64 bits before the multiplication; as a 32-bit int the product would
// overflow beyond 35791 minutes.
PingResult Stored(const std::string& region, int minutesAgo, std::vector<int> times) {
    return PingResult{region, UtcNowMilliseconds() - static_cast<std::int64_t>(minutesAgo) * 60000, std::move(times)};
}

class RegionPingTest : public ::testing::Test {
protected:
    // The cipher is configured before the encrypted prefs are first touched.
    RegionPingTest() {
        SharedUtility::SecureCipher::Configure("0123456789abcdef", "fedcba9876543210");
        SharedUtility::SecurePlayerPrefs::DeleteAll(); // no cached result from an earlier test
    }
    // The engine member outlives this body, so the resets run while the engine still exists. A
    // pause left behind by a failed test would otherwise carry over into the next one.
    ~RegionPingTest() override {
        SharedUtility::SecureCipher::Clear();
        Engine::Web::Reset();
        SharedUtility::DownloadManager::SetIsPaused(false);
    }

    // Returns whether the condition came true in time. The condition is tested before each step,
    // so one that already holds costs no frame. A pinger passed in is ticked here because no
    // manager does it; without one, the engine step has to drive everything.
    template <class Done>
    bool StepUntil(Done&& done, PingBase* pinger = nullptr) {
        // 600 frames with a sleep of 5 ms give at least 3 seconds of real time. Time-outs and
        // retries in these tests have to fit into that.
        for (int frame = 0; frame < 600; ++frame) {
            if (done()) {
                return true;
            }
            Engine::Application::Step(0.005F);
            if (pinger) {
                pinger->Tick();
            }
            // The sockets answer in real time, so stepping the engine clock alone would use up the
            // frames before a reply could arrive.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The last step may have fulfilled the condition, so it is tested once more.
        return done();
    }

    // Runs one pinger to its end, with the manager's warm-up skip of one sample.
    std::optional<PingResult> Run(PingBase& pinger) {
        std::optional<PingResult> completed;
        // The handler refers to a local variable and stays attached, so a pinger must not complete
        // again once Run has returned. Use a new pinger for each run.
        pinger.OnCompleted += [&](const PingResult& result) { completed = result; };
        pinger.skipSamples = 1;
        pinger.Start();
        // A fatal assertion can't be used in a function that returns a value. After a time-out the
        // result is empty, and the caller's ASSERT_TRUE ends the test.
        EXPECT_TRUE(StepUntil([&] { return completed.has_value(); }, &pinger));
        return completed;
    }

    Engine::Testing::EngineScope engine;
};

TEST_F(RegionPingTest, UdpDiscardsTheWarmUpAnswer) {
    Engine::Testing::LoopbackUdpResponder responder(true);
    PingUDP pinger(Setting("eu", PingMethod::UDP, {Udp(responder.port())}));
    const auto result = Run(pinger);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Region, "eu");
    EXPECT_EQ(result->Times.size(), 3u);
    EXPECT_EQ(pinger.skipSamples, 0); // four answers: the first one warmed up
    EXPECT_GT(result->Timestamp, 0);
    // Completion also clears the started flag.
    EXPECT_FALSE(pinger.IsStarted);
}

TEST_F(RegionPingTest, SilentEndpointsEndWithTheFailureSample) {
    Engine::Testing::LoopbackUdpResponder first(false);
    Engine::Testing::LoopbackUdpResponder second(false);
    Engine::Testing::LogCapture log;
    // One retry and a time-out of 0.05 s: even twelve waits, for three samples on two endpoints
    // tried twice, would take 0.6 s and stay well inside StepUntil's limit.
    PingUDP pinger(Setting("us", PingMethod::UDP, {Udp(first.port()), Udp(second.port())}, 3, 1, 0.05F));
    const auto result = Run(pinger);
    ASSERT_TRUE(result);
    // A region without any answer gets one sample of 1000 ms in place of an empty list, so it
    // still has an average and ranks behind regions that answered faster.
    EXPECT_EQ(result->Times, std::vector<int>{1000});
    EXPECT_EQ(pinger.attemptsLeft, 0);
    const auto errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u); // UDP time-outs are not logged one by one
    // Only the start of the message is compared; the text after the brace is left open.
    EXPECT_TRUE(errors[0].starts_with("Ping sequence failed {")) << errors[0];
}

TEST_F(RegionPingTest, UnparsableUdpEndpointEndsTheRegion) {
    Engine::Testing::LogCapture log;
    // The endpoint needs a numeric address. A host name is not looked up: it is reported as an
    // error, and the region ends with the same 1000 ms sample as a silent one.
    PingUDP pinger(Setting("as", PingMethod::UDP, {"example.org:7777"}));
    const auto result = Run(pinger);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Times, std::vector<int>{1000});
    const auto errors = log.Messages(Engine::LogType::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0], "Unable to parse IP Endpoint : example.org:7777");
}

TEST_F(RegionPingTest, HttpEndpointWithoutSchemeIsRequested) {
    // The server knows the single path /ping, so the samples also show that the path survives when
    // the scheme is added.
    Engine::Testing::LoopbackHttpServer server(std::map<std::string, Engine::Testing::LoopbackHttpServer::Response>{{"/ping", {}}});
    PingHTTP pinger(Setting("eu", PingMethod::HTTP, {"127.0.0.1:" + std::to_string(server.port()) + "/ping"}, 2));
    const auto result = Run(pinger);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Times.size(), 2u);

    const struct {
        const char* endpoint;
        const char* url;
    } cases[] = {
        {"ping.example.org/x", "http://ping.example.org/x"},
        {"http://a.example.org", "http://a.example.org"},
        {"https://a.example.org", "https://a.example.org"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PingHTTP::RequestUrl(c.endpoint), c.url) << c.endpoint;
    }
}

// Both errors are logged by the constructors, before anything is started. Starting a pinger
// without endpoints must then leave it outside its loop.
TEST_F(RegionPingTest, PingerRefusesBadSettings) {
    Engine::Testing::LogCapture log;
    PingUDP none(Setting("eu", PingMethod::UDP, {}));
    PingHTTP mismatched(Setting("eu", PingMethod::UDP, {"a.example.org"}));
    const auto errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "No Endpoints are defined");
    EXPECT_EQ(errors[1], "Ping Method is not equal to HTTP");
    none.Start();
    EXPECT_FALSE(none.InLoop());
}

// Samples are handed in directly, in seconds, and nothing ticks the pinger, so no answer from the
// network can mix in. Two recorded samples stay below the three the setting asks for.
TEST_F(RegionPingTest, SampleBookkeeping) {
    PingUDP pinger(Setting("eu", PingMethod::UDP, {Udp(1)}));
    pinger.Start();
    pinger.skipSamples = 1;
    pinger.OnPingSucsess(-5);     // ignored, does not use up the skip
    pinger.OnPingSucsess(0.0305); // skipped
    pinger.OnPingSucsess(0.0125); // 12.5 ms rounds to 12
    pinger.OnPingSucsess(0.0135); // 13.5 ms rounds to 14
    // Halves go to the even neighbour, which is why 12.5 falls and 13.5 rises.
    EXPECT_EQ(pinger.Result.Times, (std::vector<int>{12, 14}));
}

TEST_F(RegionPingTest, ResultAverageAndStore) {
    // No samples count as 1000 ms, the same value a failed region gets; a region without data must
    // not look like the fastest.
    EXPECT_EQ(PingResult{}.TimesAverage(), 1000);
    // The mean of 10.5 comes back as the whole number 10.
    EXPECT_EQ((PingResult{"eu", 0, {10, 11}}.TimesAverage()), 10);
    EXPECT_EQ(Stored("eu", 5, {}).MinutesElapsedSince(), 5);

    const auto setting = Setting("eu", PingMethod::UDP, {Udp(1)});
    PingResult loaded;
    // Nothing has been saved yet, and the fixture emptied the prefs, so the load has to report a
    // miss.
    EXPECT_FALSE(PingResult::TryLoad(setting, loaded));
    const auto saved = Stored("eu", 3, {40, 50});
    saved.Save();
    ASSERT_TRUE(PingResult::TryLoad(setting, loaded));
    EXPECT_EQ(loaded.Region, "eu");
    EXPECT_EQ(loaded.Timestamp, saved.Timestamp);
    EXPECT_EQ(loaded.Times, saved.Times);
}

// A result already known in this session counts as long as it is younger than the period, however
// slow it was: 300 ms after 2 minutes is still fresh. A stored one must also be fast, so 120 ms is
// reused and 250 ms is measured again. An age of exactly 10 minutes is already stale.
TEST_F(RegionPingTest, FreshnessDecidesWhatIsMeasured) {
    const auto setting = Setting("eu", PingMethod::UDP, {Udp(1)});
    const PingResult recent = Stored("eu", 2, {300});
    const PingResult old = Stored("eu", 12, {30});
    const struct {
        const char* name;
        const PingResult* known;
        std::optional<PingResult> stored;
        RegionFreshness expected;
    } cases[] = {
        {"nothing", nullptr, std::nullopt, RegionFreshness::Measure},
        {"stored fast", nullptr, Stored("eu", 5, {120}), RegionFreshness::Stored},
        {"stored slow", nullptr, Stored("eu", 5, {250}), RegionFreshness::Measure},
        {"stored stale", nullptr, Stored("eu", 10, {120}), RegionFreshness::Measure},
        {"known recent", &recent, std::nullopt, RegionFreshness::Fresh},
        {"known stale", &old, std::nullopt, RegionFreshness::Measure},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JudgeRegion(setting, c.known, c.stored), c.expected) << c.name;
    }
}

TEST_F(RegionPingTest, RankingGivesProximities) {
    // The map gives its entries in key order, so a comes before d although both average 80 ms. The
    // sort must keep that order, or equal regions could swap places between rounds.
    std::map<std::string, PingResult> results{
        {"a", {"a", 0, {80}}}, {"b", {"b", 0, {45}}}, {"c", {"c", 0, {120}}}, {"d", {"d", 0, {80}}}};
    const auto ranked = RankByAverage(results);
    ASSERT_EQ(ranked.size(), 4u);
    EXPECT_EQ(ranked[0]->Region, "b");
    EXPECT_EQ(ranked[1]->Region, "a");
    EXPECT_EQ(ranked[2]->Region, "d"); // equal averages keep their order
    EXPECT_EQ(ranked[3]->Region, "c");
}

TEST_F(RegionPingTest, DownloadsStayPausedUntilTheLastRegionEnds) {
    Engine::Testing::LoopbackUdpResponder fast(true);
    Engine::Testing::LoopbackUdpResponder silent(false);
    auto* manager = Engine::GameObject::Create("Ping")->AddComponent<PingRegionManager>();
    int updates = 0;
    manager->OnPingUpdated += [&] { ++updates; };
    const std::vector<PingSetting> settings{Setting("fast", PingMethod::UDP, {Udp(fast.port())}, 1),
                                            Setting("slow", PingMethod::UDP, {Udp(silent.port())}, 1, 2, 0.1F)};
    manager->UpdatePing(&settings);
    bool pausedAfterFirst = false;
    ASSERT_TRUE(StepUntil([&] {
        // The pause is sampled only in that stretch, with one result in and one region left.
        // Afterwards it would already be lifted.
        if (manager->Results.size() == 1 && manager->Processing.size() == 1) {
            pausedAfterFirst = SharedUtility::DownloadManager::IsPaused();
        }
        return manager->IsReady() && manager->Results.size() == 2;
    }));
    EXPECT_TRUE(pausedAfterFirst);
    EXPECT_FALSE(SharedUtility::DownloadManager::IsPaused());
    // The event is raised once for the round, not once for each region.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(manager->Results.at("slow").Times, std::vector<int>{1000});
    PingResult saved;
    ASSERT_TRUE(PingResult::TryLoad(settings[1], saved)); // a silent region is cached too
    EXPECT_EQ(saved.Times, std::vector<int>{1000});

    // Both are fresh now: a new round measures nothing and reports at once after its delay.
    manager->UpdatePing(&settings);
    // The slow region's 1000 ms does not force a new measurement, because a recent known result is
    // accepted whatever its average.
    ASSERT_TRUE(StepUntil([&] { return updates == 2; }));
    EXPECT_TRUE(manager->Processing.empty());
}

TEST_F(RegionPingTest, ChangedTitleSettingsReuseAFastStoredResult) {
    Stored("eu", 5, {120}).Save();
    auto* manager = Engine::GameObject::Create("Ping")->AddComponent<PingRegionManager>();
    int updates = 0;
    manager->OnPingUpdated += [&] { ++updates; };
    // The manager exists before the settings change, and nobody calls UpdatePing here: the change
    // itself has to start the round.
    ASSERT_TRUE(Title::Settings::Ping().UpdateJsonValue(
        R"([{"region":"eu","method":0,"samples":3,"retries":0,"timeoutInSeconds":1,"periodicityInMinutes":10,)"
        R"("endpoints":["127.0.0.1:1"]}])"));
    ASSERT_TRUE(StepUntil([&] { return updates == 1; }));
    EXPECT_TRUE(manager->Processing.empty()); // not measured again
    ASSERT_TRUE(manager->Results.contains("eu"));
    EXPECT_EQ(manager->Results.at("eu").TimesAverage(), 120);
    EXPECT_TRUE(manager->IsReady());
    // The manager is removed first, while the setting it reacts to still exists. The setting is
    // reached through a static call and would otherwise keep this value for later tests.
    Engine::Object::DestroyImmediate(manager->gameObject());
    Title::Settings::Ping().Destroy();
}

TEST_F(RegionPingTest, StatusesCarryAveragesAndProximities) {
    auto* online = Engine::GameObject::Create("Lumio")->AddComponent<LumioManager>();
    auto* manager = Engine::GameObject::Create("Ping")->AddComponent<PingRegionManager>();
    std::vector<PingSetting> settings;
    const std::pair<const char*, int> regions[] = {{"eu", 80}, {"us", 45}, {"as", 120}};
    for (const auto& [region, average] : regions) {
        // One minute old and at most 120 ms, so each result is taken from the store and the port
        // never has to answer.
        Stored(region, 1, {average}).Save();
        settings.push_back(Setting(region, PingMethod::UDP, {Udp(1)}));
    }
    int updates = 0;
    manager->OnPingUpdated += [&] { ++updates; };
    manager->UpdatePing(&settings);
    ASSERT_TRUE(StepUntil([&] { return updates == 1; }));
    // Proximity is the place in the ranking, with 0 for the nearest: us at 45, eu at 80, as at
    // 120. The team status carries both numbers, the room status below only the averages.
    const std::map<std::string, std::int32_t> team{{"as-ping", 120}, {"as-ping-proximity", 2}, {"eu-ping", 80},
                                                   {"eu-ping-proximity", 1}, {"us-ping", 45}, {"us-ping-proximity", 0}};
    EXPECT_EQ(online->Teams.MyStatus.matchmakerIntArgs, team);
    const std::map<std::string, std::int32_t> room{{"as-ping", 120}, {"eu-ping", 80}, {"us-ping", 45}};
    EXPECT_EQ(online->Rooms.MyStatus.pingValues, room);
}

TEST_F(RegionPingTest, LeavingMidRoundResumesDownloads) {
    Engine::Testing::LoopbackUdpResponder silent(false);
    auto* manager = Engine::GameObject::Create("Ping")->AddComponent<PingRegionManager>();
    // Five retries of one second keep the region in progress for as long as the test needs it.
    const std::vector<PingSetting> settings{Setting("leaving", PingMethod::UDP, {Udp(silent.port())}, 1, 5, 1.0F)};
    manager->UpdatePing(&settings);
    ASSERT_TRUE(StepUntil([&] { return !manager->Processing.empty(); }));
    EXPECT_TRUE(SharedUtility::DownloadManager::IsPaused());
    Engine::Object::DestroyImmediate(manager->gameObject());
    // No engine step lies between the destruction and this check, so the manager has to lift the
    // pause while it is being destroyed. Otherwise downloads would stay paused with nobody left to
    // resume them.
    EXPECT_FALSE(SharedUtility::DownloadManager::IsPaused());
}

TEST_F(RegionPingTest, NoSettingsReportAtOnce) {
    auto* manager = Engine::GameObject::Create("Ping")->AddComponent<PingRegionManager>();
    int updates = 0;
    manager->OnPingUpdated += [&] { ++updates; };
    const std::vector<PingSetting> none;
    // An empty list and a null pointer are both legal and raise the event inside the call, with no
    // step in between. Having nothing to measure does not make the manager ready.
    manager->UpdatePing(&none);
    manager->UpdatePing(nullptr);
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(manager->IsReady());
}

} // namespace
} // namespace Vorn::Networking
