#pragma once
// The main menu's mode button: shows the modes the next ticket searches for as icons and opens the mode
// selection; for a team member it is the ready switch instead and shows the leader's modes (the room's
// mode while in a room). Listeners under it hear when the shown modes change. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "lumio/schema/MemberStatusMessages.h"
#include "social/matchmaking/EventsUI.h"
#include "ui/UIButton.h"
#include "ui/UIElement.h"
#include "ui/UIElementSwitch.h"
#include "ui/localization/LocalizedText.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Game::Social {

class SelectGameModesButton : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Social.SelectGameModesButton")
public:
    class ISelectedGameModesUpdatedListener {
    public:
        virtual ~ISelectedGameModesUpdatedListener() = default;
        /// The shown modes changed.
        virtual void OnSelectedGameModesUpdated(const std::set<std::string>& selectedModes) = 0;
    };

    Engine::Ref<UI::LocalizedText> selectedModesText;
    Engine::Ref<UI::LocalizedText> playText;
    Engine::Ref<Engine::UI::Image> buttonImage;
    /// The two faces; set by the screen (sprites are no designer value).
    std::shared_ptr<Engine::Sprite> buttonYellow;
    std::shared_ptr<Engine::Sprite> buttonRed;
    /// The mode selection and the screens a click opens.
    Engine::Ref<EventsUI> eventsUI;
    Engine::Ref<UI::UIElement> roomScreen;
    Engine::Ref<UI::UIElementSwitch> eventsSwitch;
    Engine::Ref<UI::UIElement> arenaScreen;

    SelectGameModesButton() = default;
    SelectGameModesButton& operator=(const SelectGameModesButton& other);

    /// The room's mode in a room; a member's leader's published selection; else the own selection.
    static std::set<std::string> GetSelectedGameModes();
    void Refresh();
    void OnClicked();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Init();
    void OnMemberStatusChanged(const std::string& memberId,
                               const Lumio::Custom::TeamMemberStatusMessage* status);
    void OnCurrentLeaderChanged(const std::string&, const std::string&);
    void OnMenuReady(const bool& ready);

    /// The icons' pulse when the shown modes change, and the waiting member's endless pulse.
    Engine::Tween modesChangedTween_;
    Engine::Tween yoyoAnimation_;
    std::vector<ISelectedGameModesUpdatedListener*> listeners_;
    std::string shownText_;
    bool inited_ = false;
    bool subscribed_ = false;
};

} // namespace Vorn::Game::Social
