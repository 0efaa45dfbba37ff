#pragma once
// The settings screen of the main menu: player id and version labels, music and effect switches,
// vibration, privacy policy and consent, and sign-out. Levels are stored in decibels under the mixer's
// parameter names through the device's sound settings; the volume sliders are SoundSliderUI and the
// graphics options SettingsGraphicsUI beside it. Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/assets/ResourceKinds.h"
#include "foundation/core/SceneListeners.h"
#include "menu/MenuManager.h"
#include "ui/ControlTypes.h"

#include <string>

namespace Vorn::UI {
class LocalizedText;
class UIButton;
class UIToggle;
} // namespace Vorn::UI

namespace Vorn::Game {
class SoundSettings;
}

namespace Vorn::Game::Menu {

class SettingsManager : public MenuModule,
                        public Components::ISceneStartListener,
                        public Components::ISceneDestroyListener {
    ENGINE_TYPE("Vorn.Game.Menu.SettingsManager")
public:
    /// A switch is On above this level; Off writes the floor.
    static constexpr float SwitchOnAboveDecibels = -70.0f;
    static constexpr float OnDecibels = 0.0f;
    static constexpr float OffDecibels = -80.0f;

    Engine::Ref<UI::LocalizedText> playerIdLabel;
    Engine::Ref<UI::LocalizedText> versionLabel;
    Engine::Ref<UI::UIToggle> musicToggle;
    Engine::Ref<UI::UIToggle> sfxToggle;
    Engine::Ref<UI::UIToggle> vibrationToggle;
    Engine::Ref<UI::UIButton> privacyPolicyButton;
    Engine::Ref<UI::UIButton> gdprButton;
    Engine::Ref<UI::UIButton> logOutButton;
    std::string sfxVolumeExposed;
    std::string musicVolumeExposed;
    SharedUtility::TextAssetResource privacyPolicyTextResource;

    SettingsManager() = default;
    SettingsManager& operator=(const SettingsManager& other);

    void OnSceneStart() override;
    void OnSceneDestroy() override;

    void ShowPrivacyPolicy();
    void AskToSignOut();

    /// The device's sound settings, or a store-only stand-in when no settings object exists.
    static const SoundSettings& Sound();

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    void OnBackendAuthenticated();
    void RefreshPlayerId();
    void OnMusicChanged(UI::ToggleState state);
    void OnSfxChanged(UI::ToggleState state);
    void OnVibrationChanged(UI::ToggleState state);

    Engine::Action<> onAuthenticated_;
    bool subscribed_ = false;
};

} // namespace Vorn::Game::Menu
