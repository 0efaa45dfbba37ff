// The backend against clients that the game's own client never is: bodies of the wrong shape, and app runs
// whose query ids the test chooses (restarts, two phones on one account, the wrap of the ids). Spoken to
// byte by byte over TCP, the whole service behind it.

#include "backend/server/LumioBackend.h"
#include "lumio/messaging/TcpClientTransport.h"
#include "lumio/schema/AccountMessages.h"
#include "lumio/schema/CurrencyMessages.h"
#include "lumio/schema/MessagePackWriter.h"
#include "lumio/schema/SessionMessages.h"
#include "lumio/schema/SignInMessages.h"
#include "lumio/schema/TypeIdProvider.h"
#include "models/utility/Time.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Lumio::Backend {
namespace {

namespace Queries = Shared::Queries;
using Messaging::InternalMessages::ErrorResponse;

// What came back for one query id: 0 for an answer, else the error's code and text.
struct Outcome {
    // The default stands for success: answered stores an empty Outcome, and only the error
    // listener sets another code.
    std::int32_t code = 0;
    std::string message;
};

// One run of the app on one phone: its own connection and its own query ids.
struct Phone {
    // The listeners capture this, so a Phone must stay at its address. The fixture keeps each one
    // behind a unique_ptr for that.
    Phone() {
        // Copied into each listener, because this local is gone once the constructor returns.
        const auto answered = [this](std::uint16_t queryId) { outcomes[queryId] = {}; };
        transport.Messages().AddListener<Queries::LogInResponse>(
            [this, answered](const std::int32_t&, const Queries::LogInResponse& answer) {
                userId = answer.userId.value_or("");
                answered(answer.QueryId);
            });
        transport.Messages().AddListener<Queries::ConsumeCurrencyResponse>(
            [answered](const std::int32_t&, const Queries::ConsumeCurrencyResponse& answer) {
                answered(answer.QueryId);
            });
        transport.Messages().AddListener<Queries::OkResponse>(
            [answered](const std::int32_t&, const Queries::OkResponse& answer) { answered(answer.QueryId); });
        // Errors go into the same map as answers, under the id of the request they refer to, so a
        // waiting caller looks in one place for either result.
        transport.Messages().AddListener<ErrorResponse>(
            [this](const std::int32_t&, const ErrorResponse& error) {
                outcomes[error.QueryId] = {error.code, error.message.value_or("")};
            });
    }

    Messaging::TcpClientTransport transport;
    std::map<std::uint16_t, Outcome> outcomes;
    std::string userId;
};

// A record as the transport frames it: type id and body length, little-endian, then the body.
std::vector<std::uint8_t> Frame(std::uint16_t typeId, const std::vector<std::uint8_t>& body) {
    // The cast keeps the low eight bits, so a type id of 0x0102 becomes the bytes 02 01.
    std::vector<std::uint8_t> frame{static_cast<std::uint8_t>(typeId),
                                    static_cast<std::uint8_t>(typeId >> 8)};
    const auto length = static_cast<std::uint32_t>(body.size());
    // Four bytes, lowest first: a body of 300 bytes, 0x12C, gives 2C 01 00 00. With the type id
    // the head is six bytes long.
    for (int shift = 0; shift < 32; shift += 8) {
        frame.push_back(static_cast<std::uint8_t>(length >> shift));
    }
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

// Every test gets its own backend on a database in memory, so it starts without accounts and
// leaves no file behind. Expectations here are non-fatal because a fatal gtest assertion can't be
// used in a constructor.
class OddClientsTest : public ::testing::Test {
protected:
    OddClientsTest() {
        config.database = ":memory:";
        auto signIn = Utility::SignInHashSettings::Load(Utility::SignInHashSettings::DefaultPath);
        EXPECT_TRUE(signIn);
        if (signIn) {
            config.settings.signIn = signIn.Value();
        }
        auto created = LumioBackend::Create(config);
        EXPECT_TRUE(created) << (created ? "" : created.GetError().message);
        if (created) {
            backend = std::move(created).Value();
            EXPECT_TRUE(backend->Start(0, "127.0.0.1"));
        }
    }

    // Updates all phones, not just the one being waited for, so a drop on any of them is noticed.
    // A short limit lets a test wait for silence, where false is the wanted result.
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            for (auto& [index, phone] : phones) {
                phone->transport.Update();
            }
            backend->Update();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    // Makes the phone on first use and connects it again whenever its connection is gone, keeping
    // its outcomes and listeners. It doesn't sign in: after a reconnect the caller has to do that
    // itself.
    Phone& PhoneAt(int index) {
        auto& phone = phones[index];
        // The lookup inserts a null pointer for a new index. It has to be filled before the wait
        // below, since PumpUntil dereferences every phone in the map.
        if (!phone) {
            phone = std::make_unique<Phone>();
        }
        if (!phone->transport.Connected()) {
            phone->transport.Connect("127.0.0.1", backend->Port());
            EXPECT_TRUE(PumpUntil([&] { return phone->transport.Connected(); }));
        }
        return *phone;
    }

    // Sends a frame and waits for what comes back under that query id.
    std::optional<Outcome> Exchange(Phone& phone, std::uint16_t queryId,
                                    const std::vector<std::uint8_t>& frame,
                                    std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
        // A resend uses an id that may already have an outcome, and that old one would end the
        // wait at once.
        phone.outcomes.erase(queryId);
        EXPECT_TRUE(phone.transport.TransportSend(0, frame));
        // The result can be ignored: after a timeout the lookup below finds nothing and the caller
        // gets nullopt.
        PumpUntil([&] { return phone.outcomes.contains(queryId); }, limit);
        const auto found = phone.outcomes.find(queryId);
        return found == phone.outcomes.end() ? std::nullopt : std::optional<Outcome>(found->second);
    }

    template <class T>
    std::optional<Outcome> Exchange(Phone& phone, const T& request) {
        // Encodes a well-formed request and passes it to the overload above, which waits under the
        // request's own query id.
        auto body = Messaging::Encode(request);
        EXPECT_TRUE(body);
        return Exchange(phone, request.QueryId, Frame(T::kTypeId, body.Value()));
    }

    // Signs in by device id with a fresh proof; an empty run id is left out, as older clients do.
    void SignIn(Phone& phone, std::uint16_t queryId, const std::string& device, const std::string& runId) {
        Queries::LogInWithDeviceIDRequest request;
        request.QueryId = queryId;
        request.deviceId = device;
        request.createAccount = true;
        if (!runId.empty()) {
            request.runId = runId;
        }
        const auto& proof = config.settings.signIn;
        ASSERT_TRUE(request.GenerateHash(proof.secret, proof.alphabet, proof.rolling).IsOk());
        const auto outcome = Exchange(phone, request);
        ASSERT_TRUE(outcome && outcome->code == 0) << (outcome ? outcome->message : "no answer");
    }

    // One coin each time, so the drop in the balance equals the number of spends that were
    // charged.
    static Queries::ConsumeCurrencyRequest Spend(std::uint16_t queryId) {
        Queries::ConsumeCurrencyRequest spend;
        spend.QueryId = queryId;
        spend.currency = "CO";
        spend.amount = 1;
        return spend;
    }

    // Reads the player through the host and not over the wire, so looking at the balance uses up
    // no query id and can't disturb the sequence a test has chosen. No entry counts as 0.
    std::int32_t Coins(const std::string& userId) {
        const auto player = backend->Host().Players().Load(userId);
        EXPECT_TRUE(player);
        return player && player->inventory.currency.contains("CO") ? player->inventory.currency.at("CO") : 0;
    }

    // The statement is handed out by reference and belongs to the database. The value is read
    // before Reset, which ends the row, and the reset leaves the statement ready for the next
    // call.
    std::int64_t Count(const char* sql) {
        Statement& count = backend->Host().Db().Prepare(sql);
        count.Step();
        const std::int64_t n = count.Int64(0);
        count.Reset();
        return n;
    }

    LumioBackendConfig config;
    std::unique_ptr<LumioBackend> backend;
    // Declared after backend and so destroyed before it: the phones close their connections while
    // the backend still exists.
    std::map<int, std::unique_ptr<Phone>> phones;
};

// Writes the head of a record's array, [QueryId, ...], and lets the case write the rest.
std::vector<std::uint8_t> Body(std::uint32_t positions,
                               const std::function<void(Messaging::MessagePackWriter&)>& rest,
                               std::optional<std::uint16_t> queryId) {
    Messaging::MessagePackWriter writer;
    // The count includes the query id, so rest has to write one value fewer: for 3 positions, the
    // currency and the amount.
    writer.WriteArrayHeader(positions);
    if (queryId) {
        writer.WriteUnsigned(*queryId);
    } else {
        // Text where a number belongs, which leaves the backend no id to answer under.
        writer.WriteString("7");
    }
    rest(writer);
    return writer.Take();
}

// Sends each bad body over one signed-in connection and compares coins, name and event log before
// and after. The connection must survive each case.
TEST_F(OddClientsTest, EveryBodyThatDoesNotDecodeIsAnsweredWithItsReasonAndAppliesNothing) {
    using Write = std::function<void(Messaging::MessagePackWriter&)>;
    // The currency is valid, so the amount alone can be the reason for the refusal.
    const auto spendOf = [](Write amount) {
        return Write([amount](Messaging::MessagePackWriter& writer) {
            writer.WriteString("CO");
            amount(writer);
        });
    };
    const auto eventWith = [](std::string name, Write parameters) {
        return Write([name, parameters](Messaging::MessagePackWriter& writer) {
            writer.WriteString(name);
            parameters(writer);
        });
    };
    const auto oneParameter = [](std::string key, Write value) {
        return Write([key, value](Messaging::MessagePackWriter& writer) {
            writer.WriteMapHeader(1);
            writer.WriteString(key);
            value(writer);
        });
    };
    // 200 arrays, each holding only the next one, with a nil in the innermost. It is well-formed
    // MessagePack, so only its depth can be objected to.
    const Write deep = [](Messaging::MessagePackWriter& writer) {
        for (int level = 0; level < 200; ++level) {
            writer.WriteArrayHeader(1);
        }
        writer.WriteNil();
    };
    const std::byte bytes[] = {std::byte{1}};
    struct Case {
        const char* name;
        std::uint16_t typeId;
        Write rest;
        // When false, the body has no usable id and the test expects silence in place of an error.
        bool queryIdReadable;
        const char* reason; // a part of the answer's text
    };
    // Each row breaks one thing. 7.0 is refused although it is a whole number. 2^40 is
    // 1,099,511,627,776, an integer but above the 32-bit limit of 2,147,483,647, so its reason is
    // the range. In UTF-8, C3 must be followed by a continuation byte, which 28 isn't, and FE and
    // FF don't occur at all.
    const Case cases[] = {
        {"amount as text", Queries::ConsumeCurrencyRequest::kTypeId,
         spendOf([](auto& w) { w.WriteString("7"); }), true, "integer"},
        {"amount as a float", Queries::ConsumeCurrencyRequest::kTypeId,
         spendOf([](auto& w) { w.WriteDouble(7.0); }), true, "integer"},
        {"amount nil", Queries::ConsumeCurrencyRequest::kTypeId, spendOf([](auto& w) { w.WriteNil(); }), true,
         "integer"},
        {"amount as bytes", Queries::ConsumeCurrencyRequest::kTypeId,
         spendOf([&bytes](auto& w) { w.WriteBinary(bytes); }), true, "integer"},
        {"amount of 2^40", Queries::ConsumeCurrencyRequest::kTypeId,
         spendOf([](auto& w) { w.WriteSigned(std::int64_t{1} << 40); }), true, "range"},
        {"parameters nested too deep", Queries::LogUserEventRequest::kTypeId,
         eventWith("match", oneParameter("k", deep)), true, "nesting"},
        {"a name that is not UTF-8", Queries::UpdateDisplayNameRequest::kTypeId,
         [](auto& w) { w.WriteString("Bad\xC3\x28"); }, true, "UTF-8"},
        {"an event name that is not UTF-8", Queries::LogUserEventRequest::kTypeId,
         eventWith("m\xFF", [](auto& w) { w.WriteNil(); }), true, "UTF-8"},
        {"a parameter key that is not UTF-8", Queries::LogUserEventRequest::kTypeId,
         eventWith("match", oneParameter("k\xFF", [](auto& w) { w.WriteSigned(1); })), true, "UTF-8"},
        {"a parameter value that is not UTF-8", Queries::LogUserEventRequest::kTypeId,
         eventWith("match", oneParameter("k", [](auto& w) { w.WriteString("v\xFE"); })), true, "UTF-8"},
        {"a QueryId as text", Queries::ConsumeCurrencyRequest::kTypeId,
         spendOf([](auto& w) { w.WriteSigned(1); }), false, ""},
    };

    Phone& phone = PhoneAt(0);
    SignIn(phone, 1, "device-odd", "run-odd");
    // The three things these requests could change are noted here, after the sign-in, so that
    // nothing the sign-in does is counted.
    const std::int32_t coins = Coins(phone.userId);
    const std::string name = backend->Host().Players().Load(phone.userId)->data.displayName;
    const std::int64_t events = Count("SELECT COUNT(*) FROM user_event_log");

    // Raised before each use, so the first case has id 11, clear of the sign-in's id 1.
    std::uint16_t queryId = 10;
    for (const Case& c : cases) {
        // A display name request has two positions, id and name; the others have three.
        const std::uint32_t positions = c.typeId == Queries::UpdateDisplayNameRequest::kTypeId ? 2 : 3;
        const auto body =
            Body(positions, c.rest, c.queryIdReadable ? std::optional(++queryId) : std::nullopt);
        if (c.queryIdReadable) {
            const auto outcome = Exchange(phone, queryId, Frame(c.typeId, body));
            ASSERT_TRUE(outcome) << c.name << ": no answer";
            EXPECT_EQ(outcome->code, 400) << c.name;
            EXPECT_NE(outcome->message.find(c.reason), std::string::npos)
                << c.name << ": " << outcome->message;
        } else {
            // With no id to look up, the test watches for any new entry in the map for 200 ms.
            // PumpUntil running out of time is the success here.
            const std::size_t answers = phone.outcomes.size();
            EXPECT_TRUE(phone.transport.TransportSend(0, Frame(c.typeId, body)));
            EXPECT_FALSE(
                PumpUntil([&] { return phone.outcomes.size() > answers; }, std::chrono::milliseconds(200)))
                << c.name;
        }
        EXPECT_TRUE(phone.transport.Connected()) << c.name;
    }

    EXPECT_EQ(Coins(phone.userId), coins);
    EXPECT_EQ(backend->Host().Players().Load(phone.userId)->data.displayName, name);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM user_event_log"), events);
    // The connection is still there, and a well-formed request after all of them is applied.
    const auto spent = Exchange(phone, Spend(++queryId));
    ASSERT_TRUE(spent);
    EXPECT_EQ(spent->code, 0);
    // Shows that the unchanged values above mean refusal of the bad bodies, and not a backend that
    // had stopped applying requests.
    EXPECT_EQ(Coins(phone.userId), coins - 1);
}

// Each row is one account's story: phones (runs of the app) signing in with chosen query ids and run
// ids, and spends, some of whose answers are lost with the connection and resent after a reconnect.
// Every genuine spend is charged once, every resend not at all.
TEST_F(OddClientsTest, EachGenuineSpendIsChargedOnceWhateverTheRunsAndTheirQueryIds) {
    // SpendAnswerLost sends a spend and loses the connection before the answer. A later Spend by
    // the same phone with the same id is the resend.
    enum class Act { SignIn, Spend, SpendAnswerLost };
    struct Step {
        int phone;
        Act act;
        std::uint16_t queryId;
        // Empty stands for an older client, whose sign-in carries no run id.
        const char* runId = "";
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // Coins taken over the whole story, which is the number of genuine spends.
        std::int32_t charged;
    };
    // In the first row, run-1 spends under id 2 and run-2 under 1 and 2: three charges, although 2
    // occurs twice. In the wrap row, 65534 is resent after a sign-in with id 3 and still costs one
    // coin. The last two rows have no run ids: the reconnect signs in with the next id, 3, and its
    // repeated 2 is a resend, while the restart begins at 1 again and its 2 is a new spend.
    const Case cases[] = {
        {"a restart whose waiting requests took the first ids",
         {{0, Act::SignIn, 1, "run-1"},
          {0, Act::Spend, 2},
          {1, Act::SignIn, 3, "run-2"},
          {1, Act::Spend, 1},
          {1, Act::Spend, 2}},
         3},
        {"one account in two runs at once",
         {{0, Act::SignIn, 1, "run-1"},
          {0, Act::SpendAnswerLost, 5},
          {1, Act::SignIn, 1, "run-2"},
          {1, Act::Spend, 2},
          {0, Act::SignIn, 6, "run-1"},
          {0, Act::Spend, 5}},
         2},
        {"a resend after the ids wrapped",
         {{0, Act::SignIn, 65530, "run-1"},
          {0, Act::SpendAnswerLost, 65534},
          {0, Act::SignIn, 3, "run-1"},
          {0, Act::Spend, 65534}},
         1},
        {"a restart sending the same frame",
         {{0, Act::SignIn, 1, "run-1"}, {0, Act::Spend, 2}, {1, Act::SignIn, 1, "run-2"}, {1, Act::Spend, 2}},
         2},
        {"an older client's reconnect",
         {{0, Act::SignIn, 1}, {0, Act::SpendAnswerLost, 2}, {0, Act::SignIn, 3}, {0, Act::Spend, 2}},
         1},
        {"an older client's restart",
         {{0, Act::SignIn, 1}, {0, Act::Spend, 2}, {1, Act::SignIn, 1}, {1, Act::Spend, 2}},
         2},
    };

    int account = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A device of its own gives each story a new account, so charges and query ids of earlier
        // rows don't carry over.
        const std::string device = "device-runs-" + std::to_string(++account);
        std::string userId;
        std::int32_t before = 0;
        for (const Step& step : c.steps) {
            // Account 2, phone 1 becomes index 21. Steps use phones 0 and 1 only, so no two
            // accounts share a connection.
            Phone& phone = PhoneAt(account * 10 + step.phone);
            if (step.act == Act::SignIn) {
                SignIn(phone, step.queryId, device, step.runId);
                // The balance is noted at the first sign-in only. Taking it again at a later one
                // would hide the spends made in between.
                if (userId.empty()) {
                    userId = phone.userId;
                    before = Coins(userId);
                }
                continue;
            }
            if (step.act == Act::SpendAnswerLost) {
                // Has to be set before the spend is sent, since it acts on the answer to that
                // message type.
                backend->Host().DropConnectionBeforeAnswer(Queries::ConsumeCurrencyRequest::kTypeId);
                auto body = Messaging::Encode(Spend(step.queryId));
                // Sent without Exchange, which would wait out its limit for an answer that isn't
                // coming.
                ASSERT_TRUE(phone.transport.TransportSend(
                    0, Frame(Queries::ConsumeCurrencyRequest::kTypeId, body.Value())));
                // Once the drop is seen, PhoneAt reconnects in this phone's next step, which in
                // each story is a sign-in.
                ASSERT_TRUE(PumpUntil([&] { return !phone.transport.Connected(); }));
                continue;
            }
            // A resend must be answered with success just like a new spend; whether it was charged
            // shows only in the balance at the end.
            const auto outcome = Exchange(phone, Spend(step.queryId));
            ASSERT_TRUE(outcome && outcome->code == 0) << (outcome ? outcome->message : "no answer");
        }
        EXPECT_EQ(before - Coins(userId), c.charged);
    }
}

} // namespace
} // namespace Lumio::Backend
