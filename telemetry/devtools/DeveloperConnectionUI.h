#pragma once
// The connection panel of arenas started directly: the network panel with pickers for the local player id
// and matchmaking ticket, a backend manager brought up when none exists, and a preset to connect by
// itself. The gameplay test tool hands it its preset and, optionally, a sign-in of its own.

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "telemetry/devtools/ConnectionPreset.h"
#include "telemetry/devtools/NetworkConnectionUI.h"

#include <string>
#include <vector>

namespace Vorn::Testing {

class DeveloperConnectionUI : public NetworkConnectionUI {
    ENGINE_TYPE("Vorn.Testing.DeveloperConnectionUI")
public:
    /// Backend endpoints used when no stored connection settings with endpoints exist.
    std::vector<std::string> backendEndpoints;
    std::vector<std::string> playerIds;
    std::vector<std::string> ticketIds;
    Engine::Ref<UIDropdownFilter> playerIdDropdown;
    Engine::Ref<UIDropdownFilter> ticketIdDropdown;
    ConnectionPreset autoConnectOnPlay;

    /// When set, the backend manager made here signs in with it instead of the sign-in dialog's method.
    static inline Engine::Action<> SignInOverride;

    DeveloperConnectionUI() = default;
    DeveloperConnectionUI& operator=(const DeveloperConnectionUI& other);

    void OnPlayerIdInputChanged(const std::string& playerId);
    void OnTicketIdInputChanged(const std::string& ticket);
    void OnAction() override;
    void OnPeerDropdownChanged(int idx) override;
    void OnNetworkPeerChanged(Peer newValue) override;

    /// Whether the backend manager has everything the match needs.
    static bool BackendReady();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FillPlayerIds();
    void FillTickets();
    void EnsureBackendManager();
    void ShowIdPickers(bool shown);
    static Engine::Routine AutoConnect(DeveloperConnectionUI* self);
};

} // namespace Vorn::Testing
