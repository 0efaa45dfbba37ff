/*
 * Feeds raw payloads to a handler and checks which records reach listeners, which sender events
 * fire and what is logged. A payload is a run of records, each with a type id, a body length and a
 * body, and one call handles them in order. The cases differ in how a bad record affects the rest:
 * an unregistered type stops the payload, while a failing listener or an undecodable body costs
 * only that record. Fixture counters tally the events, and later tests cover nested, direct and
 * asynchronous dispatch through the same handler.
 */
#include "lumio/messaging/MessageHandler.h"
#include "lumio/messaging/tests/LogCapture.h"
#include "lumio/messaging/tests/test_messages.h"

#include <atomic>
#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Lumio::Messaging {
namespace {

using ByteVector = std::vector<std::uint8_t>;
using Testing::CountTestMessage;
using Testing::EmptyTestMessage;
using Testing::StrayTestMessage;
using Testing::TextTestMessage;
using Utility::LogType;
using CountListener = MessageListener<CountTestMessage, int>;

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        // These three listeners stay attached for the whole test, so the counters add up over all
        // payloads a test sends.
        handler.OnMessageReceived.Add([this](const int&) { ++received; });
        handler.OnEmptyMessageReceived.Add([this](const int&) { ++empty; });
        handler.OnDefectedMessageReceived.Add([this](const int&) { ++defected; });
    }

    // The fold over the comma operator appends the records from left to right, so the payload has
    // them in argument order.
    template <class... Messages>
    ByteVector Payload(const Messages&... messages) const {
        ByteVector payload;
        (Append(payload, handler.Serializer().SerializeWithIdPrefix(messages)), ...);
        return payload;
    }
    static void Append(ByteVector& payload, const ByteVector& record) {
        payload.insert(payload.end(), record.begin(), record.end());
    }

    // Also checks that the sender is passed through unchanged; tests that use it must send as 7.
    CountListener Recorder() {
        return [this](const int& sender, const CountTestMessage& message) {
            EXPECT_EQ(sender, 7);
            counts.push_back(message.count);
        };
    }

    Testing::LogCapture log;
    MessageHandler<int> handler;
    std::vector<std::int32_t> counts;
    int received = 0;
    int empty = 0;
    int defected = 0;
};

TEST_F(Dispatch, AnUnregisteredTypeEndsThePayload) {
    handler.AddListener<CountTestMessage>(Recorder());
    handler.TransportReceive(7, Payload(CountTestMessage(1), StrayTestMessage{}, CountTestMessage(3)));
    EXPECT_EQ(counts, (std::vector<std::int32_t>{1}));
    // The stray record is counted before its type is looked up, and the third is not reached: 2,
    // not 3. An unknown type is not a defective record either.
    EXPECT_EQ(received, 2);
    EXPECT_EQ(defected, 0);
    EXPECT_EQ(log.Texts(LogType::Error),
              (std::vector<std::string>{"Message has no registered listener : " +
                                        std::to_string(StrayTestMessage::kTypeId)}));
}

TEST_F(Dispatch, ATypeWithoutListenersIsSkipped) {
    const MessageListener<TextTestMessage, int> only = [](const int&, const TextTestMessage&) { FAIL(); };
    handler.AddListener<TextTestMessage>(only);
    // Removing the last listener leaves the type registered but without listeners. That is a
    // different state from a type that was never added: its record is skipped and the payload goes
    // on.
    handler.RemoveListener<TextTestMessage>(only);
    handler.AddListener<CountTestMessage>(Recorder());
    TextTestMessage text;
    text.text = "skipped";
    handler.TransportReceive(7, Payload(CountTestMessage(1), text, CountTestMessage(3)));
    EXPECT_EQ(counts, (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(received, 3);
    EXPECT_EQ(
        log.Texts(LogType::Error),
        (std::vector<std::string>{"No listeners for message " + std::to_string(TextTestMessage::kTypeId)}));
}

TEST_F(Dispatch, AStrayByteIsADefectiveRecord) {
    handler.AddListener<CountTestMessage>(Recorder());
    ByteVector payload = Payload(CountTestMessage(1));
    payload.push_back(0xB5);
    handler.TransportReceive(7, payload);
    // One byte is too short for an id and is treated as id 0, just like the single byte left over
    // in the payload above.
    handler.TransportReceive(7, ByteVector{0x01});
    EXPECT_EQ(counts, (std::vector<std::int32_t>{1}));
    // One good record and two defective ones; a defective record raises the received event as
    // well.
    EXPECT_EQ(received, 3);
    EXPECT_EQ(defected, 2);
    EXPECT_EQ(log.Texts(LogType::Error),
              (std::vector<std::string>(2, "Message ID == 0, no message is received")));
}

TEST_F(Dispatch, AnEmptyPayloadIsReportedOnlyAsEmpty) {
    handler.TransportReceive(7, ByteVector{});
    EXPECT_EQ(empty, 1);
    // The received event belongs to records, and an empty payload has none.
    EXPECT_EQ(received, 0);
    handler.TransportReceive(7, std::span<const std::uint8_t>());
    EXPECT_EQ(empty, 1);
    EXPECT_EQ(received, 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Dispatch, ListenerChangesDuringACallTakeEffectFromTheNextRecord) {
    std::vector<std::string> calls;
    const CountListener second = [&](const int&, const CountTestMessage& m) {
        calls.push_back("second" + std::to_string(m.count));
    };
    handler.AddListener<CountTestMessage>([&](const int&, const CountTestMessage& m) {
        calls.push_back("first" + std::to_string(m.count));
        // Only the first record adds the second listener. It misses that record and runs from the
        // next one on, even within the same payload.
        if (m.count == 1) {
            handler.AddListener<CountTestMessage>(second);
        }
    });
    handler.TransportReceive(7, Payload(CountTestMessage(1), CountTestMessage(2)));
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "first2", "second2"}));
}

TEST_F(Dispatch, AListenerAddedTwiceRunsTwice) {
    const CountListener recorder = Recorder();
    handler.AddListener<CountTestMessage>(recorder);
    handler.AddListener<CountTestMessage>(recorder);
    handler.TransportReceive(7, Payload(CountTestMessage(1)));
    // One removal takes out one of the two equal entries, so the second message is recorded once.
    handler.RemoveListener<CountTestMessage>(recorder);
    handler.TransportReceive(7, Payload(CountTestMessage(2)));
    EXPECT_EQ(counts, (std::vector<std::int32_t>{1, 1, 2}));
}

TEST_F(Dispatch, AFailingListenerIsLoggedAndTheNextRecordStillArrives) {
    handler.AddListener<CountTestMessage>([](const int&, const CountTestMessage& m) {
        if (m.count == 1) {
            throw std::runtime_error("listener failed");
        }
    });
    handler.AddListener<CountTestMessage>(Recorder());
    handler.TransportReceive(7, Payload(CountTestMessage(1), CountTestMessage(2)));
    // Count 1 is missing because the throw also ended the call for the listeners behind it. The
    // failure costs that one record, not the payload.
    EXPECT_EQ(counts, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(log.Texts(LogType::Exception),
              (std::vector<std::string>{"std::runtime_error: listener failed"}));
}

TEST_F(Dispatch, ABodyThatDoesNotDecodeIsLoggedAndTheNextRecordStillArrives) {
    handler.AddListener<CountTestMessage>(Recorder());
    ByteVector payload = Payload(CountTestMessage(1));
    // The body starts at offset 6, behind a two-byte id and a four-byte length, so this changes
    // the body's second byte and leaves the length intact. The handler can therefore still find
    // the next record.
    payload[7] = 0xA1; // a text where the count stands
    Append(payload, Payload(CountTestMessage(2)));
    handler.TransportReceive(7, payload);
    EXPECT_EQ(counts, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(log.Texts(LogType::Exception).size(), 1u);
}

TEST_F(Dispatch, ABodyLengthBeyondThePayloadNeverReadsPastIt) {
    handler.AddListener<CountTestMessage>(Recorder());
    // Adding and removing a listener leaves the text type known but unlistened, so the third case
    // takes the path that skips a body without decoding it.
    const MessageListener<TextTestMessage, int> gone = [](const int&, const TextTestMessage&) {};
    handler.AddListener<TextTestMessage>(gone);
    handler.RemoveListener<TextTestMessage>(gone);
    struct Case {
        const char* name;
        ByteVector record;
    };
    const std::vector<Case> cases = {
        {"too long, listened", Payload(CountTestMessage(5))},
        {"negative, listened", Payload(CountTestMessage(5))},
        {"too long, skipped", Payload(TextTestMessage{})},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        ByteVector buffer = cases[i].record;
        const std::int32_t length = i == 1 ? -1 : 100;
        // Overwrites the length field, which follows the two-byte id. A length of 100 points far
        // beyond the payload, and -1 would move a careless reader backwards.
        std::memcpy(buffer.data() + 2, &length, 4);
        // Taken before the extra record is appended, so the span handed over ends where the
        // damaged record does.
        const std::size_t payloadSize = buffer.size();
        // Behind the payload lies a valid record, which must stay unseen.
        Append(buffer, Payload(CountTestMessage(9)));
        handler.TransportReceive(7, std::span<const std::uint8_t>(buffer).first(payloadSize));
        EXPECT_TRUE(counts.empty()) << cases[i].name;
    }
    EXPECT_EQ(log.Texts(LogType::Exception).size(), 3u);
    // One received event for each damaged record; a higher count would mean that reading went on
    // behind it.
    EXPECT_EQ(received, 3);
}

TEST_F(Dispatch, AListenerMayDispatchThroughTheSameHandler) {
    const ByteVector inner = Payload(CountTestMessage(2));
    handler.AddListener<TextTestMessage>(
        [&](const int& sender, const TextTestMessage&) { handler.TransportReceive(sender, inner); });
    handler.AddListener<CountTestMessage>(Recorder());
    handler.TransportReceive(7, Payload(TextTestMessage{}, CountTestMessage(3)));
    // The inner payload is handled completely before the outer one continues. If both calls shared
    // a read position, the outer record with 3 would be lost.
    EXPECT_EQ(counts, (std::vector<std::int32_t>{2, 3}));
}

TEST_F(Dispatch, TryInvokeHandler) {
    EXPECT_FALSE(handler.TryInvokeHandler(7, CountTestMessage(1)));
    const CountListener recorder = Recorder();
    handler.AddListener<CountTestMessage>(recorder);
    EXPECT_TRUE(handler.TryInvokeHandler(7, CountTestMessage(2)));
    handler.RemoveListener<CountTestMessage>(recorder);
    // The result tells whether the type is registered, not whether a listener ran: it is true
    // here, yet count 3 is not recorded.
    EXPECT_TRUE(handler.TryInvokeHandler(7, CountTestMessage(3)));
    EXPECT_EQ(counts, (std::vector<std::int32_t>{2}));

    handler.AddListener<EmptyTestMessage>(
        [](const int&, const EmptyTestMessage&) { throw std::runtime_error("x"); });
    // A direct call passes the listener's exception to the caller, whereas TransportReceive logs
    // it.
    EXPECT_THROW(handler.TryInvokeHandler(7, EmptyTestMessage{}), std::runtime_error);
    // The lock was let go on the way out.
    std::thread other([&] { handler.AddListener<CountTestMessage>(Recorder()); });
    // Another thread is needed because a recursive lock would let the throwing thread in again. If
    // the lock were still held, this join would not return.
    other.join();
}

TEST_F(Dispatch, AsynchronousListenersRunOnTheWorkerWithTheSameMessage) {
    const auto caller = std::this_thread::get_id();
    // Written on the worker and read on the test thread, hence atomic.
    std::atomic<int> seen{0};
    std::atomic<bool> elsewhere{false};
    handler.AddAsyncListener<CountTestMessage>([&](const int& sender, const CountTestMessage& m) {
        elsewhere = std::this_thread::get_id() != caller;
        seen += m.count + sender;
    });
    handler.AddAsyncListener<CountTestMessage>(
        [](const int&, const CountTestMessage&) { throw std::runtime_error("async failed"); });
    handler.TransportReceive(7, Payload(CountTestMessage(1)));
    EXPECT_TRUE(handler.TryInvokeHandler(7, CountTestMessage(2)));
    // Waits for the queued calls before the results are read. It also keeps the worker from
    // touching this test's local variables after they are gone.
    handler.DrainAsyncListeners();
    // Each message adds its count and the sender: (1 + 7) + (2 + 7) = 17. The failing listener
    // also runs once per message, which gives the two log lines below.
    EXPECT_EQ(seen, 1 + 7 + 2 + 7);
    EXPECT_TRUE(elsewhere);
    EXPECT_EQ(log.Texts(LogType::Exception),
              (std::vector<std::string>(2, "std::runtime_error: async failed")));
}

TEST_F(Dispatch, SenderEventsAreRegisteredThroughTheInterface) {
    IMessageHandler<int>& base = handler;
    int extra = 0;
    const SenderListener<int> count = [&](const int&) { ++extra; };
    base.AddOnMessageReceived(count);
    base.AddOnDefectedMessageReceived(count);
    // A lone zero byte is a defective record, so this one payload raises both events and brings
    // extra to 2.
    base.TransportReceive(7, ByteVector{0x00});
    base.RemoveOnMessageReceived(count);
    base.RemoveOnDefectedMessageReceived(count);
    base.TransportReceive(7, ByteVector{0x00});
    EXPECT_EQ(extra, 2);
    // The fixture's own listener is still attached after the removals and sees both payloads,
    // while extra stopped at the first.
    EXPECT_EQ(defected, 2);
}

} // namespace
} // namespace Lumio::Messaging
