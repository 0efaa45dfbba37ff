#pragma once
// The graphics part of the settings screen: sets up its resolution and shadow options and its camera
// sliders at scene start, and refreshes them all whenever the title graphics settings change. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/SceneListeners.h"
#include "menu/SettingsGraphicsOptionUI.h"

#include <vector>

namespace Vorn::Game::Menu {

class SettingsGraphicsUI : public Engine::Behaviour, public Components::ISceneStartListener {
    ENGINE_TYPE("Vorn.Game.Menu.SettingsGraphicsUI")
public:
    Engine::Ref<SettingsGraphicsCameraDistanceUI> cameraDistance;
    Engine::Ref<SettingsGraphicsCameraOrbitSpeedUI> cameraOrbitSpeed;
    std::vector<Engine::Ref<SettingsGraphicsResolutionOptionUI>> resolutionOptions;
    std::vector<Engine::Ref<SettingsGraphicsShadowOptionUI>> shadowOptions;

    SettingsGraphicsUI() = default;
    SettingsGraphicsUI& operator=(const SettingsGraphicsUI& other);

    void OnSceneStart() override;
    void Refresh();

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnDestroy() override;

private:
    Engine::Action<> onTitleUpdated_;
    bool bound_ = false;
};

} // namespace Vorn::Game::Menu
