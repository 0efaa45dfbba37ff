#pragma once
// The backend link's status on the menu: a reconnecting indicator while the link is down after a sign-in,
// the "Network Error" popup when the client cannot connect, and the maintenance popup while the
// connection settings announce a window (the client then waits for the player's "Try again"). The
// maintenance window is read on the device clock, like the rest of the connection settings.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/core/CoroutineX.h"
#include "online/LumioAuth.h"
#include "ui/UIElementBase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Vorn::Game::Menu {

class NetworkErrorIndicatorUI : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.NetworkErrorIndicatorUI")
public:
    /// Game seconds of Connecting before the player is told.
    static constexpr float ConnectionWaitSeconds = 7.0f;
    /// The indicator is checked on frames whose count is a multiple of this.
    static constexpr std::int32_t CheckEveryFrames = 60;

    static constexpr const char* UnableToConnectKey = "#unable_to_connect";
    static constexpr const char* MaintenanceTitleKey = "Maintenance Break";
    static constexpr const char* MaintenanceDescriptionKey = "#maintenance_description";
    static constexpr const char* MaintenanceMinutesKey = "#maintenance_esitmated_x_minutes";

    /// The first UI element among the children at creation.
    Engine::Ref<UI::UIElementBase> uiElement;
    /// Set once the sign-in has completed in this component's life; never cleared.
    bool lumioHasAuthenticated = false;
    std::optional<SharedUtility::CoroutineX> waitForConnection;

    NetworkErrorIndicatorUI() = default;
    NetworkErrorIndicatorUI& operator=(const NetworkErrorIndicatorUI& other);

    /// Shows the indicator while the reconnect loop runs or a signed-in client has lost its log-in.
    void Check();
    void ShowUnableToConnectPopup();
    /// Closes the popup only when it is the network-error one.
    void HideUnableToConnectPopup();

    /// Whole minutes left of a window ending at `endUtc`, at least 1.
    static std::int64_t MinutesLeft(std::int64_t endUtc, std::int64_t nowUtc);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStateChanged(const Networking::LumioAuth::AuthState& state);
    Engine::Routine WaitForConnection();
    void ShowUnableToConnect();

    Engine::Action<const Networking::LumioAuth::AuthState&> onState_;
    Engine::Action<> onUnableToFetch_;
    bool bound_ = false;
    bool showing_ = false;
};

} // namespace Vorn::Game::Menu
