#pragma once
// The microphone icon of a team lobby slot: the member is the slot's, and the mute button shows only
// while the player is in a team. Refreshes whenever the slot shows another member.

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "online/LumioTeams.h"
#include "social/team/TeamMemberVisualizer.h"
#include "social/voice/VoiceMemberUI.h"

namespace Vorn::Game::Social {

class VoiceTeamMemberUI : public VoiceMemberUI {
    ENGINE_TYPE("Vorn.Game.Social.VoiceTeamMemberUI")
public:
    using GroupPtr = Networking::LumioTeams::GroupPtr;

    Engine::Ref<Menu::TeamMemberVisualizer> visualizer;

    VoiceTeamMemberUI() = default;
    VoiceTeamMemberUI& operator=(const VoiceTeamMemberUI& other) {
        VoiceMemberUI::operator=(other);
        return *this;
    }

    std::string MemberId() const override { return visualizer ? visualizer->MemberId() : std::string(); }
    void OnJoined(const GroupPtr& group);
    void OnLeft(const GroupPtr& group);

    static const Engine::FieldTable& DesignerFields() { return VoiceMemberUI::DesignerFields(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FindVisualizer();

    bool bound_ = false;
    Engine::Action<const GroupPtr&> onJoined_, onLeft_;
    Engine::Action<> onMemberChanged_;
};

} // namespace Vorn::Game::Social
