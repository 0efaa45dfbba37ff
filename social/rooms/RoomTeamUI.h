#pragma once
// One team's band behind its row of slots on the room screen: "Team N" and the team's colour. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/localization/LocalizedText.h"

#include <vector>

namespace Vorn::Game::Social {

class RoomTeamUI : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Social.RoomTeamUI")
public:
    Engine::Ref<Engine::UI::RectTransform> rectTrans;
    Engine::Ref<Engine::UI::Image> teamBg;
    Engine::Ref<UI::LocalizedText> teamText;
    /// Indexed by team index; the scene gives one per team shown.
    std::vector<Engine::Color> teamColors{Engine::Color::white, Engine::Color::white};

    RoomTeamUI() = default;
    RoomTeamUI& operator=(const RoomTeamUI& other);

    int TeamIndex() const { return teamIndex_; }
    RoomTeamUI& SetTeamIndex(int index);
    RoomTeamUI& Clear();

    static const Engine::FieldTable& DesignerFields();

private:
    int teamIndex_ = 0;
};

} // namespace Vorn::Game::Social
