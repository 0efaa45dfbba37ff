#pragma once
// A row of the invite list: a friend's profile and presence, with the invite or join action enabled only
// when it can succeed (in the menus, no do-not-disturb, room in the friend's group).

#include "lumio/schema/MemberStatusMessages.h"
#include "social/friends/FriendProfileVisualizer.h"
#include "ui/UIButton.h"

#include <cstdint>
#include <optional>

namespace Vorn::Game::Menu {

class PotentialTeammateVisualizer : public FriendProfileVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.PotentialTeammateVisualizer")
public:
    static inline const UI::LocalizedKey InMenus{"in menus"};
    static inline const UI::LocalizedKey Matching{"matching"};
    static inline const UI::LocalizedKey Brawling{"brawling"};
    static inline const UI::LocalizedKey DoNotDisturb{"do not disturb"};
    static inline const UI::LocalizedKey Invite{"Invite"};
    static inline const UI::LocalizedKey Join{"Join"};

    Engine::Ref<UI::LocalizedText> statusText;
    Engine::Ref<UI::LocalizedText> inviteActionText;
    Engine::Ref<UI::UIButton> inviteActionButton;

    PotentialTeammateVisualizer() = default;
    PotentialTeammateVisualizer& operator=(const PotentialTeammateVisualizer& other);

    void SetStatus(const std::optional<Lumio::Custom::PlayerStatusMessage>& status);
    const std::optional<Lumio::Custom::PlayerStatusMessage>& Status() const { return status_; }

    /// The stated maximum, else 6 in a room and 3 otherwise.
    static int Capacity(const Lumio::Custom::PlayerStatusMessage& status);

    static const Engine::FieldTable& DesignerFields();

private:
    std::optional<Lumio::Custom::PlayerStatusMessage> status_;
};

} // namespace Vorn::Game::Menu
