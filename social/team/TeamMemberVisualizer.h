#pragma once
// One slot of the arena screen's team: a member's hero as a showcase ragdoll with skins, costume and (in
// paint-only modes) paint weapon, level, trophies, name, leader and ready marks and the chat bubble, all
// from the member's team status. Costume and weapon loads that finish after the slot moved on to another
// look are dropped. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "lumio/schema/MemberStatusMessages.h"
#include "menu/scenes/ShowcaseRagdollVisualizer.h"
#include "online/ChatMessage.h"
#include "online/LumioTeams.h"
#include "paint/presentation/ShowcaseWeapon.h"
#include "social/team/GroupChatMessageUI.h"
#include "ui/UIElement.h"
#include "ui/localization/LocalizedText.h"

#include <optional>
#include <string>
#include <utility>

namespace Vorn::Game::Menu {

class TeamMemberVisualizer : public Engine::Behaviour {
public:
    using GroupPtr = Networking::LumioTeams::GroupPtr;
    using Status = Lumio::Custom::TeamMemberStatusMessage;

    Engine::Ref<ShowcaseRagdollVisualizer> ragdollReference;
    Engine::Ref<UI::UIElement> uiElement;
    Engine::Ref<UI::LocalizedText> levelText;
    Engine::Ref<UI::LocalizedText> trophiesText;
    /// Optional.
    Engine::Ref<UI::LocalizedText> nameText;
    Engine::Ref<Engine::GameObject> leaderMark;
    /// Optional.
    Engine::Ref<Engine::GameObject> enableOnReady;
    Engine::Ref<GroupChatMessageUI> chatMessage;
    bool VisualizePaintWeapon = false;
    /// Raised whenever the slot shows a member or is cleared (the voice icon follows it).
    Engine::Event<> OnMemberChanged;

    TeamMemberVisualizer& operator=(const TeamMemberVisualizer& other);

    const std::string& MemberId() const { return memberId_; }
    ShowcaseRagdollVisualizer* Ragdoll() const { return ragdollReference.Get(); }
    Gameplay::Presentation::ShowcaseWeapon* CurrentPaintWeapon() const { return currentWeapon_.Get(); }

    /// Shows the ragdoll while the arena screen is visible, hides it otherwise.
    void CheckVisibility();
    virtual void Refresh() {}
    void Visualize(const std::string& memberId, const Status& status);
    void Clear();

    virtual void OnJoined(const GroupPtr& group);
    virtual void OnLeft(const GroupPtr& group);
    virtual void OnLeaderChanged(const std::string& leaderId, const std::string& oldLeaderId);
    void OnChatMessage(const Networking::ChatMessage& msg);
    void OnTypingEvent(const std::string& memberId, Lumio::Custom::TypingEvent typingEvent);

    static const Engine::FieldTable& DesignerFields();

protected:
    TeamMemberVisualizer() = default;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static bool SceneGone();
    static bool SceneBusy();

    std::string memberId_;

private:
    void ApplyCostume(const Status& status);
    void ApplyPaintWeapon(const Status& status);
    void DestroyWeapon();

    bool bound_ = false;
    bool prevStatusWasReady_ = false;
    std::string askedCostume_;
    std::optional<std::pair<std::string, std::string>> currentWeaponIds_;
    Engine::Ref<Gameplay::Presentation::ShowcaseWeapon> currentWeapon_;
    Engine::Ref<Engine::GameObject> currentWeaponObject_;
    GroupPtr leaderGroup_;
    Engine::Ref<UI::UIElement> arena_;
    Engine::Action<> onArena_;
    Engine::Action<const GroupPtr&> onJoined_, onLeft_;
    Engine::Action<const Networking::ChatMessage&> onChat_;
    Engine::Action<const std::string&, Lumio::Custom::TypingEvent> onTyping_;
    Lumio::Messaging::Listener<void(const std::string&, const std::string&)> onLeader_;
};

} // namespace Vorn::Game::Menu
