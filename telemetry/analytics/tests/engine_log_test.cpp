/*
 * Checks end to end which engine log lines reach the backend as analytics events, in what order,
 * and under which consent and mask. A typical test makes the forwarder for a signed-in player,
 * sets the consent status and the mask, writes marked lines to the engine log and then collects
 * what the backend received. The mask goes in through the shared title settings, while PlayerPrefs
 * hold what must outlast a run, such as the last mask and the last game state. Collecting empties
 * the list of received requests, so the order of mask changes, log calls and collections matters
 * in every scenario that mixes them.
 */
#include "engine/core/DeviceInfo.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SystemInfo.h"
#include "foundation/core/EngineSeams.h"
#include "online/containers/Title.h"
#include "online/tests/EndToEndFixture.h"
#include "social/signin/LumioAnalytics.h"
#include "telemetry/ads/PrivacyConsent.h"
#include "telemetry/analytics/LastSessionExitPoint.h"
#include "telemetry/analytics/LumioAnalytics.h"
#include "telemetry/analytics/LumioAnalyticsEngineLog.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vorn::Analytics::EngineLogTesting {
namespace {

using Lumio::Shared::Models::AnalyticsSettings;
using Lumio::Utility::Json;
using Request = LumioAnalytics::Request;

// Test lines carry this mark, so the engine's own lines of the same frames can be told apart.
constexpr const char* Mark = "probe:";

// Keeps the order in which the request holds its parameters, so a comparison checks order as well
// as content. Absent parameters count as an empty set and give an empty list.
std::vector<std::string> Keys(const Request& request) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : request.parameters.value_or(Request::Parameters{})) {
        keys.push_back(key);
    }
    return keys;
}

// Gives a null Json both when the request has no parameters and when the key is missing, so
// callers can compare or test the type without checking for presence first.
Json At(const Request& request, const std::string& key) {
    const auto* found = request.parameters ? request.parameters->Find(key) : nullptr;
    return found != nullptr ? found->Token() : Json();
}

// Replaces the whole analytics settings value, not just the mask: the other fields go back to
// their defaults. The cast lets a test pass combined bits, such as 4 | 2048, as a plain number.
void UpdateMask(std::int32_t mask) {
    AnalyticsSettings settings;
    settings.logEngineMessages = static_cast<AnalyticsSettings::LogSettings>(mask);
    Networking::Title::Settings::Analytics().UpdateValue(settings);
}

// A signed-in player with the backend events sender; the engine-log forwarder is made by each test, so
// that it can log before the first analytics settings.
class EngineLogTest : public Networking::Testing::EndToEndFixture {
protected:
    EngineLogTest() {
        // The listener captures this and appends each request in order of arrival; the fence in
        // Arrived() depends on that order.
        backend->Host().Server().Messages().AddListener<Request>(
            [this](const std::int32_t&, const Request& request) { received.push_back(request); });
        StoreEndpoint();
        manager = MakeSigningInManager("engine-log-device");
        EXPECT_TRUE(StepUntil([&] { return SignedIn(manager); }));
        Engine::GameObject::Create("Analytics")->AddComponent<LumioAnalytics>();
    }
    // One test replaces the device description, which is global, so it is put back here for
    // whatever runs next.
    ~EngineLogTest() override { Engine::DeviceInfo::Reset(); }

    /// Before the first settings unless `settingsHeld`: the sign-in above has brought the title data.
    LumioAnalyticsEngineLog* MakeForwarder(bool settingsHeld = false) {
        if (!settingsHeld) {
            // Dropping the held value puts the forwarder in the state of a fresh start, where
            // lines have to wait in its queue until UpdateMask supplies the first settings.
            Networking::Title::Settings::Analytics().Destroy();
        }
        return Engine::GameObject::Create("EngineLog")->AddComponent<LumioAnalyticsEngineLog>();
    }

    /// What arrived since the last call, up to the support message sent now (which always goes): the
    /// test's own lines and the two reports, the engine's other lines left out.
    std::vector<Request> Arrived() {
        Game::Social::LumioAnalytics::Parameters parameters;
        parameters.insert_or_assign("message", Lumio::Utility::JsonValue(Json("fence")));
        Game::Social::LumioAnalytics::LogEvent("support_message", parameters);
        // The support message acts as a fence: it is sent last, so once it is the newest request
        // received, the events sent before it have arrived too. This also lets a test prove that
        // nothing was sent, without waiting for a timeout.
        EXPECT_TRUE(StepUntil([&] {
            return !received.empty() && received.back().name == std::optional<std::string>("support_message");
        }));
        std::vector<Request> ours;
        for (const auto& request : received) {
            const std::string name = request.name.value_or("");
            const Json condition = At(request, "condition");
            // The type check must come before get, because At() gives null for a request with no
            // condition. Searching with rfind from position 0 is a prefix test, so a line that
            // merely contains the mark further on is not taken.
            const bool probe = name == "log_unity_message" && condition.is_string() &&
                               condition.get<std::string>().rfind(Mark, 0) == 0;
            if (probe || name == "device_info" || name == "last_session_exit_point") {
                ours.push_back(request);
            }
        }
        // Without this the old fence would still be the last element, and the next call would stop
        // waiting at once.
        received.clear();
        return ours;
    }

    // Turns requests into one comparable list: a forwarded line becomes its text, a report becomes
    // its event name. It expects the output of Arrived(), since a log_unity_message without a text
    // condition would make get throw.
    static std::vector<std::string> Conditions(const std::vector<Request>& requests) {
        std::vector<std::string> lines;
        for (const auto& request : requests) {
            lines.push_back(request.name.value_or("") == "log_unity_message"
                                ? At(request, "condition").get<std::string>()
                                : request.name.value_or(""));
        }
        return lines;
    }

    std::vector<Request> received;
    Networking::LumioManager* manager = nullptr;
};

// Writes one line for each log type. The order is what the expected lists of the mask test follow,
// so a change here has to be matched there.
void LogEach() {
    Engine::Debug::Log(std::string(Mark) + "log");
    Engine::Debug::LogWarning(std::string(Mark) + "warning");
    Engine::Debug::LogAssertion(std::string(Mark) + "assert");
    Engine::Debug::LogError(std::string(Mark) + "error");
    Engine::Debug::LogException(std::runtime_error(std::string(Mark) + "exception"));
}

// The cases show the mask as separate bits: 2 lets asserts, errors and exceptions through, 4
// warnings, 8 plain logs, and 2048 adds the stack trace without choosing any line. So 2050 is 2048
// + 2, three kinds of line with traces, and 6 is 4 + 2, four kinds without.
TEST_F(EngineLogTest, TheMaskChoosesTheLinesAndWhetherTheyCarryTheStackTrace) {
    SDK::PrivacyConsent::SetStatus(SDK::Consent::Obtained);
    MakeForwarder();
    const struct {
        std::int32_t mask;
        std::vector<std::string> sent;
    } cases[] = {
        {6, {"warning", "assert", "error", "exception"}},
        {2050, {"assert", "error", "exception"}},
        {8, {"log"}},
        {4 | 2048, {"warning"}},
        {0, {}},
    };
    for (const auto& c : cases) {
        UpdateMask(c.mask);
        // Throws away what the new mask itself sets off, such as the device report in the first
        // round, so that the next collection holds nothing but the lines of LogEach().
        Arrived();
        LogEach();
        const std::vector<Request> requests = Arrived();
        std::vector<std::string> expected;
        for (const auto& line : c.sent) {
            expected.push_back(Mark + line);
        }
        EXPECT_EQ(Conditions(requests), expected) << c.mask;
        for (const auto& request : requests) {
            const std::string condition = At(request, "condition").get<std::string>();
            const std::string type = At(request, "type").get<std::string>();
            // Compares the text after the mark's colon with the lower-cased type, so
            // "probe:warning" has to come with the type "Warning". It would catch lines whose
            // types had been swapped.
            EXPECT_EQ(condition.substr(condition.find(':') + 1), type == "Log" ? "log" : [&] {
                std::string lower = type;
                for (char& ch : lower) {
                    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                }
                return lower;
            }()) << "the type's name goes with its line";
            const bool traced = (c.mask & 2048) != 0;
            EXPECT_EQ(request.parameters->Find("stacktrace") != nullptr, traced)
                << c.mask << " " << condition;
        }
    }
    // The last case sets mask 0, and the default of -1 tells a stored 0 from a key that was never
    // written.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(LumioAnalyticsEngineLog::LogEngineMessagesKey, -1), 0)
        << "the last mask is kept";
}

TEST_F(EngineLogTest, LinesBeforeTheFirstSettingsFollowTheDeviceAndTheExitPointOnce) {
    SDK::PrivacyConsent::SetStatus(SDK::Consent::Obtained);
    Engine::PlayerPrefs::SetString(
        "last_game_state",
        R"({"gameplayState":4,"scene":"Arena_01","modeId":"Brawl","timeSinceLevelLoad":12.34,)"
        R"("realtimeSinceStartup":100.25,"teamId":"","roomId":"","utc":1700000000000})");
    // Starts from the real machine and overrides three fields, so the report can be checked
    // against known values while the rest stays plausible.
    Engine::DeviceDescription device = Engine::DeviceInfo::OfThisMachine();
    device.platform = "Android";
    device.deviceModel = "Pixel 7";
    device.systemMemorySize = 7700;
    Engine::DeviceInfo::Set(device);

    // Debug makes the analytics component log each event it sends; the count of device_info lines
    // further down needs it.
    LumioAnalytics::Inst()->debug = true;
    LumioAnalyticsEngineLog* forwarder = MakeForwarder();
    Engine::Debug::LogWarning(std::string(Mark) + "first");
    Engine::Debug::Log(std::string(Mark) + "dropped by the mask");
    Engine::Debug::LogError(std::string(Mark) + "second");
    EXPECT_TRUE(Arrived().empty()) << "nothing goes before the settings";
    EXPECT_FALSE(LumioAnalyticsEngineLog::DeviceInfoReported());

    // The first settings release the queue. Mask 6 lacks bit 8, so the plain log line that was
    // queued is discarded now, while the warning and the error follow the two reports in their
    // original order.
    UpdateMask(6);
    EXPECT_EQ(forwarder->Queued(), 0u);
    const std::vector<Request> first = Arrived();
    EXPECT_EQ(Conditions(first),
              (std::vector<std::string>{"device_info", "last_session_exit_point", std::string(Mark) + "first",
                                        std::string(Mark) + "second"}));
    EXPECT_TRUE(LumioAnalyticsEngineLog::DeviceInfoReported());
    std::size_t described = 0;
    for (const auto& line : log.Messages(Engine::LogType::Log)) {
        described += line.rfind("Log Event: device_info, params: ", 0) == 0;
        // The request does carry this identifier as DeviceUniqueId, as checked below, but the
        // debug line written for the same event must not show it.
        EXPECT_EQ(line.find(Engine::SystemInfo::deviceUniqueIdentifier()), std::string::npos)
            << "the id that signs the player in stays out of the log: " << line;
    }
    EXPECT_EQ(described, 1u);
    // Stops the test here if a request is missing, since the checks below index into the list.
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(Keys(first[0]), (std::vector<std::string>{"Platform",
                                                        "AdvertisingId",
                                                        "GraphicsMultiThreaded",
                                                        "GraphicsType",
                                                        "TargetFrameRate",
                                                        "UnityVersion",
                                                        "RunInBackground",
                                                        "DeviceModel",
                                                        "DeviceType",
                                                        "DeviceUniqueId",
                                                        "OperatingSystem",
                                                        "GraphicsDeviceId",
                                                        "GraphicsDeviceName",
                                                        "GraphicsMemorySize",
                                                        "GraphicsShaderLevel",
                                                        "SystemMemorySize",
                                                        "SystemLanguage",
                                                        "ProcessorCount",
                                                        "ProcessorFrequency",
                                                        "ProcessorType",
                                                        "SupportsAccelerometer",
                                                        "SupportsGyroscope",
                                                        "SupportsLocationService"}));
    EXPECT_EQ(At(first[0], "Platform"), Json("Android"));
    EXPECT_EQ(At(first[0], "DeviceModel"), Json("Pixel 7"));
    EXPECT_EQ(At(first[0], "SystemMemorySize"), Json(7700));
    EXPECT_EQ(At(first[0], "RunInBackground"), Json(true));
    EXPECT_EQ(At(first[0], "DeviceUniqueId"), Json(Engine::SystemInfo::deviceUniqueIdentifier()));
    // The stored state also has an empty teamId, an empty roomId and a utc value; none of them
    // appears in the report.
    EXPECT_EQ(Keys(first[1]), (std::vector<std::string>{"Gameplay State", "Mode", "Scene", "Time Elapsed",
                                                        "Startup Time Elapsed"}));
    EXPECT_EQ(At(first[1], "Gameplay State"), Json("InProgress"));
    EXPECT_EQ(At(first[1], "Scene"), Json("Arena_01"));
    // Times are rounded to one decimal as floats and then widened, so 12.34 becomes 12.3f. The
    // value 100.25 is exact in binary and thus a true tie, which goes to the even digit: 100.2,
    // not 100.3.
    EXPECT_EQ(At(first[1], "Time Elapsed"), Json(static_cast<double>(12.3f)));
    EXPECT_EQ(At(first[1], "Startup Time Elapsed"), Json(static_cast<double>(100.2f))) << "halves to even";

    UpdateMask(4);
    Engine::Debug::LogWarning(std::string(Mark) + "third");
    EXPECT_EQ(Conditions(Arrived()), std::vector<std::string>{std::string(Mark) + "third"})
        << "a later update changes the mask and repeats neither report";

    // The next run: the device has been described, where the last run ended goes again.
    Engine::Object::DestroyImmediate(forwarder->gameObject());
    // Passing true keeps the settings in place, so the new forwarder finds mask 4 without an
    // update. The stored game state is still there and is reported again, but the device is not.
    MakeForwarder(true);
    EXPECT_EQ(Conditions(Arrived()), std::vector<std::string>{"last_session_exit_point"})
        << "settings already held are read at once";
}

// The tracker stores its state as the enumeration's number (no 1 or 3); older runs may have left a name.
TEST_F(EngineLogTest, TheExitPointReadsTheTrackersStateNumbersAndNames) {
    const struct {
        const char* stored;
        std::optional<std::string> state;
    } cases[] = {
        {"0", "Idle"},
        {"2", "Starting"},
        {"4", "InProgress"},
        {"5", "Finished"},
        {"1", std::nullopt},
        {"3", std::nullopt},
        {"\"InProgress\"", "InProgress"},
        {"\"Paused\"", std::nullopt},
    };
    for (const auto& c : cases) {
        // The stored text is spliced in unquoted, so 4 becomes a JSON number, while the cases with
        // inner quotes become JSON strings.
        Engine::PlayerPrefs::SetString("last_game_state", std::string(R"({"gameplayState":)") + c.stored +
                                                              R"(,"scene":"Rooftop","modeId":"Brawl"})");
        const auto read = LastSessionExitPoint::Read();
        // An unknown state voids the whole exit point, even though the scene and the mode are
        // valid here.
        ASSERT_EQ(read.has_value(), c.state.has_value()) << c.stored;
        if (read) {
            ASSERT_GE(read->size(), 2u);
            // The result is a flat list of alternating keys and values, so index 1 is the value of
            // the first pair, the state.
            EXPECT_EQ(std::get<std::string>((*read)[1].Get()), *c.state) << c.stored;
        }
    }
}

TEST_F(EngineLogTest, MaskZeroForwardsNothingAndEmptiesTheQueue) {
    SDK::PrivacyConsent::SetStatus(SDK::Consent::Obtained);
    LumioAnalyticsEngineLog* forwarder = MakeForwarder();
    LogEach();
    // At least five, not exactly five, because the engine's own lines may be queued as well. Plain
    // logs count too: before the settings no mask has filtered anything.
    EXPECT_GE(forwarder->Queued(), 5u);
    UpdateMask(0);
    EXPECT_EQ(forwarder->Queued(), 0u);
    UpdateMask(6);
    // The later mask would accept four of the five lines, but mask 0 has already discarded them.
    // No game state is stored, so there is no exit point either.
    EXPECT_EQ(Conditions(Arrived()), std::vector<std::string>{"device_info"});
}

TEST_F(EngineLogTest, TheQueueKeepsTheNewestLinesAndSaysOnceHowManyWentMissing) {
    SDK::PrivacyConsent::SetStatus(SDK::Consent::Obtained);
    LumioAnalyticsEngineLog* forwarder = MakeForwarder();
    const std::size_t extra = 40;
    Engine::Testing::LogCapture lines;
    for (std::size_t i = 0; i < LumioAnalyticsEngineLog::QueueLimit + extra; ++i) {
        Engine::Debug::LogWarning(std::string(Mark) + std::to_string(i));
    }
    EXPECT_EQ(forwarder->Queued(), LumioAnalyticsEngineLog::QueueLimit);
    UpdateMask(4);
    std::size_t said = 0;
    // Looks at plain logs alone. The numbered lines are warnings, so "probe:40" cannot be mistaken
    // for the notice that 40 lines were dropped.
    for (const auto& line : lines.Messages(Engine::LogType::Log)) {
        said += line.find(std::to_string(extra)) != std::string::npos &&
                line.find("dropped") != std::string::npos;
    }
    EXPECT_EQ(said, 1u);
    std::vector<std::string> expected;
    // The oldest lines give way: 0 to 39 are gone, and the queue runs from 40 to QueueLimit + 39.
    for (std::size_t i = extra; i < LumioAnalyticsEngineLog::QueueLimit + extra; ++i) {
        expected.push_back(std::string(Mark) + std::to_string(i));
    }
    std::vector<std::string> arrived = Conditions(Arrived());
    ASSERT_FALSE(arrived.empty());
    EXPECT_EQ(arrived.front(), "device_info");
    arrived.erase(arrived.begin());
    EXPECT_EQ(arrived, expected);
}

TEST_F(EngineLogTest, NothingLeavesBeforeConsentAndTheReportsGoWhenItComes) {
    SDK::PrivacyConsent::SetStatus(SDK::Consent::Required);
    Engine::PlayerPrefs::SetString("last_game_state",
                                   R"({"gameplayState":"Idle","scene":"MainMenu","timeSinceLevelLoad":1.0,)"
                                   R"("realtimeSinceStartup":2.0,"utc":1})");
    MakeForwarder();
    UpdateMask(6);
    // This line is lost for good: the list expected after consent does not contain it.
    Engine::Debug::LogError(std::string(Mark) + "while asked");
    EXPECT_TRUE(Arrived().empty());
    EXPECT_FALSE(LumioAnalyticsEngineLog::DeviceInfoReported()) << "the flag waits for the report";

    SDK::PrivacyConsent::SetStatus(SDK::Consent::Obtained);
    Engine::Debug::LogError(std::string(Mark) + "after consent");
    const std::vector<Request> after = Arrived();
    EXPECT_EQ(Conditions(after), (std::vector<std::string>{"device_info", "last_session_exit_point",
                                                           std::string(Mark) + "after consent"}));
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(Keys(after[1]),
              (std::vector<std::string>{"Gameplay State", "Scene", "Time Elapsed", "Startup Time Elapsed"}))
        << "no mode, none left";
    EXPECT_TRUE(LumioAnalyticsEngineLog::DeviceInfoReported());

    SDK::PrivacyConsent::SetStatus(SDK::Consent::Rejected);
    Engine::Debug::LogError(std::string(Mark) + "after refusal");
    // Opens the gate again before collecting, so an empty result shows that the refused line was
    // dropped and not merely held back.
    SDK::PrivacyConsent::SetStatus(SDK::Consent::NotRequired);
    EXPECT_TRUE(Arrived().empty()) << "the reports went once and a refused line is not kept";
}

TEST_F(EngineLogTest, AnErrorWithTheBackendDownSetsOffNoEndlessForwarding) {
    SDK::PrivacyConsent::SetStatus(SDK::Consent::Obtained);
    MakeForwarder();
    UpdateMask(2);
    Count(manager);
    StopBackend();
    // Waits for the connection to be gone, so that forwarding the error below is bound to fail.
    ASSERT_TRUE(StepUntil([&] { return disconnected > 0; }));

    // The backend client's lines reach the engine log, as in the game.
    SharedUtility::InstallEngineSeams();
    Engine::Testing::LogCapture lines;
    Engine::Debug::LogError(std::string(Mark) + "lost");
    SharedUtility::RemoveEngineSeams();
    std::size_t unsent = 0;
    for (const auto& line : lines.Messages(Engine::LogType::Error)) {
        // Forwarding the one error fails, and the client logs that failure as an error too. If
        // that line were forwarded in turn, it would fail and log again without end; exactly one
        // such line shows that the chain stops.
        unsent += line == "Unable to send CloudRequest<LogUserEventRequest, OkResponse>";
    }
    EXPECT_EQ(unsent, 1u) << "the client's own error is not forwarded again";
}

} // namespace
} // namespace Vorn::Analytics::EngineLogTesting
