#pragma once
// A suggestion badge naming the first friend of the invite list who can be invited now, shown while the
// team's size is within the designed range. Main thread.

#include "social/team/PotentialTeammateList.h"

namespace Vorn::Game::Menu {

class TeammateInviteUI : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.TeammateInviteUI")
public:
    Engine::Ref<UI::UIElement> suggestElement;
    Engine::Ref<UI::UIButton> addButton;
    Engine::Ref<UI::LocalizedText> playerNameText;
    int minTeammateCount = 1;
    int maxTeammateCount = 2;
    /// The team screen's invite list.
    Engine::Ref<PotentialTeammateList> list;

    TeammateInviteUI() = default;
    TeammateInviteUI& operator=(const TeammateInviteUI& other);

    void OnUpdated(const PotentialTeammateList::Rows& rows);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Action<const PotentialTeammateList::Rows&> onUpdated_;
};

} // namespace Vorn::Game::Menu
