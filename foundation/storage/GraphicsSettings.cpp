#include "foundation/storage/GraphicsSettings.h"

#include "engine/camera/OrbitalFollow.h"
#include "engine/camera/RotationComposer.h"
#include "engine/core/Application.h"
#include "engine/core/ClassEvent.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Light.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/GameSettingsIgnoreObject.h"
#include "foundation/storage/PersistentObject.h"
#include "foundation/tools/ToolsText.h"
#include "models/JsonWriter.h"
#include "models/ModelExtensions.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Game {

namespace {

using Engine::PlayerPrefs;

constexpr std::string_view ResolutionKey = "res_idx";
constexpr std::string_view ShadowKey = "shad_idx";
constexpr std::string_view DistanceKey = "cam_dist";
constexpr std::string_view OrbitSpeedKey = "cam_orbit_spd";

std::int32_t ReadIndex(std::string_view key, std::size_t count, std::int32_t defaultIndex) {
    const std::int32_t stored = PlayerPrefs::GetInt(key, -1);
    const auto size = static_cast<std::int32_t>(count);
    if (stored >= 0 && stored < size) {
        return stored;
    }
    return defaultIndex < 0 ? 0 : std::min(defaultIndex, size - 1);
}

// True when the choice changed and was stored.
bool WriteIndex(std::string_view key, std::size_t count, std::int32_t value) {
    if (value < 0) {
        PlayerPrefs::DeleteKey(key);
        return false;
    }
    value = std::min(value, static_cast<std::int32_t>(count) - 1);
    if (value == PlayerPrefs::GetInt(key, -1)) {
        return false;
    }
    PlayerPrefs::SetInt(key, value);
    return true;
}

// Rounds to the nearest integer, halves to even (the default floating-point rounding mode).
float RoundEven(float value) {
    return std::nearbyint(value);
}

std::string ActiveSceneName() {
    return Engine::SceneManager::GetActiveScene().name();
}

bool InMenuScene() {
    return SharedUtility::Tools::ContainsIgnoreCase(ActiveSceneName(), "Menu");
}

Engine::OrbitalFollow::Orbit ToOrbit(const Lumio::Shared::Models::GraphicsSettings::CameraOrbit& orbit) {
    return {orbit.Height, orbit.Radius};
}

} // namespace

std::function<const GraphicsSettings::Model*()>& GraphicsSettings::Source() {
    static std::function<const Model*()> source;
    return source;
}

Engine::Event<>& GraphicsSettings::TitleUpdated() {
    static Engine::ClassEvent<> event;
    return event;
}

Engine::Event<std::string>*& GraphicsSettings::SceneLoading() {
    static Engine::Event<std::string>* event = nullptr;
    return event;
}

const GraphicsSettings::Model& GraphicsSettings::Title() {
    static const Model defaults;
    const Model* received = Source() ? Source()() : nullptr;
    return received != nullptr ? *received : defaults;
}

bool GraphicsSettings::TitleReceived() {
    return Source() && Source()() != nullptr;
}

std::int32_t GraphicsSettings::ResolutionIdx() {
    return ReadIndex(ResolutionKey, Title().resolutions.size(), Title().defaultResolutionIdx);
}

void GraphicsSettings::SetResolutionIdx(std::int32_t value) {
    if (WriteIndex(ResolutionKey, Title().resolutions.size(), value)) {
        ApplyResolution(ActiveSceneName());
    }
}

std::int32_t GraphicsSettings::ShadowIdx() {
    return ReadIndex(ShadowKey, Title().shadows.size(), Title().defaultShadowIdx);
}

void GraphicsSettings::SetShadowIdx(std::int32_t value) {
    if (WriteIndex(ShadowKey, Title().shadows.size(), value)) {
        ApplyShadows();
    }
}

float GraphicsSettings::CameraDistance() {
    return std::clamp(PlayerPrefs::GetFloat(DistanceKey, Title().cameraDistanceDefault), 0.0F, 1.0F);
}

void GraphicsSettings::SetCameraDistance(float value) {
    PlayerPrefs::SetFloat(DistanceKey, std::clamp(value, 0.0F, 1.0F));
    ApplyCameraDistance();
}

float GraphicsSettings::CameraOrbitSpeed() {
    return std::clamp(PlayerPrefs::GetFloat(OrbitSpeedKey, Title().cameraOrbitSpeedDefault), 0.0F, 1.0F);
}

void GraphicsSettings::SetCameraOrbitSpeed(float value) {
    PlayerPrefs::SetFloat(OrbitSpeedKey, std::clamp(value, 0.0F, 1.0F));
    ApplyCameraOrbitSpeed();
}

ScreenSize GraphicsSettings::DefaultResolution() {
    static const SharedUtility::PersistentObject<std::optional<ScreenSize>> stored("screen_default");
    if (auto size = stored.Value()) {
        return *size;
    }
    const ScreenSize native{Engine::Screen::width(), Engine::Screen::height()};
    stored.SetValue(native);
    return native;
}

Engine::Resolution GraphicsSettings::ScaledResolution(ScreenSize native, float scale, std::int32_t minHeight,
                                                      std::int32_t maxHeight) {
    const auto w0 = static_cast<float>(native.x);
    const auto h0 = static_cast<float>(native.y);
    if (scale > 0.99F) {
        return {native.x, native.y, 60};
    }
    const float s = scale < 0.1F ? 0.1F : std::min(scale, 1.0F);
    float h = RoundEven(h0 * s);
    h = h < static_cast<float>(minHeight)
            ? static_cast<float>(minHeight)
            : (h > static_cast<float>(maxHeight) ? static_cast<float>(maxHeight) : h);
    const float w = RoundEven((w0 / h0) * h);
    return {static_cast<int>(std::min(RoundEven(w0), w)), static_cast<int>(std::min(RoundEven(h0), h)), 60};
}

void GraphicsSettings::LogTitleEmpty() {
    Engine::Debug::LogError("Title.Settings.Graphics is empty " +
                            Lumio::Utility::JsonWriter::Dump(Lumio::Utility::JsonWriter::Write(Title())));
}

void GraphicsSettings::ApplyResolution(const std::optional<std::string>& sceneName) {
    if (!TitleReceived() || Title().resolutions.empty()) {
        LogTitleEmpty();
        return;
    }
    const auto& entry = Title().resolutions[static_cast<std::size_t>(ResolutionIdx())];
    const bool menu = sceneName && SharedUtility::Tools::ContainsIgnoreCase(*sceneName, "Menu");
    const auto size = ScaledResolution(DefaultResolution(), menu ? entry.menuScale : entry.gameplayScale,
                                       entry.min, entry.max);
    if (size.width == Engine::Screen::width() && size.height == Engine::Screen::height()) {
        return;
    }
    Engine::Screen::SetResolution(size.width, size.height, Engine::Screen::fullScreenMode(), 60);
}

void GraphicsSettings::ApplyShadows() {
    if (!TitleReceived() || Title().shadows.empty()) {
        LogTitleEmpty();
        return;
    }
    const auto lights = Engine::FindObjectsOfType<Engine::Light>();
    if (lights.empty()) {
        return;
    }
    const auto& entry = Title().shadows[static_cast<std::size_t>(ShadowIdx())];
    const auto quality = static_cast<std::int32_t>(entry.quality);
    const auto type = static_cast<std::int32_t>(entry.type);
    for (Engine::Light* light : lights) {
        if (light->type() != Engine::LightType::Directional ||
            light->gameObject()->GetComponent<GameSettingsIgnoreObject>() != nullptr) {
            continue;
        }
        if (quality >= 0 && quality <= 3) {
            light->SetShadowResolution(static_cast<Engine::LightShadowResolution>(quality));
        }
        if (type >= 0 && type <= 2) {
            light->SetShadows(static_cast<Engine::LightShadows>(type));
        }
    }
}

void GraphicsSettings::OnInitialize() {
    SharedUtility::ModuleBase<GameSettings>::OnInitialize();
    Engine::Application::SetTargetFrameRate(60);
    onActiveSceneChanged_ = [](Engine::Scene, Engine::Scene) { ApplySettings(); };
    Engine::SceneManager::activeSceneChanged() += onActiveSceneChanged_;
    onTitleUpdated_ = [] { ApplySettings(); };
    TitleUpdated() += onTitleUpdated_;
    sceneLoading_ = SceneLoading();
    if (sceneLoading_ != nullptr) {
        onSceneLoading_ = [](std::string sceneName) { ApplyResolution(sceneName); };
        *sceneLoading_ += onSceneLoading_;
    }
    // Title data that arrived before the settings were set up applies now.
    ApplySettings();
}

void GraphicsSettings::Destroy() {
    SharedUtility::ModuleBase<GameSettings>::Destroy();
    if (onActiveSceneChanged_) {
        Engine::SceneManager::activeSceneChanged() -= onActiveSceneChanged_;
        onActiveSceneChanged_ = nullptr;
    }
    if (onTitleUpdated_) {
        TitleUpdated() -= onTitleUpdated_;
        onTitleUpdated_ = nullptr;
    }
    if (sceneLoading_ != nullptr && onSceneLoading_) {
        *sceneLoading_ -= onSceneLoading_;
    }
    sceneLoading_ = nullptr;
    onSceneLoading_ = nullptr;
}

std::function<bool(float, float)>& GraphicsSettings::OrbitSpeedTarget() {
    static std::function<bool(float, float)> target;
    return target;
}

void GraphicsSettings::ApplyCameraDistance() {
    if (InMenuScene()) {
        return;
    }
    const Model& title = Title();
    if (!title.cameraMinDistance || !title.cameraMaxDistance) {
        Engine::Debug::LogError("Camera Distance settings are invalid in Title.Settings.Graphics");
        return;
    }
    const auto preset = Lumio::Shared::Models::ModelExtensions::Lerp(
        *title.cameraMinDistance, *title.cameraMaxDistance, CameraDistance());
    const auto follows = Engine::FindObjectsOfType<Engine::OrbitalFollow>(true);
    if (follows.empty()) {
        Engine::Debug::Log("The camera rig's OrbitalFollow was not found");
    } else {
        auto& rings = follows.front()->Rings;
        rings.Top = ToOrbit(preset.Top);
        rings.Center = ToOrbit(preset.Center);
        rings.Bottom = ToOrbit(preset.Bottom);
        rings.SplineCurvature = preset.SplineCurvature;
    }
    const auto composers = Engine::FindObjectsOfType<Engine::RotationComposer>(true);
    if (composers.empty()) {
        Engine::Debug::Log("The camera rig's RotationComposer was not found");
    } else {
        auto& composition = composers.front()->Composition;
        composition.ScreenPosition = {preset.ScreenPosX, preset.ScreenPosY};
        composition.DeadZone.Enabled = preset.DeadZone.Enabled;
        composition.DeadZone.Size = {preset.DeadZone.SizeX, preset.DeadZone.SizeY};
    }
}

void GraphicsSettings::ApplyCameraOrbitSpeed() {
    if (InMenuScene()) {
        return;
    }
    const float x = CameraOrbitSpeed();
    const auto& target = OrbitSpeedTarget();
    if (!target || !target(Title().cameraOrbitTouchSpeed.Lerp(x), Title().cameraOrbitMouseSpeed.Lerp(x))) {
        Engine::Debug::Log("Unable to find the CameraOrbitController");
    }
}

void GraphicsSettings::ApplySettings() {
    if (!TitleReceived()) {
        return;
    }
    ApplyResolution(ActiveSceneName());
    ApplyShadows();
    ApplyCameraDistance();
    ApplyCameraOrbitSpeed();
}

} // namespace Vorn::Game
