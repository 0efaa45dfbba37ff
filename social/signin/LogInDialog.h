#pragma once
// The sign-in screen: decides which sign-in request every connect and reconnect sends (Facebook when
// logged in there, then Play Games when authenticated, otherwise the device identifier) and hands it to
// LumioAuth. At start it tries the silent routes and shows its buttons only when none works. Main thread;
// the backend handlers run inside the backend client's pump.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "lumio/messaging/Listener.h"
#include "lumio/schema/InternalMessages.h"
#include "lumio/schema/SignInMessages.h"
#include "ui/UIButton.h"
#include "ui/UILoadingWindow.h"

#include <string>

namespace Vorn::Game::Social {

class LogInDialog : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Social.LogInDialog")
public:
    Engine::Ref<UI::UILoadingWindow> loadingWindow;
    Engine::Ref<UI::UIAutonomeButton> facebookButton;
    /// Removed when the dialog is created: there is no Game Center on this platform.
    Engine::Ref<UI::UIAutonomeButton> gameCenterButton;
    Engine::Ref<UI::UIAutonomeButton> playServicesButton;
    Engine::Ref<UI::UIAutonomeButton> guestButton;

    LogInDialog() = default;
    LogInDialog& operator=(const LogInDialog& other);

    /// Facebook when logged in there, else Play Games when authenticated, else the device id; the chosen
    /// request is sent now when connected and again on every reconnect. Throws when a platform call does.
    static void SetLogInMethod();
    static void SetFacebookLogInMethod();
    static void SetGooglePlayServicesLogInMethod();

    /// Fills the fields every sign-in request shares: account creation, all data, the player variables.
    template <class T>
    static T& CreateRequest(T& request) {
        FillCommon(request);
        return request;
    }

    static std::string GetDeviceId();
    static Lumio::Shared::Queries::DeviceType GetDeviceType() {
        return Lumio::Shared::Queries::DeviceType::Android;
    }

    /// Hides the buttons and sets the method; on an exception logs it and shows the buttons.
    void LogIn();
    /// True: the three buttons shown, the progress slider hidden; false the reverse.
    void ShowDialog(bool show);

    void OnWithFacebook();
    void OnWithPlayServices();
    void OnAsGuest();
    void OnLumioConnected();
    void OnLogInError(const Lumio::Messaging::InternalMessages::ErrorResponse& error);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void FillCommon(Lumio::Shared::Queries::LogInRequestBase& request);
    Engine::Routine StartUp();
    void OnPlayGamesCompleted(bool success, std::string error);

    Lumio::Messaging::Listener<void()> onConnected_;
    Lumio::Messaging::Listener<void(const Lumio::Messaging::InternalMessages::ErrorResponse&)> onLogInError_;
    bool subscribed_ = false;
};

} // namespace Vorn::Game::Social
