/*
 * Runs sign-in from the first start to the handover of a request. Awake wires the buttons and
 * backend events, then Start launches StartUp, which readies Facebook and tries it before Play
 * Games. A route ends either in one of the log-in method setters, which build a request and pass
 * it to Auth through HandOver, or in ShowDialog(true), which lets the player choose. A backend
 * log-in error other than 403 also brings the buttons back.
 */
#include "social/signin/LogInDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/SystemInfo.h"
#include "foundation/storage/LocalData.h"
#include "online/GooglePlayServices.h"
#include "online/LumioAuth.h"
#include "online/LumioManager.h"
#include "ui/UIPopup.h"
#include "ui/localization/LocalizedScene.h"
#include "ui/localization/LocalizedText.h"

#include <exception>
#include <memory>
#include <vector>

namespace Vorn::Game::Social {

namespace {

using Lumio::Shared::Queries::LogInWithDeviceIDRequest;
using Lumio::Shared::Queries::LogInWithFacebookRequest;
using Lumio::Shared::Queries::LogInWithGooglePlayGamesServicesRequest;
using Networking::GooglePlayServices;
using Networking::LumioAuth;
using Networking::LumioManager;

// Real-time pause between checks that Facebook is ready. StartUp waits this long at least once,
// even when Facebook is ready or absent.
constexpr float kFacebookPollSeconds = 0.01f;

// A missing Facebook service counts as not logged in, so callers may ask without a null check.
bool FacebookLoggedIn() {
    const Services::FacebookSignIn* facebook = LumioAuth::Facebook();
    return facebook != nullptr && facebook->IsLoggedIn();
}

// One request object for the whole run: the client refreshes its key and hash on every send.
template <class T>
void HandOver(T request) {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    // The stored action outlives this call, so it shares ownership of the request and each run
    // sends the same object.
    auto shared = std::make_shared<T>(std::move(request));
    manager->Auth.SetLogInMethod(Engine::Action<>([shared] {
        // The manager is looked up at send time and not captured, since the action can run long
        // after this function returned.
        if (LumioManager* current = LumioManager::Inst()) {
            current->Client.Auth.LogIn(*shared);
        }
    }));
}

} // namespace

// Copies the base part and the designer references only. The handlers and subscribed_ stay as they
// are, because listeners are bound to the address of the object that added them.
LogInDialog& LogInDialog::operator=(const LogInDialog& other) {
    Engine::Behaviour::operator=(other);
    loadingWindow = other.loadingWindow;
    facebookButton = other.facebookButton;
    gameCenterButton = other.gameCenterButton;
    playServicesButton = other.playServicesButton;
    guestButton = other.guestButton;
    return *this;
}

const Engine::FieldTable& LogInDialog::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("loadingWindow", &LogInDialog::loadingWindow)
                                  .Field("facebookButton", &LogInDialog::facebookButton)
                                  .Field("gameCenterButton", &LogInDialog::gameCenterButton)
                                  .Field("playServicesButton", &LogInDialog::playServicesButton)
                                  .Field("guestButton", &LogInDialog::guestButton);
    return table;
}

std::string LogInDialog::GetDeviceId() {
    return Engine::SystemInfo::deviceUniqueIdentifier();
}

void LogInDialog::FillCommon(Lumio::Shared::Queries::LogInRequestBase& request) {
    request.createAccount = true;
    request.dataRequest = Lumio::Shared::Queries::CombinedDataParams(true);
    const std::map<std::string, std::string> variables = LocalData::GetPlayerVariables();
    Lumio::Messaging::OrderedMap<std::string, std::string> ordered;
    // Limits the variables to three names and inserts them as platform, version, language; the
    // sorted std::map alone would give language, platform, version. A name that is not found is
    // left out, not sent empty.
    for (const char* name : {"platform", "version", "language"}) {
        if (auto it = variables.find(name); it != variables.end()) {
            ordered.insert_or_assign(it->first, it->second);
        }
    }
    request.playerVariables = std::move(ordered);
}

void LogInDialog::SetLogInMethod() {
    if (FacebookLoggedIn()) {
        SetFacebookLogInMethod();
        return;
    }
    if (GooglePlayServices::IsAuthenticated()) {
        SetGooglePlayServicesLogInMethod();
        return;
    }
    LogInWithDeviceIDRequest request;
    request.deviceId = GetDeviceId();
    request.type = GetDeviceType();
    // CreateRequest returns a reference to the local request; HandOver takes it by value, so
    // nothing refers to this stack frame afterwards.
    HandOver(CreateRequest(request));
}

void LogInDialog::SetFacebookLogInMethod() {
    LogInWithFacebookRequest request;
    const Services::FacebookSignIn* facebook = LumioAuth::Facebook();
    // This method does not check the log-in itself; its callers in this class ask FacebookLoggedIn
    // first. Without a service the token is empty.
    request.accessToken = facebook != nullptr ? facebook->AccessTokenText() : std::string();
    request.deviceType = GetDeviceType();
    request.deviceId = GetDeviceId();
    HandOver(CreateRequest(request));
}

void LogInDialog::SetGooglePlayServicesLogInMethod() {
    LogInWithGooglePlayGamesServicesRequest request;
    request.playGamesId = GooglePlayServices::PlayGamesId();
    request.displayName = GooglePlayServices::DisplayName();
    request.deviceType = GetDeviceType();
    request.deviceId = GetDeviceId();
    HandOver(CreateRequest(request));
}

void LogInDialog::Awake() {
    if (UI::UILoadingWindow* shared = UI::UILoadingWindow::Inst()) {
        shared->Show();
    }
    if (facebookButton) {
        facebookButton->onClickEvent.Add(Engine::Action<>::Bind<&LogInDialog::OnWithFacebook>(this));
    }
    if (gameCenterButton) {
        if (UI::LocalizedScene* localization = UI::LocalizedScene::Instance()) {
            // The texts are unregistered before the destroy below, while the button's object can
            // still be searched for them.
            for (UI::LocalizedText* text :
                 gameCenterButton->gameObject()->GetComponentsInChildren<UI::LocalizedText>(true)) {
                localization->Unregister(text);
            }
        }
        Engine::Object::Destroy(gameCenterButton->gameObject());
    }
    if (playServicesButton) {
        playServicesButton->onClickEvent.Add(Engine::Action<>::Bind<&LogInDialog::OnWithPlayServices>(this));
    }
    if (guestButton) {
        guestButton->onClickEvent.Add(Engine::Action<>::Bind<&LogInDialog::OnAsGuest>(this));
    }
    if (loadingWindow) {
        loadingWindow->SetProgress(0.0f, false);
    }
    if (LumioManager* manager = LumioManager::Inst()) {
        // Both listeners are kept as members so that OnDestroy can remove exactly what was added
        // here.
        onConnected_ = Lumio::Messaging::Listener<void()>::Bind<&LogInDialog::OnLumioConnected>(this);
        onLogInError_ =
            Lumio::Messaging::Listener<void(const Lumio::Messaging::InternalMessages::ErrorResponse&)>::Bind<
                &LogInDialog::OnLogInError>(this);
        manager->Client.Client.OnConnected.Add(onConnected_);
        manager->Client.Auth.OnLogInError.Add(onLogInError_);
        subscribed_ = true;
    }
    // Applied to the root, so the whole hierarchy with this dialog and its listeners outlives a
    // scene change.
    Engine::Object::DontDestroyOnLoad(transform()->root()->gameObject());
    // Without a stored player id the label is left alone, so no bare "ID: " is shown.
    if (const std::string playerId = LocalData::PlayerID(); !playerId.empty() && loadingWindow) {
        loadingWindow->SetPlayerIDLabel("ID: " + playerId);
    }
}

void LogInDialog::Start() {
    StartCoroutine(StartUp());
}

void LogInDialog::OnDestroy() {
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    if (LumioManager* manager = LumioManager::HasInstanceCheck() ? LumioManager::Inst() : nullptr) {
        manager->Client.Client.OnConnected.Remove(onConnected_);
        manager->Client.Auth.OnLogInError.Remove(onLogInError_);
    }
}

// Silent sign-in as a coroutine: ready Facebook, wait for it, then try Facebook and after it Play
// Games. Exceptions are caught step by step: the two Facebook steps only log them, while the Play
// Games step also shows the buttons.
Engine::Routine LogInDialog::StartUp() {
    bool signedIn = false;
    try {
        if (Services::FacebookSignIn* facebook = LumioAuth::Facebook()) {
            if (facebook->IsInitialized()) {
                facebook->ActivateApp();
            } else {
                // Activation has to follow initialization, so here it moves into the callback,
                // which fetches the service again and does not hold the old pointer.
                facebook->Init(Engine::Action<>([] {
                    if (Services::FacebookSignIn* current = LumioAuth::Facebook()) {
                        current->ActivateApp();
                    }
                }));
            }
        }
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
    // Waiting outside the guard: a coroutine cannot suspend inside a handler, and a missing SDK ends it.
    while (LumioAuth::Facebook() != nullptr && !LumioAuth::Facebook()->IsInitialized()) {
        co_await Engine::WaitForSecondsRealtime(kFacebookPollSeconds);
    }
    co_await Engine::WaitForSecondsRealtime(kFacebookPollSeconds);
    try {
        signedIn = FacebookLoggedIn();
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
    // signedIn carries the answer out of the guarded block. If the check threw it is still false
    // and the code goes on to Play Games. LogIn catches its own exceptions.
    if (signedIn) {
        LogIn();
        co_return;
    }
    try {
        if (GooglePlayServices::IsAuthenticated()) {
            LogIn();
        } else if (GooglePlayServices::HasLoggedOut) {
            // With HasLoggedOut set, no silent Authenticate is tried and the player gets the
            // buttons.
            ShowDialog(true);
        } else {
            GooglePlayServices::Authenticate(
                Engine::Action<bool, std::string>([this](bool success, std::string error) {
                    OnPlayGamesCompleted(success, std::move(error));
                }));
        }
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
        ShowDialog(true);
    }
}

// Common end of the silent and the button-started Authenticate. Success goes through LogIn, which
// picks the route again, so an existing Facebook log-in still comes first. A failure with an empty
// error text shows the buttons without a notification.
void LogInDialog::OnPlayGamesCompleted(bool success, std::string error) {
    if (success) {
        LogIn();
        return;
    }
    if (!error.empty()) {
        if (UI::UIPopup* popup = UI::UIPopup::Notification()) {
            popup->Clear().SetTitleValue(error).Open();
        }
    }
    ShowDialog(true);
}

void LogInDialog::LogIn() {
    // The buttons go before the method is set, so no second choice can be made meanwhile; an
    // exception brings them back.
    ShowDialog(false);
    try {
        SetLogInMethod();
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
        ShowDialog(true);
    }
}

void LogInDialog::ShowDialog(bool show) {
    // gameCenterButton is not in the list because Awake has its object destroyed.
    for (const auto& button : {facebookButton, playServicesButton, guestButton}) {
        if (button) {
            button->gameObject()->SetActive(show);
        }
    }
    if (loadingWindow && loadingWindow->progressSlider) {
        loadingWindow->progressSlider->gameObject()->SetActive(!show);
    }
}

void LogInDialog::OnWithFacebook() {
    ShowDialog(false);
    Services::FacebookSignIn* facebook = LumioAuth::Facebook();
    if (FacebookLoggedIn()) {
        Engine::Debug::Log("Facebook is logged in already");
        SetFacebookLogInMethod();
        return;
    }
    // Reached only when not logged in. Without a service there is nothing to log in with, so the
    // choice returns, and the call below has a valid pointer.
    if (facebook == nullptr) {
        ShowDialog(true);
        return;
    }
    const std::vector<std::string> permissions(LumioAuth::FB_PERMISSIONS.begin(),
                                               LumioAuth::FB_PERMISSIONS.end());
    // The callback ignores its flag and asks FacebookLoggedIn, so the service's current state
    // decides.
    facebook->LogInWithReadPermissions(permissions, Engine::Action<bool>([this](bool) {
                                           if (FacebookLoggedIn()) {
                                               SetFacebookLogInMethod();
                                           } else {
                                               ShowDialog(true);
                                           }
                                       }));
}

void LogInDialog::OnWithPlayServices() {
    ShowDialog(false);
    // An authenticated player gets the Play Games request directly, even when logged in to
    // Facebook; LogIn would choose Facebook.
    if (GooglePlayServices::IsAuthenticated()) {
        SetGooglePlayServicesLogInMethod();
        return;
    }
    GooglePlayServices::Authenticate(Engine::Action<bool, std::string>(
        [this](bool success, std::string error) { OnPlayGamesCompleted(success, std::move(error)); }));
}

void LogInDialog::OnAsGuest() {
    // Uses the same priority as the silent start, so the device id is sent only when neither
    // Facebook nor Play Games is signed in.
    LogIn();
}

void LogInDialog::OnLumioConnected() {
    // This is the shared window that Awake showed, reached through Inst and not through the
    // loadingWindow field.
    if (UI::UILoadingWindow* shared = UI::UILoadingWindow::Inst()) {
        shared->SetProgress(1.0f, true);
    }
}

void LogInDialog::OnLogInError(const Lumio::Messaging::InternalMessages::ErrorResponse& error) {
    // A ban (403) is the ban tracker's to show; the buttons stay hidden.
    if (error.code != 403) {
        // Code 500, for example, offers the buttons for another try, while 403 changes nothing
        // here.
        ShowDialog(true);
    }
}

} // namespace Vorn::Game::Social
