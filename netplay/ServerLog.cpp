/*
 * Carries log lines both ways: on the authority, Send passes a line to the developer clients, fed
 * by OnError, OnWarning, OnDebug and the engine's log listener; on a client, OnClientReceive
 * prints what arrives. Awake and OnDestroy pair up the registrations, so nothing keeps calling a
 * destroyed component. Receiving needs both the channel registration and the request sent on
 * connecting.
 */
#include "netplay/ServerLog.h"

#include "netcode/NetworkManager.h"
#include "netcode/NetworkServer.h"
#include "netplay/CommunicationChannel.h"
#include "netplay/DeveloperChannel.h"
#include "netplay/DiagnosticChannels.h"

namespace Vorn::Networking {

void ServerLog::Awake() {
    builder_.reserve(250);
    DiagnosticChannels::Listen();
    Engine::Debug::AddMainThreadListener(
        Engine::Debug::Listener::Bind<&ServerLog::EngineLogMessageReceived>(this));
    // Registers with the starting value, because SetReceiveLog returns early when the value does
    // not change.
    CommunicationChannel<LogMessage>::SetRegistered(this, m_receiveLog);
}

void ServerLog::Start() {
    manager_ = Netcode::NetworkManager::singleton();
    if (manager_) {
        manager_->OnClientConnected().Add(Engine::Action<>::Bind<&ServerLog::OnClientConnectedEvent>(this));
    }
}

void ServerLog::OnDestroy() {
    SetReceiveLog(false);
    if (manager_) {
        manager_->OnClientConnected().Remove(
            Engine::Action<>::Bind<&ServerLog::OnClientConnectedEvent>(this));
    }
    Engine::Debug::RemoveMainThreadListener(
        Engine::Debug::Listener::Bind<&ServerLog::EngineLogMessageReceived>(this));
}

void ServerLog::SetReceiveLog(bool value) {
    if (value == m_receiveLog) {
        return;
    }
    m_receiveLog = value;
    CommunicationChannel<LogMessage>::SetRegistered(this, value);
}

void ServerLog::OnClientConnectedEvent() {
    // Tested when the connection comes up, so switching ReceiveLog on later sends no request until
    // the next connect.
    if (m_receiveLog) {
        DeveloperChannel::ClientSendRegisterMessage(manager_ ? manager_->client() : nullptr);
    }
}

void ServerLog::Send(LogLevel level, const std::string& text) {
    Netcode::NetworkServer* server = Netcode::NetworkServer::Active();
    // A host's own client is the local connection: only a dedicated authority streams.
    if (server == nullptr || server->LocalConnection() != nullptr || !m_sendLog ||
        DeveloperChannel::DeveloperClients.empty() || sending_) {
        return;
    }
    // Whatever the send itself logs is not streamed again.
    sending_ = true;
    // One message object serves all sends; sending_ also keeps a nested Send from overwriting it
    // halfway.
    logMessage.type = level;
    logMessage.message = text;
    CommunicationChannel<LogMessage>::ServerSend(logMessage, DeveloperChannel::DeveloperClients, channelId);
    logMessage.Reset();
    sending_ = false;
}

void ServerLog::EngineLogMessageReceived(const Engine::LogEntry& entry) {
    if (!m_sendEngineLog || !LogExtension::Has(Log::Level(), entry.type)) {
        return;
    }
    // Reuses the buffer's capacity. A line logged during a send may overwrite it, which does no
    // harm because Send has already copied the text into logMessage.
    builder_.assign(entry.message);
    if (m_sendStackTrace) {
        builder_.append("\n").append(entry.stackTrace);
    }
    switch (entry.type) {
    case Engine::LogType::Error:
    // Exceptions travel as errors, and a type not listed here is dropped.
    case Engine::LogType::Exception:
        Send(LogLevel::Error, builder_);
        break;
    case Engine::LogType::Warning:
        Send(LogLevel::Warning, builder_);
        break;
    case Engine::LogType::Log:
        Send(LogLevel::Debug, builder_);
        break;
    default:
        break;
    }
}

void ServerLog::OnClientReceive(Netcode::NetworkConnection& /*connection*/, LogMessage& message) {
    // A message without text prints the prefix alone.
    const std::string line = "[SERVER] " + message.message.value_or(std::string{});
    switch (message.type) {
    case LogLevel::Error:
        Engine::Debug::LogError(line);
        break;
    case LogLevel::Warning:
        Engine::Debug::LogWarning(line);
        break;
    default:
        Engine::Debug::Log(line);
        break;
    }
}

} // namespace Vorn::Networking
