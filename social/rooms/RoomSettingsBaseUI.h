#pragma once
// What the room creation, search and in-room settings panels share: dropdown options from the title
// data's room settings, a refresh on language change, and the settings record with random fallbacks for
// a mode or arena left open. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "lumio/schema/RoomMessages.h"
#include "social/widgets/DropdownEventUI.h"
#include "social/widgets/DropdownIntegerUI.h"
#include "social/widgets/DropdownSceneUI.h"
#include "ui/UIElement.h"

#include <string>
#include <vector>

namespace Vorn::UI {
class LanguagePreset;
}

namespace Vorn::Game::Social {

class RoomSettingsBaseUI : public Engine::Behaviour {
public:
    Engine::Ref<UI::UIElement> uiElement;
    Engine::Ref<DropdownEventUI> eventDropdown;
    Engine::Ref<DropdownSceneUI> sceneDropdown;
    Engine::Ref<DropdownIntegerUI> heroLevelDropdown;
    Engine::Ref<DropdownIntegerUI> voiceChatDropdown;
    Engine::Ref<DropdownIntegerUI> privacyDropdown;

    /// Bound to the panel's show event.
    virtual void OnShow();
    /// Replaces a dropdown's options only when the title data's list changed length, then selects its
    /// first row.
    virtual void UpdateDropdowns();
    /// The panel's choices; an open mode or arena is drawn at random among those title data offers.
    virtual Lumio::Shared::Queries::UpdateRoomSettings GetUpdateRoomSettings() const;
    void OnLanguageChanged(UI::LanguagePreset* language);

    static const Engine::FieldTable& DesignerFields();

protected:
    RoomSettingsBaseUI() = default;
    RoomSettingsBaseUI& operator=(const RoomSettingsBaseUI& other);
    void Start() override;
    void OnDestroy() override;

    /// The arena that stays when valid for the mode, else a random valid one (empty when there is none).
    std::string PickScene(const std::string& mode) const;

private:
    Engine::Action<> onShow_;
};

} // namespace Vorn::Game::Social
