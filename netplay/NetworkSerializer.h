#pragma once
// A component's own messages to the clients that observe its object (not synchronised fields): each
// instance sends at its own rate, on its own channel, with a 5-byte header (object id, event, 16-bit
// millisecond tick), and receivers drop stale messages by the tick. A client's copy asks the authority
// for the full state once when it is set up.
//
// T is the concrete subclass; its full name gives the messages' id, and one handler per side serves all
// instances of T. Poses flow one way: the authority (a host too) takes from a client only an initial-state
// request for an object that connection observes; anything else is dropped and logged once per
// connection. The game installs the client's handler when its client starts (RegisterHandlers), so that
// no message of T reaches a client without one; an instance also installs it on the sides it is bound to.
// Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/ClassEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkTime.h"
#include "netplay/Log.h"
#include "netplay/SerializerMessage.h"
#include "netplay/TickTimeline.h"
#include "netplay/TransformSyncTypes.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Networking {

template <class T>
class NetworkSerializer : public Engine::Behaviour {
public:
    struct ListenerSettings {
        int connectionId = 0;
        float sendInterval = 0.0f;
        /// Game time from which the next message may go.
        float nextSendTime = 0.0f;
    };

    /// Live instances of T (the server's objects and every client's copies alike).
    static inline std::vector<T*> Spawned;
    static inline Engine::ClassEvent<T*> OnSpawned;
    static std::uint16_t MessageTypeId() { return Netcode::MessageId<SerializerMessage<T>>(); }

    /// Installs the authority-side handler of T's messages on the server.
    static void RegisterHandlers(Netcode::NetworkServer* server) {
        if (server == nullptr) {
            return;
        }
        server->RegisterHandler<SerializerMessage<T>>(
            [server](Netcode::NetworkConnectionToClient& connection, SerializerMessage<T>& message) {
                ServerReceive(*server, connection, message);
            });
        // Once on each server: a connection that goes takes its refusal note with it.
        const Engine::Action<Netcode::NetworkConnectionToClient&> forget(&ForgetRefused);
        server->OnDisconnected().Remove(forget);
        server->OnDisconnected().Add(forget);
    }
    /// Installs the client-side handler of T's messages on the client.
    static void RegisterHandlers(Netcode::NetworkClient* client) {
        if (client == nullptr) {
            return;
        }
        client->RegisterHandler<SerializerMessage<T>>(
            [client](Netcode::NetworkConnection& connection, SerializerMessage<T>& message) {
                ClientReceive(*client, connection, message);
            });
    }

    virtual int ChannelId() const { return 0; }
    std::uint32_t Id() const { return identity_ ? identity_->netId() : 0; }
    virtual CallbackMethod SendMethod() const { return CallbackMethod::OnUpdate; }
    virtual void SetSendMethod(CallbackMethod /*method*/) {}
    virtual float SendInterval() const { return 0.0f; }
    virtual void SetSendInterval(float /*seconds*/) {}
    virtual bool SendServerTick() const { return false; }
    virtual bool DiscardOldMessages() const { return false; }
    /// Writes the body; true when there is something to send.
    virtual bool Serialize(Netcode::NetworkWriter& writer, bool initial) = 0;
    virtual void Deserialize(Netcode::NetworkReader& reader, Netcode::NetworkConnection& connection) = 0;

    /// The object lives on an authority (a dedicated server or a host).
    bool IsSender() const { return identity_ && identity_->isServer(); }
    /// The object lives on a client (a host's shared object is both).
    bool IsReceiver() const { return identity_ && identity_->isClient(); }
    /// The last accepted message's place on the sender's millisecond timeline.
    std::int64_t Tick() const { return tick_; }
    std::int64_t tickVersion() const { return timeline_.tickVersion(); }
    const std::map<int, ListenerSettings>& Listeners() const { return listeners_; }
    /// On the authority: one listening connection's settings (its send interval may be tuned), or null.
    ListenerSettings* Listener(int connectionId) {
        const auto found = listeners_.find(connectionId);
        return found != listeners_.end() ? &found->second : nullptr;
    }

    /// On the authority: a remote listener is due.
    bool ShouldSendMessage() const {
        if (listeners_.empty() || !identity_ || identity_->server() == nullptr) {
            return false;
        }
        if (listeners_.size() == 1 && IsLocal(listeners_.begin()->first)) {
            return false;
        }
        const float now = Engine::Time::time();
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [&](const auto& entry) { return entry.second.nextSendTime < now; });
    }

    /// On a client: asks the authority for the full state (header only, reliable channel).
    void RequestInitialState() {
        if (!IsReceiver() || IsSender() || identity_->client()->connection() == nullptr) {
            return;
        }
        Netcode::NetworkWriter request;
        request.WriteUInt16(MessageTypeId());
        request.WriteUInt16(ObjectId());
        request.WriteByte(static_cast<std::uint8_t>(MessageEvent::SendInitial));
        identity_->client()->connection()->SendBytes(request.ToSpan(), 0);
    }

protected:
    NetworkSerializer() = default;
    /// Copies (Instantiate) take the designer values of the subclass only; the run-time state is the copy's.
    NetworkSerializer& operator=(const NetworkSerializer& other) {
        Behaviour::operator=(other);
        return *this;
    }

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (std::find(Spawned.begin(), Spawned.end(), self) == Spawned.end()) {
            Spawned.push_back(self);
        }
        Engine::Debug::Guarded([&] { OnSpawned.Invoke(self); });
        identity_ = GetComponent<Netcode::NetworkIdentity>();
        RegisterHandlers(Netcode::NetworkServer::Active());
        RegisterHandlers(Netcode::NetworkClient::Active());
        RefreshListeners();
    }
    void Start() override { SetUpSides(); }
    void Update() override {
        SetUpSides();
        RefreshListeners();
        SendIfDue(CallbackMethod::OnUpdate);
    }
    void FixedUpdate() override { SendIfDue(CallbackMethod::OnFixedUpdate); }
    void LateUpdate() override { SendIfDue(CallbackMethod::OnLateUpdate); }
    void OnDestroy() override { std::erase(Spawned, static_cast<T*>(this)); }

    /// Runs once when the object is first seen bound to a client and not to an authority.
    virtual void OnPureClientSetUp() {}

    /// Writes header, tick and body into Writer; false when the body has nothing.
    bool WriteMessage(bool initial) {
        Writer.Reset();
        Writer.WriteUInt16(MessageTypeId());
        Writer.WriteUInt16(ObjectId());
        currentHeader = initial ? MessageEvent::ReceiveInitial : MessageEvent::ReceiveMessage;
        Writer.WriteByte(static_cast<std::uint8_t>(currentHeader));
        if (SendServerTick() || DiscardOldMessages()) {
            const auto ms = static_cast<std::int64_t>(Netcode::NetworkTime::LocalTime() * 1000.0);
            Writer.WriteUInt16(static_cast<std::uint16_t>(ms & 0xFFFF));
        }
        return Serialize(Writer, initial);
    }

    /// Sends Writer to the ready remote listeners (to all of them, on channel 0, when initial).
    void SendToListeners(bool initial) {
        Netcode::NetworkServer* server = identity_ ? identity_->server() : nullptr;
        if (server == nullptr) {
            return;
        }
        const float now = Engine::Time::time();
        for (auto& [id, listener] : listeners_) {
            Netcode::NetworkConnectionToClient* connection = server->Connection(id);
            if (connection == nullptr || connection->IsLocal() || (!initial && listener.nextSendTime > now) ||
                !connection->isReady()) {
                continue;
            }
            connection->SendBytes(Writer.ToSpan(), initial ? 0 : ChannelId());
            listener.nextSendTime = now + listener.sendInterval;
        }
    }

    /// While a full state is written for one connection only.
    bool IsAnsweringOneConnection() const { return answeringOne_; }

    Netcode::NetworkWriter Writer;
    MessageEvent currentHeader = MessageEvent::Null;

private:
    std::uint16_t ObjectId() const { return static_cast<std::uint16_t>(Id() & 0xFFFFu); }

    bool IsLocal(int connectionId) const {
        const Netcode::NetworkConnectionToClient* c = identity_->server()->Connection(connectionId);
        return c == nullptr || c->IsLocal();
    }

    void SetUpSides() {
        if (!identity_) {
            return;
        }
        if (Netcode::NetworkServer* server = identity_->server();
            server != nullptr && server != handlersServer_) {
            RegisterHandlers(server);
            handlersServer_ = server;
        }
        if (Netcode::NetworkClient* client = identity_->client();
            client != nullptr && client != handlersClient_) {
            RegisterHandlers(client);
            handlersClient_ = client;
        }
        if (!pureClientSetUp_ && IsReceiver() && !IsSender()) {
            pureClientSetUp_ = true;
            OnPureClientSetUp();
            RequestInitialState();
        }
    }

    void RefreshListeners() {
        if (!IsSender()) {
            listeners_.clear();
            return;
        }
        const std::vector<int>& observers = identity_->observers();
        if (observers.size() == listeners_.size()) {
            return;
        }
        std::erase_if(listeners_, [&](const auto& entry) {
            return std::find(observers.begin(), observers.end(), entry.first) == observers.end();
        });
        for (const int id : observers) {
            listeners_.try_emplace(id, ListenerSettings{id, SendInterval(), 0.0f});
        }
    }

    void SendIfDue(CallbackMethod step) {
        if (SendMethod() == step && IsSender() && ShouldSendMessage() && WriteMessage(false)) {
            SendToListeners(false);
        }
    }

    void AnswerInitialState(Netcode::NetworkConnectionToClient& connection) {
        if (!IsSender() || connection.IsLocal()) {
            return;
        }
        answeringOne_ = true;
        const bool wrote = WriteMessage(true);
        answeringOne_ = false;
        if (wrote) {
            connection.SendBytes(Writer.ToSpan(), 0);
        }
    }

    void Receive(Netcode::NetworkReader& reader, Netcode::NetworkConnection& connection, MessageEvent event) {
        if (SendServerTick() || DiscardOldMessages()) {
            const std::uint16_t tick = reader.ReadUInt16();
            if (reader.Failed()) {
                return;
            }
            const auto ms = static_cast<std::int64_t>(Netcode::NetworkTime::LocalTime() * 1000.0);
            const bool force = event == MessageEvent::ReceiveInitial || !DiscardOldMessages();
            const auto accepted = timeline_.Accept(tick, ms, force);
            if (!accepted) {
                return;
            }
            tick_ = *accepted;
        }
        Deserialize(reader, connection);
    }

    template <class Match>
    static T* Find(std::uint16_t objectId, Match&& match) {
        for (T* instance : Spawned) {
            const NetworkSerializer* base = instance;
            if (base->identity_ && match(*base->identity_) && base->ObjectId() == objectId) {
                return instance;
            }
        }
        return nullptr;
    }

    static void ClientReceive(Netcode::NetworkClient& client, Netcode::NetworkConnection& connection,
                              SerializerMessage<T>& message) {
        Netcode::NetworkReader reader(message.payload);
        const std::uint16_t objectId = reader.ReadUInt16();
        const auto event = static_cast<MessageEvent>(reader.ReadByte());
        if (reader.Failed() ||
            (event != MessageEvent::ReceiveMessage && event != MessageEvent::ReceiveInitial)) {
            return;
        }
        T* instance =
            Find(objectId, [&](const Netcode::NetworkIdentity& id) { return id.client() == &client; });
        if (instance != nullptr) {
            static_cast<NetworkSerializer*>(instance)->Receive(reader, connection, event);
        }
    }

    static void ServerReceive(Netcode::NetworkServer& server, Netcode::NetworkConnectionToClient& connection,
                              SerializerMessage<T>& message) {
        Netcode::NetworkReader reader(message.payload);
        const std::uint16_t objectId = reader.ReadUInt16();
        const auto event = static_cast<MessageEvent>(reader.ReadByte());
        T* instance =
            Find(objectId, [&](const Netcode::NetworkIdentity& id) { return id.server() == &server; });
        const bool observes = instance != nullptr && [&] {
            const auto& observers = static_cast<NetworkSerializer*>(instance)->identity_->observers();
            return std::find(observers.begin(), observers.end(), connection.connectionId()) !=
                   observers.end();
        }();
        if (reader.Failed() || event != MessageEvent::SendInitial || !observes) {
            // Only the authority moves its objects.
            if (instance != nullptr || event != MessageEvent::SendInitial) {
                Refused(connection);
            }
            return;
        }
        static_cast<NetworkSerializer*>(instance)->AnswerInitialState(connection);
    }

    /// Connections whose refused messages were logged.
    static std::set<const Netcode::NetworkConnectionToClient*>& RefusedConnections() {
        static std::set<const Netcode::NetworkConnectionToClient*> logged;
        return logged;
    }
    static void ForgetRefused(Netcode::NetworkConnectionToClient& connection) {
        RefusedConnections().erase(&connection);
    }
    static void Refused(Netcode::NetworkConnectionToClient& connection) {
        if (RefusedConnections().insert(&connection).second) {
            Log::Warning(std::string(T::FullTypeName) + ": dropped a message from connection " +
                         std::to_string(connection.connectionId()) +
                         "; a client may only ask for the full state of an object it observes");
        }
    }

    Engine::Ref<Netcode::NetworkIdentity> identity_;
    std::map<int, ListenerSettings> listeners_;
    TickTimeline timeline_;
    std::int64_t tick_ = 0;
    Netcode::NetworkServer* handlersServer_ = nullptr;
    Netcode::NetworkClient* handlersClient_ = nullptr;
    bool pureClientSetUp_ = false;
    bool answeringOne_ = false;
};

} // namespace Vorn::Networking
