#pragma once
// Watches the player's user data and the log-in errors for a ban: shows a popup whose only button quits
// the game and tears the online part of the game down. Placed in a scene; needs the backend manager on
// its first frame.

#include "engine/core/Behaviour.h"
#include "lumio/messaging/Listener.h"
#include "lumio/schema/InternalMessages.h"
#include "models/UserBanRecord.h"
#include "models/UserDataModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Networking {

class UserBanTracker : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Networking.UserBanTracker")
public:
    static constexpr const char* defaultBanTitle = "#banned_title";
    static constexpr const char* defaultBanMessage = "#banned_message";
    static constexpr const char* permanentBan = "#banned_permanently";
    static constexpr const char* banLength = "#ban_length";
    /// Bans that end more than ten years ahead are shown as permanent.
    static constexpr std::int64_t PermanentAboveMs = 315'360'000'999;

    /// The first record in force at `nowUtcMs` (strictly after its start and before its end).
    static std::optional<Lumio::Shared::Models::UserBanRecord>
    ActiveBan(const std::vector<Lumio::Shared::Models::UserBanRecord>& records, std::int64_t nowUtcMs);
    /// The second line's text without its size tags: permanent, or days, hours and minutes left.
    static std::string RemainingText(std::int64_t remainingMs);

    /// Destroys the online objects; the popup on screen stays.
    static void DestroyScene();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnDataUpdated(const std::shared_ptr<Lumio::Shared::Models::UserDataModel>& data);
    void OnLogInError(const Lumio::Messaging::InternalMessages::ErrorResponse& error);

    bool subscribed_ = false;
};

} // namespace Vorn::Networking
