#pragma once
// Keeps the menu's rooms button locked until the trophy road has unlocked every game mode: a tap shows
// the trophies still needed; once nothing is locked the overlay and this component go and the button
// navigates as set. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "ui/NavigatioEvent.h"
#include "ui/UIButton.h"
#include "ui/localization/LocalizedText.h"

#include <cstdint>
#include <vector>

namespace Vorn::Game::Social {

class EventsUI;

class LockRoomUIButton : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Social.LockRoomUIButton")
public:
    Engine::Ref<UI::UIButton> button;
    Engine::Ref<Engine::GameObject> lockedLayer;
    Engine::Ref<UI::LocalizedText> unlockAtText;
    /// What the button runs once it is unlocked.
    std::vector<UI::NavigatioEvent> onClickNavigation;

    LockRoomUIButton() = default;
    LockRoomUIButton& operator=(const LockRoomUIButton& other);

    void Check();
    void OnClick();

    /// The trophies of the last "game_event_" trophy road item.
    static std::int32_t RequiredTrophies();
    static const Engine::FieldTable& DesignerFields();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<EventsUI> events_;
};

} // namespace Vorn::Game::Social
