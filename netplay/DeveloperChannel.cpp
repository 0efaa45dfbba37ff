#include "netplay/DeveloperChannel.h"

#include "netcode/NetworkConnectionToClient.h"

#include <algorithm>

namespace Vorn::Networking {

namespace {
template <class L>
void AddListenerOnce(std::vector<L*>& list, L* listener) {
    if (listener != nullptr && std::find(list.begin(), list.end(), listener) == list.end()) {
        list.push_back(listener);
    }
}
} // namespace

DeveloperChannel::DeveloperChannel(std::vector<std::string> allowedAddresses)
    : allowedAddresses_(std::move(allowedAddresses)) {
    CommunicationChannel<DeveloperMessage>::Register(this);
    Initialize();
}

DeveloperChannel::~DeveloperChannel() {
    Destroy();
}

DeveloperChannel* DeveloperChannel::Open() {
    if (instance_) {
        return instance_.get();
    }
    if (switch_) {
        if (switch_->enabled) {
            instance_ = std::make_unique<DeveloperChannel>(switch_->allowedAddresses);
        }
        return instance_.get();
    }
    const DeveloperChannelSettings* settings = DeveloperChannelSettings::Load();
    return settings != nullptr ? Open(*settings) : nullptr;
}

DeveloperChannel* DeveloperChannel::Open(const DeveloperChannelSettings& settings) {
    if (!instance_ && settings.enabled) {
        instance_ = std::make_unique<DeveloperChannel>(settings.allowedAddresses);
    }
    return instance_.get();
}

void DeveloperChannel::Close() {
    instance_.reset();
    DeveloperClients.clear();
    ServerDeveloperMessageListeners.clear();
    ClientDeveloperMessageListeners.clear();
}

void DeveloperChannel::Initialize() {
    if (isInitialized_) {
        return;
    }
    if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
        server->OnDisconnected().Add(Engine::Action<Netcode::NetworkConnectionToClient&>::Bind<
                                     &DeveloperChannel::OnServerDisconnected>(this));
        subscribedServer_ = server;
        isInitialized_ = true;
    }
}

void DeveloperChannel::Destroy() {
    CommunicationChannel<DeveloperMessage>::Unregister(this);
    // Only a server that is still the live one can be told; a stopped one has dropped its handlers.
    if (subscribedServer_ != nullptr && Netcode::NetworkServer::Active() == subscribedServer_) {
        subscribedServer_->OnDisconnected().Remove(Engine::Action<Netcode::NetworkConnectionToClient&>::Bind<
                                                   &DeveloperChannel::OnServerDisconnected>(this));
    }
    subscribedServer_ = nullptr;
    isInitialized_ = false;
}

void DeveloperChannel::Register(IDeveloperListener* listener) {
    AddListenerOnce(ServerDeveloperMessageListeners, dynamic_cast<ISereverDeveloperListener*>(listener));
    AddListenerOnce(ClientDeveloperMessageListeners, dynamic_cast<IClientDeveloperListener*>(listener));
    if (instance_) {
        instance_->Initialize();
    }
}

void DeveloperChannel::Unregister(IDeveloperListener* listener) {
    std::erase(ServerDeveloperMessageListeners, dynamic_cast<ISereverDeveloperListener*>(listener));
    std::erase(ClientDeveloperMessageListeners, dynamic_cast<IClientDeveloperListener*>(listener));
}

bool DeveloperChannel::SendRequest(DeveloperMessageType type, Netcode::NetworkClient* client) {
    DeveloperMessage* message = Netcode::MessagePool<DeveloperMessage>::Get();
    message->type = type;
    message->args.emplace();
    const bool sent = ClientSend(*message, 0, client);
    Netcode::MessagePool<DeveloperMessage>::Release(message);
    return sent;
}

bool DeveloperChannel::ClientSendRegisterMessage(Netcode::NetworkClient* client) {
    return SendRequest(DeveloperMessageType::ServerRegisterDeveloper, client);
}

bool DeveloperChannel::ClientSendUnregisterMessage(Netcode::NetworkClient* client) {
    return SendRequest(DeveloperMessageType::ServerUnregisterDeveloper, client);
}

void DeveloperChannel::OnServerReceive(Netcode::NetworkConnection& connection, DeveloperMessage& message) {
    ServerProcessMessage(connection, message);
    auto& list = ServerDeveloperMessageListeners;
    for (std::size_t i = list.size(); i-- > 0;) {
        if (i < list.size() && list[i]->IsServerListening(message.type)) {
            list[i]->OnServerReceive(connection, message);
        }
    }
}

void DeveloperChannel::OnClientReceive(Netcode::NetworkConnection& connection, DeveloperMessage& message) {
    auto& list = ClientDeveloperMessageListeners;
    for (std::size_t i = list.size(); i-- > 0;) {
        if (i < list.size() && list[i]->IsClientListening(message.type)) {
            list[i]->OnClientReceive(connection, message);
        }
    }
}

void DeveloperChannel::OnServerDisconnected(Netcode::NetworkConnectionToClient& connection) {
    DeveloperClients.erase(connection.connectionId());
}

void DeveloperChannel::ServerProcessMessage(Netcode::NetworkConnection& connection,
                                            const DeveloperMessage& message) {
    bool tookEffect = false;
    switch (message.type) {
    case DeveloperMessageType::ServerRegisterDeveloper:
        // The request carries no credential: only the operator's addresses are admitted.
        tookEffect = DeveloperChannelSettings::Admits(allowedAddresses_, connection.address());
        if (tookEffect) {
            DeveloperClients.insert(connection.connectionId());
        }
        break;
    case DeveloperMessageType::ServerUnregisterDeveloper:
        DeveloperClients.erase(connection.connectionId());
        tookEffect = true;
        break;
    default:
        return;
    }
    reusableMessage_.Reset();
    reusableWriter_.Reset();
    reusableWriter_.WriteBool(tookEffect);
    const auto bytes = reusableWriter_.ToSpan();
    reusableMessage_.args.emplace(bytes.begin(), bytes.end());
    reusableMessage_.type = DeveloperMessageType::ServerBooleanResponse;
    ServerSend(reusableMessage_, connection, 0);
}

} // namespace Vorn::Networking
