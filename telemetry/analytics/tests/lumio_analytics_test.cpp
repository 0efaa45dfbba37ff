/*
 * Checks how game events become analytics requests, first by building requests directly and then
 * by sending them to a test backend. The direct tests cover the key and value list, number and
 * enumeration formats, item summaries and advert data. The others raise GameEvents on behalf of a
 * signed-in player and compare the names and parameters that the backend's listener records.
 * Consent has to be granted before an event is raised if it is to arrive; the support message
 * passes regardless and marks the end of what was sent.
 */
#include "engine/core/GameObject.h"
#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsInvoke.h"
#include "lumio/schema/AnyValue.h"
#include "lumio/schema/CurrencyMessages.h"
#include "models/PurchaseRecord.h"
#include "models/StoreCurrency.h"
#include "online/AddressableDownloadTask.h"
#include "online/tests/EndToEndFixture.h"
#include "social/signin/LumioAnalytics.h"
#include "telemetry/ads/PrivacyConsent.h"
#include "telemetry/analytics/LumioAnalytics.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Analytics {
namespace {

using Game::GameEvents;
using Lumio::Shared::Models::StoreCurrency;
using Lumio::Shared::Models::TheoreticalItem;
using Lumio::Shared::Models::Token;
using Lumio::Utility::Json;
using Request = LumioAnalytics::Request;

// Absent parameters and an empty set both give an empty list, so the "no parameters" case accepts
// either form.
std::vector<std::string> Keys(const Request& request) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : request.parameters.value_or(Request::Parameters{})) {
        keys.push_back(key);
    }
    return keys;
}

// Encodes a value as MessagePack, so a test can see the number format that is sent, which a
// comparison of Json values would not reveal.
std::vector<std::uint8_t> Wire(const Lumio::Utility::JsonValue& value) {
    Lumio::Messaging::MessagePackWriter writer;
    Lumio::Messaging::WriteAny(writer, value.Token());
    return writer.Take();
}

// The list alternates keys and values. A pair with an empty key, a missing value or a key that is
// not text is skipped without an error, and its neighbours stay; a list of odd length can't be
// paired and yields no request at all.
TEST(LumioAnalyticsRequestTest, PairsBuildTheParametersInOrderAndBrokenPairsAreLeftOut) {
    const struct {
        const char* name;
        BodyKeyValues list;
        std::vector<std::string> keys;
    } cases[] = {
        {"no parameters", {}, {}},
        {"in the caller's order", {"b", 1, "a", "x", "c", true}, {"b", "a", "c"}},
        {"an empty key", {"", 1, "kept", 2}, {"kept"}},
        {"a missing value", {"Result", BodyValue::Missing{}, "kept", 2}, {"kept"}},
        {"a key that is not text", {7, 1, "kept", 2}, {"kept"}},
    };
    for (const auto& c : cases) {
        // Made anew in each round, so an error logged by one case is not blamed on the next.
        Engine::Testing::LogCapture log;
        const std::optional<Request> request = LumioAnalytics::BuildRequest("event", c.list);
        ASSERT_TRUE(request) << c.name;
        EXPECT_EQ(request->name, std::optional<std::string>("event")) << c.name;
        EXPECT_EQ(Keys(*request), c.keys) << c.name;
        EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty()) << c.name;
    }

    Engine::Testing::LogCapture log;
    // Three entries leave "b" without a value. The valid pair before it does not save the request.
    EXPECT_FALSE(LumioAnalytics::BuildRequest("event", {"a", 1, "b"}));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"Request body key values should be in pairs"});
}

TEST(LumioAnalyticsRequestTest, FloatsGoOutAsDoublesAndEnumerationsAsTheirNames) {
    const std::optional<Request> request = LumioAnalytics::BuildRequest(
        "event", {"float", 62.0f, "token", Token::AD, "currency", StoreCurrency::GE, "big",
                  std::int64_t{5'000'000'000}, "third", 0.1f});
    ASSERT_TRUE(request && request->parameters);
    const auto& parameters = *request->parameters;
    // Reports a missing key as a failure and returns an empty value, so the remaining checks still
    // run without touching a null pointer.
    const auto at = [&](const std::string& key) {
        const Lumio::Utility::JsonValue* found = parameters.Find(key);
        EXPECT_NE(found, nullptr) << key;
        return found != nullptr ? *found : Lumio::Utility::JsonValue();
    };
    // Nine bytes are one type marker and an eight-byte double; a 32-bit float would take five.
    EXPECT_EQ(Wire(at("float")), (std::vector<std::uint8_t>{0xCB, 0x40, 0x4F, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(at("token").Token(), Json("AD"));
    EXPECT_EQ(at("currency").Token(), Json("GE"));
    // Five billion does not fit in 32 bits, so a narrowing on the way would show here.
    EXPECT_EQ(at("big").Token(), Json(std::int64_t{5'000'000'000}));
    // The float's own value widened, not its decimal text re-read.
    EXPECT_EQ(at("third").Token().get<double>(), static_cast<double>(0.1f));
}

TEST(LumioAnalyticsRequestTest, ItemSummariesAndAdvertImpressions) {
    const struct {
        const char* name;
        LumioAnalytics::Items items;
        std::string json;
    } summaries[] = {
        {"coins summed, an empty chest left out",
         {TheoreticalItem("CO", "Currency", 100), TheoreticalItem("CO", "Currency", 50),
          TheoreticalItem("CH_wood", "Chest", 0)},
         R"({"CO":150})"},
        {"first-seen order",
         {TheoreticalItem("GE", "", 5), TheoreticalItem("CO", "", 1), TheoreticalItem("GE", "", 1)},
         R"({"GE":6,"CO":1})"},
        {"nothing", {}, "{}"},
    };
    for (const auto& c : summaries) {
        // Amounts are added up per id, so 100 + 50 coins give 150, and an id with amount 0 does
        // not appear. Ids keep the order of first appearance: GE, CO, GE gives GE 6 before CO 1.
        EXPECT_EQ(LumioAnalytics::GetIdAmountDict(c.items), c.json) << c.name;
    }

    // A null impression is valid input and gives an empty list, not a failure.
    EXPECT_TRUE(LumioAnalytics::GetParams(nullptr).empty());
    AdImpression impression;
    impression.source = "network";
    impression.precision = PrecisionType::Floor;
    impression.value = 1234;
    impression.currencyCode = "USD";
    const std::optional<Request> request =
        LumioAnalytics::BuildRequest("ad", LumioAnalytics::GetParams(&impression));
    ASSERT_TRUE(request);
    EXPECT_EQ(Keys(*request), (std::vector<std::string>{"source", "currency", "precision", "value"}));
    // Unlike the enumerations in the test above, the precision is sent as its number, so Floor
    // arrives as -1.
    EXPECT_EQ(request->parameters->Find("precision")->Token(), Json(-1)) << "the number, not the name";
    EXPECT_EQ(request->parameters->Find("value")->Token(), Json(1234));
}

// A signed-in player whose events reach the stand-in backend; what it receives is recorded.
class LumioAnalyticsTest : public Networking::Testing::EndToEndFixture {
protected:
    LumioAnalyticsTest() {
        // Registered before the sign-in and capturing this; requests are kept in order of arrival,
        // and the tests index into them on that basis.
        backend->Host().Server().Messages().AddListener<Request>(
            [this](const std::int32_t&, const Request& request) { received.push_back(request); });
        StoreEndpoint();
        manager = MakeSigningInManager("analytics-device");
        EXPECT_TRUE(StepUntil([&] { return SignedIn(manager); }));
        // Added after the sign-in. The component registers itself as the instance, which the next
        // line confirms.
        analytics = Engine::GameObject::Create("Analytics")->AddComponent<LumioAnalytics>();
        EXPECT_EQ(LumioAnalytics::Inst(), analytics);
    }

    /// The support message always goes, so once it has arrived everything sent before it has too.
    std::vector<std::string> Arrived() {
        Game::Social::LumioAnalytics::Parameters parameters;
        parameters.insert_or_assign("message", Lumio::Utility::JsonValue(Json("fence")));
        Game::Social::LumioAnalytics::LogEvent("support_message", parameters);
        EXPECT_TRUE(StepUntil([&] {
            return !received.empty() && received.back().name == std::optional<std::string>("support_message");
        }));
        std::vector<std::string> names;
        for (const auto& request : received) {
            names.push_back(request.name.value_or(""));
        }
        // The fence must not stay behind as the last element, or the next call would return before
        // its own fence arrives.
        received.clear();
        // Removes the fence's own name, so an empty result means that no other event came through.
        names.pop_back();
        return names;
    }

    std::vector<Request> received;
    Networking::LumioManager* manager = nullptr;
    LumioAnalytics* analytics = nullptr;
};

TEST_F(LumioAnalyticsTest, TheGameEventsArriveAtTheBackendWithTheirParameters) {
    SDK::PrivacyConsent::SetStatus(SDK::Consent::Obtained);
    // The event passes 3 and the report says 4: the level sent is one above the argument.
    SharedUtility::Tools::SafeInvoke(GameEvents::OnHeroUpgraded, std::string("H_boxer"), 3);
    SharedUtility::Tools::SafeInvoke(GameEvents::OnChestOpened, std::string("CH_wood"),
                                     GameEvents::Items{TheoreticalItem("CO", "Currency", 100),
                                                       TheoreticalItem("CO", "Currency", 50),
                                                       TheoreticalItem("CH_wood", "Chest", 0)});
    SharedUtility::Tools::SafeInvoke(GameEvents::OnWheelspinPurchase, Token::GE, 20);
    SharedUtility::Tools::SafeInvoke(GameEvents::OnMissionReroll, std::string("daily_missions"),
                                     std::string("FREE"), std::string("win_matches"));
    // Waits for the exact number of events instead of a fence, and stops the test if they don't
    // come, because the loop below indexes into received.
    ASSERT_TRUE(StepUntil([&] { return received.size() == 4u; }));

    const struct {
        const char* name;
        std::vector<std::pair<std::string, Json>> parameters;
    } expected[] = {
        {"hero_upgraded", {{"Hero Id", Json("H_boxer")}, {"Level", Json(4)}}},
        {"chest_opened", {{"id", Json("CH_wood")}, {"items", Json(R"({"CO":150})")}}},
        {"wheelspin_purchase", {{"token", Json("GE")}, {"price", Json(20)}}},
        {"mission_reroll",
         {{"container", Json("daily_missions")}, {"token", Json("FREE")}, {"tracker", Json("win_matches")}}},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(received[i].name, std::optional<std::string>(expected[i].name));
        std::vector<std::pair<std::string, Json>> got;
        for (const auto& [key, value] : received[i].parameters.value_or(Request::Parameters{})) {
            got.emplace_back(key, value.Token());
        }
        // Both sides are ordered lists of pairs, so the order of the parameters is checked along
        // with their values.
        EXPECT_EQ(got, expected[i].parameters) << expected[i].name;
    }
}

TEST_F(LumioAnalyticsTest, NothingButTheSupportMessageLeavesWhileTheGateIsClosed) {
    const struct {
        SDK::Consent status;
        bool flows;
    } cases[] = {
        {SDK::Consent::Unknown, false},  {SDK::Consent::Required, false},   {SDK::Consent::Obtained, true},
        {SDK::Consent::Rejected, false}, {SDK::Consent::NotRequired, true},
    };
    // All cases share one sign-in, so the events refused under Unknown and Required would show up
    // in the Obtained round if they were kept for later. That round expects exactly its own two.
    for (const auto& c : cases) {
        SDK::PrivacyConsent::SetStatus(c.status);
        SharedUtility::Tools::SafeInvoke(GameEvents::OnHeroUnlocked, std::string("H_boxer"));
        SharedUtility::Tools::SafeInvoke(GameEvents::OnTutorialStep, 2);
        EXPECT_EQ(Arrived(), c.flows ? (std::vector<std::string>{"hero_unlocked", "tutorial_step"})
                                     : std::vector<std::string>{})
            << static_cast<int>(c.status);
    }
}

TEST_F(LumioAnalyticsTest, DebugLogsEachEventAndAGoneInstanceSendsNothing) {
    SDK::PrivacyConsent::SetStatus(SDK::Consent::Obtained);
    analytics->debug = true;
    // Starts after the setup, so the lines of the sign-in do not get into the exact comparison
    // below.
    Engine::Testing::LogCapture captured;
    SharedUtility::Tools::SafeInvoke(GameEvents::OnFTUE_StepFinished, 3, std::string("trophy_road"));
    EXPECT_EQ(
        captured.Messages(Engine::LogType::Log),
        std::vector<std::string>{R"(Log Event: ftue_step_finished, params: {"Index":3,"id":"trophy_road"})"});
    EXPECT_EQ(Arrived(), std::vector<std::string>{"ftue_step_finished"});

    // With the component gone the event has no sender, yet Arrived() still needs its support
    // message to get through. The empty list therefore shows both that the event was dropped and
    // that the other sender works.
    Engine::Object::DestroyImmediate(analytics->gameObject());
    SharedUtility::Tools::SafeInvoke(GameEvents::OnFTUE_StepFinished, 4, std::string("missions"));
    EXPECT_EQ(Arrived(), std::vector<std::string>{}) << "the support window's own sender is back";
}

} // namespace
} // namespace Vorn::Analytics

namespace Vorn::Analytics {
namespace {

TEST_F(LumioAnalyticsTest, PurchasesReportTheirLastRecordAndDownloadsTheirDuration) {
    SDK::PrivacyConsent::SetStatus(SDK::Consent::NotRequired);
    Lumio::Shared::Queries::PurchaseItemResponse purchase;
    Lumio::Shared::Models::PurchaseRecord first;
    first.storeId = 1;
    Lumio::Shared::Models::PurchaseRecord last;
    last.storeId = 12;
    last.storeShelf = "daily";
    last.currency = StoreCurrency::GE;
    last.price = 2.5f;
    // With two records the report takes the last, so Store Id must be 12 and not 1.
    purchase.latestPurchases = std::vector{first, last};
    purchase.claimedItems = std::vector{TheoreticalItem("CO", "Currency", 100)};
    SharedUtility::Tools::SafeInvoke(GameEvents::OnItemPurchased, purchase);
    // No record: what was claimed still goes.
    purchase.latestPurchases.reset();
    SharedUtility::Tools::SafeInvoke(GameEvents::OnItemPurchased, purchase);
    Game::AddressableDownloadTask task;
    task.startUtc = 1000;
    // The duration is the end minus the start: 4500 - 1000 = 3500.
    task.endUtc = 4500;
    // Larger than 32 bits can hold, so the size has to stay a 64-bit number all the way to the
    // backend.
    task.size = 7'000'000'000;
    SharedUtility::Tools::SafeInvoke(GameEvents::OnAddressablesDownloaded, task);
    ASSERT_TRUE(StepUntil([&] { return received.size() == 3u; }));

    EXPECT_EQ(Keys(received[0]),
              (std::vector<std::string>{"Store Id", "Store Shelf", "Currency", "Price", "Claimed Items"}));
    const auto& bought = *received[0].parameters;
    EXPECT_EQ(bought.Find("Store Id")->Token(), Json(12));
    EXPECT_EQ(bought.Find("Currency")->Token(), Json("GE"));
    // 2.5 is exact as a float, so widening it to a double changes nothing and a plain comparison
    // is enough.
    EXPECT_EQ(bought.Find("Price")->Token(), Json(2.5));
    // Here the items are the text of a JSON array with one object per item, unlike the
    // id-to-amount summary of an opened chest. Parsing it back lets the test check id and amount
    // without fixing the order of the fields or the presence of others.
    const Json claimed = Json::parse(bought.Find("Claimed Items")->Token().get<std::string>());
    ASSERT_TRUE(claimed.is_array() && claimed.size() == 1u);
    EXPECT_EQ(claimed[0]["id"], Json("CO"));
    EXPECT_EQ(claimed[0]["amount"], Json(100));
    EXPECT_EQ(Keys(received[1]), std::vector<std::string>{"Claimed Items"});
    EXPECT_EQ(received[2].name, std::optional<std::string>("addressables_downloaded"));
    EXPECT_EQ(received[2].parameters->Find("duration")->Token(), Json(3500));
    EXPECT_EQ(received[2].parameters->Find("size")->Token(), Json(std::int64_t{7'000'000'000}));
}

} // namespace
} // namespace Vorn::Analytics
