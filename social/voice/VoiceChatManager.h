#pragma once
// The one voice login of the player's account: logged in only while some registered channel wants to be
// connected, kept for `logOutDelay` seconds after the last one lets go, backing off after failed logins,
// and renewed after every logout. Tokens come from the installed issuer just before each login; they are
// handed straight to the service and never logged or kept. Watches the microphone permission. Scene
// singleton, main thread; the voice service, issuer and permission are the installed ones.

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/storage/PersistentBool.h"
#include "models/VoiceChatSettings.h"
#include "services/voice/VoiceClient.h"

#include <limits>
#include <memory>
#include <vector>

namespace Vorn::Game::Social {

class VoiceChannel;
class VoiceMute;

class VoiceChatManager : public SharedUtility::MonoSingleton<VoiceChatManager> {
    ENGINE_TYPE("Vorn.Game.Social.VoiceChatManager")
public:
    static constexpr float Forever = std::numeric_limits<float>::max();

    Engine::Ref<VoiceMute> mute;
    bool verbose = false;
    static inline bool Verbose = false;

    /// Registered channels, in registration order.
    std::vector<Engine::Ref<VoiceChannel>> Channels;
    std::shared_ptr<Services::Voice::LoginSession> Session;
    int logInFailCount = 0;
    float delayLoginUntil = 0;
    float keepLoggedInUntil = 0;
    static const SharedUtility::PersistentBool PrevHasPermissions;

    VoiceChatManager() = default;
    VoiceChatManager& operator=(const VoiceChatManager& other);

    const Lumio::Shared::Models::VoiceChatSettings& Settings() const;
    /// The installed client while it is initialised, else null.
    static Services::Voice::VoiceClient* Client();
    void Add(VoiceChannel* channel);
    void Remove(VoiceChannel* channel);
    Services::Voice::LoginState State() const;
    bool ShouldLogIn() const;
    void CheckState();
    void CreateSession();
    void DestroySession();
    void LogIn();
    void LogOut();
    /// A token is being fetched or a login is under way.
    bool LoginPending() const { return loginPending_; }

    static bool HasPermissions();
    /// Calls back with whether the permission is held now (usually false while the system asks).
    static void RequestPermissions(const Engine::Action<bool>& callback);

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    Engine::Routine StartUp();
    void OnSessionPropertyChanged(const std::string& property);
    void OnLoginFailed(const std::string& error);
    void OnPermissionChanged(bool granted);
    void ShutDown();

    bool loginPending_ = false;
    bool listening_ = false;
    bool settingsListened_ = false;
    Engine::Action<const std::string&> onSessionProperty_;
    Engine::Action<VoiceChannel*> onShouldConnect_;
    Engine::Action<bool> onPermission_;
    Engine::Action<const Lumio::Shared::Models::VoiceChatSettings&> onSettings_;
};

} // namespace Vorn::Game::Social
