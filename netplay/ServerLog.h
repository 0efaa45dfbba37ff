#pragma once
// Streams the authority's log lines to the developer connections, and prints received lines on a
// client as "[SERVER] " and the text.
//
// Only a dedicated authority streams (not a host), only with SendLog on and only while a developer
// connection exists. With SendEngineLog the engine's own main-thread lines go too, as far as the Log level
// admits their type (with SendStackTrace, followed by their stack trace). A client with ReceiveLog asks to
// become a developer connection when its connection comes up.

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "netplay/LogMessage.h"
#include "netplay/MessageListeners.h"

#include <string>

namespace Netcode {
class NetworkManager;
}

namespace Vorn::Networking {

class ServerLog : public Engine::Behaviour, public IClientListener<LogMessage> {
    ENGINE_TYPE("Vorn.Networking.ServerLog")
public:
    bool m_sendLog = false;
    bool m_sendEngineLog = false;
    bool m_sendStackTrace = false;
    bool m_receiveLog = false;
    int channelId = 0;

    bool SendLog() const { return m_sendLog; }
    bool SendEngineLog() const { return m_sendEngineLog; }
    bool ReceiveLog() const { return m_receiveLog; }
    void SetReceiveLog(bool value);

    void OnError(const std::string& text) { Send(LogLevel::Error, text); }
    void OnWarning(const std::string& text) { Send(LogLevel::Warning, text); }
    void OnDebug(const std::string& text) { Send(LogLevel::Debug, text); }
    void Send(LogLevel level, const std::string& text);

    void OnClientReceive(Netcode::NetworkConnection& connection, LogMessage& message) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void EngineLogMessageReceived(const Engine::LogEntry& entry);
    void OnClientConnectedEvent();

    LogMessage logMessage;
    std::string builder_;
    Engine::Ref<Netcode::NetworkManager> manager_;
    bool sending_ = false;
};

} // namespace Vorn::Networking
