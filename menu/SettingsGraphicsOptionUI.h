#pragma once
// The graphics screen's options, modules of SettingsGraphicsUI: preset buttons (resolution, shadows) that
// exist only for the title's entries and show which one is chosen, and the camera sliders, hidden until
// the title graphics settings arrive. Choices go through the device's GraphicsSettings. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "foundation/core/MonoModuleBase.h"
#include "models/GraphicsSettings.h"
#include "ui/localization/LocalizedText.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class SettingsGraphicsUI;

/// A resolution or shadow preset button: one entry of a title list, by its place in the owner's array.
class SettingsGraphicsPresetOptionUI : public SharedUtility::MonoModuleBase<SettingsGraphicsUI> {
public:
    /// Shown when this entry is chosen, else the passive one. Not designer values yet (no sprite kind).
    std::shared_ptr<Engine::Sprite> active;
    std::shared_ptr<Engine::Sprite> passive;
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<UI::LocalizedText> labelText;
    std::int32_t index = 0;

    void Refresh();
    /// Applies at once, or after "Confirm" when the entry asks for confirmation.
    void OnClick();
    void Apply();

    static const Engine::FieldTable& DesignerFields();

protected:
    struct Entry {
        std::string name;
        bool askForConfirmation = false;
    };
    /// The title's entries; none when the title graphics settings have not arrived.
    virtual std::vector<Entry> Entries() const = 0;
    virtual std::int32_t Chosen() const = 0;
    virtual void Choose(std::int32_t value) const = 0;
    /// The owner's options of this kind, in array order.
    virtual std::vector<SettingsGraphicsPresetOptionUI*> Siblings() const = 0;

    void OnInitialize() override;
    void CopyFrom(const SettingsGraphicsPresetOptionUI& other);
};

class SettingsGraphicsResolutionOptionUI : public SettingsGraphicsPresetOptionUI {
    ENGINE_TYPE("Vorn.Game.Menu.SettingsGraphicsResolutionOptionUI")
public:
    SettingsGraphicsResolutionOptionUI& operator=(const SettingsGraphicsResolutionOptionUI& other);

protected:
    std::vector<Entry> Entries() const override;
    std::int32_t Chosen() const override;
    void Choose(std::int32_t value) const override;
    std::vector<SettingsGraphicsPresetOptionUI*> Siblings() const override;
};

class SettingsGraphicsShadowOptionUI : public SettingsGraphicsPresetOptionUI {
    ENGINE_TYPE("Vorn.Game.Menu.SettingsGraphicsShadowOptionUI")
public:
    SettingsGraphicsShadowOptionUI& operator=(const SettingsGraphicsShadowOptionUI& other);

protected:
    std::vector<Entry> Entries() const override;
    std::int32_t Chosen() const override;
    void Choose(std::int32_t value) const override;
    std::vector<SettingsGraphicsPresetOptionUI*> Siblings() const override;
};

/// A camera slider from 0 to 1, shown once the title graphics settings have arrived.
class SettingsGraphicsSliderOptionUI : public SharedUtility::MonoModuleBase<SettingsGraphicsUI> {
public:
    Engine::Ref<Engine::UI::Slider> slider;
    /// Optional: the value rounded to two decimals.
    Engine::Ref<UI::LocalizedText> valueText;

    void Refresh();

    static const Engine::FieldTable& DesignerFields();

protected:
    virtual float Current() const = 0;
    virtual void Store(float value) const = 0;

    void OnInitialize() override;
    void CopyFrom(const SettingsGraphicsSliderOptionUI& other);

private:
    void OnValueChanged(float value);
};

class SettingsGraphicsCameraDistanceUI : public SettingsGraphicsSliderOptionUI {
    ENGINE_TYPE("Vorn.Game.Menu.SettingsGraphicsCameraDistanceUI")
public:
    SettingsGraphicsCameraDistanceUI& operator=(const SettingsGraphicsCameraDistanceUI& other);

protected:
    float Current() const override;
    void Store(float value) const override;
};

class SettingsGraphicsCameraOrbitSpeedUI : public SettingsGraphicsSliderOptionUI {
    ENGINE_TYPE("Vorn.Game.Menu.SettingsGraphicsCameraOrbitSpeedUI")
public:
    SettingsGraphicsCameraOrbitSpeedUI& operator=(const SettingsGraphicsCameraOrbitSpeedUI& other);

protected:
    float Current() const override;
    void Store(float value) const override;
};

} // namespace Vorn::Game::Menu
