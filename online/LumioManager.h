#pragma once
// The root of the game's connection to the backend: owns the client over TCP, the game-side modules that
// turn backend traffic into observable state, and the readiness flag every screen waits for. Expected on
// an object kept across scene loads; everything runs on the main thread from the engine's callbacks.

#include "engine/core/Time.h"
#include "foundation/core/MonoSingleton.h"
#include "lumio/client/LumioClient.h"
#include "lumio/messaging/TcpClientTransport.h"
#include "models/utility/ITImeProvider.h"
#include "online/LumioAuth.h"
#include "online/LumioClientNetworkQueryOperator.h"
#include "online/LumioError.h"
#include "online/LumioFriends.h"
#include "online/LumioRooms.h"
#include "online/LumioTeams.h"
#include "online/LumioUserData.h"
#include "online/LumioUserInventory.h"
#include "online/containers/DataContainerValueType.h"

#include <memory>

namespace Vorn::UI {
class FontPreset;
}

namespace Vorn::Networking {

class LumioManager : public SharedUtility::MonoSingleton<LumioManager> {
    ENGINE_TYPE("Vorn.Networking.LumioManager")
public:
    /// The backend framework's clock: the engine's real time since start-up, unaffected by time scale.
    class RealtimeSinceStartupTimeProvider final : public Lumio::Utility::ITImeProvider {
    public:
        double GetTime() override { return static_cast<double>(Engine::Time::realtimeSinceStartup()); }
    };

    static constexpr double PauseSeconds = 120;
    static constexpr double ResumeSeconds = 1;

    LumioManager();
    ~LumioManager() override;
    /// A copy made from a template is a manager of its own: it takes over no connection or module state.
    LumioManager& operator=(const LumioManager& other) {
        MonoSingleton<LumioManager>::operator=(other);
        return *this;
    }

    /// The process's one query supervisor, created at first use.
    static const std::shared_ptr<LumioClientNetworkQueryOperator>& QueryOperator();

    /// Raises IsReady once catalog, title data, user data and inventory are all present.
    void CheckReady();
    void OnFontChanged(Vorn::UI::FontPreset* font);

    DataContainerValueType<bool> IsReady;

private:
    std::unique_ptr<Lumio::Messaging::TcpClientTransport> transport_;

public:
    Lumio::Client::LumioClient Client;
    LumioAuth Auth;
    LumioUserData User;
    LumioUserInventory Inventory;
    LumioFriends Friends;
    LumioTeams Teams;
    LumioRooms Rooms;
    LumioError Error;

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void AttachQueryOperator();
    // Hands the selection linker this manager's team and room status records, or takes them back.
    void LinkGroups(bool link);

    // Only the instance that woke as the singleton owns the shared state; a refused copy leaves it alone.
    bool initialized_ = false;
    bool started_ = false;
};

} // namespace Vorn::Networking
