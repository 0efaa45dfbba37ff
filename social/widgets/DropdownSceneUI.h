#pragma once
// The arena dropdown: shows an arena's picture (or its text when it has none) and follows the game-mode
// dropdown, offering only arenas allowed in rooms that support the chosen mode, and only the designer
// options (greyed out) while no concrete mode is chosen. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "match/GameplaySettings.h"
#include "social/widgets/DropdownBaseEntryUI.h"
#include "social/widgets/DropdownBaseUI.h"
#include "social/widgets/DropdownEventUI.h"
#include "social/widgets/DropdownStringUI.h"
#include "ui/localization/LocalizedText.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorn::Game::Social {

class DropdownSceneUI;

class DropdownSceneEntryUI : public DropdownBaseEntryUI<std::string> {
    ENGINE_TYPE("Vorn.Game.Social.DropdownSceneEntryUI")
public:
    Engine::Ref<UI::LocalizedText> text;
    Engine::Ref<Engine::UI::Image> sceneImage;
    Engine::Ref<DropdownSceneUI> dropdown;

    DropdownSceneEntryUI() = default;
    DropdownSceneEntryUI& operator=(const DropdownSceneEntryUI& other);
    void OnValueChanged() override;
    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
};

class DropdownSceneUI : public DropdownBaseUI<std::string, DropdownSceneEntryUI> {
    ENGINE_TYPE("Vorn.Game.Social.DropdownSceneUI")
public:
    /// Greyed out at this alpha while no concrete mode is chosen.
    static constexpr float DisabledAlpha = 0.5f;

    Engine::Ref<UI::LocalizedText> selectedValue;
    Engine::Ref<Engine::UI::Image> selectedImage;
    std::vector<DropdownStringUI::LocalizedDropdownValue> localizedValues;
    Engine::Ref<Gameplay::GameplaySettings> gameplaySettings;
    Engine::Ref<DropdownEventUI> eventDropdown;
    Engine::Ref<Engine::UI::CanvasGroup> disableInteraction;

    DropdownSceneUI() = default;
    DropdownSceneUI& operator=(const DropdownSceneUI& other);
    void SetOptions(const std::vector<std::string>& values) override;
    void OnSelectedChanged() override;
    virtual std::string GetTextValue(const std::string& value) const;
    /// Offers the arenas of that mode; a designer option or unknown mode offers the designer options.
    void OnSelectedEventChanged(std::string eventId);
    /// The picture registered under the arena's id; null for no arena or no picture.
    std::shared_ptr<Engine::Sprite> SceneSprite(const std::string& sceneId) const;
    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;
};

/// True when the arena's disabled flags leave it open to rooms.
bool IsAllowedInRooms(const Gameplay::SceneSettings& scene);

} // namespace Vorn::Game::Social
