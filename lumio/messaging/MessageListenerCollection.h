#pragma once

// The listeners of one message type inside a MessageHandler, and the decoding of that type's bodies.
// Owned by the handler's map; lives as long as the handler, also when its lists become empty.

#include "lumio/messaging/AsyncWorker.h"
#include "lumio/messaging/Listener.h"
#include "lumio/messaging/MessageSerializer.h"
#include "models/utility/Logger.h"

#include <exception>
#include <memory>

namespace Lumio::Messaging {

// Called with the sender value and the message; the message is shared by every listener of the record
// and valid for the call only (copy what must be kept).
template <class TMessage, class TSender>
using MessageListener = Listener<void(const TSender&, const TMessage&)>;

template <class TSender>
class IMessageDeserializer {
public:
    virtual ~IMessageDeserializer() = default;
    // Decodes one sized body and delivers it; false, having read nothing, when the type has no listener.
    virtual bool Deserialize(const TSender& sender, FastReader& reader) = 0;
};

template <class TMessage, class TSender>
class IMessagePublisher {
public:
    virtual ~IMessagePublisher() = default;
    virtual void AddOnMessageListener(MessageListener<TMessage, TSender> listener) = 0;
    virtual void RemoveOnMessageListener(const MessageListener<TMessage, TSender>& listener) = 0;
    virtual bool Invoke(const TSender& sender, const TMessage& message) = 0;
};

template <class TMessage, class TSender>
class IAsyncMessagePublisher {
public:
    virtual ~IAsyncMessagePublisher() = default;
    virtual void AddOnAsyncMessageListener(MessageListener<TMessage, TSender> listener) = 0;
    virtual void RemoveOnAsyncMessageListener(const MessageListener<TMessage, TSender>& listener) = 0;
    virtual bool Invoke(const TSender& sender, const TMessage& message) = 0;
};

template <class TMessage, class TSender>
class MessageListenerCollection final : public IMessageDeserializer<TSender>,
                                        public IMessagePublisher<TMessage, TSender>,
                                        public IAsyncMessagePublisher<TMessage, TSender> {
public:
    using ListenerType = MessageListener<TMessage, TSender>;
    using List = ListenerList<void(const TSender&, const TMessage&)>;

    // Asynchronous listeners run on `worker`, which must outlive the collection.
    MessageListenerCollection(const MessageSerializer& serializer, AsyncWorker& worker)
        : Serializer(serializer), worker_(worker) {}

    // Step by step: nothing read when both lists are empty; otherwise decode, run the listeners in order,
    // then start the asynchronous ones with the same message. A body that does not decode or a failing
    // listener is written with Logger::Exception (the later listeners and the asynchronous ones do not
    // run) and the record still counts as delivered. A body length that does not fit the payload leaves
    // no way to the next record, so the reader is moved to the end and the rest of the payload dropped.
    bool Deserialize(const TSender& sender, FastReader& reader) override {
        const typename List::Snapshot listeners = OnMessageListeners.Get();
        if (IsEmpty(listeners) && OnAsyncMessageListeners.IsEmpty()) {
            return false;
        }
        try {
            auto message = std::make_shared<TMessage>();
            Serializer.DeserializeInto(reader, *message);
            List::Run(listeners, sender, *message);
            StartAsync(sender, std::move(message));
        } catch (const BodyLengthError& error) {
            Utility::Logger::Exception(error);
            reader.Seek(0, SeekOrigin::End);
        } catch (...) {
            Utility::Logger::Exception(std::current_exception());
        }
        return true;
    }

    void AddOnMessageListener(ListenerType listener) override { OnMessageListeners.Add(std::move(listener)); }
    void RemoveOnMessageListener(const ListenerType& listener) override {
        OnMessageListeners.Remove(listener);
    }
    void AddOnAsyncMessageListener(ListenerType listener) override {
        OnAsyncMessageListeners.Add(std::move(listener));
    }
    void RemoveOnAsyncMessageListener(const ListenerType& listener) override {
        OnAsyncMessageListeners.Remove(listener);
    }

    // A message built elsewhere, to both lists; no guard: a listener's exception reaches the caller.
    // False only when both lists were empty.
    bool Invoke(const TSender& sender, const TMessage& message) override {
        const typename List::Snapshot listeners = OnMessageListeners.Get();
        const bool hadAsync = !OnAsyncMessageListeners.IsEmpty();
        List::Run(listeners, sender, message);
        if (!OnAsyncMessageListeners.IsEmpty()) {
            StartAsync(sender, std::make_shared<TMessage>(message));
        }
        return !IsEmpty(listeners) || hadAsync;
    }

    List OnMessageListeners;
    List OnAsyncMessageListeners;
    const MessageSerializer& Serializer;

private:
    static bool IsEmpty(const typename List::Snapshot& list) { return !list || list->empty(); }

    void StartAsync(const TSender& sender, std::shared_ptr<const TMessage> message) {
        typename List::Snapshot listeners = OnAsyncMessageListeners.Get();
        if (IsEmpty(listeners)) {
            return;
        }
        worker_.Post([listeners = std::move(listeners), sender, message = std::move(message)] {
            List::Run(listeners, sender, *message);
        });
    }

    AsyncWorker& worker_;
};

} // namespace Lumio::Messaging
