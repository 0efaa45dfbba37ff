#pragma once
// The developer's small panel that starts or stops the match networking as a client, a server or a host,
// with the address and port picked from filtered lists, and that shows what is running. It follows the
// running peer type each frame: the choice view while nothing runs, the status view while something does.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "netcode/NetworkManager.h"
#include "netplay/NetworkPeer.h"
#include "telemetry/devtools/UIDropdownFilter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Testing {

class NetworkConnectionUI : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Testing.NetworkConnectionUI")
public:
    using Peer = Networking::NetworkPeer::Type;
    /// The stored index of the last chosen peer (0 Client, 1 Server, 2 Host).
    static constexpr const char* PeerKey = "dbg_net_connection_peer";

    float alpha = 1.0f;
    Engine::Ref<Engine::UI::Dropdown> peerDropdown;
    Engine::Ref<UIDropdownFilter> ipDropdown;
    Engine::Ref<UIDropdownFilter> portDropdown;
    Engine::Ref<Engine::UI::Button> actionButton;
    Engine::Ref<Engine::UI::Text> stateDescriptionText;
    std::vector<std::string> serverIps;
    std::vector<std::string> serverPorts;
    /// The network manager made when the scene holds none (an arena started directly has none).
    Engine::Ref<Engine::GameObject> networkManagerTemplate;

    // Found or kept while running.
    Engine::Ref<Engine::UI::Text> actionButtonText;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    Peer targetPeer = Peer::Client;
    std::string targetIp;
    std::string targetPort;
    Engine::Ref<Netcode::NetworkManager> manager;
    bool lastClientConnectedState = false;
    Peer lastNetworkPeer = Peer::None;

    NetworkConnectionUI() = default;
    NetworkConnectionUI& operator=(const NetworkConnectionUI& other);

    virtual void OnPeerDropdownChanged(int idx);
    virtual void OnIpInputChanged(const std::string& ip);
    virtual void OnPortInputChanged(const std::string& port);
    virtual void OnAction();
    virtual void OnNetworkPeerChanged(Peer newValue);
    virtual void OnClientConnectionStateChanged(bool isConnected);

    /// The port as a decimal number from 1 to 65535, or nothing.
    static std::optional<std::uint16_t> ParsePort(std::string_view text);
    /// Whether the text is a host name or address only: letters, digits, '.', '-' and ':' (no scheme, path,
    /// user or spaces).
    static bool IsHost(std::string_view text);
    /// Whether the real-time client of this process is connected.
    static bool ClientConnected();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// The running peer type, as the game's network manager last reported it.
    static Peer RunningPeer() { return Networking::NetworkPeer::Value; }
    void SetShown(Engine::Component* part, bool shown);
    void SetButtonLabel(const char* label);

private:
    void FillPicker(UIDropdownFilter* picker, std::vector<std::string>& entries, const std::string& fallback,
                    Engine::Action<const std::string&> onChange);
    void Unbind();
};

} // namespace Vorn::Testing
