/*
 * Ends the online session when the player is banned or a login is refused with code 403. Start
 * subscribes to user data and login errors; either handler can show a popup with a quit button and
 * then call DestroyScene. Other login errors go to the manager's error handler and leave the scene
 * running.
 */
#include "online/UserBanTracker.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "online/LumioManager.h"
#include "online/OnlineTeardown.h"
#include "ui/FormattedNumber.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/Localization.h"

namespace Vorn::Networking {

using Lumio::Shared::Models::UserBanRecord;
using Lumio::Shared::Models::UserDataModel;
using Vorn::UI::ButtonStyle;
using Vorn::UI::Localization;
using Vorn::UI::LoKeys;
using Vorn::UI::UIPopup;

namespace {

// A free function, so the popup's button holds no pointer to the tracker and still works after the
// scene is torn down.
void QuitGame() {
    Engine::Application::Quit();
}

} // namespace

std::optional<UserBanRecord> UserBanTracker::ActiveBan(const std::vector<UserBanRecord>& records,
                                                       std::int64_t nowUtcMs) {
    for (const UserBanRecord& record : records) {
        // Both bounds are exclusive: with a ban from 1000 to 2000, the times 1000 and 2000 are
        // free and 1500 is banned. The first match wins, even if a later record ends later.
        if (record.startUtc < nowUtcMs && nowUtcMs < record.endUtc) {
            return record;
        }
    }
    return std::nullopt;
}

std::string UserBanTracker::RemainingText(std::int64_t remainingMs) {
    if (remainingMs > PermanentAboveMs) {
        return Localization::Translate(permanentBan);
    }
    Vorn::UI::FormattedNumber number;
    number.format = Vorn::UI::FormatType::TimeDD_HH_MM;
    number.localizedStringFormat = banLength;
    // Integer division drops the milliseconds: 90,061,500 gives 90,061 seconds, which is 1 day, 1
    // hour, 1 minute and 1 second.
    return number.PeekResult(static_cast<float>(remainingMs / 1000));
}

void UserBanTracker::Start() {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        Engine::Debug::LogError("UserBanTracker: no LumioManager");
        return;
    }
    manager->User.Data.AddListener(
        Engine::Action<const std::shared_ptr<UserDataModel>&>::Bind<&UserBanTracker::OnDataUpdated>(this),
        ShouldRaise::IfNonDefaultValue);
    manager->Client.Auth.OnLogInError.Add(
        Lumio::Messaging::Listener<void(const Lumio::Messaging::InternalMessages::ErrorResponse&)>::Bind<
            &UserBanTracker::OnLogInError>(this));
    // Set once both listeners are in place, so OnDestroy removes nothing if Start gave up early.
    subscribed_ = true;
}

void UserBanTracker::OnDestroy() {
    if (!subscribed_ || !LumioManager::HasInstance()) {
        return;
    }
    LumioManager* manager = LumioManager::Inst();
    manager->User.Data.RemoveListener(
        Engine::Action<const std::shared_ptr<UserDataModel>&>::Bind<&UserBanTracker::OnDataUpdated>(this));
    manager->Client.Auth.OnLogInError.Remove(
        Lumio::Messaging::Listener<void(const Lumio::Messaging::InternalMessages::ErrorResponse&)>::Bind<
            &UserBanTracker::OnLogInError>(this));
    subscribed_ = false;
}

void UserBanTracker::OnDataUpdated(const std::shared_ptr<UserDataModel>& data) {
    if (!data) {
        return;
    }
    // Read once, so the ban test and the remaining time agree; an active ban therefore has a
    // remainder above zero.
    const std::int64_t now = Engine::Time::UtcNowMilliseconds();
    const auto ban = ActiveBan(data->banRecords, now);
    if (!ban) {
        return;
    }
    const std::string reason = ban->message.empty() ? Localization::Translate(defaultBanMessage)
                                                    : Localization::Translate(ban->message);
    if (UIPopup* popup = UIPopup::Main()) {
        popup->Clear()
            .SetTitle(defaultBanTitle)
            .AddTextValue("<size=45>" + reason + "</size>")
            .AddTextValue("<size=35>" + RemainingText(ban->endUtc - now) + "</size>")
            .AddButton(LoKeys::Quit, Engine::Action<>(&QuitGame), ButtonStyle::Red, true)
            .Open();
    }
    // Outside the popup check, so a banned session ends even when no window could be shown.
    DestroyScene();
}

void UserBanTracker::OnLogInError(const Lumio::Messaging::InternalMessages::ErrorResponse& error) {
    if (error.code != 403) {
        if (LumioManager* manager = LumioManager::Inst()) {
            manager->Error.OnError(error);
        }
        return;
    }
    // Empties the dark popup too, before the message goes up on the main one.
    if (UIPopup* dark = UIPopup::Dark()) {
        dark->Clear();
    }
    if (UIPopup* popup = UIPopup::Main()) {
        popup->Clear()
            .AddTextValue(error.message.value_or(std::string()))
            .AddButton(LoKeys::Quit, Engine::Action<>(&QuitGame), ButtonStyle::Red, true)
            .Open();
    }
    DestroyScene();
}

void UserBanTracker::DestroyScene() {
    if (LumioManager* manager = LumioManager::Inst()) {
        manager->Auth.Destroy();
        Engine::Object::Destroy(manager->gameObject());
    }
    // Runs with or without a manager, so the remaining online objects are torn down either way.
    OnlineTeardown::DestroyAll();
}

} // namespace Vorn::Networking
