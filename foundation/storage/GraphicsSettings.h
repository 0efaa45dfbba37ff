#pragma once
// The device's graphics choices: resolution and shadow levels picked from the title data's lists, camera
// distance and orbit speed from 0 to 1. Choices live in the plain key-value store ("res_idx",
// "shad_idx", "cam_dist", "cam_orbit_spd"); lists and defaults come from the title graphics settings,
// read through Source() (the online layer installs it; until the title data arrives it reads nothing and
// the model's defaults answer). The first run's native screen size ("screen_default") is the reference
// for every later scaling. Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "foundation/core/ModuleBase.h"
#include "foundation/storage/ScreenSize.h"
#include "models/GraphicsSettings.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Vorn::Game {

class GameSettings;

class GraphicsSettings : public SharedUtility::ModuleBase<GameSettings> {
public:
    using Model = Lumio::Shared::Models::GraphicsSettings;

    /// The title graphics settings once received from the title data; null before.
    static std::function<const Model*()>& Source();
    /// Raised by the online layer on every update of the title graphics settings.
    static Engine::Event<>& TitleUpdated();
    /// The UI scene loader's "scene about to load" event, installed by the UI layer; the resolution
    /// follows it so that a scene appears at its scale.
    static Engine::Event<std::string>*& SceneLoading();

    /// The received title settings, or the model's defaults.
    static const Model& Title();
    static bool TitleReceived();

    static std::int32_t ResolutionIdx();
    /// Negative deletes the choice; otherwise clamped to the list, stored and applied when it changed.
    static void SetResolutionIdx(std::int32_t value);
    static std::int32_t ShadowIdx();
    static void SetShadowIdx(std::int32_t value);
    static float CameraDistance();
    static void SetCameraDistance(float value);
    static float CameraOrbitSpeed();
    static void SetCameraOrbitSpeed(float value);

    /// The native screen size, captured at the first read.
    static ScreenSize DefaultResolution();
    /// The screen size for a native size and a scale, the height kept within min..max.
    static Engine::Resolution ScaledResolution(ScreenSize native, float scale, std::int32_t minHeight,
                                               std::int32_t maxHeight);

    /// Menu scenes ("Menu" in the name, any case) use the menu scale, the others the gameplay scale.
    static void ApplyResolution(const std::optional<std::string>& sceneName);
    /// The chosen shadow type and resolution on every active directional light not marked to be ignored.
    static void ApplyShadows();
    /// The match camera rig's orbits and composition from the distance presets; not in menu scenes.
    static void ApplyCameraDistance();
    /// The match camera's orbit speeds; not in menu scenes.
    static void ApplyCameraOrbitSpeed();
    static void ApplySettings();

    /// Writes the touch and mouse orbit speeds to the match camera's orbit controller; false when there
    /// is none. The match presentation installs it.
    static std::function<bool(float touchSpeed, float mouseSpeed)>& OrbitSpeedTarget();

    /// Stops following scene changes.
    void Destroy() override;

protected:
    /// 60 frames a second; the settings are applied again after every active-scene change.
    void OnInitialize() override;

private:
    static void LogTitleEmpty();

    Engine::Action<Engine::Scene, Engine::Scene> onActiveSceneChanged_;
    Engine::Action<> onTitleUpdated_;
    Engine::Action<std::string> onSceneLoading_;
    Engine::Event<std::string>* sceneLoading_ = nullptr;
};

} // namespace Vorn::Game
