#pragma once

// Turns payloads of records into typed messages: reads the records one by one and hands each message to
// the listeners registered for its type id, with the sender value that tells where it came from (the
// connection id, a group member, a direct-message partner...).
//
// Record loop, per payload: read the type id; raise OnMessageReceived (for every record, defective ones
// too); id 0 (also a stray last byte) logs "Message ID == 0, no message is received", raises
// OnDefectedMessageReceived and drops the rest; an id with no collection logs "Message has no registered
// listener : <id>" and drops the rest; a collection without listeners logs "No listeners for message
// <id>" and the record is skipped. Bodies that do not decode and failing listeners are logged and the
// next record is read. Nothing read ever goes past the payload, and nothing escapes TransportReceive.
//
// Threads: the re-entrant lock is held while one record is looked up, decoded and handed to the
// synchronous listeners, so a listener may add or remove listeners, or dispatch through the same
// handler, on its own thread; changes take effect from the next record. Asynchronous listeners run on
// the handler's worker thread, outside the lock.

#include "lumio/messaging/AsyncWorker.h"
#include "lumio/messaging/Listener.h"
#include "lumio/messaging/MessageListenerCollection.h"
#include "lumio/messaging/MessageSerializer.h"
#include "lumio/schema/Message.h"
#include "lumio/schema/TypeIdProvider.h"
#include "models/utility/Logger.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Lumio::Messaging {

template <class TSender>
using SenderListener = Listener<void(const TSender&)>;

// The part of a handler that needs no message type.
template <class TSender>
class IMessageHandler {
public:
    virtual ~IMessageHandler() = default;

    virtual void AddOnMessageReceived(SenderListener<TSender> listener) = 0;
    virtual void RemoveOnMessageReceived(const SenderListener<TSender>& listener) = 0;
    virtual void AddOnDefectedMessageReceived(SenderListener<TSender> listener) = 0;
    virtual void RemoveOnDefectedMessageReceived(const SenderListener<TSender>& listener) = 0;
    virtual const MessageSerializer& Serializer() const = 0;
    // An empty array raises OnEmptyMessageReceived and nothing else; any other is one payload.
    virtual void TransportReceive(const TSender& sender, const std::vector<std::uint8_t>& bytes) = 0;
    // One payload; the bytes must stay valid for the call.
    virtual void TransportReceive(const TSender& sender, std::span<const std::uint8_t> segment) = 0;
};

template <class TSender>
class MessageHandler final : public IMessageHandler<TSender> {
public:
    // With its own MsgPackSerializer.
    MessageHandler() : serializer_(MessageSerializer::CreateDefault()) {}
    explicit MessageHandler(std::shared_ptr<const MessageSerializer> serializer)
        : serializer_(serializer ? std::move(serializer) : MessageSerializer::CreateDefault()) {}
    MessageHandler(const MessageHandler&) = delete;
    MessageHandler& operator=(const MessageHandler&) = delete;

    // The listener lists of the handler's own events; any thread may change them at any time.
    // Raised once per record read, before its id is examined (the flood guard counts these).
    ListenerList<void(const TSender&)> OnMessageReceived;
    // Raised for an empty byte payload.
    ListenerList<void(const TSender&)> OnEmptyMessageReceived;
    // Raised for a record with type id 0; the connection closes on it.
    ListenerList<void(const TSender&)> OnDefectedMessageReceived;

    void AddOnMessageReceived(SenderListener<TSender> listener) override {
        OnMessageReceived.Add(std::move(listener));
    }
    void RemoveOnMessageReceived(const SenderListener<TSender>& listener) override {
        OnMessageReceived.Remove(listener);
    }
    void AddOnDefectedMessageReceived(SenderListener<TSender> listener) override {
        OnDefectedMessageReceived.Add(std::move(listener));
    }
    void RemoveOnDefectedMessageReceived(const SenderListener<TSender>& listener) override {
        OnDefectedMessageReceived.Remove(listener);
    }

    const MessageSerializer& Serializer() const override { return *serializer_; }
    std::shared_ptr<const MessageSerializer> SharedSerializer() const { return serializer_; }

    // Registers a listener for M; throws TypeIdClash when M's id is already another type's.
    template <MessageType M>
    void AddListener(MessageListener<M, TSender> listener) {
        const std::uint16_t id = TypeIdProvider::GetId<M>();
        std::lock_guard lock(lock_);
        CollectionFor<M>(id).AddOnMessageListener(std::move(listener));
    }
    template <MessageType M>
    void AddAsyncListener(MessageListener<M, TSender> listener) {
        const std::uint16_t id = TypeIdProvider::GetId<M>();
        std::lock_guard lock(lock_);
        CollectionFor<M>(id).AddOnAsyncMessageListener(std::move(listener));
    }
    // Takes out the last equal listener; the type stays registered.
    template <MessageType M>
    void RemoveListener(const MessageListener<M, TSender>& listener) {
        std::lock_guard lock(lock_);
        if (auto* collection = Find<M>(TypeIdProvider::GetId<M>())) {
            collection->RemoveOnMessageListener(listener);
        }
    }
    template <MessageType M>
    void RemoveAsyncListener(const MessageListener<M, TSender>& listener) {
        std::lock_guard lock(lock_);
        if (auto* collection = Find<M>(TypeIdProvider::GetId<M>())) {
            collection->RemoveOnAsyncMessageListener(listener);
        }
    }

    void TransportReceive(const TSender& sender, const std::vector<std::uint8_t>& bytes) override {
        if (bytes.empty()) {
            OnEmptyMessageReceived.InvokeGuarded(sender);
            return;
        }
        TransportReceive(sender, std::span<const std::uint8_t>(bytes));
    }

    void TransportReceive(const TSender& sender, std::span<const std::uint8_t> segment) override {
        PooledReader reader = MessageSerializer::RentReader(segment);
        ReadRecords(sender, *reader);
    }

    // Hands a message built here to the listeners of its type, without bytes: true when the type has a
    // collection (also an empty one), false when it was never registered. A listener's exception reaches
    // the caller.
    template <MessageType M>
    bool TryInvokeHandler(const TSender& sender, const M& message) {
        std::lock_guard lock(lock_);
        auto* collection = Find<M>(message.GetId());
        if (collection == nullptr) {
            return false;
        }
        collection->Invoke(sender, message);
        return true;
    }

    // Waits until the asynchronous listeners started so far have run (tests, orderly shutdown).
    void DrainAsyncListeners() { worker_.Drain(); }

private:
    void ReadRecords(const TSender& sender, FastReader& reader) {
        while (!reader.EndOfStream()) {
            const std::uint16_t id = MessageSerializer::ReadIdPrefix(reader);
            OnMessageReceived.InvokeGuarded(sender);
            if (id == 0) {
                Utility::Logger::Error("Message ID == 0, no message is received");
                OnDefectedMessageReceived.InvokeGuarded(sender);
                return;
            }
            std::lock_guard lock(lock_);
            const auto found = handlers_.find(id);
            if (found == handlers_.end()) {
                Utility::Logger::Error("Message has no registered listener : " + std::to_string(id));
                if (Utility::Logger::PushDebug) {
                    TypeIdProvider::LogTypeInfo(id);
                }
                return;
            }
            // The map may grow while the listeners run; the collection itself stays put.
            IMessageDeserializer<TSender>* collection = found->second.get();
            if (!collection->Deserialize(sender, reader)) {
                Utility::Logger::Error("No listeners for message " + std::to_string(id));
                SkipBody(reader);
            }
        }
    }

    // A body length that does not fit the payload leaves no way to the next record: the rest is dropped.
    static void SkipBody(FastReader& reader) {
        try {
            const std::int32_t length = reader.ReadInt32();
            if (length < 0 || length > reader.Remaining()) {
                throw BodyLengthError("Body length " + std::to_string(length) + " does not fit the " +
                                      std::to_string(reader.Remaining()) + " bytes left. " +
                                      reader.ToString());
            }
            reader.Seek(length, SeekOrigin::Current);
        } catch (const std::exception& error) {
            Utility::Logger::Exception(error);
            reader.Seek(0, SeekOrigin::End);
        }
    }

    template <MessageType M>
    MessageListenerCollection<M, TSender>* Find(std::uint16_t id) {
        const auto found = handlers_.find(id);
        if (found == handlers_.end()) {
            return nullptr;
        }
        return dynamic_cast<MessageListenerCollection<M, TSender>*>(found->second.get());
    }

    template <MessageType M>
    MessageListenerCollection<M, TSender>& CollectionFor(std::uint16_t id) {
        auto& slot = handlers_[id];
        if (!slot) {
            slot = std::make_unique<MessageListenerCollection<M, TSender>>(*serializer_, worker_);
        }
        auto* collection = dynamic_cast<MessageListenerCollection<M, TSender>*>(slot.get());
        if (collection == nullptr) {
            // GetId refuses a second type with the same id, so this means a broken type registry.
            throw std::logic_error("type id " + std::to_string(id) +
                                   " is registered for another message type");
        }
        return *collection;
    }

    std::shared_ptr<const MessageSerializer> serializer_;
    std::recursive_mutex lock_;
    std::unordered_map<std::uint16_t, std::unique_ptr<IMessageDeserializer<TSender>>> handlers_;
    // Declared last, so that it joins (finishing queued listener calls) before the collections go.
    AsyncWorker worker_;
};

} // namespace Lumio::Messaging
