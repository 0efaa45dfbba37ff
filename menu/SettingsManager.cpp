/*
 * Connects the labels, switches and buttons of the settings screen to stored device settings, the
 * popup and sign-in. OnInitialize fills the labels and subscribes to backend authentication, which
 * can come later and then refreshes the player id and decides whether the consent button shows.
 * OnSceneStart puts the stored states on the switches before it follows them. Sound levels pass
 * through Sound(), which SoundSliderUI uses too. Controls that are not set are skipped.
 */
#include "menu/SettingsManager.h"

#include "engine/core/GameObject.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/GameSettings.h"
#include "foundation/storage/LocalData.h"
#include "menu/IConsentService.h"
#include "online/LumioManager.h"
#include "ui/UIButton.h"
#include "ui/UIPopup.h"
#include "ui/UIToggle.h"
#include "ui/UIVibration.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/LocalizationOrder.h"
#include "ui/localization/LocalizedText.h"

namespace Vorn::Game::Menu {

using UI::ButtonStyle;
using UI::LoKeys;
using UI::ToggleState;
using UI::UIPopup;

// Copies what the designer sets. onAuthenticated_ and subscribed_ stay as they are, since a
// subscription belongs to the object that made it.
SettingsManager& SettingsManager::operator=(const SettingsManager& other) {
    playerIdLabel = other.playerIdLabel;
    versionLabel = other.versionLabel;
    musicToggle = other.musicToggle;
    sfxToggle = other.sfxToggle;
    vibrationToggle = other.vibrationToggle;
    privacyPolicyButton = other.privacyPolicyButton;
    gdprButton = other.gdprButton;
    logOutButton = other.logOutButton;
    sfxVolumeExposed = other.sfxVolumeExposed;
    musicVolumeExposed = other.musicVolumeExposed;
    // The resource is built anew from its path, so the copy resolves its text through its own
    // Value() call.
    privacyPolicyTextResource =
        SharedUtility::TextAssetResource(other.privacyPolicyTextResource.resourcePath);
    return *this;
}

const Engine::FieldTable& SettingsManager::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("playerIdLabel", &SettingsManager::playerIdLabel)
            .Field("versionLabel", &SettingsManager::versionLabel)
            .Field("musicToggle", &SettingsManager::musicToggle)
            .Field("sfxToggle", &SettingsManager::sfxToggle)
            .Field("vibrationToggle", &SettingsManager::vibrationToggle)
            .Field("privacyPolicyButton", &SettingsManager::privacyPolicyButton)
            .Field("gdprButton", &SettingsManager::gdprButton)
            .Field("logOutButton", &SettingsManager::logOutButton)
            .Field("sfxVolumeExposed", &SettingsManager::sfxVolumeExposed)
            .Field("musicVolumeExposed", &SettingsManager::musicVolumeExposed)
            .Field("privacyPolicyTextResource", &SettingsManager::privacyPolicyTextResource);
    return table;
}

const SoundSettings& SettingsManager::Sound() {
    // Without mixers the stand-in only stores: the levels still reach the next start.
    static const SoundSettings storeOnly;
    // Chosen at each call, so a settings object that appears later is used from then on. Callers
    // should ask again rather than keep the reference.
    return GameSettings::HasInstanceCheck() ? GameSettings::Inst()->Sound() : storeOnly;
}

void SettingsManager::OnInitialize() {
    // The bound action is kept in a member because OnSceneDestroy needs the same one to
    // unsubscribe.
    onAuthenticated_ = Engine::Action<>::Bind<&SettingsManager::OnBackendAuthenticated>(this);
    GameEvents::OnBackendAuthenticated.Add(onAuthenticated_);
    subscribed_ = true;
    // Fills the label at once for a player who is already signed in; OnBackendAuthenticated fills
    // it again after a later sign-in.
    RefreshPlayerId();
    if (UI::LocalizedText* label = versionLabel.Get()) {
        label->SetTextValue(UI::LocalizationOrder::FixOrder("v" + LocalData::Sources().version));
    }
    if (UI::UIButton* button = logOutButton.Get()) {
        button->onClickEvent.Add(Engine::Action<>::Bind<&SettingsManager::AskToSignOut>(this));
    }
}

void SettingsManager::RefreshPlayerId() {
    if (UI::LocalizedText* label = playerIdLabel.Get()) {
        label->SetTextValue("Player ID : " + LocalData::PlayerID());
    }
}

// Sets each switch from its stored value and then adds its handler. In that order, setting the
// first state cannot run the handler and write the level back over the stored one.
void SettingsManager::OnSceneStart() {
    const auto bindSwitch = [](UI::UIToggle* toggle, const std::string& parameter,
                               Engine::Action<ToggleState> handler) {
        if (toggle == nullptr) {
            return;
        }
        // The stored decibels become a two-way state by threshold. A stored -80 is not above -70,
        // so the switch is Off; a slider left at 0.5 stores about -3, so it is On. OnDecibels is
        // handed in as the fallback level, which also gives On.
        toggle->SetState(Sound().LoadFromDisk(parameter, OnDecibels) > SwitchOnAboveDecibels);
        toggle->onStateChanged.Add(std::move(handler));
    };
    bindSwitch(musicToggle.Get(), musicVolumeExposed,
               Engine::Action<ToggleState>::Bind<&SettingsManager::OnMusicChanged>(this));
    bindSwitch(sfxToggle.Get(), sfxVolumeExposed,
               Engine::Action<ToggleState>::Bind<&SettingsManager::OnSfxChanged>(this));
    if (UI::UIToggle* toggle = vibrationToggle.Get()) {
        toggle->SetState(UI::UIVibration::IsEnabled());
        toggle->onStateChanged.Add(
            Engine::Action<ToggleState>::Bind<&SettingsManager::OnVibrationChanged>(this));
    }
    if (UI::UIButton* button = privacyPolicyButton.Get()) {
        button->onClickEvent.Add(Engine::Action<>::Bind<&SettingsManager::ShowPrivacyPolicy>(this));
    }
}

void SettingsManager::OnSceneDestroy() {
    // Makes a second call harmless: the scene's teardown and OnDestroy may both come through here,
    // and the listener is removed once.
    if (subscribed_) {
        GameEvents::OnBackendAuthenticated.Remove(onAuthenticated_);
        subscribed_ = false;
    }
}

void SettingsManager::OnDestroy() {
    // The event outlives the scene: a menu destroyed without its scene's teardown must not stay on it.
    OnSceneDestroy();
}

void SettingsManager::OnMusicChanged(ToggleState state) {
    // On writes 0 dB, not the level from before the switch went Off: a level of -12 turned Off
    // becomes -80, and turned On again becomes 0.
    Sound().SetFloat(musicVolumeExposed, state == ToggleState::On ? OnDecibels : OffDecibels, true);
}

void SettingsManager::OnSfxChanged(ToggleState state) {
    Sound().SetFloat(sfxVolumeExposed, state == ToggleState::On ? OnDecibels : OffDecibels, true);
}

void SettingsManager::OnVibrationChanged(ToggleState state) {
    UI::UIVibration::SetIsEnabled(state == ToggleState::On);
}

void SettingsManager::ShowPrivacyPolicy() {
    UIPopup* popup = UIPopup::Main();
    if (popup == nullptr) {
        return;
    }
    const Engine::TextAsset* policy = privacyPolicyTextResource.Value();
    // The popup is shared, so what an earlier user put in it is cleared first. Without a policy
    // text it still opens, with an empty body.
    popup->Clear()
        .AddTextValue(policy != nullptr ? policy->text() : std::string())
        .AddButton(LoKeys::Ok, {}, ButtonStyle::Default, true)
        .AddCloseButtons({})
        .Open();
}

void SettingsManager::AskToSignOut() {
    UIPopup* popup = UIPopup::Main();
    if (popup == nullptr) {
        return;
    }
    // Stays empty when there is no LumioManager; the Yes button is then shown with no sign-out
    // behind it. The manager is looked up when the question opens, not when Yes is pressed.
    Engine::Action<> signOut;
    if (Networking::LumioManager::HasInstanceCheck()) {
        signOut = Engine::Action<>::Bind<&Networking::LumioAuth::ForgetAndReloadScene>(
            &Networking::LumioManager::Inst()->Auth);
    }
    popup->Clear()
        .AddText("Are you sure?")
        .AddButton(LoKeys::Cancel, {}, ButtonStyle::Default, true)
        .AddButton(LoKeys::Yes, std::move(signOut), ButtonStyle::Default, true)
        .AddCloseButtons({})
        .Open();
}

// Runs at each authentication, so everything here must bear repeating.
void SettingsManager::OnBackendAuthenticated() {
    RefreshPlayerId();
    UI::UIButton* button = gdprButton.Get();
    if (button == nullptr) {
        return;
    }
    IConsentService* consent = IConsentService::Get();
    // The button shows only if a consent service exists and places the player in a GDPR country;
    // with no service it is hidden.
    button->gameObject()->SetActive(consent != nullptr && consent->IsCountryInGDPR());
    if (consent != nullptr) {
        // Without the clearing, handlers would pile up: after three sign-ins one press would reset
        // and gather consent three times. It also drops handlers that others added to this button.
        button->onClickEvent.Clear();
        button->onClickEvent.Add(Engine::Action<>([consent] {
            // The earlier answer is reset before consent is gathered again.
            consent->ResetConsent();
            consent->GatherConsent();
        }));
    }
}

} // namespace Vorn::Game::Menu
