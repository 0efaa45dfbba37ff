#pragma once
// The developer channel on the authority: clients ask to be registered as developer connections, and the
// authority keeps the set it streams its log and telemetry to.
//
// At most one instance exists, made by Open() when the authority's DeveloperChannelSettings switch it on;
// it admits only connections whose address is on the settings' allow-list and answers every register or
// unregister request with a bool (false for a refused registration). Without the instance, requests reach
// no handler, DeveloperClients stays empty and nothing is streamed. Main thread only.

#include "netplay/CommunicationChannel.h"
#include "netplay/DeveloperChannelSettings.h"
#include "netplay/DeveloperMessage.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Networking {

class IDeveloperListener {
public:
    virtual ~IDeveloperListener() = default;
};

class ISereverDeveloperListener : public virtual IDeveloperListener {
public:
    virtual bool IsServerListening(DeveloperMessageType type) = 0;
    virtual void OnServerReceive(Netcode::NetworkConnection& connection, DeveloperMessage& message) = 0;
};

class IClientDeveloperListener : public virtual IDeveloperListener {
public:
    virtual bool IsClientListening(DeveloperMessageType type) = 0;
    virtual void OnClientReceive(Netcode::NetworkConnection& connection, DeveloperMessage& message) = 0;
};

class DeveloperChannel : public CommunicationChannel<DeveloperMessage>,
                         public IServerListener<DeveloperMessage>,
                         public IClientListener<DeveloperMessage> {
public:
    /// Registers itself with the developer-message channel.
    explicit DeveloperChannel(std::vector<std::string> allowedAddresses);
    ~DeveloperChannel() override;
    DeveloperChannel(const DeveloperChannel&) = delete;
    DeveloperChannel& operator=(const DeveloperChannel&) = delete;

    /// The process's own switch and allow-list, taking the asset's place (a dedicated server's launch
    /// settings); none: the asset decides.
    struct Switch {
        bool enabled = false;
        std::vector<std::string> allowedAddresses;
    };
    static void SetSwitch(std::optional<Switch> value) { switch_ = std::move(value); }

    /// Makes the process's instance when the switch, or without one the settings asset, turns the channel
    /// on (once); the instance.
    static DeveloperChannel* Open();
    /// Makes the instance from these settings (when enabled and none exists yet).
    static DeveloperChannel* Open(const DeveloperChannelSettings& settings);
    static DeveloperChannel* Instance() { return instance_.get(); }
    /// Unregisters and drops the instance, and forgets every developer connection and listener.
    static void Close();

    /// Subscribes to the active server's disconnect notification (once one is active).
    void Initialize();
    void Destroy();

    static void Register(IDeveloperListener* listener);
    static void Unregister(IDeveloperListener* listener);

    static bool ClientSendRegisterMessage(Netcode::NetworkClient* client = Netcode::NetworkClient::Active());
    static bool
    ClientSendUnregisterMessage(Netcode::NetworkClient* client = Netcode::NetworkClient::Active());

    void OnServerReceive(Netcode::NetworkConnection& connection, DeveloperMessage& message) override;
    void OnClientReceive(Netcode::NetworkConnection& connection, DeveloperMessage& message) override;
    void OnServerDisconnected(Netcode::NetworkConnectionToClient& connection);

    /// Connection ids of the developer connections on the authority.
    static inline std::set<int> DeveloperClients;
    static inline std::vector<ISereverDeveloperListener*> ServerDeveloperMessageListeners;
    static inline std::vector<IClientDeveloperListener*> ClientDeveloperMessageListeners;

private:
    void ServerProcessMessage(Netcode::NetworkConnection& connection, const DeveloperMessage& message);
    static bool SendRequest(DeveloperMessageType type, Netcode::NetworkClient* client);

    std::vector<std::string> allowedAddresses_;
    DeveloperMessage reusableMessage_;
    Netcode::NetworkWriter reusableWriter_;
    Netcode::NetworkServer* subscribedServer_ = nullptr;
    bool isInitialized_ = false;
    static inline std::unique_ptr<DeveloperChannel> instance_;
    static inline std::optional<Switch> switch_;
};

} // namespace Vorn::Networking
